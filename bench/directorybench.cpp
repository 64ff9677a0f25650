// Synchronising 32000 people of a directory into an empty project, then
// again after 500 of them changed, beside ldapsearch reading the same
// entries. The directory is a throwaway slapd (scripts/testslapd.sh) whose
// size limit refuses more than 1000 entries to a search that does not page.
#include "benchsupport.h"

#include "directory/directorysync.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/recordset.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace tallimar::bench {

namespace {

// People must stay a multiple of Changes for the changed entries to be spread evenly over the
// whole directory: 32000 / 500 takes every 64th person.
constexpr int People = 32000;
constexpr int Changes = 500;
const QString Base = QStringLiteral("dc=example,dc=org");
// This name and the password below also stand in the reader's entry in makeLdif; if they differ,
// the reader can't log in.
const QString Reader = QStringLiteral("cn=reader,dc=example,dc=org");
const QString ReaderPassword = QStringLiteral("reader-secret");

QString script() { return QStringLiteral(TALLIMAR_SOURCE_DIR "/scripts/testslapd.sh"); }

QString makeLdif(const QString& path) {
    static const char* const last[] = {"Smith", "Nguyen",   "Garcia", "Mueller", "Okafor",
                                       "Rossi", "Kowalski", "Tanaka", "Singh",   "Dubois"};
    static const char* const first[] = {"Anna",   "Ben",   "Chen", "Dara", "Emil",
                                        "Fatima", "Goran", "Hana", "Ivan", "Jia"};
    // A parent must come before its children in LDIF, so the base and the people's unit lead, and
    // a blank line ends each entry. The names are plain ASCII, since LDIF would want other
    // characters in base64.
    QByteArray bytes =
        "dn: dc=example,dc=org\nobjectClass: dcObject\nobjectClass: organization\ndc: example\n"
        "o: Example\n\ndn: ou=people,dc=example,dc=org\nobjectClass: organizationalUnit\nou: people\n\n"
        "dn: cn=reader,dc=example,dc=org\nobjectClass: organizationalRole\n"
        "objectClass: simpleSecurityObject\ncn: reader\nuserPassword: reader-secret\n\n";
    for (int i = 0; i < People; ++i) {
        // Remainder and quotient together make each surname unique: person 25 is Rossi2, with the
        // first name at 25 / 7 = 3, Dara, and the telephone number 10025.
        const QByteArray sn = QByteArray(last[i % 10]) + QByteArray::number(i / 10);
        const QByteArray given = first[(i / 7) % 10];
        bytes += "dn: uid=u" + QByteArray::number(i) +
                 ",ou=people,dc=example,dc=org\nobjectClass: inetOrgPerson\n"
                 "uid: u" +
                 QByteArray::number(i) + "\ncn: " + given + ' ' + sn + "\nsn: " + sn + "\ngivenName: " + given +
                 "\ntelephoneNumber: " + QByteArray::number(10000 + i) + "\nmail: " + given.toLower() + '.' +
                 sn.toLower() + "@example.org\n\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Reads the directory, plans the changes against the project and applies them. readMs receives the
// time of the reading alone, while the caller times the whole call, so the difference is the cost
// of planning and storing.
DirectorySyncReport syncOnce(Database& db, const DirectorySettings& settings, double& readMs) {
    DirectoryRead read;
    readMs = millisecondsOf([&] { read = readDirectory(settings, ReaderPassword); });
    const DirectorySyncPlan plan = planDirectorySync(db, settings, read);
    return applyDirectorySync(db, allRights(), plan, {});
}

}  // namespace

void runDirectoryBenchmark(const QString& folder) {
    // A machine without the server skips this benchmark with a line saying so, which is not
    // reported as a failure.
    if (!QFile::exists(QStringLiteral("/usr/sbin/slapd"))) {
        std::printf("directory: no slapd, skipped\n");
        return;
    }
    const QString server = QDir(folder).filePath(QStringLiteral("slapd"));
    const QString ldif = makeLdif(QDir(folder).filePath(QStringLiteral("people.ldif")));
    if (QProcess::execute(QStringLiteral("bash"), {script(), QStringLiteral("start"), server, ldif}) != 0) {
        std::printf("directory: THE DIRECTORY SERVER DID NOT START\n");
        return;
    }
    // Read only after the start script has returned, as the server's address comes from this file;
    // trimmed() drops the line end.
    QFile uriFile(server + QStringLiteral("/uri"));
    uriFile.open(QIODevice::ReadOnly);
    const QString uri = QString::fromUtf8(uriFile.readAll()).trimmed();

    // entryUUID is an operational attribute, which a server returns only when it is asked for by
    // name. The filter has to come before the attribute names, as ldapsearch takes what follows it
    // as attributes.
    const QStringList search{QStringLiteral("-x"),
                             QStringLiteral("-LLL"),
                             QStringLiteral("-H"),
                             uri,
                             QStringLiteral("-D"),
                             Reader,
                             QStringLiteral("-w"),
                             ReaderPassword,
                             QStringLiteral("-b"),
                             Base,
                             QStringLiteral("(objectClass=inetOrgPerson)"),
                             QStringLiteral("sn"),
                             QStringLiteral("givenName"),
                             QStringLiteral("telephoneNumber"),
                             QStringLiteral("mail"),
                             QStringLiteral("entryUUID")};
    // Without paging the server's limit stops the search: paging is what reads them all.
    const bool unpagedRefused = millisecondsOfProgram(QStringLiteral("ldapsearch"), search) < 0;
    // The paging option goes in front because options must precede the filter. At 1000 entries a
    // page, 32000 people take 32 pages. If this search fails, the time is -1 and the comparison
    // column stays blank.
    const double ldapsearchMs = millisecondsOfProgram(
        QStringLiteral("ldapsearch"), QStringList{QStringLiteral("-E"), QStringLiteral("pr=1000/noprompt")} + search);
    std::printf("directory: a search of %d entries without paging is %s\n", People,
                unpagedRefused ? "refused by the size limit" : "NOT REFUSED");

    DirectorySettings settings;
    settings.uri = uri;
    settings.bindDn = Reader;
    settings.baseDn = Base;
    settings.filter = QStringLiteral("(objectClass=inetOrgPerson)");
    settings.mapping = DirectorySettings::defaultMapping();
    // Adds a field to the default mapping, so the sync writes to a second table as well; the
    // Contact tab and its Email column are made below for it.
    settings.mapping.push_back({QStringLiteral("mail"), QStringLiteral("Contact/Email")});

    auto db = createBenchProject(QDir(folder).filePath(QStringLiteral("directory.tlm")));
    {
        // The tab needs both this row and the table created after it. The braces let go of the
        // recordset before the table is made.
        auto tabs = db->openRecordset(QStringLiteral("Tab Defs"));
        tabs->addNew();
        tabs->setValue(QStringLiteral("TAb Name"), QStringLiteral("Contact"));
        tabs->update();
    }
    db->createTable({QStringLiteral("Contact"),
                     {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Long),
                      FieldDef::text(QStringLiteral("Email"), 100, true)}});

    double readMs = 0;
    DirectorySyncReport first;
    const double firstMs = millisecondsOf([&] { first = syncOnce(*db, settings, readMs); });
    // Done alone is not enough: in an empty project every one of the 32000 people has to count as
    // added, or the time would be for less work than the title says.
    if (first.outcome != DirectorySyncReport::Outcome::Done || first.plan.added.size() != size_t(People)) {
        std::printf("directory: THE FIRST SYNC FAILED: %s\n", qPrintable(first.why));
        return;
    }
    // An empty project can be filled only once, so the single time stands for best, median and
    // slowest alike.
    printTimings(QStringLiteral("directory: first sync of %1 entries (vs ldapsearch)").arg(People),
                 {firstMs, firstMs, firstMs}, ldapsearchMs);
    std::printf("  of which reading the directory %.0f ms\n", readMs);

    QByteArray changes;
    for (int i = 0; i < Changes; ++i) {
        // Change i goes to person i * 64, from u0 to u31936. The new numbers run from 90000 to
        // 90499 and the old ones from 10000 to 41999, so every change is a real one.
        changes += "dn: uid=u" + QByteArray::number(i * (People / Changes)) +
                   ",ou=people,dc=example,dc=org\nchangetype: modify\nreplace: telephoneNumber\ntelephoneNumber: " +
                   QByteArray::number(90000 + i) + "\n\n";
    }
    QProcess modify;
    modify.start(QStringLiteral("ldapmodify"),
                 {QStringLiteral("-x"), QStringLiteral("-H"), uri, QStringLiteral("-D"),
                  QStringLiteral("cn=admin,dc=example,dc=org"), QStringLiteral("-w"), QStringLiteral("admin-secret")});
    modify.setStandardOutputFile(QProcess::nullDevice());
    modify.write(changes);
    // Ends the input, without which ldapmodify would go on waiting for more entries.
    modify.closeWriteChannel();
    // The second sync may start only when all changes are in, or it would find fewer than 500.
    modify.waitForFinished(600000);

    DirectorySyncReport second;
    const double secondMs = millisecondsOf([&] { second = syncOnce(*db, settings, readMs); });
    // Exactly 500 updates are expected: fewer would mean missed changes, more would mean that
    // unchanged people were written again. Unlike the first check this one goes on, so the times
    // are still printed and the server is stopped.
    if (second.outcome != DirectorySyncReport::Outcome::Done || second.plan.updated.size() != size_t(Changes)) {
        std::printf("directory: THE SECOND SYNC FAILED: %zu updated, %s\n", second.plan.updated.size(),
                    qPrintable(second.why));
    }
    printTimings(QStringLiteral("directory: second sync, %1 changed (vs ldapsearch)").arg(Changes),
                 {secondMs, secondMs, secondMs}, ldapsearchMs);
    std::printf("  of which reading the directory %.0f ms\n", readMs);
    db->close();
    QProcess::execute(QStringLiteral("bash"), {script(), QStringLiteral("stop"), server});
}

}  // namespace tallimar::bench
