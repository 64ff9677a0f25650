#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace tallimar {

class Database;

// What reading the staff table found that keeps members out of the list.
struct StaffFindings {
    int listed = 0;           // members with a usable number, read whole
    int unreadable = 0;       // staff rows that could not be read
    int otherUnreadable = 0;  // rows of other tables read with them that could not be read
    // Members whose LoadIndex is unusable, by reason.
    int noNumber = 0;        // null
    int notWholeNumber = 0;  // text, a fraction or bytes
    int belowOne = 0;
    int aboveMaximum = 0;  // above 32000
    int repeated = 0;      // the number of a member read before
    // Set when the file's own check found it damaged (see fileIsDamaged).
    bool damaged = false;

    int unusableNumbers() const { return noNumber + notWholeNumber + belowOne + aboveMaximum + repeated; }
    bool anyUnreadable() const { return unreadable > 0 || otherUnreadable > 0; }
    bool anything() const { return anyUnreadable() || unusableNumbers() > 0 || damaged; }
};

// Sorts the staff rows of one reading of the staff table into listed and
// not listed, in the order they are read: the first member with a number
// keeps it, a later one with the same number is counted as repeated.
class StaffTally {
public:
    StaffTally();
    // The member's LoadIndex when it is usable; nothing (and counted) when
    // it is not. storedValue is the value as the file holds it.
    std::optional<int> take(const QVariant& storedValue);
    void countUnreadable() { ++findings_.unreadable; }
    void countOtherUnreadable() { ++findings_.otherUnreadable; }
    StaffFindings& findings() { return findings_; }
    const StaffFindings& findings() const { return findings_; }

private:
    std::vector<bool> used_;
    StaffFindings findings_;
};

// The LoadIndex a stored value gives, ignoring whether it is taken: a whole
// number from 1 to 32000, stored as a number or as the digits of one.
std::optional<int> usableLoadIndex(const QVariant& storedValue);

// Reads every row of the staff table of an open project the way the staff
// list does and tells what it found. Raises the engine's error when the
// staff table itself cannot be read.
StaffFindings readStaffFindings(Database& db);

// The file's own quick check of its structure, of one table or (without a
// name) of the whole file; true when it finds damage (or cannot run for
// damage). A damaged list of rows can lose members without any read failing:
// this is what tells.
bool fileIsDamaged(Database& db, const QString& table = QString());

// The message for the user about members left out of the list, once for
// the whole list: how many could not be read, that the file is damaged and
// what to do, how many have no usable number. "" when there is nothing to say.
QString staffFindingsMessage(const StaffFindings& findings);

// The message for a project none of whose staff members can be read.
QString staffTableUnreadableMessage();

// The whole check of a project file: the file's integrity check and what
// reading the staff table finds.
struct ProjectFileCheck {
    QStringList integrityProblems;  // empty when the file's own check passed
    // A project on a server has no file to check: its check reads every table.
    bool onServer = false;
    bool staffTableReadable = true;
    QString staffTableError;  // why not, when it is not
    StaffFindings staff;

    bool passed() const { return integrityProblems.isEmpty() && staffTableReadable && !staff.anything(); }
    // A report of some lines, fit to be printed: what was checked, and what
    // was found.
    QString text() const;
};

ProjectFileCheck checkProjectFile(Database& db);

}  // namespace tallimar
