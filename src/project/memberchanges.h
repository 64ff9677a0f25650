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

private:
    bool somethingChanged();
    qint64 lastChange() const;

    std::shared_ptr<Database> db_;
    qint64 lastRead_ = 0;
    int schemaGeneration_ = 0;
    std::optional<qint64> dataVersion_;
};

}  // namespace tallimar
