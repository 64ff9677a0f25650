/*
 * Adds, deletes, renames and places the fields of one tab, keeping the tab's table in step with
 * its definitions table, where a placed field has a row under its name and its caption one under
 * that name plus "_L". A structural change resolves the table names first, then changes column and
 * rows inside one changeTogether call; saving a place writes rows only. Adding, deleting and
 * saving raise their failures, for the matching notice method to put into words, while renaming
 * returns outcome, notice and caption text. Callers ask deleteRefusal before deleteField, which
 * itself checks only the right.
 */
#include "userinfo/fielddesign.h"

#include "directory/directorycolumns.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/missingright.h"
#include "project/session.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/fieldnames.h"
#include "userinfo/userinfotabs.h"

#include <QCoreApplication>
#include <QStringList>

#include <limits>
#include <memory>

namespace tallimar {

namespace {

// The name becomes part of a search expression, so it has to be quoted as criteria text first.
QString nameCriteria(const QString& name) { return QStringLiteral("[Name] = ") + quotedCriteriaText(name); }

// The caption of "Text1" has the row "Text1_L". Projects already hold such names, so another
// suffix here would cut their caption rows off from the fields.
QString captionRowName(const QString& field) { return field + QStringLiteral("_L"); }

// The table a tab's changes go to, in the spelling the file keeps.
QString storedTable(Database& db, const QString& table) {
    const QString wanted = tabTableName(table);
    const QString stored = db.storedTableName(wanted);
    // Without a stored spelling the mapped name is used, so the result is usable in later calls
    // either way.
    return stored.isEmpty() ? wanted : stored;
}

// Searches afresh after each deletion, so duplicate rows go too, and stops at the first search
// without a match. Having no such row is not an error.
void deleteRowsNamed(Recordset& defs, const QString& name) {
    for (defs.findFirst(nameCriteria(name)); !defs.noMatch(); defs.findFirst(nameCriteria(name))) {
        defs.deleteRecord();
    }
}

// Renames the first match only. A missing row is passed over, because a field that was never
// placed has none.
void renameRow(Recordset& defs, const QString& oldName, const QString& newName) {
    defs.findFirst(nameCriteria(oldName));
    if (defs.noMatch()) return;
    defs.edit();
    defs.setValue(QStringLiteral("Name"), newName);
    defs.update();
}

// For example, 40000 becomes 32767 and -40000 becomes -32768.
int storable(int twips) {
    return qBound(int(std::numeric_limits<qint16>::min()), twips, int(std::numeric_limits<qint16>::max()));
}

void writeLocation(Recordset& defs, const QString& name, const QRect& place, int kindCode) {
    defs.findFirst(nameCriteria(name));
    if (defs.noMatch()) {
        // A new row must get its Name here, since later searches find it by nothing else.
        defs.addNew();
        defs.setValue(QStringLiteral("Name"), name);
    } else {
        defs.edit();
    }
    defs.setValue(QStringLiteral("Left"), storable(place.left()));
    defs.setValue(QStringLiteral("Top"), storable(place.top()));
    // A checkbox always has its template size, so its size is not its own.
    if (kindCode != FieldType::YesNo) {
        defs.setValue(QStringLiteral("Width"), storable(place.width()));
        defs.setValue(QStringLiteral("height"), storable(place.height()));
    }
    defs.update();
}

// Raises the refusal itself, so callers run it as their first statement, before a table is looked
// up or opened.
void requireFieldRight(const Session& rights) { requireRight(rights.mayModifyFields(), formChangeRefusalText()); }

UserNotice invalidName(const QString& text, MessageIcon icon = MessageIcon::Exclamation) {
    return UserNotice{text, icon, QStringLiteral("Invalid Field Name")};
}

}  // namespace

// The description is carried over under the new number, so the notices can still append the
// engine's wording and need to test for TableLocked alone.
EngineError FieldDesign::asTableLocked(const EngineError& error) {
    if (error.number() == EngineErrorCode::TableInUse)
        return EngineError(EngineErrorCode::TableLocked, error.description());
    return error;
}

QString FieldDesign::uniqueFieldName(Database& db, const QString& table, int columnType) {
    QStringList names;
    for (const FieldDef& field : db.tableDef(tabTableName(table)).fields) names << field.name;
    // The qualifier is needed: inside the class the plain name means this member, not the
    // namespace function that picks a name from a list.
    return tallimar::uniqueFieldName(columnType, names);
}

QString FieldDesign::addField(Database& db, const Session& rights, const QString& table, int columnType) {
    requireFieldRight(rights);
    const QString name = uniqueFieldName(db, table, columnType);
    if (name.isEmpty()) return {};
    const QString stored = storedTable(db, table);
    const QString defsTable = fieldDefsTableName(stored);
    try {
        // Both tables are named here, so an error while the rows are cleared also takes back the
        // column that was just added.
        db.changeTogether({stored, defsTable}, [&] {
            // The type code is turned into a kind because newFieldColumn sets the length and
            // zero-length rules by kind.
            db.appendField(stored, newFieldColumn(fieldKindOf(columnType), name));
            // Rows left behind under the new name by another tool would
            // place the new field; it starts in the corner instead.
            if (!db.hasTable(defsTable)) return;
            auto defs = db.openRecordset(defsTable);
            deleteRowsNamed(*defs, name);
            deleteRowsNamed(*defs, captionRowName(name));
        });
    } catch (const EngineError& e) {
        throw asTableLocked(e);
    }
    return name;
}

UserNotice FieldDesign::noFreeNameNotice() {
    return UserNotice{QCoreApplication::translate("FieldDesign", "ERROR: Cound not add new field."),
                      MessageIcon::Critical, QCoreApplication::translate("FieldDesign", "ERROR")};
}

// Expects the error as addField raises it. A raw TableInUse would get the standard text instead of
// the plain sentence.
UserNotice FieldDesign::addFieldFailureNotice(const EngineError& error) {
    if (error.number() == EngineErrorCode::TableLocked)
        return UserNotice{QCoreApplication::translate("FieldDesign", "Cannot add field. ") + error.description()};
    return UserNotice{standardErrorText(QStringLiteral("AddField_Err: "), error)};
}

// Both table names go through tabTableName and upper case, so a display field listed under
// "general" matches the staff table however the tab is named. The protected-field test comes first
// and decides for a staff field that is also displayed. On other tabs a column called Floor is
// refused only if it is displayed.
FieldDesign::DeleteRefusal FieldDesign::deleteRefusal(const QString& table, const QString& field,
                                                      const std::vector<ColumnRef>& displayFields) {
    const QString tableName = tabTableName(table);
    if (isStaffTable(tableName) && isProtectedStaffField(field)) return DeleteRefusal::CoreField;
    for (const ColumnRef& shown : displayFields) {
        if (tabTableName(shown.table).toUpper() == tableName.toUpper() && shown.field.toUpper() == field.toUpper()) {
            return DeleteRefusal::DisplayField;
        }
    }
    return DeleteRefusal::None;
}

// None leaves the switch and gives a blank notice. A new refusal needs its own case, or it would
// end there as well.
UserNotice FieldDesign::deleteRefusalNotice(DeleteRefusal refusal, const QString& field) {
    switch (refusal) {
        case DeleteRefusal::CoreField:
            return UserNotice{QCoreApplication::translate("FieldDesign", "The field: '%1' Can't be deleted").arg(field),
                              MessageIcon::Exclamation, QCoreApplication::translate("FieldDesign", "Delete Field")};
        case DeleteRefusal::DisplayField:
            return UserNotice{QCoreApplication::translate(
                "FieldDesign", "This field cannot be deleted because it is an optional display field.")};
        case DeleteRefusal::None:
            break;
    }
    return UserNotice{};
}

UserNotice FieldDesign::deleteConfirmation() {
    return UserNotice{QCoreApplication::translate(
                          "FieldDesign", "If you delete this field, you will lose the data it contains. Continue?"),
                      MessageIcon::Question, QCoreApplication::translate("FieldDesign", "Delete Field"),
                      MessageButtons::YesNo};
}

void FieldDesign::deleteField(Database& db, const Session& rights, const QString& table, const QString& field) {
    requireFieldRight(rights);
    const QString stored = storedTable(db, table);
    const QString defsTable = fieldDefsTableName(stored);
    try {
        db.changeTogether({stored, defsTable}, [&] {
            // The column goes first; if removing its rows then fails, the transaction brings the
            // column back. A tab without a definitions table has only the column to drop.
            db.deleteField(stored, field);
            if (!db.hasTable(defsTable)) return;
            auto defs = db.openRecordset(defsTable);
            deleteRowsNamed(*defs, field);
            deleteRowsNamed(*defs, captionRowName(field));
        });
    } catch (const EngineError& e) {
        throw asTableLocked(e);
    }
}

UserNotice FieldDesign::deleteFieldFailureNotice(const EngineError& error) {
    if (error.number() == EngineErrorCode::TableLocked) {
        return UserNotice{QCoreApplication::translate("FieldDesign", "Cannot delete field. ") + error.description()};
    }
    return UserNotice{standardErrorText(QStringLiteral("DeleteField_ERR: "), error)};
}

// Turns a missing right and engine errors into an outcome with a notice instead of raising them.
// The checks run in a fixed order: unchanged or fixed name, directory name, blank or forbidden
// characters, length. Whether another column already has the name is not checked beforehand; that
// shows when the engine refuses the rename.
FieldDesign::RenameResult FieldDesign::changeFieldName(Database& db, const Session& rights, const QString& table,
                                                       const QString& oldName, const QString& newName) {
    RenameResult result;
    // Replaced only after the change has succeeded, so every early return and every handled error
    // hands back the old name.
    result.captionText = oldName;
    if (!rights.mayModifyFields()) {
        result.outcome = RenameOutcome::NoRight;
        result.notice = UserNotice{formChangeRefusalText(), MessageIcon::Exclamation};
        return result;
    }
    const QString name = newName.trimmed();
    try {
        const QString stored = storedTable(db, table);
        const QString defsTable = fieldDefsTableName(stored);
        const TableDef design = db.tableDef(stored);
        // Points into design, which must therefore live until renameField has used the column's
        // stored spelling.
        const FieldDef* column = design.field(oldName);
        if (!column) {
            // Raised inside the try block, so the handler below turns it into an outcome like an
            // error of the engine.
            throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
        }
        // The new name must also fit the Name column of the definitions table, so that column's
        // actual size replaces the constant. A missing table, a missing column or a size of 0
        // leaves the constant in force.
        int defsNameSize = FieldDefsNameSize;
        if (db.hasTable(defsTable)) {
            const TableDef defsDesign = db.tableDef(defsTable);
            if (const FieldDef* nameColumn = defsDesign.field(QStringLiteral("Name"));
                nameColumn && nameColumn->size > 0) {
                defsNameSize = nameColumn->size;
            }
        }
        const int limit = fieldNameLimit(*column, defsNameSize);

        const bool staffTable = isStaffTable(stored);
        // Typing "TEXT1" over "Text1" ends here, so a change of case alone is not written. Core
        // names are fixed on every tab, the directory columns only on the staff table.
        if (name.toUpper() == oldName.toUpper() || isCoreField(oldName) ||
            (staffTable && isDirectoryColumn(oldName))) {
            result.outcome = RenameOutcome::Unchanged;
            return result;
        }
        // A column of that name made by hand would be taken for the
        // synchronisation's own, whatever its type and values.
        if (staffTable && isDirectoryColumn(name)) {
            result.outcome = RenameOutcome::InvalidName;
            result.notice = invalidName(QStringLiteral("'") + name +
                                        QStringLiteral("' is kept for the synchronisation with the company directory."));
            return result;
        }
        // Input of spaces alone was trimmed to nothing above and is refused here.
        if (name.isEmpty() || containsForbiddenNameCharacter(name)) {
            result.outcome = RenameOutcome::InvalidName;
            result.notice =
                invalidName(QCoreApplication::translate("FieldDesign", "'%1' is not a valid field name.").arg(name));
            return result;
        }
        // A name of exactly the limit passes: with a limit of 48, say, 48 characters are accepted
        // and 49 refused.
        if (name.size() > limit) {
            result.outcome = RenameOutcome::TooLong;
            result.notice = invalidName(
                QCoreApplication::translate("FieldDesign", "Field names cannot be longer than %1 characters.")
                    .arg(numberText(limit)));
            return result;
        }

        db.changeTogether({stored, defsTable}, [&] {
            db.renameField(stored, column->name, name);
            if (!db.hasTable(defsTable)) return;
            auto defs = db.openRecordset(defsTable);
            // Stale rows under the new name would stand in for the field's own.
            deleteRowsNamed(*defs, name);
            deleteRowsNamed(*defs, captionRowName(name));
            // Must follow the two deletions above; the other way round they would remove the rows
            // just renamed.
            renameRow(*defs, oldName, name);
            renameRow(*defs, captionRowName(oldName), captionRowName(name));
        });
        result.outcome = RenameOutcome::Renamed;
        result.captionText = name;
    } catch (const EngineError& raised) {
        // Translating first lets the single TableLocked test below cover both of the engine's
        // codes.
        const EngineError e = asTableLocked(raised);
        if (e.number() == EngineErrorCode::FieldAlreadyExists) {
            result.outcome = RenameOutcome::AlreadyExists;
            result.notice = invalidName(
                QCoreApplication::translate("FieldDesign", "A field already exists with the name '%1'").arg(name),
                MessageIcon::Information);
        } else if (e.number() == EngineErrorCode::TableLocked) {
            result.outcome = RenameOutcome::TableInUse;
            result.notice = UserNotice{
                QCoreApplication::translate("FieldDesign", "Cannot change the field name. ") + e.description(),
                MessageIcon::Information};
        } else {
            result.outcome = RenameOutcome::Failed;
            result.notice = UserNotice{standardErrorText(QStringLiteral("ChangefieldName_ERR: "), e)};
        }
    }
    return result;
}

// The name is used as given, so for a caption the caller passes the row name including "_L", and a
// kind code other than the checkbox's if the size is to be stored.
void FieldDesign::saveFieldLocation(Database& db, const Session& rights, const QString& table, const QString& name,
                                    const QRect& place, int kindCode) {
    requireFieldRight(rights);
    // A tab without a table name has no definitions to write to. The right is checked even then.
    if (table.trimmed().isEmpty()) return;
    auto defs = db.openRecordset(fieldDefsTableName(tabTableName(table)));
    writeLocation(*defs, name, place, kindCode);
}

// The caption's row is named after captionText, not after field. deleteField and changeFieldName
// look for the field's name plus "_L", so they find this row only when the caption shows that
// name.
void FieldDesign::saveFieldAndCaption(Database& db, const Session& rights, const QString& table, const QString& field,
                                      const QRect& fieldPlace, int kindCode, const QString& captionText,
                                      const QRect& captionPlace) {
    requireFieldRight(rights);
    if (table.trimmed().isEmpty()) return;
    auto defs = db.openRecordset(fieldDefsTableName(tabTableName(table)));
    // The recordset is opened before this, so a failure to open it leaves no transaction to roll
    // back.
    db.beginTransaction();
    try {
        writeLocation(*defs, field, fieldPlace, kindCode);
        // The caption code is not the checkbox code, so width and height are written too, although
        // captionRect reads back only Left and Top.
        writeLocation(*defs, captionRowName(captionText), captionPlace, CaptionTypeCode);
        db.commitTransaction();
    } catch (...) {
        // Whatever was raised, both rows are undone, so a field cannot move without its caption;
        // the caller then gets the same exception.
        db.rollbackTransaction();
        throw;
    }
}

// The save methods pass engine errors on untranslated, and the plain sentence is kept for a locked
// record; a table in use gets the standard text.
UserNotice FieldDesign::saveLocationFailureNotice(const EngineError& error) {
    if (error.number() == EngineErrorCode::RecordLocked) {
        return UserNotice{QCoreApplication::translate("FieldDesign", "The field position was not saved. ") +
                          error.description()};
    }
    return UserNotice{standardErrorText(QStringLiteral("SaveFieldLocation_Err: "), error)};
}

}  // namespace tallimar
