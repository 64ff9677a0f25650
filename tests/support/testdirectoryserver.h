#pragma once

#include <QString>
#include <QStringList>

namespace tallimar {

// A throwaway directory server of one test (scripts/testslapd.sh): slapd on
// a Unix socket in a temporary folder, loaded with the fifty people of
// tests/data/directory/people.ldif, stopped and removed when the object goes.
// Each test gets a fresh one, since the tests change entries.
class TestDirectoryServer {
public:
    TestDirectoryServer();
    ~TestDirectoryServer();
    TestDirectoryServer(const TestDirectoryServer&) = delete;
    TestDirectoryServer& operator=(const TestDirectoryServer&) = delete;

    // Why directory tests cannot run here (no slapd), or an empty text.
    static QString unavailableReason();

    bool started() const { return !uri_.isEmpty(); }
    const QString& uri() const { return uri_; }
    // What starting it printed when it failed.
    const QString& failure() const { return failure_; }

    static QString base() { return QStringLiteral("dc=example,dc=org"); }
    static QString peopleFilter() { return QStringLiteral("(objectClass=inetOrgPerson)"); }
    // A reader held to the server's size limit of 1000 entries a search.
    static QString readerDn() { return QStringLiteral("cn=reader,dc=example,dc=org"); }
    static QString readerPassword() { return QStringLiteral("reader-secret"); }

    // Changes entries as the administrator with ldapmodify (LDIF with
    // changetype lines); false with the tool's output in failure() when it fails.
    bool modify(const QString& ldif);
    // The entryUUID of an entry, read with ldapsearch.
    QString entryUuid(const QString& dn);

private:
    QString folder_;
    QString uri_;
    QString failure_;
};

}  // namespace tallimar
