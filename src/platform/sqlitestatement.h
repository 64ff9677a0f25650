#pragma once

#include <QByteArrayView>
#include "platform/statement.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tallimar {

// One prepared SQLite statement; values are bound, never pasted in.
class SqliteStatement final : public Statement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int position, const QVariant& value) override;  // positions from 1
    void bindAll(const std::vector<QVariant>& values, int firstPosition = 1) override;
    // True while a row is available; raises the engine error on failure.
    bool step() override;
    void reset() override;
    QVariant column(int index) const override;
    qint64 columnInt(int index) const override;
    // True when the column of the current row holds text, which columnText
    // then reads without passing through a QVariant.
    bool columnIsText(int index) const override;
    QString columnText(int index) const override;
    QByteArrayView columnUtf8(int index) const override;
    int columnCount() const override;
    qint64 changes() const override;

    // The number a "busy" failure of this statement reports.
    void setBusyError(int number, const QString& description) override;

private:
    void prepare();
    [[noreturn]] void failWith(int rc);
    void keepBound(int position, const QByteArray& bytes);

    sqlite3* db_;
    QByteArray sql_;
    sqlite3_stmt* stmt_ = nullptr;
    int busyNumber_ = 0;
    QString busyDescription_;
    // The bytes of each bound text or byte value, by position, as long as
    // the engine may read them.
    std::vector<QByteArray> bound_;
};

}  // namespace tallimar
