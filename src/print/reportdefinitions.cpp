/*
 * Stores report definitions as records of one table in the project database, each with a name, a
 * row height and numbered Column, Width and Table fields for its slots. Functions that change a
 * report ask for the right to modify reports before they touch the database, then find the record
 * by name and write between edit or addNew and update. Listing and creating reports make the table
 * when it is missing, while reading and deleting treat a missing table as a missing report. The
 * functions that save widths, heights and columns expect the table to be there.
 */
#include "print/reportdefinitions.h"

#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "platform/valueconversion.h"
#include "project/missingright.h"
#include "project/session.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

// Slots count from 1 in field names: "Column" and 3 give "Column3".
QString slotField(const char* prefix, int slot) { return QString::fromLatin1(prefix) + QString::number(slot); }

QString nameCriteria(const QString& name) { return QStringLiteral("[Report Name] = ") + quotedCriteriaText(name); }

// The report's record made current in an open record set; false when there is none.
bool findReport(Recordset& reports, const QString& name) {
    reports.findFirst(nameCriteria(name));
    return !reports.noMatch();
}

QString textOf(const QVariant& value) { return value.isValid() ? value.toString() : QString(); }

}  // namespace

// A width never stored gives the width of a new column and a negative one the smallest width. Zero
// is returned as it is.
int ReportSlot::printedWidth() const {
    if (!width) return NewColumnWidth;
    return *width < 0 ? SmallestColumnWidth : *width;
}

// The number of the last slot in use, not how many are in use: with only slots 1 and 4 filled it
// is 4, so gaps keep their place.
int ReportDefinition::slotCount() const {
    int count = 0;
    for (int i = 0; i < ReportSlotCount; ++i)
        if (slots[size_t(i)].inUse()) count = i + 1;
    return count;
}

// Returns true only when the table had to be made, false when it was already there.
bool ensureReportsTable(Database& db) {
    if (db.hasTable(reportsTableName())) return false;
    TableDef table{reportsTableName(), {}};
    table.fields.push_back(FieldDef::text(QStringLiteral("Report Name"), ReportNameLength));
    table.fields.push_back(FieldDef::ofType(QStringLiteral("Row Height"), FieldType::Integer));
    for (int i = 1; i <= ReportSlotCount; ++i)
        table.fields.push_back(FieldDef::text(slotField("Column", i), ReportColumnNameLength, true));
    for (int i = 1; i <= ReportSlotCount; ++i)
        table.fields.push_back(FieldDef::ofType(slotField("Width", i), FieldType::Integer));
    for (int i = 1; i <= ReportSlotCount; ++i)
        table.fields.push_back(FieldDef::text(slotField("Table", i), ReportTableNameLength, true));
    db.createTable(table);
    return true;
}

QStringList listReports(Database& db) {
    // Asking for the list can therefore change the database, by adding the empty table.
    ensureReportsTable(db);
    QStringList names;
    auto reports = db.openRecordset(reportsTableName());
    const int nameColumn = reports->fieldIndex(QStringLiteral("Report Name"));
    // An empty table has no first record to move to.
    if (reports->recordCount() == 0) return names;
    for (reports->moveFirst(); !reports->eof(); reports->moveNext()) names << textOf(reports->value(nameColumn));
    return names;
}

NewReportName checkNewReportName(const QString& typed, const QStringList& existing) {
    NewReportName result;
    result.name = typed.trimmed();
    // The length is taken from the text as typed, so outer spaces count towards the limit although
    // the resulting name is trimmed.
    if (typed.size() > ReportNameLength) {
        result.outcome = NewReportName::Outcome::TooLong;
        result.message =
            QCoreApplication::translate("ReportDefinitions", "The Report name cannot be more than 30 characters.");
        return result;
    }
    // A blank name gets no message, and its outcome stays as NewReportName starts it.
    if (result.name.isEmpty()) return result;
    for (const QString& name : existing) {
        // Case and outer spaces make no difference: "staff " is a duplicate of "Staff".
        if (name.trimmed().compare(result.name, Qt::CaseInsensitive) == 0) {
            result.outcome = NewReportName::Outcome::Duplicate;
            result.message = QCoreApplication::translate("ReportDefinitions", "There is already a report named '%1'.")
                                 .arg(result.name);
            return result;
        }
    }
    result.outcome = NewReportName::Outcome::Accepted;
    return result;
}

// The name is stored as given, so the rules on length and duplicates hold only if
// checkNewReportName accepted it first. The new report starts with four columns of the staff table
// in slots 1 to 4.
void createReportRecord(Database& db, const Session& rights, const QString& name) {
    requireRight(rights.mayModifyReports(), reportChangeRefusalText());
    ensureReportsTable(db);
    auto reports = db.openRecordset(reportsTableName());
    reports->addNew();
    reports->setValue(QStringLiteral("Report Name"), name);
    reports->setValue(QStringLiteral("Row Height"), DefaultRowHeight);
    const char* const columns[] = {"LastName", "FirstName", "Extension", "Floor"};
    for (int i = 0; i < 4; ++i) {
        reports->setValue(slotField("Column", i + 1), QString::fromLatin1(columns[i]));
        reports->setValue(slotField("Width", i + 1), NewColumnWidth);
        // reWriteColumns spells this table in capitals; ReportCells compares table names without
        // regard to case, so both spellings lead to one table.
        reports->setValue(slotField("Table", i + 1), QStringLiteral("Tallimar"));
    }
    reports->update();
}

bool deleteReport(Database& db, const Session& rights, const QString& name) {
    requireRight(rights.mayModifyReports(), reportChangeRefusalText());
    if (!db.hasTable(reportsTableName())) return false;
    auto reports = db.openRecordset(reportsTableName());
    // False tells the caller that there was nothing to delete, as it does for a missing table.
    if (!findReport(*reports, name)) return false;
    reports->deleteRecord();
    return true;
}

std::optional<ReportDefinition> readReport(Database& db, const QString& name) {
    if (!db.hasTable(reportsTableName())) return std::nullopt;
    auto reports = db.openRecordset(reportsTableName());
    if (!findReport(*reports, name)) return std::nullopt;
    ReportDefinition report;
    // Taken from the record rather than the argument, so the report carries its name as stored.
    report.name = textOf(reports->value(QStringLiteral("Report Name")));
    if (const QVariant height = reports->value(QStringLiteral("Row Height")); height.isValid())
        report.rowHeight = height.toInt();
    for (int i = 1; i <= ReportSlotCount; ++i) {
        ReportSlot& slot = report.slots[size_t(i - 1)];
        slot.column = textOf(reports->value(slotField("Column", i)));
        slot.table = textOf(reports->value(slotField("Table", i)));
        // A null width leaves the slot's width unset, which printedWidth() turns into the width of
        // a new column.
        if (const QVariant width = reports->value(slotField("Width", i)); width.isValid()) slot.width = width.toInt();
    }
    return report;
}

QString reportNotFoundMessage(const QString& name) {
    return QCoreApplication::translate("ReportDefinitions", "ERROR: '%1' could not be found!").arg(name);
}

// The slot counts from 1. The width is stored unchecked, since printedWidth() deals with negative
// ones on reading. When no report has the name, nothing is written and the caller is not told.
void saveColumnWidth(Database& db, const Session& rights, const QString& report, int slot, int width) {
    requireRight(rights.mayModifyReports(), reportChangeRefusalText());
    auto reports = db.openRecordset(reportsTableName());
    if (!findReport(*reports, report)) return;
    reports->edit();
    reports->setValue(slotField("Width", slot), width);
    reports->update();
}

void saveRowHeight(Database& db, const Session& rights, const QString& report, int height) {
    requireRight(rights.mayModifyReports(), reportChangeRefusalText());
    auto reports = db.openRecordset(reportsTableName());
    // As with a column width, an unknown report is passed over without a message.
    if (!findReport(*reports, report)) return;
    reports->edit();
    reports->setValue(QStringLiteral("Row Height"), height);
    reports->update();
}

// Replaces all columns of a report with entries of the form "tab/column", the first going to slot
// 1. Returns one message for each entry that could not be stored, or the not-found message alone
// when there is no such report.
QStringList reWriteColumns(Database& db, const Session& rights, const QString& report, const QStringList& entries) {
    requireRight(rights.mayModifyReports(), reportChangeRefusalText());
    QStringList failures;
    auto reports = db.openRecordset(reportsTableName());
    if (!findReport(*reports, report)) return {reportNotFoundMessage(report)};
    reports->edit();
    for (int i = 1; i <= ReportSlotCount; ++i) {
        reports->setValue(slotField("Column", i), QString());
        reports->setValue(slotField("Table", i), QString());
        // Widths go back to the default too, as an old width would otherwise stay with the slot
        // and apply to whatever column lands there.
        reports->setValue(slotField("Width", i), NewColumnWidth);
    }
    // The cleared slots are saved before any entry is written, so a slot whose entry fails below
    // stays empty instead of keeping its old column.
    reports->update();
    reports->edit();
    // Entries beyond the last slot are dropped without a message.
    for (int p = 0; p < entries.size() && p < ReportSlotCount; ++p) {
        const QString& entry = entries[p];
        // Only the first slash divides: "Notes/A/B" gives the tab "Notes" and the column "A/B". An
        // entry without a slash is all tab and has an empty column.
        const qsizetype slash = entry.indexOf(u'/');
        const QString tab = slash < 0 ? entry : entry.left(slash);
        const QString column = slash < 0 ? QString() : entry.mid(slash + 1);
        // The General tab stands for the staff table, so "General/Floor" is stored as the table
        // TALLIMAR and the column Floor.
        const QString table = tab.toUpper() == QStringLiteral("GENERAL") ? QStringLiteral("TALLIMAR") : tab;
        try {
            // Both are checked before either is written, so a slot is whole or empty.
            FieldDef columnDef = FieldDef::text(slotField("Column", p + 1), ReportColumnNameLength, true);
            FieldDef tableDef = FieldDef::text(slotField("Table", p + 1), ReportTableNameLength, true);
            // The converted values are not used; the calls are made for the EngineError they raise
            // on a value that does not fit. The definitions repeat those in ensureReportsTable and
            // have to change along with them.
            toStoredValue(columnDef, column);
            toStoredValue(tableDef, table);
            reports->setValue(slotField("Column", p + 1), column);
            reports->setValue(slotField("Table", p + 1), table);
        } catch (const EngineError& error) {
            // The loop goes on after a failure and later entries keep their own slots, so a failed
            // one leaves a gap.
            failures << standardErrorText(QStringLiteral("ReWriteColumns_ERR: "), error);
        }
    }
    reports->update();
    return failures;
}

}  // namespace tallimar
