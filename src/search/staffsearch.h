#pragma once

#include "platform/usernotice.h"
#include "search/searchablecolumns.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallimar {

class Database;

// What the Find window asks for: the text, the chosen columns in the
// order of its field list, the visible tabs the columns' positions refer
// to, and the LoadIndex of every entry of the staff list, in list order.
struct StaffSearch {
    QString text;
    std::vector<SearchableColumn> columns;
    QStringList visibleTabs;
    std::vector<int> listedLoadIndexes;
};

// The rows of the staff list whose members match, in list order, each
// once; or the notice that ended the search, with nothing found. The
// number of staff records is there for the list's caption either way.
struct StaffSearchResult {
    std::vector<int> matchingRows;
    std::optional<UserNotice> notice;
    int staffRecords = 0;
    // The search ran and found nobody (the notice says so): an answer, not
    // a refusal of the search.
    bool nobodyFound = false;
};

// The criteria for one table's chosen columns: "True" or "False" (trimmed,
// any case) test a yes/no column, any other text is a begins-with match in
// which "*", "?" and "#" act as wildcards. The text is written as a quoted
// criteria value, so whatever it holds stays one value.
QString searchCriteria(const QString& text, const QStringList& columns);

// Finds the staff members whose chosen columns begin with the text, table by
// table: a table in which nothing matches ends the search with "No records
// were found", a type the text cannot be compared with ends it with the
// checkbox message. Other failures raise the engine's error.
StaffSearchResult findStaff(Database& db, const StaffSearch& search);

// The staff list's caption after a search: "Staff: " + the members found,
// with a leading blank, + " of " + the staff records, without one.
QString foundStaffCaption(int found, int staffRecords);

}  // namespace tallimar
