#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace tallimar {

class Database;

// One prepared statement of either kind of project (a file or a server
// database); values are bound, never pasted in. "?" marks a value.
class Statement {
public:
    virtual ~Statement() = default;

    virtual void bind(int position, const QVariant& value) = 0;  // positions from 1
    virtual void bindAll(const std::vector<QVariant>& values, int firstPosition = 1) = 0;
    // True while a row is available; raises the engine error on failure.
    virtual bool step() = 0;
    virtual void reset() = 0;
    // Values as the project holds them: whole numbers as qlonglong, fractions
    // as double, text as QString, byte data as QByteArray, null as invalid.
    virtual QVariant column(int index) const = 0;
    virtual qint64 columnInt(int index) const = 0;
    virtual bool columnIsText(int index) const = 0;
    virtual QString columnText(int index) const = 0;
    // The column's text as stored, in UTF-8, without making a QString of it;
    // valid until the statement moves on.
    virtual QByteArrayView columnUtf8(int index) const = 0;
    virtual int columnCount() const = 0;
    // The rows the last step of a change statement changed.
    virtual qint64 changes() const = 0;

    // The number a "busy" failure of this statement reports.
    virtual void setBusyError(int number, const QString& description) = 0;
};

// A statement prepared on whichever kind of project a database is, used as
// a value: it forwards to the statement it holds.
class PreparedStatement {
public:
    PreparedStatement(const Database& db, const QString& sql);

    Statement& operator*() const { return *statement_; }
    void bind(int position, const QVariant& value) { statement_->bind(position, value); }
    void bindAll(const std::vector<QVariant>& values, int firstPosition = 1) {
        statement_->bindAll(values, firstPosition);
    }
    bool step() { return statement_->step(); }
    void reset() { statement_->reset(); }
    QVariant column(int index) const { return statement_->column(index); }
    qint64 columnInt(int index) const { return statement_->columnInt(index); }
    bool columnIsText(int index) const { return statement_->columnIsText(index); }
    QString columnText(int index) const { return statement_->columnText(index); }
    int columnCount() const { return statement_->columnCount(); }
    qint64 changes() const { return statement_->changes(); }
    void setBusyError(int number, const QString& description) { statement_->setBusyError(number, description); }

private:
    std::unique_ptr<Statement> statement_;
};

}  // namespace tallimar
