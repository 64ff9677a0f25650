#pragma once

#include <QByteArrayView>

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tallimar {

// One prepared SQLite statement; values are bound, never pasted in.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int position, const QVariant& value);  // positions from 1
    void bindAll(const std::vector<QVariant>& values, int firstPosition = 1);
    // True while a row is available; raises the engine error on failure.
    bool step();
    void reset();
    QVariant column(int index) const;
    qint64 columnInt(int index) const;
    // True when the column of the current row holds text, which columnText
    // then reads without passing through a QVariant.
    bool columnIsText(int index) const;
    QString columnText(int index) const;
    // The column's text as stored, in UTF-8, without making a QString of it;
    // valid until the statement moves on.
    QByteArrayView columnUtf8(int index) const;
    int columnCount() const;

    // The number a "busy" failure of this statement reports.
    void setBusyError(int number, const QString& description);

private:
    void prepare();
    [[noreturn]] void failWith(int rc);

    sqlite3* db_;
    QByteArray sql_;
    sqlite3_stmt* stmt_ = nullptr;
    int busyNumber_ = 0;
    QString busyDescription_;
};

}  // namespace tallimar
