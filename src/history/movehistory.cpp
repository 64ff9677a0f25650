/*
 * Stores staff moves as rows of one table and reads them back oldest first. Writing goes through
 * recordMoves, which creates the table on first use. Both queries go through readMoves, which
 * scans the whole table and lets a predicate pick the rows. The column names are spelled out
 * separately in the table definition, the reader and the writer, so a renamed column has to change
 * in all three.
 */
#include "history/movehistory.h"

#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/recordset.h"

#include <algorithm>
#include <functional>

namespace tallimar {

namespace {

// Coordinates are Single columns while MoveRecord holds doubles, so a place read back can differ
// from the one written in its last digits.
TableDef moveHistoryDef() {
    return {moveHistoryTableName(),
            {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Long),
             FieldDef::text(QStringLiteral("Old Floor"), 50, true),
             FieldDef::ofType(QStringLiteral("Old X"), FieldType::Single),
             FieldDef::ofType(QStringLiteral("Old Y"), FieldType::Single),
             FieldDef::text(QStringLiteral("New Floor"), 50, true),
             FieldDef::ofType(QStringLiteral("New X"), FieldType::Single),
             FieldDef::ofType(QStringLiteral("New Y"), FieldType::Single),
             FieldDef::text(QStringLiteral("Login Name"), 50, true),
             FieldDef::ofType(QStringLiteral("Moved At"), FieldType::DateTime)}};
}

std::vector<MoveRecord> readMoves(Database& db, const std::function<bool(const MoveRecord&)>& keep) {
    std::vector<MoveRecord> moves;
    // Looking up moves never creates the table; its absence simply reads as no moves.
    if (!db.hasTable(moveHistoryTableName())) return moves;
    auto rows = db.openRecordset(moveHistoryTableName());
    for (; !rows->eof(); rows->moveNext()) {
        MoveRecord move;
        move.loadIndex = rows->value(QStringLiteral("LoadIndex")).toInt();
        move.oldFloor = rows->value(QStringLiteral("Old Floor")).toString();
        move.oldX = rows->value(QStringLiteral("Old X")).toDouble();
        move.oldY = rows->value(QStringLiteral("Old Y")).toDouble();
        move.newFloor = rows->value(QStringLiteral("New Floor")).toString();
        move.newX = rows->value(QStringLiteral("New X")).toDouble();
        move.newY = rows->value(QStringLiteral("New Y")).toDouble();
        move.loginName = rows->value(QStringLiteral("Login Name")).toString();
        move.movedAt = rows->value(QStringLiteral("Moved At")).toDateTime();
        // The predicate sees the filled record, so each query costs a pass over all rows however
        // few it keeps.
        if (keep(move)) moves.push_back(move);
    }
    // Rows are kept in the order they were added, which is the order of the
    // moves; a stable sort keeps that order for moves of the same second.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const MoveRecord& a, const MoveRecord& b) { return a.movedAt < b.movedAt; });
    return moves;
}

}  // namespace

// Case and surrounding spaces are ignored, so " move history " matches too.
bool isMoveHistoryTable(const QString& table) {
    return table.trimmed().compare(moveHistoryTableName(), Qt::CaseInsensitive) == 0;
}

void recordMove(Database& db, const MoveRecord& move) { recordMoves(db, {move}); }

void recordMoves(Database& db, const std::vector<MoveRecord>& moves) {
    // Leaving before the table check keeps an empty batch from creating the table.
    if (moves.empty()) return;
    // An existing table is taken as it is: a column added to the definition does not appear in
    // projects that already have one.
    if (!db.hasTable(moveHistoryTableName())) db.createTable(moveHistoryDef());
    auto rows = db.openRecordset(moveHistoryTableName());
    for (const MoveRecord& move : moves) {
        // Each move is its own addNew and update pair. No transaction is opened here, so if the
        // third move fails, the caller's transaction decides whether the first two stay.
        rows->addNew();
        rows->setValue(QStringLiteral("LoadIndex"), move.loadIndex);
        rows->setValue(QStringLiteral("Old Floor"), move.oldFloor);
        rows->setValue(QStringLiteral("Old X"), move.oldX);
        rows->setValue(QStringLiteral("Old Y"), move.oldY);
        rows->setValue(QStringLiteral("New Floor"), move.newFloor);
        rows->setValue(QStringLiteral("New X"), move.newX);
        rows->setValue(QStringLiteral("New Y"), move.newY);
        rows->setValue(QStringLiteral("Login Name"), move.loginName);
        rows->setValue(QStringLiteral("Moved At"), move.movedAt);
        rows->update();
    }
}

std::vector<MoveRecord> memberMoves(Database& db, int loadIndex) {
    return readMoves(db, [loadIndex](const MoveRecord& move) { return move.loadIndex == loadIndex; });
}

std::vector<MoveRecord> movesBetween(Database& db, const QDateTime& from, const QDateTime& to) {
    // With from later than to, no row can match and the result is empty.
    return readMoves(db, [&](const MoveRecord& move) { return move.movedAt >= from && move.movedAt <= to; });
}

}  // namespace tallimar
