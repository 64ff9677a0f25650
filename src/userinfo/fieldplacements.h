#pragma once

#include "userinfo/fieldlayout.h"

#include <QHash>
#include <QString>

#include <optional>

namespace tallimar {

class Database;

// The stored places of a tab's fields and captions, as its field-definitions
// table holds them: one row per field by the column's name, one per caption
// by the name and "_L". Names are matched without regard to case, and of two
// rows of one name the first counts, as a search by name would find it.
class FieldPlacements {
public:
    // Reads the placements of a tab's table. A tab without a definitions
    // table (a new project whose first login was cancelled, a file made by
    // another tool) has no rows; a missing data table means the tab is gone
    // and raises the EngineError "not found".
    static FieldPlacements read(Database& database, const QString& tableName);

    std::optional<PlacementRow> field(const QString& columnName) const;
    std::optional<PlacementRow> caption(const QString& columnName) const;
    bool isEmpty() const { return rows_.isEmpty(); }

private:
    std::optional<PlacementRow> row(const QString& key) const;

    QHash<QString, PlacementRow> rows_;
};

}  // namespace tallimar
