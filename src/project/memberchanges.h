#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tallimar {

class Database;

// The table in which every change of a staff row is noted, by the
// database itself in the transaction of the change, so that another copy
// reads which members changed instead of listing every member again. It is
// no tab of the information form (no "Tab Defs" row names it), so it shows
// nowhere as a field.
inline QString memberChangesTableName() { return QStringLiteral("Member Changes"); }

// Makes the change log and the staff table's notes into it when the project
// has none yet (a project made before them, or a new one); the staff row
// changes of every copy are then noted, whatever writes them.
void ensureMemberChangeLog(Database& db);

// From this many members on, another copy reads every member again rather
// than each one by one, which costs a pass over the staff table each.
constexpr int ManyMemberChanges = 100;

// Many staff rows written in one transaction (an import) are noted by one
// row of the log that names no member, which has the other copies read
// every member again, instead of a row for each, which would cost as much
// as writing the member. While it lives, a file's staff rows are written
// without their notes, when the notes are the file's only triggers; a
// server's rows are noted one by one as ever. Made and finished inside the
// writing transaction.
class BulkMemberChanges {
public:
    explicit BulkMemberChanges(Database& db);
    ~BulkMemberChanges();
    BulkMemberChanges(const BulkMemberChanges&) = delete;
    BulkMemberChanges& operator=(const BulkMemberChanges&) = delete;

    // Notes that any member may have changed, when the rows went unnoted.
    void finish();

private:
    Database& db_;
    bool unnoted_ = false;
};

// What another copy changed of the staff, read cheaply: a file's data
// version (which only another connection's commit changes) or the server's
// notification is looked at first, and the change log read only when it
// says something changed, from the change last read on.
class MemberChangeWatch {
public:
    // Starts from the last change noted so far: what was noted before is
    // what this copy has just read.
    explicit MemberChangeWatch(std::shared_ptr<Database> db);
    ~MemberChangeWatch();
    MemberChangeWatch(const MemberChangeWatch&) = delete;
    MemberChangeWatch& operator=(const MemberChangeWatch&) = delete;

    // The LoadIndex of every member whose staff row changed since the last
    // call, each once, oldest first; empty when nothing changed. Raises the
    // EngineError of a log that cannot be read.
    std::vector<int> changedMembers();
    // Whether what changedMembers last read holds a note of many rows at
    // once (see BulkMemberChanges): every member is to be read again.
    bool everyMemberChanged() const { return everyMember_; }
    // Passes over what was noted so far, when every member has just been
    // read again anyway.
    void startFromNow();

private:
    bool somethingChanged();
    qint64 lastChange() const;

    std::shared_ptr<Database> db_;
    qint64 lastRead_ = 0;
    int schemaGeneration_ = 0;
    std::optional<qint64> dataVersion_;
    bool everyMember_ = false;
};

}  // namespace tallimar
