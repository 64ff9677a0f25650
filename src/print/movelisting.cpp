/*
 * Collects recorded moves as rows of text and prints them as a table over as many pages as needed.
 * listMoves does all the looking up and formatting, so printing needs no database and works on the
 * finished rows alone. The order of the cells is shared by the column shares, the headings and the
 * rows, and a change to one has to be made in all three. Printing passes a running top from step
 * to step, each returning or adding the height it used.
 */
#include "print/movelisting.h"

#include "history/movehistory.h"
#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "print/pageheading.h"
#include "print/pageprinter.h"
#include "project/projectchecks.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <cmath>

namespace tallimar {

namespace {

// The share of the printable width each column takes, in the order of the cells.
constexpr double ColumnShares[] = {0.18, 0.11, 0.18, 0.13, 0.06, 0.06, 0.13, 0.06, 0.06};
constexpr double BodyPoints = 9;

QString dayText(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

QString coveredDays(const MoveListing& listing) {
    if (listing.from.isValid() && listing.to.isValid()) {
        return QStringLiteral("From ") + dayText(listing.from) + QStringLiteral(" to ") + dayText(listing.to);
    }
    if (listing.from.isValid()) return QStringLiteral("From ") + dayText(listing.from);
    if (listing.to.isValid()) return QStringLiteral("Up to ") + dayText(listing.to);
    return QStringLiteral("Every move");
}

// A cell's text cut to the room of its column.
QString fitted(const PagePrinter& printer, const QString& text, double width) {
    // Measured in the printer's current font, so the font has to be set first. Characters go from
    // the end until the text fits with its dots; in a column too narrow even for those, the dots
    // alone are returned.
    if (printer.textWidth(text) <= width) return text;
    QString cut = text;
    while (!cut.isEmpty() && printer.textWidth(cut + QStringLiteral("...")) > width) cut.chop(1);
    return cut + QStringLiteral("...");
}

void printRow(PagePrinter& printer, const QStringList& cells, double top) {
    double left = 0;
    // Stops at the shorter of the two, so the shares are not read past their end.
    for (int column = 0; column < cells.size() && column < int(std::size(ColumnShares)); ++column) {
        // The shares add up to 0.97, which keeps a row inside the printable width. On 10000 twips
        // the first three cells start at 0, 1800 and 2900.
        const double width = ColumnShares[column] * printer.printableWidth();
        // A space's width is kept free so that a full cell does not touch the next one.
        printer.printText(left, top, fitted(printer, cells[column], width - printer.textWidth(QStringLiteral(" "))));
        left += width;
    }
}

double printHeadings(PagePrinter& printer, double top) {
    printer.setFont(printSerifFamily(), BodyPoints, true);
    printRow(printer, moveListingColumns(), top);
    top += printer.textHeight();
    printer.drawLine(0, top, printer.printableWidth(), top);
    // Back to the plain face, since the rows that follow are measured and printed in whatever font
    // is left set here.
    printer.setFont(printSerifFamily(), BodyPoints);
    return top + 30;
}

}  // namespace

QStringList moveListingColumns() {
    return {QStringLiteral("Time"),      QStringLiteral("Login Name"), QStringLiteral("Member"),
            QStringLiteral("Old Floor"), QStringLiteral("Old X"),      QStringLiteral("Old Y"),
            QStringLiteral("New Floor"), QStringLiteral("New X"),      QStringLiteral("New Y")};
}

MoveListing listMoves(Database& db, const QDate& from, const QDate& to) {
    MoveListing listing{from, to, {}};
    // A missing bound becomes a far-off date, so one query serves all four cases. The last day
    // runs to its final millisecond: the same day given twice covers that whole day.
    const QDateTime first = from.isValid() ? QDateTime(from, QTime(0, 0)) : QDateTime(QDate(100, 1, 1), QTime(0, 0));
    const QDateTime last =
        to.isValid() ? QDateTime(to, QTime(23, 59, 59, 999)) : QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    const std::vector<MoveRecord> moves = movesBetween(db, first, last);
    // Without moves the staff table is not even opened.
    if (moves.empty()) return listing;
    QHash<int, QString> names;
    for (auto staff = db.openRecordset(staffTableName()); !staff->eof(); staff->moveNext()) {
        const QVariant key = staff->value(QStringLiteral("LoadIndex"));
        if (key.isNull()) continue;
        // A later staff row with the same LoadIndex replaces the earlier name.
        names.insert(roundToInt(key.toDouble()), staff->value(QStringLiteral("LastName")).toString() +
                                                     QStringLiteral(", ") +
                                                     staff->value(QStringLiteral("FirstName")).toString());
    }
    listing.rows.reserve(moves.size());
    for (const MoveRecord& move : moves) {
        // A LoadIndex of 12 without a staff row is shown as "#12". Places are rounded, so 1499.6
        // reads 1500.
        listing.rows.push_back({move.movedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), move.loginName,
                                names.value(move.loadIndex, QStringLiteral("#%1").arg(move.loadIndex)), move.oldFloor,
                                QString::number(qRound(move.oldX)), QString::number(qRound(move.oldY)), move.newFloor,
                                QString::number(qRound(move.newX)), QString::number(qRound(move.newY))});
    }
    return listing;
}

std::optional<UserNotice> printMoveListing(PagePrinter& printer, const MoveListing& listing,
                                           const PrintProgress& progress) {
    // The invalid date makes the heading print today's.
    double top = printDateAndTitle(printer, true, QDate(), QStringLiteral("Move History"));
    printer.setFont(printSerifFamily(), 11);
    printer.printText(0, top, coveredDays(listing));
    top += 1.5 * printer.textHeight();
    top = printHeadings(printer, top);
    // Leaves before the first progress call, so an empty listing reports no progress at all.
    if (listing.rows.empty()) {
        printer.printText(0, top, QStringLiteral("No moves in these days."));
        return std::nullopt;
    }
    const int total = int(listing.rows.size());
    for (int row = 0; row < total; ++row) {
        // A cancelled printout is thrown away by whoever runs it; nothing to tell.
        if (progress && !progress(row, total)) return std::nullopt;
        const double height = printer.textHeight();
        // Checked before the row is drawn, so no row is split. A new page starts with the headings
        // at its very top, without title or days, and the row goes under them.
        if (top + height > printer.printableHeight()) {
            printer.newPage();
            top = printHeadings(printer, 0);
        }
        printRow(printer, listing.rows[size_t(row)], top);
        top += height;
    }
    // Reports completion; the answer no longer matters, as every row is printed.
    if (progress) progress(total, total);
    return std::nullopt;
}

}  // namespace tallimar
