#pragma once

#include "platform/engineerror.h"
#include "platform/fielddef.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct sqlite3;

namespace tallimar {

class Recordset;
class LockFile;
class ServerConnection;
class Statement;

// A project database file. Several copies of the program, on several
// machines, may hold one file open at once: reads and writes are short
// transactions of the file's own locking, and rows being edited and tables
// being redesigned are claimed in a lock file beside the project, so another
// copy learns of the claim as a "locked" error instead of waiting or
// overwriting.
//
// A location of the form "postgresql://user@host:port/dbname" names a
// project kept in a database on a PostgreSQL server instead. It behaves as a
// file does: the same tables, columns, values, error numbers and claims
// (the server's session locks, which it drops with a connection that ends).
// Each table there has a hidden "rowid" column that keeps the stored order.
class Database : public std::enable_shared_from_this<Database> {
public:
    enum class Access { Shared, Exclusive };

    // How long an operation waits for a claim of another copy, or for the
    // file while another copy writes to it, before reporting it locked.
    static constexpr int DefaultLockTimeoutMs = 2000;
    // How long opening a project waits for a file other copies keep busy:
    // longer than any other operation, since an opening is rare and the
    // person who asked for it is waiting. Database::open waits this long for
    // its first read; the rest of an opening sets it with setLockTimeout.
    static constexpr int OpeningWaitMs = 12000;

    // Opens an existing file read-write. A file that is read-only, held
    // exclusively, empty or no database at all is refused with an error.
    // The first read waits up to openingWaitMs for a file other copies keep
    // busy, then reports it busy (ProjectBusy).
    static std::shared_ptr<Database> open(const QString& path, Access access = Access::Shared,
                                          int openingWaitMs = OpeningWaitMs);
    // Makes a new, empty database file; an existing file is an error. A
    // server location names a database made beforehand; one that already
    // holds tables is an error as an existing file is.
    static std::shared_ptr<Database> create(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void close();
    bool isOpen() const { return db_ != nullptr || server_ != nullptr; }
    // True for a project on a server.
    bool isServer() const { return server_ != nullptr; }
    const QString& path() const { return path_; }

    // How long a claim held by another copy, or the file while another copy
    // writes to it, is waited for before it is reported as locked.
    void setLockTimeout(int milliseconds);
    int lockTimeout() const { return lockTimeoutMs_; }

    // Tables, in the order they were made. Look-ups ignore case.
    QStringList tableNames() const;
    int tableCount() const { return int(tableNames().size()); }
    bool hasTable(const QString& name) const;
    // The table's columns; a missing table raises ItemNotFound.
    TableDef tableDef(const QString& name) const;

    void createTable(const TableDef& table);
    void deleteTable(const QString& name);
    // Adds a column; an ordinal position inside the table inserts it there.
    void appendField(const QString& table, const FieldDef& field);
    void renameField(const QString& table, const QString& oldName, const QString& newName);
    void deleteField(const QString& table, const QString& fieldName);
    // Widens a text column (or changes its empty-allowed flag), keeping the values.
    void alterTextField(const QString& table, const QString& fieldName, int newSize, bool allowZeroLength);

    enum class RecordsetType { Table, Dynaset };
    std::unique_ptr<Recordset> openRecordset(const QString& table, RecordsetType type = RecordsetType::Table);

    // For the engine's own classes. A project on a server has no SQLite
    // handle: asking for it raises OperationNotSupported.
    sqlite3* handle() const;
    // A statement of either kind of project ("?" marks a value).
    std::unique_ptr<Statement> prepare(const QString& sql) const;
    // The server connection of a project on a server, else null.
    ServerConnection* server() const { return server_.get(); }
    LockFile& locks() const;
    // Runs one statement with no result rows (schema and maintenance only).
    void execute(const QString& sql);
    // Several changes that must land together, or not at all.
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();
    // Changes of several tables that must land together or not at all: the
    // tables are claimed for this copy first (one another copy is using
    // raises TableInUse and nothing is changed), then the changes run in one
    // transaction, which nests inside one already open.
    void changeTogether(const QStringList& tables, const std::function<void()>& changes);
    // Changes whenever this connection changes a table's columns, so open
    // record sets know to read their columns again.
    int schemaGeneration() const { return schemaGeneration_; }
    // Resolves a table name without regard to case to its stored spelling.
    QString storedTableName(const QString& name) const;

private:
    Database() = default;
    void openFile(const QString& path, bool create, Access access, int openingWaitMs);
    void openServer(const QString& location, bool create, Access access);
    bool transactionOpen() const;
    void addServerColumnNotes(const QString& table, const std::vector<FieldDef>& fields);
    void rebuildTable(const QString& table, const std::vector<FieldDef>& newFields,
                      const std::vector<QString>& sourceColumns);
    void withTableClaimed(const QString& table, const std::function<void()>& change);
    void inTransaction(const std::function<void()>& changes);
    void releaseFileClaim();

    static int onBusy(void* database, int tries);

    sqlite3* db_ = nullptr;
    QString path_;
    int lockTimeoutMs_ = DefaultLockTimeoutMs;
    int busyWaitMs_ = DefaultLockTimeoutMs;  // what the file's own locks are waited for
    QElapsedTimer busySince_;
    std::shared_ptr<LockFile> locks_;
    Access fileAccess_ = Access::Shared;
    int schemaGeneration_ = 0;
    std::unique_ptr<ServerConnection> server_;
};

// Quotes a table or column name for SQL. Names cannot be bound as values, so
// every name passes through here and nowhere else.
QString quoteIdentifier(const QString& name);

// The error for a project file that is damaged, with what to do about it.
EngineError damagedFileError(const QString& path);

// Maps an SQLite result code to the engine error users know.
[[noreturn]] void throwSqliteError(sqlite3* db, int rc, const QString& context = {});

}  // namespace tallimar
