/*
 * Loads the stored positions of a table's fields and captions into a hash once, so later lookups
 * need no database access. read() stores each row under its upper-cased name, and field() and
 * caption() build the same kind of key from a column name before asking row().
 */
#include "userinfo/fieldplacements.h"

#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "userinfo/userinfotabs.h"

namespace tallimar {

FieldPlacements FieldPlacements::read(Database& database, const QString& tableName) {
    if (!database.hasTable(tableName)) {
        throw EngineError(EngineErrorCode::TableNotFound, QStringLiteral("Table '%1' not found.").arg(tableName));
    }
    FieldPlacements placements;
    // The keys of the hash stay empty here, so every lookup answers nullopt and isEmpty() is true.
    if (!database.hasTable(fieldDefsTableName(tableName))) return placements;
    auto defs = database.openRecordset(fieldDefsTableName(tableName), Database::RecordsetType::Dynaset);
    const int name = defs->fieldIndex(QStringLiteral("Name"));
    const int left = defs->fieldIndex(QStringLiteral("Left"));
    const int top = defs->fieldIndex(QStringLiteral("Top"));
    const int width = defs->fieldIndex(QStringLiteral("Width"));
    const int height = defs->fieldIndex(QStringLiteral("height"));
    for (; !defs->eof(); defs->moveNext()) {
        const QString key = defs->value(name).toString().toUpper();
        // QHash::insert() would replace an earlier entry, so this test is what makes the first of
        // two equal names win.
        if (placements.rows_.contains(key)) continue;
        placements.rows_.insert(
            key, placementRowOf(defs->value(left), defs->value(top), defs->value(width), defs->value(height)));
    }
    defs->close();
    return placements;
}

std::optional<PlacementRow> FieldPlacements::row(const QString& key) const {
    if (auto it = rows_.constFind(key); it != rows_.constEnd()) return *it;
    return std::nullopt;
}

std::optional<PlacementRow> FieldPlacements::field(const QString& columnName) const {
    return row(columnName.toUpper());
}

std::optional<PlacementRow> FieldPlacements::caption(const QString& columnName) const {
    // The suffix must be in capitals, because read() upper-cased the whole name: "Phone" is looked
    // up as "PHONE_L", which also finds a row written "phone_l".
    return row(columnName.toUpper() + QStringLiteral("_L"));
}

}  // namespace tallimar
