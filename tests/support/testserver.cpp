/*
 * Gives tests databases on a PostgreSQL cluster that is found or started only when first needed. A
 * TestServerDatabase asks runOnServer to create its database; that asks the single Cluster for its
 * socket folder, and the first such call picks the shared cluster or starts one. Each statement
 * uses a connection of its own, so no connection is kept between calls.
 */
#include "testserver.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace tallimar {

namespace {

// The last version folder in name order with an executable initdb wins: with 15 and 16 both
// installed, the result is the one in 16. Empty when there is none.
QString serverProgramsFolder() {
    const QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QString found;
    for (const QString& version : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString bin = lib.filePath(version + QStringLiteral("/bin"));
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable()) found = bin;
    }
    return found;
}

QString script() { return QStringLiteral(TALLIMAR_SOURCE_DIR "/scripts/testcluster.sh"); }

// Looks for the socket file first, so a folder without a server is turned down without a
// connection attempt. PQfinish is needed after a failed connection too, because libpq hands back
// an object to free in that case as well.
bool answers(const QString& socketFolder) {
    if (!QFileInfo::exists(socketFolder + QStringLiteral("/.s.PGSQL.5432"))) return false;
    const QByteArray conninfo = QStringLiteral("host=%1 user=tallimar dbname=postgres").arg(socketFolder).toUtf8();
    PGconn* conn = PQconnectdb(conninfo.constData());
    const bool ok = PQstatus(conn) == CONNECTION_OK;
    PQfinish(conn);
    return ok;
}

// The cluster this process uses, started at most once.
class Cluster {
public:
    static Cluster& instance() {
        static Cluster cluster;
        return cluster;
    }

    // The lock covers both the check and the start, so two threads cannot start two clusters. If
    // start() throws, folder_ stays empty and the next call tries again.
    const QString& folder() {
        std::lock_guard<std::mutex> guard(mutex_);
        if (folder_.isEmpty()) start();
        return folder_;
    }

    // ownFolder_ is set only for a cluster started here, so a shared one is left running. The
    // server is stopped before its files go, and the parent is removed because the cluster sits in
    // "c" inside the temporary folder.
    ~Cluster() {
        if (ownFolder_.isEmpty()) return;
        QProcess::execute(QStringLiteral("bash"), {script(), QStringLiteral("stop"), ownFolder_});
        QDir(QFileInfo(ownFolder_).path()).removeRecursively();
    }

private:
    void start() {
        const QString shared = QStringLiteral(TALLIMAR_TEST_CLUSTER_DIR);
        if (!shared.isEmpty() && answers(shared)) {
            folder_ = shared;
            return;
        }
        // A short path: a server's socket path may not be long.
        QByteArray base = QDir::tempPath().toUtf8() + "/tallimar-pg-XXXXXX";
        // mkdtemp replaces the X's in place, so from here on base holds the real folder name.
        if (!::mkdtemp(base.data())) throw std::runtime_error("cannot make a folder for the test cluster");
        // The cluster's own user (when run as root) must reach into it.
        QFile::setPermissions(QString::fromUtf8(base), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                           QFile::ExeOther);
        const QString folder = QString::fromUtf8(base) + QStringLiteral("/c");
        QProcess start;
        // Error output is merged in so that the exception below can show all that the script
        // printed.
        start.setProcessChannelMode(QProcess::MergedChannels);
        start.start(QStringLiteral("bash"), {script(), QStringLiteral("start"), folder});
        start.waitForFinished(120000);
        // A clean exit of the script is not enough: the server must also accept a connection.
        if (start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0 || !answers(folder)) {
            QDir(QString::fromUtf8(base)).removeRecursively();
            throw std::runtime_error("the test cluster did not start: " + start.readAll().toStdString());
        }
        ownFolder_ = folder;
        folder_ = folder;
    }

    std::mutex mutex_;
    QString folder_;
    QString ownFolder_;
};

// Only a statement that returns no rows passes, since PGRES_COMMAND_OK is the one status accepted.
// Messages are copied into strings before PQclear and PQfinish free the memory they point to.
void runOnServer(const QString& sql) {
    const QByteArray conninfo =
        QStringLiteral("host=%1 user=tallimar dbname=postgres").arg(Cluster::instance().folder()).toUtf8();
    PGconn* conn = PQconnectdb(conninfo.constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot reach the test cluster: " + message);
    }
    PGresult* result = PQexec(conn, sql.toUtf8().constData());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string message = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(conn);
    if (!ok) throw std::runtime_error(sql.toStdString() + ": " + message);
}

}  // namespace

QString TestServerDatabase::unavailableReason() {
    if (serverProgramsFolder().isEmpty()) {
        return QStringLiteral(
            "No PostgreSQL server programs are installed (scripts/setup.sh installs them): the "
            "tests of server projects are skipped");
    }
    return QString();
}

// Starts the cluster if nothing has done so yet. The socket folder travels as the host parameter,
// since the slashes of a path do not fit in the host part of the address.
QString serverLocationOf(const QString& databaseName) {
    return QStringLiteral("postgresql://tallimar@/%1?host=%2").arg(databaseName, Cluster::instance().folder());
}

TestServerDatabase::TestServerDatabase() {
    // Sixteen hex digits of a fresh UUID keep names apart when several processes share a cluster,
    // and the name needs no quoting in SQL.
    name_ = QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    // template0 gives an empty database whatever has been added to template1.
    runOnServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 STRATEGY FILE_COPY").arg(name_));
    location_ = serverLocationOf(name_);
}

TestServerDatabase::~TestServerDatabase() {
    try {
        // FORCE ends sessions that are still connected, which would otherwise make the server
        // refuse the drop.
        runOnServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (const std::exception&) {
        // The cluster goes at the end of the run anyway.
    }
}

}  // namespace tallimar
