#pragma once

#include "platform/statement.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace tallimar {

// Whether a project location names a database on a PostgreSQL server
// ("postgresql://user@host:port/dbname") rather than a project file.
bool isServerLocation(const QString& location);
// The location as it may be shown or kept: any password taken out.
QString locationWithoutPassword(const QString& location);
// The name of the database a server location names ("office" of
// "postgresql://user@host/office"), or an empty text when it names none.
QString serverDatabaseName(const QString& location);

// Asks for the password of a server project (its location shown without a
// password; again after a wrong one) when the client library's usual
// places hold none; nothing when the person gives up. The program's windows
// set one; without it such a project cannot be opened.
using ServerPasswordPrompt = std::function<std::optional<QString>(const QString& location, bool again)>;
void setServerPasswordPrompt(ServerPasswordPrompt prompt);
class DialogService;
// The program's prompt: the dialog service's password box, titled "Server
// Password". What is typed is used for this session only.
void askServerPasswordsThrough(std::shared_ptr<DialogService> dialogs);

// One connection to a server project. Passwords come from where the
// server's client library finds them (the password file, the environment),
// never from the program's settings.
class ServerConnection {
public:
    // Connects; a server that cannot be reached, a database that does not
    // exist or a refused login raise the engine's errors for a file that
    // cannot be found or opened.
    explicit ServerConnection(const QString& location);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    PGconn* handle() const { return conn_; }
    const QString& location() const { return location_; }
    // Runs statements without values or result rows.
    void execute(const QString& sql);
    // True while a transaction is open (also one a failure has spoilt).
    bool inTransaction() const;
    // How long the server waits for a lock another connection holds before
    // giving up with a "locked" failure, so no statement ever hangs.
    void setLockWait(int milliseconds);

    // The server's own session locks, which the server releases by itself
    // when the connection ends. Keys are the lock file's offsets.
    bool tryLock(quint64 key, bool exclusive);
    void unlock(quint64 key, bool exclusive);

private:
    PGconn* conn_ = nullptr;
    QString location_;
};

// Raises the engine error for a failed statement; lock conflicts report
// busyNumber when one is given.
[[noreturn]] void throwServerError(PGconn* conn, const PGresult* result, int busyNumber = 0,
                                   const QString& busyDescription = {});

class ServerStatement final : public Statement {
public:
    ServerStatement(ServerConnection& connection, const QString& sql);
    ~ServerStatement() override;

    void bind(int position, const QVariant& value) override;
    void bindAll(const std::vector<QVariant>& values, int firstPosition = 1) override;
    bool step() override;
    void reset() override;
    QVariant column(int index) const override;
    qint64 columnInt(int index) const override;
    bool columnIsText(int index) const override;
    QString columnText(int index) const override;
    QByteArrayView columnUtf8(int index) const override;
    int columnCount() const override;
    qint64 changes() const override;
    void setBusyError(int number, const QString& description) override;

    // The statement text with "?" turned into the server's numbered marks.
    static QByteArray numberedMarks(const QString& sql, int* count);

private:
    ServerConnection& connection_;
    QByteArray sql_;
    std::vector<QVariant> values_;
    PGresult* result_ = nullptr;
    int row_ = -1;
    int rows_ = 0;
    int busyNumber_ = 0;
    QString busyDescription_;
};

}  // namespace tallimar
