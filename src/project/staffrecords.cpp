/*
 * Handles the database rows of one staff member at a time, found by LoadIndex, and looks up names
 * and extensions in the staff table. Each function opens its own record sets, so none depends on a
 * cursor left by another. memberTables decides which tables count as holding a member's rows, and
 * both readMemberRows and deleteStaffMember work through its list. To make a deletion reversible,
 * the rows must be read before deleteStaffMember runs; restoreMemberRows can then add them back,
 * under another number if need be.
 */
#include "project/staffrecords.h"

#include "directory/directorycolumns.h"
#include "history/movehistory.h"
#include "platform/conversions.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

const QString TabDefsTable = QStringLiteral("Tab Defs");
const QString TabNameColumn = QStringLiteral("TAb Name");
const QString LoadIndexColumn = QStringLiteral("LoadIndex");

// The number stands unquoted in the criterion, so 12 gives "[LoadIndex] = 12".
QString loadIndexCriteria(int loadIndex) { return QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex); }

QString textOf(const QVariant& value) { return value.isNull() || !value.isValid() ? QString() : value.toString(); }

// Deletes every row of the open record set whose LoadIndex is that number.
void deleteRowsOf(Recordset& records, int loadIndex) {
    const QString criteria = loadIndexCriteria(loadIndex);
    // The search starts from the top after each deletion, so it never relies on where the cursor
    // stands once its row is gone. Two matching rows take three searches, the last of which ends
    // the loop.
    for (records.findFirst(criteria); !records.noMatch(); records.findFirst(criteria)) records.deleteRecord();
}

}  // namespace

bool isMemberGone(Database& db, int loadIndex) {
    auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
    staff->findFirst(loadIndexCriteria(loadIndex));
    return staff->noMatch();
}

void addStaffRow(Database& db, int loadIndex, const QString& floor, const std::optional<QPointF>& storedPlace) {
    auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Table);
    staff->addNew();
    try {
        staff->setValue(LoadIndexColumn, loadIndex);
        staff->setValue(QStringLiteral("LastName"), newMemberLastName());
        staff->setValue(QStringLiteral("FirstName"), newMemberFirstName());
        staff->setValue(QStringLiteral("Floor"), floor);
        // Without a place the two columns are left unset instead of being written as 0, which
        // would be a real position.
        if (storedPlace) {
            staff->setValue(QStringLiteral("LocationX"), roundToInt(storedPlace->x()));
            staff->setValue(QStringLiteral("LocationY"), roundToInt(storedPlace->y()));
        }
        staff->update();
    } catch (...) {
        // A failure before the row is stored leaves the new row pending, so it is dropped here;
        // the caller still gets the original error.
        if (staff->editing()) staff->cancelUpdate();
        throw;
    }
}

std::optional<StaffNames> readStaffNames(Database& db, int loadIndex) {
    auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
    staff->findFirst(loadIndexCriteria(loadIndex));
    if (staff->noMatch()) return std::nullopt;
    return StaffNames{staff->value(QStringLiteral("LastName")), staff->value(QStringLiteral("FirstName"))};
}

QString removeMemberQuestion(const StaffNames& names) {
    const auto shown = [](const QVariant& name) {
        // A null name becomes one blank, but a stored name made up only of blanks is trimmed to
        // nothing.
        return name.isNull() || !name.isValid() ? QStringLiteral(" ") : name.toString().trimmed();
    };
    // Both names go in with one call to arg, so a name that itself contains "%2" is not taken for
    // a placeholder.
    return QCoreApplication::translate("StaffRecords", "Remove %1, %2?")
        .arg(shown(names.lastName), shown(names.firstName));
}

QStringList memberTables(Database& db) {
    // The staff table must stay at index 0, because deleteStaffMember treats that entry apart from
    // the rest.
    QStringList tables{staffTableName()};
    if (!db.hasTable(TabDefsTable)) return tables;
    auto tabs = db.openRecordset(TabDefsTable, Database::RecordsetType::Dynaset);
    for (; !tabs->eof(); tabs->moveNext()) {
        const QString name = textOf(tabs->value(TabNameColumn));
        if (name.trimmed().isEmpty() || !db.hasTable(name)) continue;
        // A member's moves outlive him.
        if (isMoveHistoryTable(name)) continue;
        if (isDirectorySettingsTable(name)) continue;
        // A table listed twice, even in different case, is taken once; otherwise readMemberRows
        // would keep its rows twice and a restore would double them.
        if (tables.contains(name, Qt::CaseInsensitive)) continue;
        tables << name;
    }
    return tables;
}

MemberRows readMemberRows(Database& db, int loadIndex) {
    MemberRows kept;
    for (const QString& table : memberTables(db)) {
        auto rows = db.openRecordset(table, Database::RecordsetType::Dynaset);
        if (!rows->hasField(LoadIndexColumn)) continue;
        rows->findFirst(loadIndexCriteria(loadIndex));
        while (!rows->noMatch()) {
            MemberRows::Row row;
            row.table = table;
            for (int i = 0; i < rows->fieldCount(); ++i) {
                // Names and values are appended in step, so the same index in both lists belongs
                // to one column; restoreMemberRows relies on that.
                row.columns << rows->field(i).name;
                row.values << rows->value(i);
            }
            kept.rows.push_back(row);
            rows->findNext(loadIndexCriteria(loadIndex));
        }
    }
    return kept;
}

void restoreMemberRows(Database& db, const MemberRows& kept, int loadIndex) {
    db.changeTogether({}, [&] {
        for (const MemberRows::Row& row : kept.rows) {
            if (!db.hasTable(row.table)) continue;
            auto rows = db.openRecordset(row.table);
            rows->addNew();
            for (int i = 0; i < row.columns.size(); ++i) {
                // A column dropped since has nowhere to go; the rest of the row does.
                if (!rows->hasField(row.columns[i]) || !row.values[i].isValid()) continue;
                rows->setValue(row.columns[i], row.values[i]);
            }
            // Set after the copied columns so that it replaces the old number: rows kept from
            // member 12 and restored as 40 all carry 40.
            rows->setValue(LoadIndexColumn, loadIndex);
            rows->update();
        }
    });
}

bool deleteStaffMember(Database& db, int loadIndex) {
    // Read before the transaction begins, so a failure here leaves nothing to roll back.
    const QStringList tables = memberTables(db);
    // The staff row and the tab rows go together: a row held by another copy
    // leaves the member whole, never half deleted.
    db.beginTransaction();
    try {
        {
            auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
            staff->findFirst(loadIndexCriteria(loadIndex));
            if (staff->noMatch()) {
                staff->close();
                db.rollbackTransaction();
                return false;
            }
            // Only the listed row goes; a second row with the same number is
            // no member the user could see.
            staff->deleteRecord();
        }
        // Starts at 1 because entry 0 is the staff table, whose row was deleted above.
        for (int i = 1; i < tables.size(); ++i) {
            auto rows = db.openRecordset(tables[i], Database::RecordsetType::Dynaset);
            // A table without the key column holds nobody's rows.
            if (!rows->hasField(LoadIndexColumn)) continue;
            deleteRowsOf(*rows, loadIndex);
        }
        // The commit is inside the try block, so a commit that fails is also followed by a
        // rollback attempt.
        db.commitTransaction();
        return true;
    } catch (...) {
        try {
            db.rollbackTransaction();
        } catch (...) {
            // The failure that stopped the deletion is the one to report.
        }
        // Rethrows the failure of the deletion, even when the rollback threw too, since that
        // second exception has already been handled.
        throw;
    }
}

bool isNameTaken(Database& db, const QString& lastName, const QString& firstName, int ownLoadIndex) {
    auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
    staff->findFirst(QStringLiteral("[FirstName] = ") + quotedCriteriaText(firstName) +
                     QStringLiteral(" And [LastName] = ") + quotedCriteriaText(lastName));
    if (staff->noMatch()) return false;
    // A match on the member's own row is no clash, so saving him under an unchanged name is not
    // refused on account of that row.
    return staff->value(LoadIndexColumn).toInt() != ownLoadIndex;
}

QString extensionOwner(Database& db, const QString& extension, int ownLoadIndex) {
    auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
    staff->findFirst(QStringLiteral("[Extension] = ") + quotedCriteriaText(extension));
    if (staff->noMatch() || staff->value(LoadIndexColumn).toInt() == ownLoadIndex) return QString();
    // An owner with neither name still gives ", ", which a caller can tell from the empty string
    // that means no other owner.
    return textOf(staff->value(QStringLiteral("LastName"))) + QStringLiteral(", ") +
           textOf(staff->value(QStringLiteral("FirstName")));
}

}  // namespace tallimar
