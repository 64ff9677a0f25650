/*
 * Opens PostgreSQL connections through libpq and runs statements on them behind the Statement
 * interface. The constructor connects, turns to the installed prompt when a password is wanted,
 * and remembers an accepted one in a process-wide table keyed by the password-free location. A
 * statement numbers its "?" marks, collects bound values, sends them at the first step() and then
 * walks the fetched rows until reset(). Failed statements go through throwServerError, which turns
 * the server's state code into an engine error. A statement holds only a reference to its
 * connection, so the connection must outlive it.
 */
#include "platform/serverconnection.h"

#include "platform/dialogservice.h"
#include "platform/engineerror.h"
#include "platform/valueconversion.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QUrl>
#include <QUrlQuery>

namespace tallimar {

namespace {

// Type numbers of the server's catalogue that the values are read by.
constexpr Oid BoolType = 16;
constexpr Oid ByteaType = 17;
constexpr Oid Int8Type = 20;
constexpr Oid Int2Type = 21;
constexpr Oid Int4Type = 23;
constexpr Oid Float4Type = 700;
constexpr Oid Float8Type = 701;
constexpr Oid NumericType = 1700;

// libpq prints server notices to stderr unless a processor is set; this one drops them.
void ignoreNotice(void*, const char*) {}

// A number of 0 means the caller set no busy error of its own, so the general "locked" error is
// used and the description is ignored.
EngineError lockedError(int number, const QString& description) {
    if (number == 0) {
        return EngineError(EngineErrorCode::RecordLocked,
                           QStringLiteral("Could not update; currently locked by another user."));
    }
    return EngineError(number, description);
}

}  // namespace

bool isServerLocation(const QString& location) {
    return location.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString locationWithoutPassword(const QString& location) {
    if (!isServerLocation(location)) return location;
    QUrl url(location, QUrl::TolerantMode);
    if (!url.isValid()) {
        // Not readable as a URI: show nothing of what follows the scheme's
        // user part rather than risk showing a password.
        const qsizetype at = location.lastIndexOf(QLatin1Char('@'));
        const qsizetype scheme = location.indexOf(QLatin1String("://")) + 3;
        return at < 0 ? location : location.left(scheme) + location.mid(at + 1);
    }
    url.setPassword(QString());
    // libpq also takes a password as a query parameter, so clearing the user part alone would
    // still show it.
    if (url.hasQuery()) {
        QUrlQuery query(url);
        query.removeAllQueryItems(QStringLiteral("password"));
        url.setQuery(query);
        // A null query, unlike an empty one, also drops the "?" left at the end.
        if (url.query().isEmpty()) url.setQuery(QString());
    }
    return url.toString();
}

namespace {

ServerPasswordPrompt& passwordPrompt() {
    static ServerPasswordPrompt prompt;
    return prompt;
}

// Passwords typed in this session, by location: kept in memory only, so the
// further connections of a project opened once ask no more.
QHash<QString, QByteArray>& typedPasswords() {
    // Keyed by the location as shown, so two locations that differ only in their password share
    // one entry.
    static QHash<QString, QByteArray> passwords;
    return passwords;
}

}  // namespace

void setServerPasswordPrompt(ServerPasswordPrompt prompt) { passwordPrompt() = std::move(prompt); }

void askServerPasswordsThrough(std::shared_ptr<DialogService> dialogs) {
    // The lambda shares ownership of the dialog service, which therefore lives at least as long as
    // this prompt stays installed.
    setServerPasswordPrompt([dialogs = std::move(dialogs)](const QString& location, bool again) {
        const QString ask =
            QCoreApplication::translate("ServerConnection", "Type the password for the server project %1.")
                .arg(location);
        return dialogs->passwordBox(
            again ? QCoreApplication::translate("ServerConnection", "The password was not accepted. %1").arg(ask) : ask,
            QCoreApplication::translate("ServerConnection", "Server Password"));
    });
}

QString serverDatabaseName(const QString& location) {
    if (!isServerLocation(location)) return {};
    const QUrl url(location, QUrl::TolerantMode);
    // A "dbname" of the query names the database as well, and wins.
    const QString named = QUrlQuery(url).queryItemValue(QStringLiteral("dbname"), QUrl::FullyDecoded);
    if (!named.isEmpty()) return named;
    // The path keeps its leading slash: "/office" becomes "office", and a location without a path
    // gives an empty text.
    QString path = url.path(QUrl::FullyDecoded);
    while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    return path;
}

ServerConnection::ServerConnection(const QString& location) : location_(location) {
    // A server that does not answer is given up after a while instead of
    // the network's own, much longer, wait; a location may set its own.
    const QByteArray uri = location.toUtf8();
    const QString shownLocation = locationWithoutPassword(location);
    QByteArray password = typedPasswords().value(shownLocation);
    // Called again for each typed password; it reads `password` by reference and overwrites conn_,
    // so the previous connection must be finished first. libpq lets later entries win: the timeout
    // and program name stand before "dbname", where the URI is expanded, so the URI can override
    // them, while the password stands after it and overrides the URI's. A null password puts the
    // closing null one place earlier.
    auto connect = [&] {
        // A password typed in this session goes to the server as a
        // parameter of its own, never into the location.
        const char* const keywords[] = {"connect_timeout", "application_name", "dbname",
                                        password.isNull() ? nullptr : "password", nullptr};
        const char* const values[] = {"15", "Tallimar", uri.constData(), password.constData(), nullptr};
        conn_ = PQconnectdbParams(keywords, values, 1);
    };
    connect();
    // Where the client library found no password (no password file, no
    // PGPASSWORD), the person opening the project is asked for it.
    auto passwordWanted = [&] {
        // The first test holds when the server wanted a password and none was available. The
        // second covers a refused password that was typed or remembered; one refused from the URI
        // or a password file does not lead to a question.
        return PQconnectionNeedsPassword(conn_) || (!password.isNull() && PQconnectionUsedPassword(conn_));
    };
    // Each round asks once and tries once. The loop ends on success, on a failure that is not
    // about a password, when no prompt is installed or when the person gives up.
    while (conn_ && PQstatus(conn_) != CONNECTION_OK && passwordWanted() && passwordPrompt()) {
        // A remembered password that brought us here was refused, so it is forgotten before
        // asking; only one that connects is stored again.
        typedPasswords().remove(shownLocation);
        const std::optional<QString> typed = passwordPrompt()(shownLocation, !password.isNull());
        if (!typed) break;
        PQfinish(conn_);
        conn_ = nullptr;
        password = typed->toUtf8();
        connect();
        if (PQstatus(conn_) == CONNECTION_OK) typedPasswords().insert(shownLocation, password);
    }
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        const QString detail = conn_ ? QString::fromUtf8(PQerrorMessage(conn_)).trimmed() : QString();
        // The destructor does not run for an object whose constructor throws, so the failed
        // connection is freed here, after its message has been copied.
        if (conn_) PQfinish(conn_);
        conn_ = nullptr;
        const QString shown = locationWithoutPassword(location);
        if (detail.contains(QLatin1String("does not exist"))) {
            throw EngineError(EngineErrorCode::CannotFindFile,
                              QStringLiteral("Could not find the server project '%1'.").arg(shown));
        }
        throw EngineError(EngineErrorCode::CannotOpenFile,
                          QStringLiteral("Cannot open the server project '%1': %2").arg(shown, detail));
    }
    PQsetNoticeProcessor(conn_, ignoreNotice, nullptr);
    // Statements are sent with toUtf8() and results read with fromUtf8(), so the session has to
    // use the same encoding whatever the database's own is.
    PQsetClientEncoding(conn_, "UTF8");
    // Fractions read back in their shortest exact form, as a file gives them.
    execute(QStringLiteral("SET extra_float_digits = 1"));
}

ServerConnection::~ServerConnection() {
    if (conn_) PQfinish(conn_);
}

void ServerConnection::execute(const QString& sql) {
    PGresult* result = PQexec(conn_, sql.toUtf8().constData());
    // A null result, as when memory runs out, reads as a fatal error here, and throwServerError
    // then takes its message from the connection.
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        try {
            throwServerError(conn_, result);
        } catch (...) {
            // The error has copied its texts by now, so the result can be freed before the error
            // travels on.
            PQclear(result);
            throw;
        }
    }
    PQclear(result);
}

bool ServerConnection::inTransaction() const {
    const PGTransactionStatusType status = PQtransactionStatus(conn_);
    // A command still running counts as a transaction; an unknown state, as on a broken
    // connection, does not.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void ServerConnection::setLockWait(int milliseconds) {
    // The server takes 0 as "wait without limit", so zero and negative waits become 1 millisecond.
    execute(QStringLiteral("SET lock_timeout = %1").arg(std::max(1, milliseconds)));
}

// Answers at once instead of waiting for the lock. The server counts repeated locks of one
// session, so each success needs its own unlock() with the same key and the same `exclusive`.
bool ServerConnection::tryLock(quint64 key, bool exclusive) {
    ServerStatement statement(*this, exclusive ? QStringLiteral("SELECT pg_try_advisory_lock(?)")
                                               : QStringLiteral("SELECT pg_try_advisory_lock_shared(?)"));
    // The server's function takes a signed 64-bit key; keys from 2^63 up become negative numbers,
    // still one for each key.
    statement.bind(1, qlonglong(key));
    return statement.step() && statement.columnInt(0) != 0;
}

void ServerConnection::unlock(quint64 key, bool exclusive) {
    ServerStatement statement(*this, exclusive ? QStringLiteral("SELECT pg_advisory_unlock(?)")
                                               : QStringLiteral("SELECT pg_advisory_unlock_shared(?)"));
    statement.bind(1, qlonglong(key));
    statement.step();
}

void throwServerError(PGconn* conn, const PGresult* result, int busyNumber, const QString& busyDescription) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QString code = state ? QString::fromLatin1(state) : QString();
    const QString detail = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(conn)).trimmed();
    // A lost connection is tested first, since a statement that failed with it may carry no state
    // code at all.
    if (!conn || PQstatus(conn) == CONNECTION_BAD || code.startsWith(QLatin1String("08"))) {
        throw EngineError(EngineErrorCode::DiskOrNetworkError, QStringLiteral("Disk or network error."));
    }
    // A lock wait that ran out, a deadlock and a serialization failure are all conflicts with
    // other connections, so they share the busy error.
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("40001")) {
        throw lockedError(busyNumber, busyDescription);
    }
    if (code == QLatin1String("42P01")) {
        throw EngineError(EngineErrorCode::TableNotFound, detail);
    }
    if (code == QLatin1String("42703")) {
        throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
    if (code == QLatin1String("42P07")) throw EngineError(EngineErrorCode::TableAlreadyExists, detail);
    if (code == QLatin1String("42701")) {
        throw EngineError(EngineErrorCode::FieldAlreadyExists, QStringLiteral("Cannot define field more than once."));
    }
    if (code == QLatin1String("22001")) {
        throw EngineError(EngineErrorCode::TooSmallForData,
                          QStringLiteral("The field is too small to accept the amount of data you attempted to add."));
    }
    if (code == QLatin1String("22003"))
        throw EngineError(EngineErrorCode::NumericOverflow, QStringLiteral("Numeric field overflow."));
    if (code == QLatin1String("22P02") || code == QLatin1String("22007") || code == QLatin1String("22008")) {
        throw EngineError(EngineErrorCode::TypeConversion, QStringLiteral("Data type conversion error."));
    }
    if (code == QLatin1String("53100")) {
        throw EngineError(EngineErrorCode::DiskFull, QStringLiteral("The disk is full; the change was not saved."));
    }
    if (code == QLatin1String("53200"))
        throw EngineError(EngineErrorCode::OutOfMemory, QStringLiteral("Out of memory"));
    if (code == QLatin1String("42501") || code == QLatin1String("25006")) {
        throw EngineError(EngineErrorCode::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    }
    throw EngineError(EngineErrorCode::Unexpected, detail);
}

// Copies quoted text unchanged and numbers the other marks from 1: "a = ? AND b = '?'" becomes "a
// = $1 AND b = '?'" with a count of 1. A doubled quote inside a literal closes and at once reopens
// it, so the state stays right.
QByteArray ServerStatement::numberedMarks(const QString& sql, int* count) {
    QString out;
    out.reserve(sql.size() + 16);
    int marks = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            out += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
        } else if (c == u'?') {
            out += QLatin1Char('$') + QString::number(++marks);
        } else {
            out += c;
        }
    }
    if (count) *count = marks;
    return out.toUtf8();
}

ServerStatement::ServerStatement(ServerConnection& connection, const QString& sql) : connection_(connection) {
    int count = 0;
    sql_ = numberedMarks(sql, &count);
    // Marks left unbound hold invalid variants, which step() sends as NULL.
    values_.resize(size_t(count));
}

ServerStatement::~ServerStatement() { reset(); }

// Positions count from 1. While a result is held, a new value has no effect until reset() lets
// step() run the statement again.
void ServerStatement::bind(int position, const QVariant& value) {
    if (position < 1)
        throw EngineError(ProgramErrorCode::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
    if (size_t(position) > values_.size()) values_.resize(size_t(position));
    values_[size_t(position - 1)] = value;
}

void ServerStatement::bindAll(const std::vector<QVariant>& values, int firstPosition) {
    for (size_t i = 0; i < values.size(); ++i) bind(firstPosition + int(i), values[i]);
}

bool ServerStatement::step() {
    // Only the first step after construction or reset() runs the statement; it fetches all rows at
    // once, and later steps just move row_.
    if (!result_) {
        const int n = int(values_.size());
        // The texts own the bytes that the pointers refer to, so they must live until PQexecParams
        // returns.
        std::vector<QByteArray> texts(static_cast<size_t>(n));
        std::vector<const char*> pointers(static_cast<size_t>(n), nullptr);
        std::vector<Oid> types(size_t(n), 0);
        std::vector<int> lengths(size_t(n), 0);
        std::vector<int> formats(size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            const QVariant& v = values_[size_t(i)];
            // The pointer stays null, which libpq sends as NULL.
            if (!v.isValid() || v.isNull()) continue;
            QByteArray& text = texts[size_t(i)];
            switch (v.typeId()) {
                case QMetaType::QByteArray:
                    text = v.toByteArray();
                    types[size_t(i)] = ByteaType;
                    // Format 1 sends the bytes as they are, zero bytes included, with the length
                    // taken from `lengths`.
                    formats[size_t(i)] = 1;
                    break;
                // Seventeen significant digits are enough to bring any double back exactly.
                case QMetaType::Double:
                case QMetaType::Float:
                    // Typed, so that a fraction compared with a whole-number
                    // column is compared as a fraction.
                    text = QByteArray::number(v.toDouble(), 'g', 17);
                    types[size_t(i)] = Float8Type;
                    break;
                case QMetaType::Bool:
                    text = v.toBool() ? "1" : "0";
                    break;
                case QMetaType::QDateTime:
                    text = storedDateText(v.toDateTime()).toUtf8();
                    break;
                default:
                    // Whole numbers and text take the type of what they are
                    // compared with or stored in, as they do in a file.
                    text = v.toString().toUtf8();
                    break;
            }
            // constData() of an empty array is not null, so an empty text stays distinct from
            // NULL.
            pointers[size_t(i)] = text.constData();
            lengths[size_t(i)] = int(text.size());
        }
        result_ = PQexecParams(connection_.handle(), sql_.constData(), n, types.data(), pointers.data(), lengths.data(),
                               formats.data(), 0);
        const ExecStatusType status = PQresultStatus(result_);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            try {
                throwServerError(connection_.handle(), result_, busyNumber_, busyDescription_);
            } catch (...) {
                reset();
                throw;
            }
        }
        rows_ = status == PGRES_TUPLES_OK ? PQntuples(result_) : 0;
        row_ = -1;
    }
    // With two rows row_ goes from -1 to 0, 1 and then 2, where step() returns false and stays
    // there. A command without rows returns false at its first step although it succeeded.
    if (row_ < rows_) ++row_;
    return row_ < rows_;
}

// Keeps the text and the bound values, so the next step() runs the statement again with them.
void ServerStatement::reset() {
    if (result_) PQclear(result_);
    result_ = nullptr;
    row_ = -1;
    rows_ = 0;
}

QVariant ServerStatement::column(int index) const {
    // NULL, and a call without a current row, give an invalid variant.
    if (!result_ || row_ < 0 || row_ >= rows_ || PQgetisnull(result_, row_, index)) return QVariant();
    const char* text = PQgetvalue(result_, row_, index);
    switch (PQftype(result_, index)) {
        case BoolType:
            // Booleans come back as the whole numbers 1 and 0, not as a bool variant.
            return QVariant(qlonglong(text[0] == 't' ? 1 : 0));
        case Int2Type:
        case Int4Type:
        case Int8Type:
            return QVariant(QByteArray(text).toLongLong());
        case Float4Type:
        case Float8Type:
        case NumericType:
            return QVariant(QByteArray(text).toDouble());
        case ByteaType: {
            size_t length = 0;
            unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
            // Copies the bytes, since the buffer belongs to libpq and is freed on the next line.
            QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(length));
            PQfreemem(bytes);
            return QVariant(data);
        }
        default:
            return QVariant(QString::fromUtf8(text, PQgetlength(result_, row_, index)));
    }
}

qint64 ServerStatement::columnInt(int index) const {
    if (!result_ || row_ < 0 || row_ >= rows_ || PQgetisnull(result_, row_, index)) return 0;
    const char* text = PQgetvalue(result_, row_, index);
    if (PQftype(result_, index) == BoolType) return text[0] == 't' ? 1 : 0;
    return QByteArray(text).toLongLong();
}

// Has to list the same types that column() converts, so that "text" here means what column()
// returns as a string.
bool ServerStatement::columnIsText(int index) const {
    if (!result_ || row_ < 0 || row_ >= rows_ || PQgetisnull(result_, row_, index)) return false;
    switch (PQftype(result_, index)) {
        case BoolType:
        case Int2Type:
        case Int4Type:
        case Int8Type:
        case Float4Type:
        case Float8Type:
        case NumericType:
        case ByteaType:
            return false;
        default:
            return true;
    }
}

QString ServerStatement::columnText(int index) const {
    if (!result_ || row_ < 0 || row_ >= rows_) return QString();
    return QString::fromUtf8(PQgetvalue(result_, row_, index), PQgetlength(result_, row_, index));
}

// The view points into the held result and is valid only until reset() or the statement's end;
// columnText() copies instead.
QByteArrayView ServerStatement::columnUtf8(int index) const {
    if (!result_ || row_ < 0 || row_ >= rows_) return {};
    return QByteArrayView(PQgetvalue(result_, row_, index), PQgetlength(result_, row_, index));
}

int ServerStatement::columnCount() const { return result_ ? PQnfields(result_) : 0; }

// The count comes as text, empty for commands that affect no rows, which reads as 0.
qint64 ServerStatement::changes() const { return result_ ? QByteArray(PQcmdTuples(result_)).toLongLong() : 0; }

void ServerStatement::setBusyError(int number, const QString& description) {
    busyNumber_ = number;
    busyDescription_ = description;
}

}  // namespace tallimar
