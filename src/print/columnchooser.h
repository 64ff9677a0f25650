#pragma once

#include "print/reportdefinitions.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tallimar {

class Database;

// The two lists from which a report's columns are chosen: the fields that
// can still be added, kept sorted, and the report's columns in order. Each
// entry is the tab's name ("General" for the staff table), a "/" and the
// column's name. Nothing is stored until the columns are written back with
// reWriteColumns.
class ColumnChooser {
public:
    ColumnChooser() = default;
    ColumnChooser(QStringList available, QStringList chosen);

    // The lists for a report: its columns in slot order (also those of tabs
    // and fields deleted since), and every other column of the visible tabs'
    // tables that a report can show.
    static ColumnChooser forReport(Database& db, const ReportDefinition& report, const QStringList& visibleTabs);

    const QStringList& available() const { return available_; }
    const QStringList& chosen() const { return chosen_; }

    // Each returns the message to show, or an empty text when it was done.
    // An index of -1 is no entry selected.
    QString add(int availableIndex);
    QString remove(int chosenIndex);
    // The entry's index afterwards is returned through the index.
    QString moveUp(int& chosenIndex);
    QString moveDown(int& chosenIndex);

private:
    void sortAvailable();
    QStringList available_;
    QStringList chosen_;
};

// The column types a report can show: yes/no, single, date, text, picture
// and memo.
bool isReportColumnType(int columnType);
// A report slot's entry as the chooser lists it.
QString columnEntryOf(const ReportSlot& slot);

}  // namespace tallimar
