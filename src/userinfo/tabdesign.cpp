/*
 * Makes and removes the tabs of the information form and supplies the checks, questions and
 * failure texts that go around those changes. addTab and deleteTab both test the right first, then
 * hand changeTogether the tables they touch and do the work inside its callback, where an
 * exception ends the whole change. Templates are read through a temporary copy that lives as long
 * as the TemplatesCopy object, both for listing them and for building a tab. Failures come out as
 * EngineError, which the notice functions turn into text, except that listTabTemplates keeps its
 * own in the returned list.
 */
#include "userinfo/tabdesign.h"

#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/datafiles.h"
#include "platform/files.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "project/missingright.h"
#include "project/permissionstable.h"
#include "project/projectchecks.h"
#include "project/session.h"
#include "userinfo/fieldnames.h"
#include "userinfo/userinfotabs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace tallimar {

namespace {

const QString TabDefsTable = QStringLiteral("Tab Defs");
const QString TabNameColumn = QStringLiteral("TAb Name");
const QString TabPathColumn = QStringLiteral("TAb Path");
const QString LayoutColumns[] = {QStringLiteral("Name"), QStringLiteral("Left"), QStringLiteral("Top"),
                                 QStringLiteral("Width"), QStringLiteral("height")};

// The templates file is only read, and may lie in a folder this user cannot
// write to, where the engine could keep no lock file: a private copy is
// read instead.
class TemplatesCopy {
public:
    // A constructor that returns has an open database, so db() needs no check. If any step throws,
    // the destructor body does not run, but folder_ is still destroyed and takes the half-made
    // copy with it.
    explicit TemplatesCopy(const QString& path) {
        if (!QFile::exists(path)) {
            throw EngineError(EngineErrorCode::CannotFindFile,
                              QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)));
        }
        const QString copy = folder_.filePath(TabDesign::templatesFileName());
        if (!folder_.isValid() || !QFile::copy(path, copy)) {
            throw EngineError(FileErrorCode::PathFileAccess, QStringLiteral("Path/File access error"));
        }
        // QFile::copy carries the source's permissions over, so a read-only templates file would
        // give a read-only copy. The owner's write permission is added before the engine opens it.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
        db_ = Database::open(copy);
    }
    ~TemplatesCopy() {
        if (db_) db_->close();
    }
    Database& db() { return *db_; }

private:
    // Declared before db_ so that it is destroyed after it: the directory is removed only once the
    // database has been closed and released.
    QTemporaryDir folder_;
    std::shared_ptr<Database> db_;
};

// Gives a template's columns for use in a new table. Their positions are reset to -1, so the order
// of the vector is the only order passed on.
std::vector<FieldDef> columnsOf(const TableDef& design) {
    std::vector<FieldDef> fields = design.fields;
    for (FieldDef& field : fields) field.ordinalPosition = -1;
    return fields;
}

// Each row goes through edit, setValue and update before moveNext, so no change is pending when
// the row is left. A table without rows is left as it is.
void setTrueInEveryRow(Database& db, const QString& table, const QString& column) {
    auto rows = db.openRecordset(table);
    for (; !rows->eof(); rows->moveNext()) {
        rows->edit();
        rows->setValue(column, true);
        rows->update();
    }
}

}  // namespace

QString TabDesign::templatesFilePath(const QString& folder) {
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        // The path is built from the entry as the folder spells it, so it also opens where file
        // names are case-sensitive.
        if (entry.compare(templatesFileName(), Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}

QString TabDesign::shippedTemplatesFilePath() { return locateDataFile(templatesFileName()); }

bool TabDesign::isTemplateTable(const QString& tableName) {
    const QString upper = tableName.toUpper();
    // The entries must be in capitals, because the table name is put in capitals before it is
    // looked up. Field-definitions tables are caught by the text they contain: "Health Field Defs"
    // becomes "HEALTH FIELD DEFS" and is left out.
    static const QStringList excluded{QStringLiteral("TALLIMAR"),    QStringLiteral("FLOORPLANS"),
                                      QStringLiteral("MSYSACES"),    QStringLiteral("MSYSOBJECTS"),
                                      QStringLiteral("MSYSQUERIES"), QStringLiteral("MSYSRELATIONSHIPS"),
                                      QStringLiteral("PERMISSIONS"), QStringLiteral("TAB DEFS")};
    return !excluded.contains(upper) && !upper.contains(QLatin1String("FIELD DEFS"));
}

TabDesign::TemplateList TabDesign::listTabTemplates(const QString& templatesPath) {
    TemplateList list;
    list.entries << blankTabEntry();
    // No path or no file is not a failure: the list holds the blank entry alone and failure stays
    // unset.
    if (templatesPath.isEmpty() || !QFile::exists(templatesPath)) return list;
    try {
        TemplatesCopy templates(templatesPath);
        // Names are gathered apart and appended after the loop, so an error halfway through leaves
        // no partial list of templates.
        QStringList found;
        for (const QString& table : templates.db().tableNames()) {
            if (isTemplateTable(table)) found << table;
        }
        list.entries << found;
    } catch (const EngineError& e) {
        list.failure = e;
    }
    return list;
}

// The first problem found is the one returned, so the order decides what the user is told. The
// name is judged without its outer spaces, as addTab will store it: " Health " is checked as
// "Health" and clashes with a table called "HEALTH".
TabDesign::NameProblem TabDesign::checkNewTab(const QString& typedName, bool templateSelected,
                                              const QStringList& tables) {
    const QString name = typedName.trimmed();
    if (name.isEmpty()) return NameProblem::Empty;
    if (!templateSelected) return NameProblem::NoTemplate;
    if (name.size() > MaxTabNameLength) return NameProblem::TooLong;
    if (containsForbiddenNameCharacter(name)) return NameProblem::ForbiddenCharacter;
    if (tables.contains(name, Qt::CaseInsensitive)) return NameProblem::TableExists;
    return NameProblem::None;
}

UserNotice TabDesign::nameProblemNotice(NameProblem problem, const QString& typedName) {
    const QString name = typedName.trimmed();
    using Icon = MessageIcon;
    switch (problem) {
        case NameProblem::Empty:
            return UserNotice{QCoreApplication::translate("TabDesign", "Please enter a name for the new tab."),
                              Icon::Information, QCoreApplication::translate("TabDesign", "Add Tab")};
        case NameProblem::NoTemplate:
            return UserNotice{QCoreApplication::translate("TabDesign", "Select a template in the list."),
                              Icon::Information};
        case NameProblem::TooLong:
            return UserNotice{
                QCoreApplication::translate("TabDesign", "The Tab name cannot be more than 40 characters."),
                Icon::Exclamation};
        case NameProblem::ForbiddenCharacter:
            return UserNotice{QCoreApplication::translate("TabDesign", "'%1' is not a valid tab name.").arg(name)};
        case NameProblem::TableExists:
            return UserNotice{QCoreApplication::translate("TabDesign", "There is already a tab named '%1'").arg(name),
                              Icon::Exclamation};
        case NameProblem::None:
            break;
    }
    return UserNotice{};
}

// Appends to whatever rows the target already has. A layout column missing on either side is
// skipped, so templates with fewer columns can still be copied.
void TabDesign::copyFieldDefs(Database& templates, const QString& fromTable, Database& db, const QString& toTable) {
    auto from = templates.openRecordset(fromTable);
    auto to = db.openRecordset(toTable);
    for (; !from->eof(); from->moveNext()) {
        to->addNew();
        for (const QString& column : LayoutColumns) {
            if (from->hasField(column) && to->hasField(column)) to->setValue(column, from->value(column));
        }
        to->update();
    }
}

void TabDesign::addTab(Database& db, const Session& rights, const QString& typedName, const QString& templatesPath,
                       const QString& templateName) {
    requireRight(rights.mayModifyFields(), formChangeRefusalText());
    const QString name = typedName.trimmed();
    if (name.isEmpty()) return;
    const QString defsTable = name + QStringLiteral(" field defs");
    std::unique_ptr<TemplatesCopy> templates;
    // The copy is opened before the transaction starts, so a missing or unreadable templates file
    // throws before any table of the project is touched.
    if (!templateName.isEmpty()) templates = std::make_unique<TemplatesCopy>(templatesPath);

    db.changeTogether({name, defsTable, TabDefsTable, permissionsTableName()}, [&] {
        if (!templates) {
            db.createTable({name, {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single)}});
        } else {
            Database& source = templates->db();
            const TableDef design = source.tableDef(templateName);
            db.createTable({name, columnsOf(design)});
            // The template's own data rows are not copied; the new table gets this single row.
            auto rows = db.openRecordset(name);
            rows->addNew();
            rows->setValue(QStringLiteral("LoadIndex"), 0);
            rows->update();
            rows->close();
            // A template without a layout gets an empty one below.
            const QString layoutTable = design.name + QStringLiteral(" field defs");
            if (source.hasTable(layoutTable)) {
                const TableDef layout = source.tableDef(layoutTable);
                db.createTable({defsTable, columnsOf(layout)});
                copyFieldDefs(source, layout.name, db, defsTable);
            }
        }

        auto tabs = db.openRecordset(TabDefsTable);
        tabs->addNew();
        tabs->setValue(TabNameColumn, name);
        tabs->setValue(TabPathColumn, QStringLiteral("Project Database"));
        tabs->update();
        tabs->close();

        // A column left by a tab of the same name made elsewhere is reused.
        const TableDef permissions = db.tableDef(permissionsTableName());
        if (!permissions.field(name)) {
            db.appendField(permissionsTableName(), FieldDef::ofType(name, FieldType::YesNo));
        }
        // Runs for a reused column too, so values left in it by the earlier tab are overwritten.
        setTrueInEveryRow(db, permissionsTableName(), name);

        // Reached without a table by a blank tab and by a template that had no layout. A table
        // already there, such as the one just copied, is kept.
        if (!db.hasTable(defsTable)) db.createTable(fieldDefsTableDef(name + QStringLiteral(" field Defs")));
    });
}

UserNotice TabDesign::addTabFailureNotice(const EngineError& error) {
    return UserNotice{standardErrorText(QStringLiteral("AddTab_ERR: "), error)};
}

bool TabDesign::isGeneralTab(const QString& tabName) {
    return tabName.compare(QLatin1String("GENERAL"), Qt::CaseInsensitive) == 0 || isStaffTable(tabName);
}

UserNotice TabDesign::generalTabRefusal() {
    return UserNotice{QCoreApplication::translate("TabDesign", "The 'GENERAL' tab Can't be deleted"),
                      MessageIcon::Exclamation, QCoreApplication::translate("TabDesign", "Delete Tab")};
}

UserNotice TabDesign::deleteConfirmation() {
    return UserNotice{QCoreApplication::translate(
                          "TabDesign", "If you delete this Tab, you will lose the data it contains. Continue?"),
                      MessageIcon::Question, QCoreApplication::translate("TabDesign", "Delete Tab"),
                      MessageButtons::YesNo};
}

void TabDesign::deleteTab(Database& db, const Session& rights, const QString& tabName) {
    requireRight(rights.mayModifyFields(), formChangeRefusalText());
    const QString name = tabName.trimmed();
    const QString defsTable = fieldDefsTableName(name);
    try {
        db.changeTogether({name, defsTable, TabDefsTable, permissionsTableName()}, [&] {
            // Pieces already missing (a tab half made by another tool) are
            // passed over; the others still go.
            if (db.hasTable(name)) db.deleteTable(name);
            if (db.hasTable(defsTable)) db.deleteTable(defsTable);
            if (db.hasTable(permissionsTableName())) {
                const TableDef permissions = db.tableDef(permissionsTableName());
                if (permissions.field(name)) db.deleteField(permissionsTableName(), name);
            }
            if (db.hasTable(TabDefsTable)) {
                auto tabs = db.openRecordset(TabDefsTable);
                const QString criteria = QStringLiteral("[Tab Name] = ") + quotedCriteriaText(name);
                // Every search starts again from the first row, since the deletion has removed the
                // current one. With two rows of the same name the loop deletes twice, and the
                // third search sets noMatch and ends it.
                for (tabs->findFirst(criteria); !tabs->noMatch(); tabs->findFirst(criteria)) tabs->deleteRecord();
            }
        });
    } catch (const EngineError& e) {
        // Two engine errors for a table in use become one number, which deleteTabFailureNotice
        // tests for; the engine's description is kept. Any other error is passed on unchanged. The
        // catch stands outside changeTogether, so the callback has already been left by then.
        if (e.number() == EngineErrorCode::TableInUse || e.number() == EngineErrorCode::TableLocked) {
            throw EngineError(EngineErrorCode::CouldNotLockTable, e.description());
        }
        throw;
    }
}

UserNotice TabDesign::deleteTabFailureNotice(const EngineError& error) {
    // A path or file access error gets the same "in use" text as a table that could not be locked;
    // the rest show the standard error text.
    if (error.number() == EngineErrorCode::CouldNotLockTable || error.number() == FileErrorCode::PathFileAccess) {
        return UserNotice{
            QCoreApplication::translate("TabDesign", "can't remove tab. It is in use by at least one other user."),
            MessageIcon::Exclamation, QCoreApplication::translate("TabDesign", "Can't Remove Tab")};
    }
    return UserNotice{standardErrorText(QStringLiteral("DeleteTab_ERR: "), error)};
}

}  // namespace tallimar
