/*
 * Starts and stops a private directory server through a shell script and works on its entries with
 * the LDAP command line tools. The constructor leaves uri_ empty on failure, which is how
 * started() tells, and puts the reason in failure_. The other calls pass uri_ to the tools, so
 * they need a server that started.
 */
#include "testdirectoryserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>

namespace tallimar {

namespace {

QString script() { return QStringLiteral(TALLIMAR_SOURCE_DIR "/scripts/testslapd.sh"); }
const QString AdminDn = QStringLiteral("cn=admin,dc=example,dc=org");
const QString AdminPassword = QStringLiteral("admin-secret");

}  // namespace

QString TestDirectoryServer::unavailableReason() {
    if (!QFileInfo(QStringLiteral("/usr/sbin/slapd")).isExecutable() ||
        !QFileInfo(QStringLiteral("/usr/sbin/slapadd")).isExecutable())
        return QStringLiteral("no slapd: install Debian's slapd (scripts/setup.sh does)");
    return {};
}

TestDirectoryServer::TestDirectoryServer() {
    // A short path: a Unix socket's path may not be long.
    QByteArray base = QDir::tempPath().toUtf8() + "/tallimar-ldap-XXXXXX";
    // mkdtemp replaces the XXXXXX in base itself, so the folder's real name is known only after
    // this call.
    if (!::mkdtemp(base.data())) {
        failure_ = QStringLiteral("cannot make a folder for the directory server");
        return;
    }
    folder_ = QString::fromUtf8(base);
    QProcess start;
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(QStringLiteral("bash"), {script(), QStringLiteral("start"), folder_ + QStringLiteral("/s")});
    if (!start.waitForFinished(60000) || start.exitCode() != 0) {
        failure_ = QString::fromLocal8Bit(start.readAll());
        return;
    }
    QFile uri(folder_ + QStringLiteral("/s/uri"));
    if (!uri.open(QIODevice::ReadOnly)) {
        failure_ = QString::fromLocal8Bit(start.readAll());
        return;
    }
    // The script leaves the server's address in this file; trimming removes the line end, which
    // would otherwise become part of the address.
    uri_ = QString::fromUtf8(uri.readAll()).trimmed();
}

TestDirectoryServer::~TestDirectoryServer() {
    // An empty folder_ means that no folder was made. After a failed start the folder exists, so
    // the stop script and the removal still run.
    if (folder_.isEmpty()) return;
    QProcess::execute(QStringLiteral("bash"), {script(), QStringLiteral("stop"), folder_ + QStringLiteral("/s")});
    QDir(folder_).removeRecursively();
}

bool TestDirectoryServer::modify(const QString& ldif) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("ldapmodify"), {QStringLiteral("-x"), QStringLiteral("-H"), uri_, QStringLiteral("-D"),
                                              AdminDn, QStringLiteral("-w"), AdminPassword});
    tool.write(ldif.toUtf8());
    // ldapmodify reads its changes until the end of input, so without closing the channel it would
    // wait for more until the time limit.
    tool.closeWriteChannel();
    const bool done = tool.waitForFinished(30000) && tool.exitCode() == 0;
    if (!done) failure_ = QString::fromLocal8Bit(tool.readAll());
    return done;
}

QString TestDirectoryServer::entryUuid(const QString& dn) {
    QProcess tool;
    tool.start(QStringLiteral("ldapsearch"),
               {QStringLiteral("-x"), QStringLiteral("-LLL"), QStringLiteral("-H"), uri_, QStringLiteral("-b"), dn,
                QStringLiteral("-s"), QStringLiteral("base"), QStringLiteral("entryUUID")});
    tool.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n')) {
        // The prefix "entryUUID: " is 11 characters long, so mid(11) keeps only the value.
        if (line.startsWith(QLatin1String("entryUUID: "))) return line.mid(11).trimmed();
    }
    return {};
}

}  // namespace tallimar
