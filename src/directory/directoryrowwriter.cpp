/*
 * Writes single rows of project tables for the directory synchronisation, and maps load indexes to
 * rowids so that callers know which row to address. Changes and deletions go through claimed(),
 * which holds an exclusive lock on the row while the statement runs; inserts have no rowid yet and
 * take no such claim. The writing statements are prepared once per SQL text and reused, so each is
 * reset after its step.
 */
#include "directory/directoryrowwriter.h"

#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/lockfile.h"
#include "platform/statement.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

const QString LoadIndexColumn = QStringLiteral("LoadIndex");
QString lockedText() {
    return QCoreApplication::translate("DirectorySync", "Could not update; currently locked by another user.");
}

}  // namespace

QString directoryTableBusyText(const QString& table) {
    return QCoreApplication::translate("DirectorySync", "Could not read table '%1'; currently locked by another user.")
        .arg(table);
}

DirectoryRowWriter::DirectoryRowWriter(Database& db) : db_(db) {}

DirectoryRowWriter::~DirectoryRowWriter() = default;

// Rows without a load index are skipped. When several share one, the lowest rowid wins: rows 4 and
// 9 both holding 12 give 12 -> 4. The ORDER BY is what makes that choice certain.
QHash<int, qint64> DirectoryRowWriter::rowsByLoadIndex(Database& db, const QString& table) {
    PreparedStatement select(db, QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                     .arg(quoteIdentifier(LoadIndexColumn), quoteIdentifier(table)));
    select.setBusyError(EngineErrorCode::TableLocked, directoryTableBusyText(table));
    QHash<int, qint64> rows;
    while (select.step()) {
        const QVariant key = select.column(1);
        if (!key.isValid() || key.isNull()) continue;
        const int loadIndex = roundToInt(key.toDouble());
        if (!rows.contains(loadIndex)) rows.insert(loadIndex, select.columnInt(0));
    }
    return rows;
}

// The SQL text is the key, so the same table and column list find the same statement again. The
// busy error is set only on first preparation; a later call with other busy arguments for the same
// SQL does not change it.
PreparedStatement& DirectoryRowWriter::statement(const QString& sql, int busyNumber, const QString& busyText) {
    std::unique_ptr<PreparedStatement>& prepared = statements_[sql];
    if (!prepared) {
        prepared = std::make_unique<PreparedStatement>(db_, sql);
        prepared->setBusyError(busyNumber, busyText);
    }
    return *prepared;
}

// The values must match the columns in number and order, since they fill the marks from the left.
// The rowid takes the mark after them: with two columns it is bound at 3.
void DirectoryRowWriter::update(const QString& table, qint64 rowid, const QStringList& columns,
                                const std::vector<QVariant>& values, const QString& who) {
    QStringList assignments;
    for (const QString& column : columns) assignments << quoteIdentifier(column) + QStringLiteral(" = ?");
    PreparedStatement& update = statement(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                              .arg(quoteIdentifier(table), assignments.join(QStringLiteral(", "))),
                                          EngineErrorCode::RecordLocked, lockedText());
    claimed(table, rowid, who, [&] {
        update.bindAll(values);
        update.bind(int(values.size()) + 1, rowid);
        update.step();
        update.reset();
    });
}

void DirectoryRowWriter::insert(const QString& table, const QStringList& columns, const std::vector<QVariant>& values) {
    QStringList quoted;
    QStringList marks;
    for (const QString& column : columns) {
        quoted << quoteIdentifier(column);
        marks << QStringLiteral("?");
    }
    PreparedStatement& insert = statement(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoteIdentifier(table), quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        EngineErrorCode::RecordLocked,
        QCoreApplication::translate("DirectorySync", "Could not add the record; the table is locked by another user."));
    insert.bindAll(values);
    insert.step();
    insert.reset();
}

void DirectoryRowWriter::remove(const QString& table, qint64 rowid, const QString& who) {
    PreparedStatement& remove = statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table)),
                                          EngineErrorCode::RecordLocked, lockedText());
    claimed(table, rowid, who, [&] {
        remove.bind(1, rowid);
        remove.step();
        remove.reset();
    });
}

// The rowids are gathered before the first deletion, so the select is not stepping through a table
// that is being changed. Each row is then claimed separately, and a row locked elsewhere throws,
// leaving the ones after it untouched.
void DirectoryRowWriter::removeAll(const QString& table, int loadIndex, const QString& who) {
    PreparedStatement select(db_, QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?")
                                      .arg(quoteIdentifier(table), quoteIdentifier(LoadIndexColumn)));
    select.setBusyError(EngineErrorCode::TableLocked, directoryTableBusyText(table));
    select.bind(1, loadIndex);
    std::vector<qint64> rows;
    while (select.step()) rows.push_back(select.columnInt(0));
    for (const qint64 rowid : rows) remove(table, rowid, who);
}

// Waits for the row's lock for at most the database's lock timeout, then throws with who in the
// text, so the user can tell which record was busy. The write does not start without the claim.
void DirectoryRowWriter::claimed(const QString& table, qint64 rowid, const QString& who,
                                 const std::function<void()>& write) {
    const quint64 claim = LockFile::rowOffset(table, rowid);
    if (!db_.locks().acquire(claim, LockFile::Mode::Exclusive, db_.lockTimeout())) {
        throw EngineError(EngineErrorCode::RecordLocked, lockedText() + QStringLiteral(" (") + who + u')');
    }
    try {
        write();
    } catch (...) {
        // Released before the exception travels on; otherwise the row would stay claimed after a
        // failed write.
        db_.locks().release(claim, LockFile::Mode::Exclusive);
        throw;
    }
    db_.locks().release(claim, LockFile::Mode::Exclusive);
}

}  // namespace tallimar
