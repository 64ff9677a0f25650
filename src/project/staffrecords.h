#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace tallimar {

class Database;

// The staff members' records: the row of the staff table and the rows the
// member has in the tab tables, all tied together by his LoadIndex.

// True when the staff table has no row with that LoadIndex: another copy of
// the program deleted the member since the staff list was filled. Raises an
// EngineError when the table cannot be read.
bool isMemberGone(Database& db, int loadIndex);

// The names a new member has until the user types over them.
inline QString newMemberLastName() { return QStringLiteral("New"); }
inline QString newMemberFirstName() { return QStringLiteral("Staff Member"); }

// Adds the staff row of a new member: the LoadIndex, the placeholder names
// and the floor, plus the place as it is stored (unzoomed twips at small
// fonts) when he is placed on a plan. Raises an EngineError on failure.
void addStaffRow(Database& db, int loadIndex, const QString& floor,
                 const std::optional<QPointF>& storedPlace = std::nullopt);

// A member's names as stored (null when missing), or nothing when the staff
// table has no row for him. Raises an EngineError when the table cannot be read.
struct StaffNames {
    QVariant lastName;
    QVariant firstName;
};
std::optional<StaffNames> readStaffNames(Database& db, int loadIndex);

// "Remove Smith, Anna?": the names trimmed, a missing one a single blank.
QString removeMemberQuestion(const StaffNames& names);

// The tables a member may have rows in: the staff table first, then every
// tab table listed in "Tab Defs" that exists, whoever may see it.
QStringList memberTables(Database& db);

// Deletes the member's staff row and his rows in every tab table listed in
// "Tab Defs" (not only the tabs the user may see, so that a LoadIndex handed
// out again never meets an old member's values), all together or not at
// all. False when the staff row was already gone, in which case nothing is
// deleted. A row another copy holds raises the engine's 3260 with nothing
// deleted.
bool deleteStaffMember(Database& db, int loadIndex);

// Every row a member has: his staff row and his rows in the tab tables, each
// with every column's value (pictures included), as a deletion would take them.
struct MemberRows {
    struct Row {
        QString table;
        QStringList columns;
        QVariantList values;
    };
    std::vector<Row> rows;
};
MemberRows readMemberRows(Database& db, int loadIndex);
// Adds the rows back under a LoadIndex (his own, or a new one when his was
// given to someone else since), all together or not at all.
void restoreMemberRows(Database& db, const MemberRows& rows, int loadIndex);

// Whether the first staff row named last, first (without regard to case)
// is another member than the one with that LoadIndex. Raises an EngineError
// when the look-up fails.
bool isNameTaken(Database& db, const QString& lastName, const QString& firstName, int ownLoadIndex);
// The name ("Last, First", a missing part empty) of the member in the
// first staff row whose extension is that text, or "" when no row has it or
// that row is the member's own. Raises an EngineError when the look-up fails.
QString extensionOwner(Database& db, const QString& extension, int ownLoadIndex);

}  // namespace tallimar
