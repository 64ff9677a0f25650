#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tallimar {

class Database;

// A column users can search, import into and export: one of a visible
// tab's table, with the position of that tab among the visible tabs.
struct SearchableColumn {
    QString table;  // the stored spelling of the table's name
    QString column;
    int tablePosition = 0;
    int type = 0;
    int size = 0;
};

// Text, memo, single, date and yes/no columns: the kinds a text typed or
// read from a file can be compared with or turned into.
bool isSearchableType(int columnType);

// The table a visible tab stands for; position 0 is always the staff table.
QString visibleTabTable(const QStringList& visibleTabs, int position);

// Every searchable column of the visible tabs' tables, in tab order and
// column order, leaving out each table's first column (its LoadIndex). A tab
// whose table does not exist is passed over. Raises an EngineError when a
// table cannot be read.
std::vector<SearchableColumn> searchableColumns(Database& db, const QStringList& visibleTabs);

}  // namespace tallimar
