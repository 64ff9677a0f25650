/*
 * Opens and creates SQLite project files shared by several running copies, and changes the tables
 * and columns inside them. Opening claims the project in a lock file first and then connects, so a
 * live object holds both a connection and a file claim until closing drops them in the opposite
 * order. Changes to existing tables run under an exclusive claim on the table, and those of
 * several steps also run in a transaction or savepoint. SQLite result codes become engine errors
 * here, and a busy file is retried until a time limit passes. A generation counter moves on after
 * table changes, including those that failed under a claim.
 */
#include "platform/database.h"

#include "platform/criteria.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "platform/sqlitestatement.h"

#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

namespace tallimar {

namespace {

// Marks files made by this program; files made by other tools open as well.
constexpr int ApplicationId = 0x544C4D33;  // "TLM3"

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// Wraps a name for use in SQL, doubling its own double quotes so that it cannot end early: a"b
// becomes "a""b". Table and column names cannot be bound as parameters in DDL, so the statements
// built below depend on this.
QString quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

EngineError damagedFileError(const QString& path) {
    return EngineError(EngineErrorCode::Damaged,
                       QStringLiteral("The project file '%1' is damaged: a part of it cannot be read. Work on a copy "
                                      "of the file, or restore it from a backup.")
                           .arg(native(path)));
}

// Always throws. The meaning of context depends on the code: for a file that will not open or has
// the wrong format it must be the path, since it goes into the message. The connection may be
// null, and then the text comes from the code alone.
void throwSqliteError(sqlite3* db, int rc, const QString& context) {
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // The low byte of an extended result code is its primary code, so SQLITE_BUSY_SNAPSHOT, 517,
    // gives 517 & 0xff = 5, which is SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT: {
            const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
            // A path given by the caller wins; without one, the connection is asked which file it
            // has open.
            throw damagedFileError(!context.isEmpty() || !file ? context : QFile::decodeName(file));
        }
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw EngineError(EngineErrorCode::RecordLocked,
                              QStringLiteral("Could not update; currently locked by another user."));
        case SQLITE_READONLY:
            throw EngineError(EngineErrorCode::ReadOnly,
                              QStringLiteral("Cannot update. Database or object is read-only."));
        case SQLITE_NOTADB:
            throw EngineError(EngineErrorCode::UnrecognizedFormat,
                              QStringLiteral("Unrecognized database format '%1'.").arg(native(context)));
        case SQLITE_FULL:
            throw EngineError(EngineErrorCode::DiskFull, QStringLiteral("The disk is full; the change was not saved."));
        case SQLITE_NOMEM:
            throw EngineError(EngineErrorCode::OutOfMemory, QStringLiteral("Out of memory"));
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            throw EngineError(EngineErrorCode::CannotOpenFile,
                              QStringLiteral("Cannot open the file '%1'. It is already opened exclusively by another "
                                             "user, or you need permission to view its data.")
                                  .arg(native(context)));
        case SQLITE_IOERR:
            throw EngineError(EngineErrorCode::DiskOrNetworkError, QStringLiteral("Disk or network error."));
        default:
            throw EngineError(EngineErrorCode::Unexpected, detail);
    }
}

// The object must be owned by a shared_ptr before it is used, because openRecordset calls
// shared_from_this. If openFile throws, the pointer goes out of scope and the destructor closes
// whatever was reached.
std::shared_ptr<Database> Database::open(const QString& path, Access access, int openingWaitMs) {
    std::shared_ptr<Database> db(new Database());
    db->openFile(path, false, access, openingWaitMs);
    return db;
}

std::shared_ptr<Database> Database::create(const QString& path) {
    if (QFileInfo::exists(path)) {
        throw EngineError(EngineErrorCode::DatabaseAlreadyExists, QStringLiteral("Database already exists."));
    }
    std::shared_ptr<Database> db(new Database());
    db->openFile(path, true, Access::Shared, OpeningWaitMs);
    return db;
}

Database::~Database() { close(); }

// The order matters: check the file, claim it in the lock file, connect, then prove by a read that
// it is a database. Each failure undoes the steps already taken, so that no claim outlives a
// failed open.
void Database::openFile(const QString& path, bool create, Access access, int openingWaitMs) {
    path_ = path;
    const QFileInfo info(path);
    if (!create) {
        if (!info.exists() || info.isDir()) {
            throw EngineError(EngineErrorCode::CannotFindFile,
                              QStringLiteral("Could not find file '%1'.").arg(native(path)));
        }
        // SQLite accepts an empty file as a new database without tables, so it would open without
        // complaint. The check is skipped when creating, where the fresh file has nothing in it
        // yet.
        if (info.size() == 0) {
            throw EngineError(
                EngineErrorCode::UnrecognizedFormat,
                QStringLiteral("Unrecognized database format '%1'. The file is empty.").arg(native(path)));
        }
        if (!info.isReadable()) throwSqliteError(nullptr, SQLITE_PERM, path);
        if (!info.isWritable()) {
            throw EngineError(
                EngineErrorCode::CannotOpenFile,
                QStringLiteral("Cannot open the file '%1' for changes: the file is read-only.").arg(native(path)));
        }
    }

    if (create) {
        // The lock file goes beside the database, so make the database first.
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite usually hands back a connection even when opening fails, and it has to be
            // closed all the same; closing null does nothing.
            sqlite3_close(db_);
            db_ = nullptr;
            throwSqliteError(nullptr, rc, path);
        }
        sqlite3_close(db_);
        db_ = nullptr;
    }

    locks_ = LockFile::forProject(path);
    const auto fileMode = access == Access::Exclusive ? LockFile::Mode::Exclusive : LockFile::Mode::Shared;
    // An exclusive opening gives up at once if anyone else holds the file, while a shared one
    // waits up to the lock timeout.
    if (!locks_->acquire(LockFile::fileOffset(), fileMode, access == Access::Exclusive ? 0 : lockTimeoutMs_)) {
        // The claim was never granted, so the lock object is dropped directly; releaseFileClaim
        // would release something not held.
        locks_.reset();
        throw EngineError(EngineErrorCode::FileInUse,
                          QStringLiteral("Could not use '%1'; file already in use.").arg(native(path)));
    }
    // Kept because releaseFileClaim must release in the same mode as was acquired.
    fileAccess_ = access;

    // A connection is only ever used from the thread that opened it, so
    // SQLite's own mutex would be paid on every call for nothing.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        releaseFileClaim();
        LockFile::removeIfUnclaimed(path);
        throwSqliteError(nullptr, rc, path);
    }
    // Zero turns extended codes off, so calls on this connection return primary codes.
    sqlite3_extended_result_codes(db_, 0);
    // SQLite keeps this raw pointer for as long as the connection lives, so the object must not
    // move or go away while it is open.
    sqlite3_busy_handler(db_, &Database::onBusy, this);
    registerCriteriaFunctions(db_);

    try {
        // SQLite falls back to a read-only connection when the system refuses writing, and still
        // reports success; 1 here means that happened.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            throw EngineError(
                EngineErrorCode::CannotOpenFile,
                QStringLiteral("Cannot open the file '%1' for changes: the file is read-only.").arg(native(path)));
        }
        // Reading the schema tells a database from any other file. Other
        // copies saving all the while can keep it from being read for a
        // moment, so the read is tried again for as long as an opening
        // waits; a file still busy then is reported as busy.
        const EngineError busy(EngineErrorCode::ProjectBusy,
                               QStringLiteral("The project '%1' is busy: other users are saving changes to it. Try "
                                              "again in a moment.")
                                   .arg(native(path)));
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // SQLite's own wait gets only what is left of the opening time: with 5000 ms allowed
            // and 1200 gone, onBusy may wait 3800. The floor of 1 keeps the value positive once
            // the time has run out.
            busyWaitMs_ = int(std::max<qint64>(1, openingWaitMs - waited.elapsed()));
            try {
                // sqlite3_open_v2 does not read the file's content, so this is the first statement
                // that can find out it is not a database.
                SqliteStatement probe(db_, QStringLiteral("SELECT count(*) FROM sqlite_master"));
                // Giving the probe this error number is what lets the handler below tell a busy
                // file from other failures.
                probe.setBusyError(busy.number(), busy.description());
                probe.step();
                break;
            } catch (const EngineError& e) {
                if (e.number() == EngineErrorCode::Damaged) throw damagedFileError(path);
                // Unexpected is what throwSqliteError gives for codes it does not list. On this
                // first read it is reported as an unrecognized format.
                if (e.number() == EngineErrorCode::UnrecognizedFormat || e.number() == EngineErrorCode::Unexpected) {
                    throw EngineError(EngineErrorCode::UnrecognizedFormat,
                                      QStringLiteral("Unrecognized database format '%1'.").arg(native(path)));
                }
                // Only a busy file with time left goes round again; every other error, or a busy
                // one past the limit, leaves the loop.
                if (e.number() != busy.number() || waited.elapsed() >= openingWaitMs) throw;
            }
        }
        // From here on statements wait for the ordinary lock timeout, not for the remainder of the
        // opening time.
        busyWaitMs_ = lockTimeoutMs_;
        if (create) {
            execute(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
            execute(QStringLiteral("PRAGMA user_version = 1"));
        }
    } catch (...) {
        // A file that is no database, or could not be used, keeps no lock
        // file beside it unless another copy has the project open.
        close();
        // This has to follow close, which gives up this copy's own claim; before that the lock
        // file would still be in use by this object.
        LockFile::removeIfUnclaimed(path);
        throw;
    }
}

// Does nothing when no claim is held, so it may be called repeatedly, as happens when close is
// followed by the destructor.
void Database::releaseFileClaim() {
    if (locks_) {
        locks_->release(LockFile::fileOffset(),
                        fileAccess_ == Access::Exclusive ? LockFile::Mode::Exclusive : LockFile::Mode::Shared);
        locks_.reset();
    }
}

// The connection goes before the file claim, so the claim covers the whole time the file is in
// use. sqlite3_close_v2 also succeeds while statements are still unfinalized; SQLite then frees
// the connection when the last of them is finalized.
void Database::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    releaseFileClaim();
}

// Sets both waits: lockTimeoutMs_ limits claims in the lock file, busyWaitMs_ limits SQLite's own
// locks. With 0, onBusy gives up on its first call.
void Database::setLockTimeout(int milliseconds) {
    lockTimeoutMs_ = milliseconds;
    busyWaitMs_ = milliseconds;
}

// Waits out another copy's write. The file is free only for moments between
// the writes of several busy copies, so it is looked at again often, at
// slightly uneven times, rather than at ever longer intervals that would
// keep missing those moments.
int Database::onBusy(void* database, int tries) {
    auto* self = static_cast<Database*>(database);
    // SQLite counts tries from 0 for each new lock it waits on, so the clock restarts there and
    // the limit applies to one wait, not to the life of the connection.
    if (tries == 0) self->busySince_.start();
    // Returning 0 makes SQLite stop and report SQLITE_BUSY; any other value makes it try the lock
    // again.
    if (self->busySince_.elapsed() >= self->busyWaitMs_) return 0;
    // The first 20 tries sleep 0.5 ms each, about 10 ms together; later ones sleep between 1000
    // and 2999 microseconds. The random part keeps copies that wait together from waking in step.
    const int micros = tries < 20 ? 500 : 1000 + int(QRandomGenerator::global()->bounded(2000));
    std::this_thread::sleep_for(std::chrono::microseconds(micros));
    return 1;
}

// Methods that need the connection come through here, so using a closed database raises an engine
// error and does not pass a null pointer to SQLite.
sqlite3* Database::handle() const {
    if (!db_) {
        throw objectInvalidError();
    }
    return db_;
}

LockFile& Database::locks() const {
    // Called only for its check: locks_ is reset on closing, and this throws before the null
    // pointer is followed.
    handle();
    return *locks_;
}

void Database::execute(const QString& sql) {
    SqliteStatement statement(handle(), sql);
    // Steps to the end because a statement may return rows before it is finished; the rows are
    // dropped.
    while (statement.step()) {
    }
}

// IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and not
// halfway through the changes.
void Database::beginTransaction() { execute(QStringLiteral("BEGIN IMMEDIATE")); }
void Database::commitTransaction() { execute(QStringLiteral("COMMIT")); }
void Database::rollbackTransaction() {
    // SQLite ends the transaction itself after some errors, such as a full disk. A ROLLBACK would
    // then fail and hide the first error, so it is sent only while a transaction is open.
    if (db_ && !sqlite3_get_autocommit(db_)) execute(QStringLiteral("ROLLBACK"));
}

QStringList Database::tableNames() const {
    // In LIKE an underscore stands for any one character, so it is escaped; otherwise a user's
    // table called sqlitexdata would be left out along with SQLite's own.
    SqliteStatement statement(handle(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    statement.setBusyError(EngineErrorCode::TableLocked,
                           QStringLiteral("Could not read the list of tables; the project is in use by another user."));
    QStringList names;
    while (statement.step()) names << statement.column(0).toString();
    return names;
}

// Gives the name as the file spells it, ignoring case and outer spaces, or a null string if there
// is no such table. The list is read afresh on each call, so tables made by other copies are seen.
QString Database::storedTableName(const QString& name) const {
    const QString wanted = name.trimmed();
    for (const QString& table : tableNames()) {
        if (table.compare(wanted, Qt::CaseInsensitive) == 0) return table;
    }
    return QString();
}

bool Database::hasTable(const QString& name) const { return !storedTableName(name).isEmpty(); }

TableDef Database::tableDef(const QString& name) const {
    const QString stored = storedTableName(name);
    if (stored.isEmpty()) {
        throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
    TableDef def;
    def.name = stored;
    SqliteStatement statement(handle(), QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    statement.bind(1, stored);
    while (statement.step()) {
        FieldDef f = fieldFromDeclaredType(statement.column(0).toString(), statement.column(1).toString());
        // Positions are numbered from 0 without gaps, which appendField relies on when it compares
        // a position with the number of fields.
        f.ordinalPosition = int(def.fields.size());
        def.fields.push_back(f);
    }
    return def;
}

namespace {

QString columnDefinitions(const std::vector<FieldDef>& fields) {
    QStringList parts;
    for (const FieldDef& f : fields) parts << quoteIdentifier(f.name) + QLatin1Char(' ') + declaredTypeOf(f);
    return parts.join(QStringLiteral(", "));
}

// Compares the names only with each other, so a single field is tested just for being empty. Names
// are trimmed and upper-cased first: "Depth " and "DEPTH" count as the same field.
void checkNames(const std::vector<FieldDef>& fields) {
    std::set<QString> seen;
    for (const FieldDef& f : fields) {
        const QString key = f.name.trimmed().toUpper();
        if (key.isEmpty())
            throw EngineError(EngineErrorCode::FieldDefinitionMissing, QStringLiteral("A field has no name."));
        if (!seen.insert(key).second) {
            throw EngineError(EngineErrorCode::FieldAlreadyExists,
                              QStringLiteral("Cannot define field more than once."));
        }
    }
}

}  // namespace

void Database::createTable(const TableDef& table) {
    if (hasTable(table.name)) {
        throw EngineError(EngineErrorCode::TableAlreadyExists,
                          QStringLiteral("Table '%1' already exists.").arg(table.name));
    }
    if (table.fields.empty()) {
        throw EngineError(EngineErrorCode::FieldDefinitionMissing,
                          QStringLiteral("No field defined--cannot append TableDef or Index."));
    }
    checkNames(table.fields);
    execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table.name), columnDefinitions(table.fields)));
    ++schemaGeneration_;
}

// Runs a change while holding the table exclusively, and releases the claim whether or not the
// change throws. If the claim is not granted in time, the change does not run at all. Callers pass
// the stored name, so that the offset and the message do not depend on how the user typed it.
void Database::withTableClaimed(const QString& table, const std::function<void()>& change) {
    const quint64 offset = LockFile::tableOffset(table);
    if (!locks().acquire(offset, LockFile::Mode::Exclusive, lockTimeoutMs_)) {
        throw EngineError(EngineErrorCode::TableInUse,
                          QStringLiteral("The database engine could not lock table '%1' because it is already in "
                                         "use by another person or process.")
                              .arg(table));
    }
    try {
        change();
    } catch (...) {
        locks().release(offset, LockFile::Mode::Exclusive);
        // Moved on after a failure too, since a change of several statements may have done part of
        // its work.
        ++schemaGeneration_;
        throw;
    }
    locks().release(offset, LockFile::Mode::Exclusive);
    ++schemaGeneration_;
}

void Database::deleteTable(const QString& name) {
    const TableDef def = tableDef(name);
    // Uses the stored name from tableDef, which has already raised an error if the table is
    // missing.
    withTableClaimed(def.name, [&] { execute(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(def.name))); });
}

// The two lists run in parallel: sourceColumns[i] names the old column that fills newFields[i],
// and an empty string marks a column with no source. Inserting B between A and C gives sources A,
// empty, C, so the copy names only rowid, A and C on both sides. The caller must hold the table's
// claim.
void Database::rebuildTable(const QString& table, const std::vector<FieldDef>& newFields,
                            const std::vector<QString>& sourceColumns) {
    // SQLite cannot insert a column in the middle or change a column's type,
    // so the table is copied into its new shape inside one transaction. The
    // row ids go along, which keeps the stored order.
    const QString temporary = QStringLiteral("tallimar_rebuild_") + QString::number(qHash(table.toUpper()));
    QStringList targets{QStringLiteral("rowid")};
    QStringList sources{QStringLiteral("rowid")};
    for (size_t i = 0; i < newFields.size(); ++i) {
        if (sourceColumns[i].isEmpty()) continue;
        targets << quoteIdentifier(newFields[i].name);
        sources << quoteIdentifier(sourceColumns[i]);
    }
    inTransaction([&] {
        execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(temporary), columnDefinitions(newFields)));
        execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
                    .arg(quoteIdentifier(temporary), targets.join(QStringLiteral(", ")),
                         sources.join(QStringLiteral(", ")), quoteIdentifier(table)));
        // The old table has to go before the rename, as its name is still taken until then. A
        // failure in any of the four steps brings the old table back.
        execute(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(table)));
        execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdentifier(temporary), quoteIdentifier(table)));
    });
}

// Runs the changes so that either all or none of them stay, and passes on whatever they throw. It
// may be nested: rebuildTable called within changeTogether takes the savepoint branch, and only
// the outermost call commits.
void Database::inTransaction(const std::function<void()>& changes) {
    // Inside a transaction already open a savepoint keeps these changes
    // undoable on their own without ending the outer one.
    if (!sqlite3_get_autocommit(handle())) {
        // SQLite finds the innermost savepoint of a name, so one name serves every depth.
        const QString name = QStringLiteral("tallimar_step");
        execute(QStringLiteral("SAVEPOINT ") + name);
        try {
            changes();
        } catch (...) {
            // If SQLite has already rolled back the whole transaction, the savepoint is gone with
            // it and must not be named again.
            if (db_ && !sqlite3_get_autocommit(db_)) {
                execute(QStringLiteral("ROLLBACK TO ") + name);
                // ROLLBACK TO undoes the changes but leaves the savepoint on the stack; RELEASE
                // takes it off, so that the next use of the name does not meet a leftover.
                execute(QStringLiteral("RELEASE ") + name);
            }
            throw;
        }
        execute(QStringLiteral("RELEASE ") + name);
        return;
    }
    // Stands outside the try block because a failed BEGIN leaves nothing to roll back.
    beginTransaction();
    try {
        changes();
        // Inside the try block, so that a COMMIT that fails, for instance because the file is
        // busy, is rolled back and does not leave the transaction open.
        commitTransaction();
    } catch (...) {
        rollbackTransaction();
        throw;
    }
}

// Makes changes to several tables as one. Every claim is taken before the first change, and the
// claims are given up only after the transaction has ended, so others cannot claim a table whose
// changes are not yet committed.
void Database::changeTogether(const QStringList& tables, const std::function<void()>& changes) {
    std::vector<quint64> claimed;
    auto releaseAll = [&] {
        for (const quint64 offset : claimed) locks().release(offset, LockFile::Mode::Exclusive);
        claimed.clear();
    };
    for (const QString& table : tables) {
        const QString stored = storedTableName(table);
        // A table that does not exist yet is claimed under the name given, so the changes may
        // create it.
        const QString name = stored.isEmpty() ? table : stored;
        const quint64 offset = LockFile::tableOffset(name);
        if (!locks().acquire(offset, LockFile::Mode::Exclusive, lockTimeoutMs_)) {
            // One refusal gives back the claims already made: if the third table is in use, the
            // first two are released and nothing has been changed.
            releaseAll();
            throw EngineError(EngineErrorCode::TableInUse,
                              QStringLiteral("The database engine could not lock table '%1' because it is already in "
                                             "use by another person or process.")
                                  .arg(name));
        }
        claimed.push_back(offset);
    }
    try {
        inTransaction(changes);
    } catch (...) {
        releaseAll();
        ++schemaGeneration_;
        throw;
    }
    releaseAll();
    ++schemaGeneration_;
}

// Adds a field at its ordinal position. In a table of three fields, position 1 needs a rebuild,
// while -1, 3 or more puts the field at the end, which SQLite can do without copying rows.
void Database::appendField(const QString& tableName, const FieldDef& field) {
    const TableDef def = tableDef(tableName);
    std::vector<FieldDef> fields = def.fields;
    if (def.indexOf(field.name) >= 0) {
        throw EngineError(EngineErrorCode::FieldAlreadyExists, QStringLiteral("Cannot define field more than once."));
    }
    // The clash with existing fields was tested above; this catches an empty name.
    checkNames({field});
    withTableClaimed(def.name, [&] {
        if (field.ordinalPosition < 0 || field.ordinalPosition >= int(fields.size())) {
            execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                        .arg(quoteIdentifier(def.name), quoteIdentifier(field.name), declaredTypeOf(field)));
            return;
        }
        std::vector<QString> sources;
        for (const FieldDef& f : fields) sources.push_back(f.name);
        fields.insert(fields.begin() + field.ordinalPosition, field);
        // The empty source goes in at the same index as the field, keeping the lists in step, and
        // tells rebuildTable there is nothing to copy for it.
        sources.insert(sources.begin() + field.ordinalPosition, QString());
        rebuildTable(def.name, fields, sources);
    });
}

void Database::renameField(const QString& tableName, const QString& oldName, const QString& newName) {
    const TableDef def = tableDef(tableName);
    const int index = def.indexOf(oldName);
    if (index < 0)
        throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
    const int clash = def.indexOf(newName);
    // A match on the field itself is allowed, so that "depth" can become "Depth"; a match on
    // another field is a duplicate.
    if (clash >= 0 && clash != index) {
        throw EngineError(EngineErrorCode::FieldAlreadyExists, QStringLiteral("Cannot define field more than once."));
    }
    // The text field is a throwaway that carries the new name into the check; its size plays no
    // part.
    checkNames({FieldDef::text(newName, 1)});
    const QString stored = def.fields[size_t(index)].name;
    withTableClaimed(def.name, [&] {
        if (clash == index) {
            // Only the case changes: SQLite sees the same name, so go through
            // a name of its own.
            const QString step = stored + QStringLiteral("_tallimar_renaming");
            execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                        .arg(quoteIdentifier(def.name), quoteIdentifier(stored), quoteIdentifier(step)));
            execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                        .arg(quoteIdentifier(def.name), quoteIdentifier(step), quoteIdentifier(newName)));
        } else {
            execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                        .arg(quoteIdentifier(def.name), quoteIdentifier(stored), quoteIdentifier(newName)));
        }
    });
}

void Database::deleteField(const QString& tableName, const QString& fieldName) {
    const TableDef def = tableDef(tableName);
    const int index = def.indexOf(fieldName);
    if (index < 0)
        throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
    // The rows need no rebuild here, but SQLite refuses to drop a table's only column, or one that
    // is indexed, and that surfaces as an engine error.
    withTableClaimed(def.name, [&] {
        execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                    .arg(quoteIdentifier(def.name), quoteIdentifier(def.fields[size_t(index)].name)));
    });
}

// Changes the size and zero-length rule of one field. SQLite cannot alter a declared type in
// place, so the table is rebuilt with every column as its own source and only this definition
// different.
void Database::alterTextField(const QString& tableName, const QString& fieldName, int newSize, bool allowZeroLength) {
    const TableDef def = tableDef(tableName);
    const int index = def.indexOf(fieldName);
    if (index < 0)
        throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
    std::vector<FieldDef> fields = def.fields;
    std::vector<QString> sources;
    for (const FieldDef& f : fields) sources.push_back(f.name);
    fields[size_t(index)].size = newSize;
    fields[size_t(index)].allowZeroLength = allowZeroLength;
    withTableClaimed(def.name, [&] { rebuildTable(def.name, fields, sources); });
}

// Each call makes a new record set, which the caller owns. It is handed a shared pointer to this
// database, which is why the object must come from open or create.
std::unique_ptr<Recordset> Database::openRecordset(const QString& table, RecordsetType) {
    // Both kinds behave alike here: every row in stored order, values read
    // from the file as the record set moves.
    return std::make_unique<Recordset>(shared_from_this(), table);
}

}  // namespace tallimar
