#pragma once

#include "exchange/importfile.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace tallimar {

class Database;

// The columns offered for export, named "General/" + column for the staff
// table's and table + "/" + column for a tab's, in tab and column order.
QStringList exportColumnNames(Database& db, const QStringList& visibleTabs);

// A value as an export file writes it: dates in ISO form (the time only
// when it is not midnight), numbers with a point whatever the locale and
// with as many digits as bring the same number back, yes/no as True or
// False, text as it is; null as nothing.
QString exportValueText(const QVariant& value);

// A value between double quotes, a double quote inside it written twice.
QString quotedExportValue(const QString& text);

// One staff list entry to export: the member's LoadIndex and the entry's text.
struct ExportMember {
    int loadIndex = 0;
    QString text;
};

// Told before each line is written: the line (from 0), the number of lines
// and the entry's text.
using ExportProgress = std::function<void(int line, int lines, const QString& text)>;

// The export file's bytes: one line per member in the given order, holding
// the chosen columns' values quoted, joined by ", " and ended by carriage
// return and line feed, in UTF-8. A member without a row in a table gets
// empty quotes for its columns. Raises an EngineError when a table or column
// cannot be read.
QByteArray exportBytes(Database& db, const QStringList& chosenColumns, const std::vector<ExportMember>& members,
                       const ExportProgress& progress = {});

// Writes them to the file, created or replaced. A file that cannot be
// written raises an EngineError with the file error's number.
void exportToFile(Database& db, const QString& path, const QStringList& chosenColumns,
                  const std::vector<ExportMember>& members, const ExportProgress& progress = {});

}  // namespace tallimar
