#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tallimar {

class Database;
class PreparedStatement;

// Writes members' rows for the directory synchronisation inside its
// transaction, one prepared statement for each shape of change. A row is
// written or deleted only while it is claimed, as the form claims a record
// to edit it, so a copy editing the same member is never written over: a
// claim another copy holds raises the engine's "locked" error, naming the
// member.
class DirectoryRowWriter {
public:
    explicit DirectoryRowWriter(Database& db);
    ~DirectoryRowWriter();
    DirectoryRowWriter(const DirectoryRowWriter&) = delete;
    DirectoryRowWriter& operator=(const DirectoryRowWriter&) = delete;

    void update(const QString& table, qint64 rowid, const QStringList& columns, const std::vector<QVariant>& values,
                const QString& who);
    void insert(const QString& table, const QStringList& columns, const std::vector<QVariant>& values);
    // Every row of the member in the table, by the key column.
    void removeAll(const QString& table, int loadIndex, const QString& who);

    // The row of each member in a table: his first, by LoadIndex.
    static QHash<int, qint64> rowsByLoadIndex(Database& db, const QString& table);

private:
    void remove(const QString& table, qint64 rowid, const QString& who);
    void claimed(const QString& table, qint64 rowid, const QString& who, const std::function<void()>& write);
    PreparedStatement& statement(const QString& sql, int busyNumber, const QString& busyText);

    Database& db_;
    std::map<QString, std::unique_ptr<PreparedStatement>> statements_;
};

// "Could not read table '...'; currently locked by another user."
QString directoryTableBusyText(const QString& table);

}  // namespace tallimar
