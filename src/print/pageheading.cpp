/*
 * Gives printouts their common first-page heading and serif face; the font is left at whatever was
 * printed last, so callers set their own afterwards.
 */
#include "print/pageheading.h"

#include "platform/dates.h"
#include "print/pageprinter.h"

namespace tallimar {

QString printSerifFamily() { return QStringLiteral("Times New Roman"); }

double printDateAndTitle(PagePrinter& printer, bool printDate, const QDate& date, const QString& title) {
    if (printDate) {
        printer.setFont(printSerifFamily(), 8);
        const QString text = formatDate(date.isValid() ? date : today(), QStringLiteral("dddddd"));
        // Ends three quarters of its width before the page edge: on 12240 twips, a date 1600 wide
        // runs from 9440 to 11040.
        printer.printText(printer.pageWidth() - 1.75 * printer.textWidth(text), 0, text);
    }
    if (title.trimmed().isEmpty()) return 0;
    printer.setFont(printSerifFamily(), 20);
    printer.printText(printer.pageWidth() / 2.0 - printer.textWidth(title) / 2, 0, title);
    return printer.textHeight(title);
}

}  // namespace tallimar
