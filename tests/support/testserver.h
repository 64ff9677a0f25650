#pragma once

#include <QString>

namespace tallimar {

// A database of its own for one test on a throwaway PostgreSQL cluster. The
// cluster is the one the test run started (scripts/testcluster.sh, as ctest
// does before the tests), or else one this process starts on first use and
// stops when it ends; each object makes a fresh, empty database and drops it
// when it goes.
class TestServerDatabase {
public:
    TestServerDatabase();
    ~TestServerDatabase();
    TestServerDatabase(const TestServerDatabase&) = delete;
    TestServerDatabase& operator=(const TestServerDatabase&) = delete;

    // Why server tests cannot run here (no PostgreSQL server programs), or
    // an empty text when they can. Tests skip with this message.
    static QString unavailableReason();

    // The project location of the database ("postgresql://...").
    const QString& location() const { return location_; }
    const QString& name() const { return name_; }

private:
    QString name_;
    QString location_;
};

// The location of a test database by its name, for a second process that
// opens the same database.
QString serverLocationOf(const QString& databaseName);

}  // namespace tallimar
