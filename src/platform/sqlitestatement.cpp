/*
 * Runs one SQLite statement through prepare, bind, step and column reads, turning engine failures
 * into exceptions. The constructor only keeps the connection and the SQL; the first bind() or
 * step() prepares it, and columns are read from the row the last step() reached. Failures to
 * prepare or step pass through failWith(), which can swap a busy code for the number given to
 * setBusyError(). Bound text and bytes stay in bound_ until they are replaced, reset() is called
 * or the statement is destroyed.
 */
#include "platform/sqlitestatement.h"

#include "platform/database.h"

#include <sqlite3.h>

namespace tallimar {

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db), sql_(sql.toUtf8()) {}

// Preparing reads the schema, which another copy's write can hold for a
// moment, so it waits for the first use: by then the caller has said what a
// busy file means for this statement.
void SqliteStatement::prepare() {
    if (stmt_) return;
    const int rc = sqlite3_prepare_v2(db_, sql_.constData(), int(sql_.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        failWith(rc);
    }
}

void SqliteStatement::failWith(int rc) {
    // The low byte is the primary result code: the extended code 517 (SQLITE_BUSY_SNAPSHOT) gives
    // 517 & 0xff = 5, which is SQLITE_BUSY. A busyNumber_ of 0 means that no number was set, and
    // the general error is raised.
    if (((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) && busyNumber_ != 0) {
        throw EngineError(busyNumber_, busyDescription_);
    }
    throwSqliteError(db_, rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::setBusyError(int number, const QString& description) {
    busyNumber_ = number;
    busyDescription_ = description;
}

void SqliteStatement::bind(int position, const QVariant& value) {
    prepare();
    int rc;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, position);
    } else {
        switch (value.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int(stmt_, position, value.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(stmt_, position, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, position, value.toDouble());
                break;
            // Bytes and text are kept here while bound, so the engine need
            // not copy them.
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob64(stmt_, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_STATIC);
                // SQLITE_STATIC makes the engine keep the pointer it was given. The stored
                // QByteArray shares the same buffer, so that pointer outlives the local variable.
                keepBound(position, bytes);
                break;
            }
            default: {
                const QByteArray utf8 = value.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt_, position, utf8.constData(), sqlite3_uint64(utf8.size()),
                                         SQLITE_STATIC, SQLITE_UTF8);
                keepBound(position, utf8);
            }
        }
    }
    if (rc != SQLITE_OK) throwSqliteError(db_, rc);
}

// Positions index bound_ directly and slot 0 stays unused: position 3 in an empty list grows it to
// four slots. A position below 1 is not stored; SQLite refuses it and bind() reports that.
void SqliteStatement::keepBound(int position, const QByteArray& bytes) {
    if (position < 1) return;
    if (bound_.size() <= size_t(position)) bound_.resize(size_t(position) + 1);
    bound_[size_t(position)] = bytes;
}

void SqliteStatement::bindAll(const std::vector<QVariant>& values, int firstPosition) {
    for (size_t i = 0; i < values.size(); ++i) bind(firstPosition + int(i), values[i]);
}

bool SqliteStatement::step() {
    prepare();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Ends the failed run before the exception leaves, so the statement can be stepped again with
    // its bindings still in place.
    sqlite3_reset(stmt_);
    failWith(rc);
}

void SqliteStatement::reset() {
    if (!stmt_) return;
    // The engine lets go of its pointers before bound_ frees the bytes. Every parameter is null
    // afterwards and must be bound again.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    bound_.clear();
}

// SQLite counts per connection, so read this before another statement changes rows on the same
// db_.
qint64 SqliteStatement::changes() const { return sqlite3_changes(db_); }

int SqliteStatement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

qint64 SqliteStatement::columnInt(int index) const { return sqlite3_column_int64(stmt_, index); }

QVariant SqliteStatement::column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(stmt_, index)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, index));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index)),
                                              sqlite3_column_bytes(stmt_, index)));
        case SQLITE_BLOB: {
            const void* data = sqlite3_column_blob(stmt_, index);
            return QVariant(QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt_, index)));
        }
        default:
            return QVariant();
    }
}

}  // namespace tallimar

namespace tallimar {

// Ask before reading the value: SQLite leaves the type undefined once a read has converted it.
bool SqliteStatement::columnIsText(int index) const { return sqlite3_column_type(stmt_, index) == SQLITE_TEXT; }

QByteArrayView SqliteStatement::columnUtf8(int index) const {
    // Fetched before the length, which then counts the UTF-8 bytes; a null column gives an empty
    // view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, index));
}

QString SqliteStatement::columnText(int index) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index)),
                             sqlite3_column_bytes(stmt_, index));
}

}  // namespace tallimar
