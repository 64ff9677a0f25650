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

// Who moved where between two days, as the print dialog prints it and the
// batch program writes it: one row a move, oldest first, each cell text.
struct MoveListing {
    QDate from;  // the first day listed; invalid for no bound
    QDate to;    // the last day listed; invalid for no bound
    std::vector<QStringList> rows;
};

// "Time", "Login Name", "Member", "Old Floor", "Old X", "Old Y", "New Floor",
// "New X", "New Y": the cells of a row in order.
QStringList moveListingColumns();

// Every move of the project's "Move History" from the first day to the last
// (both included); the member by his name as his staff row holds it now, or
// "#" and his LoadIndex when he has been deleted since; places in whole
// twips. None in a project without the history. Raises the EngineError of a
// table that cannot be read.
MoveListing listMoves(Database& db, const QDate& from, const QDate& to);

// Prints the listing: the title "Move History" with the days it covers, then
// the columns' headings and a line a move, on as many pages as it takes
// (the headings repeated on each). Stops when progress answers false.
std::optional<UserNotice> printMoveListing(PagePrinter& printer, const MoveListing& listing,
                                           const PrintProgress& progress = {});

}  // namespace tallimar
