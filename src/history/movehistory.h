#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace tallimar {

class Database;

// Every change of a member's floor or place, kept in a table of its own so
// that who sat where last month can be looked up after he moved again (or
// left: deleting a member keeps his rows). Places are as stored in the staff
// table.
inline QString moveHistoryTableName() { return QStringLiteral("Move History"); }

struct MoveRecord {
    int loadIndex = 0;
    QString oldFloor;
    double oldX = 0;
    double oldY = 0;
    QString newFloor;
    double newX = 0;
    double newY = 0;
    QString loginName;
    QDateTime movedAt;
};

// Whether the table is one of the program's own bookkeeping that no window
// offers as an information tab, a report field or an export field.
bool isMoveHistoryTable(const QString& table);

// Adds one move, making the table first in a project that has none. Call it
// inside the move's transaction so that a move and its row land together.
// Raises the EngineError that stopped it.
void recordMove(Database& db, const MoveRecord& move);

// Adds several moves through one record set, for a change of many places at once.
void recordMoves(Database& db, const std::vector<MoveRecord>& moves);

// The moves of one member, oldest first; none in a project without the table.
std::vector<MoveRecord> memberMoves(Database& db, int loadIndex);
// Every move from one time to another (both included), oldest first.
std::vector<MoveRecord> movesBetween(Database& db, const QDateTime& from, const QDateTime& to);

}  // namespace tallimar
