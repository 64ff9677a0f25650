#pragma once

#include "directory/directoryconnection.h"
#include "directory/directorysettings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace tallimar {

class Database;
class EngineError;
class ProjectDocument;
class Session;

// Synchronising the staff with the company directory runs in three steps,
// so that a window can keep the slow one off its thread:
//   readDirectory   reads every entry (network only, no project: any thread);
//   planDirectorySync  compares them with the project (reads only);
//   applyDirectorySync writes the plan in one transaction, or nothing.
// A dry run stops after the plan; its report is the same text.

// What a step has done so far. stage names it ("Reading the directory",
// "Comparing", "Writing"); total is 0 while unknown. False cancels. It is
// called on the thread that runs the step: a window reading on a worker
// thread hands it on to its own (a queued signal) and cancels through a flag.
using DirectorySyncProgress = std::function<bool(const QString& stage, qint64 done, qint64 total)>;

// The entries of the directory, as read.
struct DirectoryRead {
    std::vector<DirectoryEntry> entries;
    bool cancelled = false;
};

// Connects, binds (anonymous with no bind DN) and reads every entry under
// the base that matches the filter, a page at a time, asking for the
// mapped attributes and the keys. Raises DirectoryError or
// DirectorySettingsError; the password appears in no error.
DirectoryRead readDirectory(const DirectorySettings& settings, const QString& password,
                            const DirectorySyncProgress& progress = {});

// A field of a member the sync changes, as texts for the report (a picture
// is "(picture)"), and the value stored.
struct DirectoryFieldChange {
    QString field;  // "General/Extension"
    QString before;
    QString after;
    QVariant value;  // what is written: text, number, or picture bytes
};

struct DirectoryAddition {
    QString key;
    QString name;  // "Last, First"
    std::vector<DirectoryFieldChange> fields;
};

struct DirectoryUpdate {
    int loadIndex = 0;
    QString name;
    std::vector<DirectoryFieldChange> fields;  // only those that changed
    bool keyStored = false;                    // matched by name now: the key is written
    bool returned = false;                     // was marked as having left; the mark is cleared
};

struct DirectoryLeaver {
    int loadIndex = 0;
    QString name;
    bool alreadyMarked = false;
    bool placed = false;  // on a plan now
};

// An entry taken neither as a match nor as a new member.
struct DirectoryUnmatched {
    QString name;
    QString dn;
    QString reason;
};

struct DirectorySyncPlan {
    DirectorySettings settings;
    qint64 entriesRead = 0;
    std::vector<DirectoryAddition> added;
    std::vector<DirectoryUpdate> updated;  // members with something to write
    std::vector<DirectoryLeaver> left;     // members with a key the directory no longer has
    std::vector<DirectoryUnmatched> unmatched;
    int unchanged = 0;  // members matched with nothing to write
    // Values a field refuses (too long, no number, no date), one line each:
    // a plan holding any is not applied.
    QStringList refusedValues;
    bool keyColumnsMissing = false;  // the first sync makes the two columns
    // The comparison was cancelled (or the reading before it): the plan
    // holds nothing, and applying it only reports the cancel.
    bool cancelled = false;

    bool changesNothing() const;
};

// Compares the entries with the staff: an entry is matched by the member's
// "DirectoryKey", else, once, by last and first name when exactly one
// member without a key has that name and exactly one entry without a match
// has it too; an entry whose name matches several (either way) is listed
// as not matched and neither added nor written. A cancel (progress
// answering false, or a read that was cancelled) gives a plan marked
// cancelled. Raises DirectorySettingsError for a mapped field the project
// lacks and EngineError when the project cannot be read.
DirectorySyncPlan planDirectorySync(Database& db, const DirectorySettings& settings, const DirectoryRead& read,
                                    const DirectorySyncProgress& progress = {});

struct DirectorySyncOptions {
    bool dryRun = false;
    bool removeLeft = false;  // members who left go off the plan, to the list
    bool deleteLeft = false;  // members who left are deleted
};

// What a sync did, or would do, and why it stopped if it did.
struct DirectorySyncReport {
    enum class Outcome { Done, DryRun, Refused, Failed, Cancelled };
    Outcome outcome = Outcome::Done;
    // For Refused and Failed: the right missing, the lock, the field and
    // value; a failure of the project worded as the program's other
    // operations word it.
    QString why;
    DirectorySyncPlan plan;
    std::vector<int> addedLoadIndexes;
    int movedOff = 0;
    int deleted = 0;

    bool changed() const { return outcome == Outcome::Done && !plan.changesNothing(); }
    // The counts and the names, one line each; the same for a dry run and a
    // real one (a refused or failed sync ends with its reason and "Nothing
    // was changed.").
    QString text() const;
};

// A failure of the project during a sync as the user is told it: a lock
// another copy holds in words, as the program's other operations say it,
// any other failure as its standard message with the sync's label.
QString directorySyncFailureText(const EngineError& e);

// The rights the plan needs with the options, each missing one named
// ("AddUsers to add 3 members"); empty when the user holds them all.
QStringList missingDirectorySyncRights(const Session& session, const DirectorySyncPlan& plan,
                                       const DirectorySyncOptions& options);

// Writes the plan as one transaction: the two columns when missing, the new
// members unplaced with a row in every tab table, the changed fields only,
// the "LeftDirectory" marks (cleared for those who came back), and with
// the options, the members who left off the plan or deleted. Places are
// never changed otherwise. Rights are checked first; a record another copy
// holds, a value a field refuses or a cancel rolls everything back.
// Raises nothing: the report says how it ended.
DirectorySyncReport applyDirectorySync(Database& db, const Session& session, const DirectorySyncPlan& plan,
                                       const DirectorySyncOptions& options, const DirectorySyncProgress& progress = {});

// A sync a window runs on the open project: applied with the document's
// session, and when it changed something, every member listed again
// (ProjectDocument::reloadMembers), so the plan, the staff list and the
// form follow it. The document's database is used on the calling thread.
DirectorySyncReport applyDirectorySync(ProjectDocument& document, const DirectorySyncPlan& plan,
                                       const DirectorySyncOptions& options, const DirectorySyncProgress& progress = {});

}  // namespace tallimar
