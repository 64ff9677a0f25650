#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tallimar {

class Database;
class Session;

// Reports are kept in the project, one record of "Reports" per report: its
// name, its row height and up to fifteen columns, each a field of the staff
// table or of one tab's table with its width. All sizes are twips.
constexpr int ReportSlotCount = 15;
constexpr int ReportNameLength = 30;
constexpr int ReportColumnNameLength = 20;
constexpr int ReportTableNameLength = 30;
constexpr int NewColumnWidth = 1400;
constexpr int DefaultRowHeight = 270;
constexpr int SmallestColumnWidth = 200;

inline QString reportsTableName() { return QStringLiteral("Reports"); }

struct ReportSlot {
    QString column;
    QString table;
    std::optional<int> width;

    bool inUse() const { return !column.trimmed().isEmpty(); }
    // The width a printout uses: a negative one is 200, an empty one that
    // of a new column.
    int printedWidth() const;
    // The width the on-screen sample shows: never below 200.
    int shownWidth() const { return std::max(printedWidth(), SmallestColumnWidth); }
};

struct ReportDefinition {
    QString name;
    std::optional<int> rowHeight;
    std::array<ReportSlot, ReportSlotCount> slots;

    // The highest slot in use, from 1; 0 when none is.
    int slotCount() const;
    int printedRowHeight() const { return rowHeight.value_or(DefaultRowHeight); }
    int shownRowHeight() const { return std::min(printedRowHeight(), 6000); }
};

// Makes the table when the project has none; true when it was made.
bool ensureReportsTable(Database& db);
// The names of every report in the table's stored order, making the table
// first when the project has none.
QStringList listReports(Database& db);

// What becomes of a name typed for a new report.
struct NewReportName {
    enum class Outcome { Accepted, TooLong, Empty, Duplicate };
    Outcome outcome = Outcome::Empty;
    QString name;     // trimmed
    QString message;  // for TooLong and Duplicate
};
inline QString newReportPrompt() {
    return QCoreApplication::translate("ReportDefinitions", "Type the name of the report.");
}
inline QString newReportTitle() { return QCoreApplication::translate("ReportDefinitions", "Report Name"); }
inline QString newReportDefault() { return QStringLiteral("New Report"); }
// A name is counted before it is trimmed and compared with the existing
// ones trimmed and without regard to case.
NewReportName checkNewReportName(const QString& typed, const QStringList& existing);

// Adding, deleting and every change of a report need the right to modify
// reports: without it they raise MissingRight (project/missingright.h) and
// change nothing.

// Adds the record of a new report: LastName, FirstName, Extension and Floor
// of the staff table, each 1400 wide, rows 270 high.
void createReportRecord(Database& db, const Session& rights, const QString& name);
// Deletes the report's record; false when there was none.
bool deleteReport(Database& db, const Session& rights, const QString& name);
std::optional<ReportDefinition> readReport(Database& db, const QString& name);
QString reportNotFoundMessage(const QString& name);

// Store what the on-screen sample's grips and lines are dropped at; slot is
// 1 to 15.
void saveColumnWidth(Database& db, const Session& rights, const QString& report, int slot, int width);
void saveRowHeight(Database& db, const Session& rights, const QString& report, int height);

// Stores a report's columns from the chooser's entries ("General/LastName",
// "Rooms/Desk"), in order, every width 1400 again. A field or table name too
// long for its slot leaves that slot empty; the messages of such failures
// are returned, and the other slots are stored.
QStringList reWriteColumns(Database& db, const Session& rights, const QString& report, const QStringList& entries);

}  // namespace tallimar
