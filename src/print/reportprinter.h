#pragma once

#include "print/printnotices.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallimar {

class Database;
class PagePrinter;
struct ReportDefinition;

// One report printout: which report, its title and date, and the staff
// members' LoadIndex numbers in the order of the staff list.
struct ReportJob {
    QString reportName;
    QString title;
    bool printDate = true;
    QDate date;  // today when not given
    std::vector<int> staff;
    PrintProgress progress;
};

struct ReportOutcome {
    // Set when the printout stopped; the pages drawn so far stay drawn.
    std::optional<UserNotice> failure;
    // Failures reported on the way that did not stop it, one message each.
    QStringList messages;
    bool cancelled = false;
    int pages = 0;
};

// The status text while a report or a floorplan prints.
QString printingStatusText(const QString& name);

// Draws the report's pages. Every page carries the column headings with a
// rule under them, pages from the second on a page label; the date and the
// title come first on page 1, and the totals of number columns close the
// last page, or a page of their own when they do not fit on it.
ReportOutcome printReport(Database& db, PagePrinter& printer, const ReportJob& job);

// The rules of the page layout, shared with tests and the sample on screen.
// A heading cut to its column: characters are taken while the running
// width stays within the column less the width of "x"; the first one past
// it is still taken.
QString fittedHeading(const PagePrinter& printer, const QString& heading, int columnWidth);
// A text wrapped to a width at blanks, a word wider than the width broken
// after the character that overflows; the text's own line breaks are kept.
QStringList wrappedLines(const PagePrinter& printer, const QString& text, int width);

}  // namespace tallimar
