/*
 * Keeps a log of changed staff rows and reads it back. Triggers in the database write a row's
 * LoadIndex to the log table, and MemberChangeWatch reads on from the last rowid it has seen.
 * ensureMemberChangeLog has to run before a watch is made, because the watch's constructor already
 * reads the log. BulkMemberChanges switches a file's triggers off on its own connection and leaves
 * one row with a null LoadIndex instead, which the watch reports through everyMemberChanged().
 */
#include "project/memberchanges.h"

#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/serverconnection.h"
#include "platform/statement.h"
#include "project/projectchecks.h"

#include <QSet>
#include <QStringList>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>

namespace tallimar {

namespace {

// The server's channel on which a staff row change is announced.
const char* const ChangesChannel = "tallimar_member_changes";

// An update notes both the old and the new number, so a row renumbered from 5 to 7 logs 5 and then
// 7 and neither member is missed. An update that keeps the number logs it twice, and
// changedMembers drops the repeat.
QStringList fileTriggers(const QString& staff, const QString& log) {
    const QString note = QStringLiteral("INSERT INTO %1 (\"LoadIndex\") VALUES (%2.\"LoadIndex\");").arg(log);
    const QString added = note.arg(QStringLiteral("NEW"));
    const QString removed = note.arg(QStringLiteral("OLD"));
    return {QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"Member Changes Added\" AFTER INSERT ON %1 BEGIN %2 END")
                .arg(staff, added),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"Member Changes Changed\" AFTER UPDATE ON %1 BEGIN %2 %3 END")
                .arg(staff, removed, added),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"Member Changes Deleted\" AFTER DELETE ON %1 BEGIN %2 END")
                .arg(staff, removed)};
}

// One function serves all three operations: an insert has no OLD row and a delete no NEW one,
// hence the two tests. PostgreSQL delivers the notification only when the transaction commits, so
// a listener that wakes up finds the log rows already there.
QString serverTriggers(const QString& staff, const QString& log) {
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION tallimar_note_member_change() RETURNS trigger LANGUAGE plpgsql AS $$ "
               "BEGIN "
               "IF TG_OP <> 'INSERT' THEN INSERT INTO %2 (\"LoadIndex\") VALUES (OLD.\"LoadIndex\"); END IF; "
               "IF TG_OP <> 'DELETE' THEN INSERT INTO %2 (\"LoadIndex\") VALUES (NEW.\"LoadIndex\"); END IF; "
               "PERFORM pg_notify('%3', ''); "
               "RETURN NULL; "
               "END $$;"
               "CREATE OR REPLACE TRIGGER \"Member Changes\" AFTER INSERT OR UPDATE OR DELETE ON %1 "
               "FOR EACH ROW EXECUTE FUNCTION tallimar_note_member_change();")
        .arg(staff, log, QLatin1String(ChangesChannel));
}

// The names and counts here must stay in step with the triggers made above: one on a server, three
// in a file. A file with only two of them counts as having none, and IF NOT EXISTS then adds just
// the missing one.
bool hasChangeNotes(const Database& db, const QString& staff) {
    if (db.isServer()) {
        PreparedStatement found(db, QStringLiteral("SELECT count(*) FROM pg_trigger WHERE tgname = ? AND tgrelid = "
                                                   "to_regclass(?)"));
        found.bind(1, memberChangesTableName());
        found.bind(2, quoteIdentifier(staff));
        return found.step() && found.columnInt(0) == 1;
    }
    PreparedStatement found(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND "
                                               "tbl_name = ? COLLATE NOCASE AND name LIKE 'Member Changes %'"));
    found.bind(1, staff);
    return found.step() && found.columnInt(0) == 3;
}

}  // namespace

void ensureMemberChangeLog(Database& db) {
    const QString staff = db.storedTableName(staffTableName());
    if (!db.hasTable(memberChangesTableName())) {
        try {
            db.createTable(
                {memberChangesTableName(), {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Long)}});
        } catch (const EngineError&) {
            // Another copy opening the project at the same moment made it first.
            if (!db.hasTable(memberChangesTableName())) throw;
        }
    }
    const QString log = quoteIdentifier(db.storedTableName(memberChangesTableName()));
    // Made once: a project that has them is not written to at each opening.
    if (hasChangeNotes(db, staff)) return;
    if (db.isServer()) {
        db.execute(serverTriggers(quoteIdentifier(staff), log));
    } else {
        for (const QString& trigger : fileTriggers(quoteIdentifier(staff), log)) db.execute(trigger);
    }
}

BulkMemberChanges::BulkMemberChanges(Database& db) : db_(db) {
    // Leaving early keeps unnoted_ false, and then finish() and the destructor do nothing and the
    // rows are noted one by one.
    if (db_.isServer() || !db_.isOpen() || !hasChangeNotes(db_, db_.storedTableName(staffTableName()))) return;
    // Turning the file's triggers off for this connection would turn off
    // any other one too.
    PreparedStatement others(db_, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND "
                                                 "name NOT LIKE 'Member Changes %'"));
    if (!others.step() || others.columnInt(0) != 0) return;
    int enabled = 1;
    // The last argument receives the state after the call, so unnoted_ is set only when SQLite
    // confirms that triggers are off. The setting belongs to this connection; other connections go
    // on noting their rows.
    if (sqlite3_db_config(db_.handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &enabled) == SQLITE_OK && enabled == 0) {
        unnoted_ = true;
    }
}

BulkMemberChanges::~BulkMemberChanges() {
    // Also runs when an error leaves the import before finish(), as the connection would otherwise
    // write its later staff changes without notes.
    if (unnoted_ && db_.isOpen()) sqlite3_db_config(db_.handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
}

void BulkMemberChanges::finish() {
    if (!unnoted_) return;
    db_.execute(QStringLiteral("INSERT INTO %1 (\"LoadIndex\") VALUES (NULL)")
                    .arg(quoteIdentifier(db_.storedTableName(memberChangesTableName()))));
}

MemberChangeWatch::MemberChangeWatch(std::shared_ptr<Database> db) : db_(std::move(db)) {
    if (db_->isServer()) {
        // Listening starts before lastChange() is read. A change committed between the two is then
        // either counted there or announced later; in the other order it could be neither.
        db_->server()->execute(QStringLiteral("LISTEN ") + QLatin1String(ChangesChannel));
    } else {
        somethingChanged();  // takes the data version as it is now
    }
    lastRead_ = lastChange();
    schemaGeneration_ = db_->schemaGeneration();
}

MemberChangeWatch::~MemberChangeWatch() {
    if (db_ && db_->isServer() && db_->isOpen()) {
        try {
            db_->server()->execute(QStringLiteral("UNLISTEN ") + QLatin1String(ChangesChannel));
        } catch (const EngineError&) {
            // A connection that ended listens to nothing anyway.
        }
    }
}

// An answer of true is used up by asking: the notices are taken, or the new data version is
// stored, so the caller has to read the log or pass over it at once. A failure counts as a change,
// which sends changedMembers on to read the log.
bool MemberChangeWatch::somethingChanged() {
    if (db_->isServer()) {
        PGconn* conn = db_->server()->handle();
        // Reads what arrived without waiting and without a statement.
        if (!PQconsumeInput(conn)) return true;
        bool any = false;
        // The whole queue is emptied, since one read of the log covers all of it and a notice left
        // behind would cause another read next time.
        while (PGnotify* notice = PQnotifies(conn)) {
            any = true;
            PQfreemem(notice);
        }
        return any;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_->handle(), "PRAGMA data_version", -1, &statement, nullptr) != SQLITE_OK) return true;
    std::optional<qint64> version;
    if (sqlite3_step(statement) == SQLITE_ROW) version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    // The first call has no version to compare with and returns true, which the constructor
    // ignores. A version that could not be read is stored as empty, so the next call returns true
    // as well.
    const bool changed = !dataVersion_ || version != dataVersion_;
    dataVersion_ = version;
    return changed;
}

// An empty log gives 0, so that the first note, rowid 1 in a file, lies beyond it.
qint64 MemberChangeWatch::lastChange() const {
    PreparedStatement statement(*db_, QStringLiteral("SELECT coalesce(max(rowid), 0) FROM ") +
                                          quoteIdentifier(db_->storedTableName(memberChangesTableName())));
    return statement.step() ? statement.columnInt(0) : 0;
}

void MemberChangeWatch::startFromNow() {
    if (!db_->isOpen()) return;
    // The version is taken before the log's end, so a commit in between shows up at the next call.
    // Notices waiting on a server stay queued and cost at most one read that finds nothing new.
    if (!db_->isServer()) somethingChanged();
    lastRead_ = lastChange();
}

std::vector<int> MemberChangeWatch::changedMembers() {
    std::vector<int> changed;
    // Cleared ahead of the early returns, so the flag speaks of this call alone.
    everyMember_ = false;
    if (!db_->isOpen()) return changed;
    if (db_->schemaGeneration() != schemaGeneration_) {
        // A column of the staff table changed here: the table was made again
        // without the notes, which this copy puts back.
        schemaGeneration_ = db_->schemaGeneration();
        ensureMemberChangeLog(*db_);
    }
    if (!somethingChanged()) return changed;
    // The log also holds this copy's own changes, so they are returned too unless startFromNow()
    // has passed over them. With lastRead_ at 10 and the rows 11 (member 5), 12 (member 5) and 13
    // (null), the result is just 5, everyMember_ is true and lastRead_ ends at 13.
    PreparedStatement statement(*db_,
                                QStringLiteral("SELECT rowid, \"LoadIndex\" FROM %1 WHERE rowid > ? ORDER BY rowid")
                                    .arg(quoteIdentifier(db_->storedTableName(memberChangesTableName()))));
    statement.bind(1, lastRead_);
    QSet<int> noted;
    while (statement.step()) {
        lastRead_ = statement.columnInt(0);
        if (statement.column(1).isNull()) {
            everyMember_ = true;
            continue;
        }
        const int loadIndex = int(statement.columnInt(1));
        // Each once, also when an import named thousands.
        if (!noted.contains(loadIndex)) {
            noted.insert(loadIndex);
            changed.push_back(loadIndex);
        }
    }
    return changed;
}

}  // namespace tallimar
