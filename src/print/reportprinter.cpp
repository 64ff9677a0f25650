/*
 * Draws one stored report on a page printer as a table, with a row for each staff member and a
 * column for each slot up to the highest in use. printReport() reads the definition, puts the
 * column widths into a Layout that the header calls share, and walks down the rows with rowTop as
 * the current height. Cell contents come from ReportCells, and Single columns are summed while
 * their text is printed. Fitting and wrapping measure in the printer's current font, so the font
 * has to be set before those helpers are called.
 */
#include "print/reportprinter.h"

#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/engineerror.h"
#include "platform/pictures.h"
#include "print/pageheading.h"
#include "print/pageprinter.h"
#include "print/reportcells.h"
#include "print/reportdefinitions.h"

#include <cmath>

#include <QCoreApplication>

namespace tallimar {

namespace {

const QString Serif = printSerifFamily();

// A total is single precision: its text has the digits that precision holds.
QString totalText(float total) { return defaultNumberText(QString::number(double(total), 'g', 7).toDouble()); }

double charWidth(const PagePrinter& printer, QChar c) { return printer.charWidth(c); }

// The report is held by reference, so it has to outlive the Layout. widths must have an entry for
// each slot before printHeader() is called; gaps below the highest slot in use count as slots too.
struct Layout {
    PagePrinter& printer;
    const ReportDefinition& report;
    std::vector<int> widths;  // by slot from 0
    int slots = 0;
};

// The page label, the headings and their rule; advances the row top.
void printHeader(Layout& layout, int page, double& rowTop) {
    PagePrinter& printer = layout.printer;
    // The label is measured and printed in the font current on entry, because the heading font is
    // set after it.
    if (page > 1) {
        printer.printText(printer.pageWidth() - printer.textWidth(QStringLiteral("page 123456789011")), rowTop,
                          QStringLiteral("Page ") + numberText(page));
        rowTop += printer.textHeight();
    }
    double left = 0;
    printer.setFont(Serif, 12);
    for (int s = 0; s < layout.slots; ++s) {
        const QString& heading = layout.report.slots[size_t(s)].column;
        printer.printText(left, rowTop, fittedHeading(printer, heading, layout.widths[size_t(s)]));
        left += layout.widths[size_t(s)];
    }
    rowTop += printer.textHeight();
    printer.drawLine(0, rowTop, printer.pageWidth(), rowTop);
}

void printMemo(PagePrinter& printer, const QString& text, double width, double left, double top, int rowHeight) {
    if (text.trimmed().isEmpty()) return;
    const QStringList lines = wrappedLines(printer, text, int(width));
    const double lineHeight = printer.textHeight();
    for (int k = 0; k < lines.size(); ++k) {
        if (k * lineHeight > rowHeight - 0.3 * lineHeight) break;
        printer.printText(left, top + k * lineHeight, lines[k]);
    }
}

}  // namespace

QString printingStatusText(const QString& name) { return QStringLiteral("   Printing '") + name + QStringLiteral("'"); }

QString fittedHeading(const PagePrinter& printer, const QString& heading, int columnWidth) {
    // With a column of 1400 and an "x" of 100 the limit is 1300; at 150 a character the ninth
    // brings the sum to 1350 and is the last one kept.
    const double limit = columnWidth - printer.textWidth(QStringLiteral("x"));
    double running = 0;
    for (qsizetype i = 0; i < heading.size(); ++i) {
        running = bankersRound(running + charWidth(printer, heading[i]));
        if (running > limit) return heading.left(i + 1);
    }
    return heading;
}

QStringList wrappedLines(const PagePrinter& printer, const QString& original, int width) {
    // At 100 a character and a width of 500, "aa bbb cc" gives "aa ", "bbb " and "cc": after the
    // first blank the sum is 300 and "bbb " would make it 700, so a break goes in there.
    const QString text = original + QStringLiteral("\r\n ");
    QString wrapped;
    double running = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        wrapped += c;
        running = bankersRound(running + charWidth(printer, c));
        if (running > width) {
            wrapped += QStringLiteral("\r\n");
            running = 0;
        }
        if (c == u' ') {
            const qsizetype next = text.indexOf(u' ', i + 1);
            // The next word is measured with the blank after it, so a word that fits only without
            // that blank moves down too. Line breaks are left out of the measure.
            QString word = next < 0 ? QString() : text.mid(i + 1, next - i);
            word.remove(u'\r').remove(u'\n');
            if (running + printer.textWidth(word) > width) {
                wrapped += QStringLiteral("\r\n");
                running = 0;
            }
        }
        if (c == u'\r') running = 0;
    }
    QStringList lines = wrapped.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    // The blank added at the end closes the last line and is never printed.
    if (!lines.isEmpty()) lines.removeLast();
    return lines;
}

ReportOutcome printReport(Database& db, PagePrinter& printer, const ReportJob& job) {
    ReportOutcome outcome;
    auto fail = [&](const QString& message, const QString& title = {}, MessageIcon icon = MessageIcon::None) {
        outcome.failure = UserNotice{message, icon, title};
        outcome.pages = printer.pageNumber();
        return outcome;
    };
    if (!printer.isActive()) return fail(noPrinterMessage(), {}, MessageIcon::Information);
    try {
        // The date and title are drawn before the report is looked up, so a report that is not
        // found still leaves them on page 1.
        double rowTop = bankersRound(1.5 * printDateAndTitle(printer, job.printDate, job.date, job.title));
        const auto report = readReport(db, job.reportName);
        if (!report)
            return fail(reportNotFoundMessage(job.reportName), QCoreApplication::translate("ReportPrinter", "ERROR"),
                        MessageIcon::Exclamation);
        Layout layout{printer, *report, {}, report->slotCount()};
        if (layout.slots == 0)
            return fail(standardErrorText(QStringLiteral("Print_Report_ERR: "), EngineErrorCode::ItemNotFound,
                                          QCoreApplication::translate("ReportPrinter", "The report has no columns.")));
        for (int s = 0; s < layout.slots; ++s) layout.widths.push_back(report->slots[size_t(s)].printedWidth());
        std::vector<float> totals(size_t(layout.slots), 0.0f);
        const int rowHeight = report->printedRowHeight();
        ReportCells cells(db, *report);

        int page = 1;
        printHeader(layout, page, rowTop);
        rowTop += printer.textHeight();
        const int total = int(job.staff.size());
        for (int r = 0; r < total; ++r) {
            // Stopping leaves the loop but not the function: the rule and the totals of the rows
            // printed so far still follow.
            if (job.progress && !job.progress(r, total)) {
                outcome.cancelled = true;
                break;
            }
            const int loadIndex = job.staff[size_t(r)];
            double left = 0;
            for (int s = 1; s <= layout.slots; ++s) {
                const double width = layout.widths[size_t(s - 1)];
                if (report->slots[size_t(s - 1)].inUse()) {
                    if (const EngineError* failure = cells.failure(s)) {
                        outcome.messages << standardErrorText(QStringLiteral("goto PrintReportField_ERR: "), *failure);
                    } else {
                        const int type = cells.typeOf(s);
                        if (type == FieldType::Binary) {
                            const QVariant bytes = cells.value(s, loadIndex);
                            if (bytes.isValid() && isPictureData(bytes.toByteArray()))
                                printer.drawPicture(QRectF(left, rowTop, 0.9 * width, 0.9 * rowHeight),
                                                    loadPictureBytes(bytes.toByteArray()));
                        } else if (type != 0 && type != FieldType::Integer && type != FieldType::Long) {
                            printer.setFont(Serif, 10);
                            printer.setCurrentY(rowTop);
                            const QString text = cells.text(s, loadIndex);
                            printMemo(printer, text, width, left, rowTop, rowHeight);
                            // The total is taken from the cell's text; a text that is no number
                            // adds 0.
                            if (type == FieldType::Single) totals[size_t(s - 1)] += float(toNumber(text).value_or(0));
                        }
                    }
                }
                left += width;
            }
            // A row that printed no text leaves the printer's position where it
            // was; the row's own top still counts, so empty rows cannot run past
            // the bottom of a page.
            const double lastLine = std::max(printer.currentY(), rowTop + printer.textHeight());
            rowTop += rowHeight;
            // The test runs after the row and keeps room for what follows. With 15000 printable
            // and rows of 270 the limit is 14460: a row at 14250 with text 240 high ends at 14490
            // and starts a new page, even when it was the last row.
            if (lastLine > printer.printableHeight() - 2.0 * rowHeight) {
                printer.newPage();
                // printHeader() works on a top of its own here, so the rows start three text lines
                // down whatever height the headings took.
                rowTop = bankersRound(3 * printer.textHeight());
                ++page;
                double headerTop = 0;
                printHeader(layout, page, headerTop);
            }
        }

        // The rule and the totals; they go to a page of their own, under its
        // headings, when they would end past the bottom of this one.
        printer.setFont(Serif, 10);
        double lineHeight = printer.textHeight();
        const bool anyTotal = std::any_of(totals.begin(), totals.end(), [](float t) { return t != 0; });
        // At a text height of 240 the totals need 420 below rowTop: 120 to the rule, 60 from there
        // to the text and 240 for the text itself.
        if (anyTotal && rowTop + lineHeight / 2 + lineHeight / 4 + lineHeight > printer.printableHeight()) {
            printer.newPage();
            ++page;
            rowTop = 0;
            printHeader(layout, page, rowTop);
            // printHeader() leaves the heading font of 12 set; the totals are printed in 10.
            printer.setFont(Serif, 10);
        }
        const double ruleY = rowTop + lineHeight / 2;
        printer.drawLine(0, ruleY, printer.pageWidth(), ruleY);
        const double totalsTop = bankersRound(ruleY + lineHeight / 4);
        double left = 0;
        for (int s = 0; s < layout.slots; ++s) {
            if (totals[size_t(s)] != 0) printer.printText(left, totalsTop, totalText(totals[size_t(s)]));
            left += layout.widths[size_t(s)];
        }
        outcome.pages = printer.pageNumber();
        return outcome;
    } catch (const EngineError& error) {
        return fail(standardErrorText(QStringLiteral("Print_Report_ERR: "), error));
    }
}

}  // namespace tallimar
