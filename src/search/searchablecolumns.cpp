/*
 * Works out which columns of the visible tabs' tables can be searched. searchableColumns walks the
 * tab positions, has visibleTabTable turn each into a table name, and keeps the fields
 * isSearchableType accepts; the position stored with a column is what later ties it back to its
 * table.
 */
#include "search/searchablecolumns.h"

#include "platform/database.h"
#include "platform/fielddef.h"
#include "project/projectchecks.h"
#include "userinfo/userinfotabs.h"

namespace tallimar {

bool isSearchableType(int columnType) {
    switch (columnType) {
        case FieldType::Text:
        case FieldType::Memo:
        case FieldType::Single:
        case FieldType::DateTime:
        case FieldType::YesNo:
            return true;
        default:
            return false;
    }
}

QString visibleTabTable(const QStringList& visibleTabs, int position) {
    if (position == 0) return staffTableName();
    if (position < 0 || position >= visibleTabs.size()) return {};
    return tabTableName(visibleTabs.at(position));
}

std::vector<SearchableColumn> searchableColumns(Database& db, const QStringList& visibleTabs) {
    std::vector<SearchableColumn> columns;
    // At least one pass, so the staff table's columns are offered even when the list of visible
    // tabs is empty.
    const int tabs = std::max<int>(1, int(visibleTabs.size()));
    for (int position = 0; position < tabs; ++position) {
        const QString name = visibleTabTable(visibleTabs, position);
        if (name.isEmpty() || !db.hasTable(name)) continue;
        const TableDef table = db.tableDef(name);
        for (size_t i = 1; i < table.fields.size(); ++i) {
            const FieldDef& field = table.fields[i];
            if (!isSearchableType(field.type)) continue;
            columns.push_back({table.name, field.name, position, field.type, field.size});
        }
    }
    return columns;
}

}  // namespace tallimar
