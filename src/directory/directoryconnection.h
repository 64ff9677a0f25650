#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace tallimar {

// A directory server's refusal or failure, with the client library's text
// and the server's diagnostic message. Never holds the password.
class DirectoryError : public std::runtime_error {
public:
    explicit DirectoryError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// One entry found: its name, its stable key and the values of the
// attributes asked for (names in lower case).
struct DirectoryEntry {
    QString dn;
    QString key;  // entryUUID as it is written, or objectGUID as {xxxxxxxx-xxxx-...}
    QHash<QString, QList<QByteArray>> values;

    // The first value of an attribute as UTF-8 text, or empty.
    QString text(const QString& attribute) const;
    QByteArray bytes(const QString& attribute) const;
};

// An Active Directory objectGUID (16 bytes, its first three groups stored
// little-endian) in the usual braced text; empty for any other length.
QString objectGuidText(const QByteArray& guid);

// A connection to a directory server through the LDAP client library,
// protocol version 3. Not shared between threads, but one may be made and
// used on a worker thread.
class DirectoryConnection {
public:
    DirectoryConnection();
    ~DirectoryConnection();
    DirectoryConnection(const DirectoryConnection&) = delete;
    DirectoryConnection& operator=(const DirectoryConnection&) = delete;

    // Sets up the connection to ldap://, ldaps:// or ldapi:// and, when asked,
    // starts TLS on it. Raises DirectoryError.
    void open(const QString& uri, bool startTls, int timeoutSeconds = 30);
    // A simple bind with the name and password, or anonymous with an empty
    // name. Raises DirectoryError.
    void bind(const QString& dn, const QString& password);

    // Called with each page of entries, the count read so far included;
    // false stops the search.
    using PageHandler = std::function<bool(const std::vector<DirectoryEntry>& page, qint64 readSoFar)>;
    static constexpr int PageSize = 1000;
    // Searches the subtree under base with the filter, asking for the
    // attributes and the two keys, a page of pageSize entries at a time.
    // False when the handler stopped it. Raises DirectoryError.
    bool search(const QString& base, const QString& filter, const QStringList& attributes, const PageHandler& handler,
                int pageSize = PageSize);

    void close();

private:
    struct Handle;
    Handle* handle_ = nullptr;
    QString uri_;
};

}  // namespace tallimar
