/*
 * Runs the directory synchronisation against a test directory server: the entries are read,
 * compared with the project into a plan, and the plan is then applied, which gives a report. The
 * first tests need no server; the fixture starts one for each test, builds a project file and runs
 * the three steps in a row through sync(). Between two syncs the tests change the directory by
 * LDIF and the project by SQL, then check both the report and the stored rows. A shorter run at
 * the end repeats adding, updating and marking on each kind of project backend.
 */
#include "directory/directorysync.h"

#include "directory/directorycolumns.h"
#include "enginebackend.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/recordset.h"
#include "platform/statement.h"
#include "project/project.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"
#include "projectfile.h"
#include "rights.h"
#include "secondcopy.h"
#include "testdirectoryserver.h"
#include "testfolder.h"
#include "userinfo/userinfotabs.h"

#include <QFile>

#include <future>

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

// The first three groups are stored with their low byte first, so 00112233 is written 33221100,
// 4455 as 5544 and 6677 as 7766; the last eight bytes keep their order. Two bytes are too few for
// a GUID and give an empty text.
TEST(DirectoryKeyTest, ObjectGuidIsWrittenWithItsFirstGroupsReversed) {
    const struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray::fromHex("00112233445566778899aabbccddeeff"), "{33221100-5544-7766-8899-AABBCCDDEEFF}"},
        {QByteArray::fromHex("e0b4253f894fd3119a0c0305e82c3301"), "{3F25B4E0-4F89-11D3-9A0C-0305E82C3301}"},
        {QByteArray::fromHex("0011"), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(objectGuidText(c.bytes), c.text) << c.bytes.toHex().constData();
}

// Spaces around a name and a comma at the end are ignored, and the pairs keep their order. One
// half pair refuses the whole text: the last bad case has a good first pair and still throws.
TEST(DirectorySettingsTest, MappingReadsPairsAndRefusesHalfOnes) {
    EXPECT_EQ(parseDirectoryMapping(QStringLiteral(" sn = General/LastName,mail=Contact/Email ,")),
              (std::vector<DirectoryMapping>{{"sn", "General/LastName"}, {"mail", "Contact/Email"}}));
    for (const char* bad : {"sn", "=General/LastName", "sn=", "sn=General/LastName,mail"}) {
        EXPECT_THROW(parseDirectoryMapping(QString::fromLatin1(bad)), DirectorySettingsError) << bad;
    }
}

TEST(DirectorySettingsTest, KeptInTheProjectAndNeverAsATab) {
    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("s.tlm")));
    // Without a settings table, loading gives the default mapping instead of failing.
    EXPECT_EQ(loadDirectorySettings(project.db()).mapping, DirectorySettings::defaultMapping());
    DirectorySettings settings;
    settings.uri = QStringLiteral("ldaps://directory.example.org");
    settings.startTls = true;
    settings.bindDn = QStringLiteral("cn=reader,dc=example,dc=org");
    settings.baseDn = QStringLiteral("ou=people,dc=example,dc=org");
    settings.filter = QStringLiteral("(objectClass=inetOrgPerson)");
    settings.mapping = {{"sn", "General/LastName"}, {"mail", "Contact/Email"}};
    EXPECT_THROW(saveDirectorySettings(project.db(), allRightsBut(&UserPermissions::ModifyInfo), settings),
                 EngineError);
    // The right is checked before anything is written: the refused save has not even made the
    // table.
    EXPECT_FALSE(project.db().hasTable(directorySettingsTableName()));
    saveDirectorySettings(project.db(), allRights(), settings);
    // Saved a second time to show that saving replaces: the six settings filled above still take
    // six rows, not twelve.
    saveDirectorySettings(project.db(), allRights(), settings);
    EXPECT_EQ(loadDirectorySettings(project.db()), settings);
    auto rows = project.db().openRecordset(directorySettingsTableName());
    EXPECT_EQ(rows->recordCount(), 6);
    rows->close();

    // An anonymous bind with the default filter has empty settings, which
    // empty the kept ones.
    DirectorySettings anonymous = settings;
    anonymous.bindDn.clear();
    anonymous.filter.clear();
    saveDirectorySettings(project.db(), allRights(), anonymous);
    EXPECT_EQ(loadDirectorySettings(project.db()), anonymous);

    // Even listed in "Tab Defs" with a field-definitions table, it is no tab
    // and holds no member's rows.
    project.addTab(directorySettingsTableName());
    project.db().createTable({directorySettingsTableName() + QStringLiteral(" Field Defs"),
                              {FieldDef::text(QStringLiteral("Field Name"), 50, true)}});
    project.addUser(QStringLiteral("Default"));
    Project opened;
    opened.database = project.db().shared_from_this();
    // With every right given, a missing right cannot be the reason why the table is not shown as a
    // tab. The user name has to be that of the user added above.
    Session user = allRights();
    user.user.UserName = QStringLiteral("Default");
    buildVisibleTabs(opened, user);
    EXPECT_EQ(opened.visibleTabs, QStringList{QStringLiteral("Tallimar")});
    EXPECT_EQ(memberTables(project.db()), QStringList{QStringLiteral("Tallimar")});
}

const QString Contact = QStringLiteral("Contact");

// A project with a Contact tab (e-mail, photo and a room typed by hand) and
// two members: Abbott, Anna, who is p01 of the directory and sits on a
// plan, and Keep, Me, whom the directory does not know.
class DirectorySyncTest : public ::testing::Test {
protected:
    // A skip here also skips the test's body. One test calls SetUp() again for each of its cases,
    // so everything below has to start afresh on a second call.
    void SetUp() override {
        if (const QString why = TestDirectoryServer::unavailableReason(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        // A new server holds the original people again, whatever an earlier case changed or
        // deleted.
        server = std::make_unique<TestDirectoryServer>();
        ASSERT_TRUE(server->started()) << server->failure().toStdString();
        // The counter gives each call its own file, office1.tlm and then office2.tlm, so a
        // repeated SetUp() never builds on a file already filled.
        path = folder.filePath(QStringLiteral("office%1.tlm").arg(++made));
        ProjectFile project(path);
        // Extension 999 differs from the directory's 2100, so a test can tell whether the sync
        // wrote it; floor and position are there to show what the sync must leave alone.
        project.addStaff(1, QStringLiteral("Abbott"), QStringLiteral("Anna"), QStringLiteral("999"),
                         QStringLiteral("Level 2"), 3000, 2000);
        project.addStaff(2, QStringLiteral("Keep"), QStringLiteral("Me"), QStringLiteral("100"));
        project.addFloor(QStringLiteral("Level 2"), QStringLiteral("plan.png"));
        project.addTab(Contact);
        // Room takes 8 characters only. The test of refused values relies on this width by mapping
        // a full name to it.
        project.db().createTable({Contact,
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Long),
                                   FieldDef::text(QStringLiteral("Email"), 100, true),
                                   FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary),
                                   FieldDef::text(QStringLiteral("Room"), 8, true)}});
        // Only Abbott gets a row, without e-mail or photo. Keep has none, which the row counts of
        // the tests depend on.
        project.addRow(Contact, {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Room"), QStringLiteral("2.14")}});
        project.close();
        db = Database::open(path);
        // Limits the wait for a lock, since some tests run a sync against one that is held until
        // the sync has failed.
        db->setLockTimeout(300);
        settings.uri = server->uri();
        settings.bindDn = TestDirectoryServer::readerDn();
        settings.baseDn = TestDirectoryServer::base();
        settings.filter = TestDirectoryServer::peopleFilter();
        // Assigned, not appended to, so a second SetUp() does not pile up the two pairs added
        // below. Those two go to the Contact table, so one sync has to write two tables.
        settings.mapping = DirectorySettings::defaultMapping();
        settings.mapping.push_back({QStringLiteral("mail"), QStringLiteral("Contact/Email")});
        settings.mapping.push_back({QStringLiteral("jpegPhoto"), QStringLiteral("Contact/Photo")});
    }

    // Reads the directory and compares it with the project at each call, using the settings as
    // they are then. A test therefore changes the server, the rows or the settings first and calls
    // this afterwards.
    DirectorySyncPlan plan() {
        return planDirectorySync(*db, settings, readDirectory(settings, TestDirectoryServer::readerPassword()));
    }

    // Makes a new plan each time. The options and the session reach only the applying step, so a
    // dry run or a refused right does not alter what is planned.
    DirectorySyncReport sync(const DirectorySyncOptions& options = {}, const Session& session = allRights()) {
        return applyDirectorySync(*db, session, plan(), options);
    }

    // A column of the staff row with that LoadIndex, or of the row named by last name.
    QVariant staffValue(const QString& lastName, const QString& column) {
        // A column name cannot be bound as a parameter, so it is put into the SQL text; the last
        // name is bound.
        PreparedStatement select(*db, QStringLiteral("SELECT \"%1\" FROM Tallimar WHERE LastName = ?").arg(column));
        select.bind(1, lastName);
        // No such member gives an invalid QVariant, and isNull() is true for it as for an empty
        // field. A test that means "deleted" or "not added" may therefore use isNull() too.
        return select.step() ? select.column(0) : QVariant();
    }

    // The join finds nothing when the member or his Contact row is missing, and both give an
    // invalid QVariant. A null answer alone does not tell which of the two is gone.
    QVariant contactValue(const QString& lastName, const QString& column) {
        PreparedStatement select(*db, QStringLiteral("SELECT c.\"%1\" FROM Contact c JOIN Tallimar t ON "
                                                     "t.LoadIndex = c.LoadIndex WHERE t.LastName = ?")
                                          .arg(column));
        select.bind(1, lastName);
        return select.step() ? select.column(0) : QVariant();
    }

    qint64 count(const QString& table) {
        PreparedStatement select(*db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
        // count(*) gives one row even for an empty table, so the result of step() needs no check.
        select.step();
        return select.columnInt(0);
    }

    // Takes the expected photo straight from the LDIF file, so the comparison does not pass
    // through the code under test.
    QByteArray photoOf(const QString& uid) {
        const QByteArray ldif = [] {
            QFile file(QStringLiteral(TALLIMAR_SOURCE_DIR "/tests/data/directory/people.ldif"));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        // The comma after the uid makes the match exact, so that a uid does not also find a longer
        // one that begins with it.
        const qsizetype entry = ldif.indexOf(QByteArray("dn: uid=" + uid.toLatin1() + ","));
        // Searches on from the entry without stopping at its end, so this may be asked only for a
        // person who has a photo; otherwise the next person's is found.
        const qsizetype photo = ldif.indexOf("jpegPhoto:: ", entry);
        const qsizetype end = ldif.indexOf('\n', photo);
        // 12 is the length of "jpegPhoto:: ", where the double colon marks a base64 value. The
        // value is read up to the line's end, so it has to stand on one line in the file.
        return QByteArray::fromBase64(ldif.mid(photo + 12, end - photo - 12));
    }

    // Baker (p02) renamed, Carter (p03) gone, a new person added.
    void changeDirectory() {
        // Blank lines separate the three change records. A failed ASSERT leaves only this helper,
        // and the calling test goes on after it.
        ASSERT_TRUE(
            server->modify(QStringLiteral("dn: uid=p02,ou=people,dc=example,dc=org\n"
                                          "changetype: modify\nreplace: sn\nsn: Baker-Lowe\n\n"
                                          "dn: uid=p03,ou=people,dc=example,dc=org\nchangetype: delete\n\n"
                                          "dn: uid=p51,ou=people,dc=example,dc=org\nchangetype: add\n"
                                          "objectClass: inetOrgPerson\nuid: p51\ncn: Nadia Newman\n"
                                          "sn: Newman\ngivenName: Nadia\ntelephoneNumber: 2200\n")))
            << server->failure().toStdString();
    }

    // Callers release db first, so that no open handle still has changes to write when the bytes
    // are taken.
    QByteArray fileBytes() {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Declared first and so destroyed last: db lets go of the project file before its folder
    // object goes.
    TestFolder folder;
    // Counts the project files made in this folder and is not set back by SetUp(), which needs a
    // new name at each call.
    int made = 0;
    std::unique_ptr<TestDirectoryServer> server;
    QString path;
    std::shared_ptr<Database> db;
    DirectorySettings settings;
};

TEST_F(DirectorySyncTest, PagesDeliverEveryEntryOnce) {
    // Uses the connection itself, not readDirectory(), to choose a page size of 7 and see each
    // page as it arrives.
    DirectoryConnection connection;
    connection.open(server->uri(), false);
    connection.bind(TestDirectoryServer::readerDn(), TestDirectoryServer::readerPassword());
    QStringList keys;
    int pages = 0;
    ASSERT_TRUE(connection.search(
        TestDirectoryServer::base(), TestDirectoryServer::peopleFilter(), {"sn"},
        [&](const std::vector<DirectoryEntry>& page, qint64 read) {
            ++pages;
            for (const DirectoryEntry& entry : page) keys << entry.key;
            // The second argument is the running total with this page included, so it equals the
            // keys gathered so far: 7 after the first page, 14 after the second.
            EXPECT_EQ(read, keys.size());
            // True asks for the next page.
            return true;
        },
        7));
    // 50 entries in pages of 7 make seven full pages, 49 entries, and an eighth with the last one.
    EXPECT_EQ(pages, 8);
    EXPECT_EQ(keys.size(), 50);
    // Fifty keys could still hold one entry twice and miss another; the count staying at 50 after
    // this rules that out.
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 50);
    // 32 hexadecimal digits and 4 hyphens, without the braces that objectGuidText() writes.
    EXPECT_EQ(keys.first().size(), 36);  // an entryUUID as text
}

TEST_F(DirectorySyncTest, FirstSyncAddsEveryoneUnplacedAndKeysTheOneMatchedByName) {
    const DirectorySyncReport report = sync();
    ASSERT_EQ(report.outcome, DirectorySyncReport::Outcome::Done) << report.text().toStdString();
    // One of the 50 entries is Abbott, so 49 are new. The staff table grows from 2 rows to 51, and
    // Contact from 1 to 50, as Keep still gets no row there.
    EXPECT_EQ(report.plan.added.size(), 49u);
    ASSERT_EQ(report.plan.updated.size(), 1u);
    // A match by name happens while the member has no key; storing the key lets later syncs find
    // him even under another name.
    EXPECT_TRUE(report.plan.updated[0].keyStored);
    EXPECT_TRUE(report.plan.left.empty());
    EXPECT_EQ(count(QStringLiteral("Tallimar")), 51);
    EXPECT_EQ(count(Contact), 50);

    // Matched by name: his key and the directory's values, his place and room kept.
    EXPECT_EQ(staffValue("Abbott", directoryKeyColumn()).toString(),
              server->entryUuid(QStringLiteral("uid=p01,ou=people,dc=example,dc=org")));
    EXPECT_EQ(staffValue("Abbott", "Extension").toString(), QStringLiteral("2100"));
    EXPECT_EQ(staffValue("Abbott", "Floor").toString(), QStringLiteral("Level 2"));
    EXPECT_EQ(staffValue("Abbott", "LocationX").toInt(), 3000);
    EXPECT_EQ(contactValue("Abbott", "Room").toString(), QStringLiteral("2.14"));
    EXPECT_EQ(contactValue("Abbott", "Photo").toByteArray(), photoOf("p01"));
    // A new one: unplaced, with his e-mail and photo in his tab row.
    EXPECT_TRUE(staffValue("Fischer", "Floor").isNull());
    EXPECT_EQ(staffValue("Fischer", "FirstName").toString(), QStringLiteral("Felix"));
    // A member the sync adds gets a written 0, unlike Keep below, whose mark stays null.
    EXPECT_EQ(staffValue("Fischer", leftDirectoryColumn()).toInt(), 0);
    EXPECT_EQ(contactValue("Fischer", "Email").toString(), QStringLiteral("felix.fischer@example.org"));
    EXPECT_EQ(contactValue("Fischer", "Photo").toByteArray(), photoOf("p06"));
    EXPECT_TRUE(contactValue("Baker", "Photo").isNull());
    // Someone the directory does not know, without a key, is left alone.
    EXPECT_EQ(staffValue("Keep", "Extension").toString(), QStringLiteral("100"));
    // The new column exists in his row too, but nothing was written to it: null and not 0.
    EXPECT_TRUE(staffValue("Keep", leftDirectoryColumn()).isNull());
}

TEST_F(DirectorySyncTest, SecondSyncFollowsRenamesNewcomersAndLeavers) {
    // The first sync stores the keys by which the second one recognises the people.
    ASSERT_EQ(sync().outcome, DirectorySyncReport::Outcome::Done);
    // Baker is placed and has a room typed by hand; Carter sits on the plan too.
    db->execute(
        QStringLiteral("UPDATE Tallimar SET Floor = 'Level 2', LocationX = 500, LocationY = 600 "
                       "WHERE LastName IN ('Baker', 'Carter')"));
    db->execute(
        QStringLiteral("UPDATE Contact SET Room = '3.01' WHERE LoadIndex = "
                       "(SELECT LoadIndex FROM Tallimar WHERE LastName = 'Baker')"));
    // Taken before the rename, since staffValue() looks a member up by last name and "Baker" will
    // find nobody afterwards.
    const QString bakerKey = staffValue("Baker", directoryKeyColumn()).toString();
    changeDirectory();
    // Dawson lost his tab row; his new address makes it again.
    db->execute(
        QStringLiteral("DELETE FROM Contact WHERE LoadIndex = "
                       "(SELECT LoadIndex FROM Tallimar WHERE LastName = 'Dawson')"));
    ASSERT_TRUE(
        server->modify(QStringLiteral("dn: uid=p04,ou=people,dc=example,dc=org\nchangetype: modify\n"
                                      "replace: mail\nmail: dd@example.org\n")));

    const DirectorySyncReport report = sync();
    ASSERT_EQ(report.outcome, DirectorySyncReport::Outcome::Done) << report.text().toStdString();
    // Baker for his new name and Dawson for his address. Carter, who only gets the mark, is listed
    // under left and not here.
    ASSERT_EQ(report.plan.updated.size(), 2u);
    // Only fields that differ are listed, so Baker has one although the mapping covers several.
    ASSERT_EQ(report.plan.updated[0].fields.size(), 1u);
    EXPECT_EQ(report.plan.updated[0].fields[0].field, QStringLiteral("General/LastName"));
    EXPECT_EQ(contactValue("Dawson", "Email").toString(), QStringLiteral("dd@example.org"));
    ASSERT_EQ(report.plan.added.size(), 1u);
    EXPECT_EQ(report.plan.added[0].name, QStringLiteral("Newman, Nadia"));
    ASSERT_EQ(report.plan.left.size(), 1u);
    EXPECT_EQ(report.plan.left[0].name, QStringLiteral("Carter, Clara"));
    EXPECT_TRUE(report.text().contains(QStringLiteral("Left the directory: 1\n  Carter, Clara")));

    // The same key under the new name shows that Baker's own row was changed, not a second one
    // added. His position and room below are not in the mapping and stay.
    EXPECT_EQ(staffValue("Baker-Lowe", directoryKeyColumn()).toString(), bakerKey);
    EXPECT_EQ(staffValue("Baker-Lowe", "LocationX").toInt(), 500);
    EXPECT_EQ(contactValue("Baker-Lowe", "Room").toString(), QStringLiteral("3.01"));
    // Without an option for leavers, Carter is only marked: he keeps his row and his place on the
    // plan.
    EXPECT_EQ(staffValue("Carter", leftDirectoryColumn()).toInt(), 1);
    EXPECT_EQ(staffValue("Carter", "Floor").toString(), QStringLiteral("Level 2"));
    EXPECT_TRUE(staffValue("Newman", "Floor").isNull());
    // 51 after the first sync and Newman added; Carter still counts.
    EXPECT_EQ(count(QStringLiteral("Tallimar")), 52);

    // Once marked, a leaver is listed again but nothing is written.
    const DirectorySyncReport third = sync();
    EXPECT_TRUE(third.plan.updated.empty());
    ASSERT_EQ(third.plan.left.size(), 1u);
    EXPECT_TRUE(third.plan.left[0].alreadyMarked);
}

TEST_F(DirectorySyncTest, ASyncOnTheOpenProjectListsTheMembersAgain) {
    // The document opens the file itself, so the fixture's handle is given up first.
    db.reset();
    ProjectDocument document;
    document.beginOpening(Database::open(path), path);
    // Applying to a document is handed no session, so the rights are set on the document's own.
    document.session() = allRights();
    int reloads = 0;
    QObject::connect(&document, &ProjectDocument::membersReloaded, [&] { ++reloads; });
    // The directory is read on a worker thread, as a window reads it; the project only on this one.
    std::future<DirectoryRead> reading = std::async(
        std::launch::async, [this] { return readDirectory(settings, TestDirectoryServer::readerPassword()); });
    // get() waits for the worker and throws here what it threw there. The settings are not changed
    // while it reads, so both threads may use them.
    const DirectorySyncPlan planned = planDirectorySync(*document.project().database, settings, reading.get());
    const DirectorySyncReport report = applyDirectorySync(document, planned, {});
    ASSERT_EQ(report.outcome, DirectorySyncReport::Outcome::Done) << report.text().toStdString();
    // One signal for the whole sync, not one for each of the 49 members added.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(document.staffList().count(), 51);
    // Nothing to write, nothing listed again.
    applyDirectorySync(document,
                       planDirectorySync(*document.project().database, settings,
                                         readDirectory(settings, TestDirectoryServer::readerPassword())),
                       {});
    // The second plan finds no difference, so the count stays at 1 and the list is not rebuilt.
    EXPECT_EQ(reloads, 1);
}

TEST_F(DirectorySyncTest, ACancelStopsReadingOrWritingWithNothingChanged) {
    // The callback agrees only while nothing has been read, so the reading starts and stops at the
    // first report with a count above 0. The entries read by then are dropped, not handed over.
    const DirectoryRead stopped = readDirectory(settings, TestDirectoryServer::readerPassword(),
                                                [](const QString&, qint64 done, qint64) { return done == 0; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.entries.empty());

    QStringList stages;
    const DirectorySyncReport report =
        applyDirectorySync(*db, allRights(), plan(), {}, [&](const QString& stage, qint64, qint64) {
            // A stage may be reported many times, so each name is kept once.
            if (!stages.contains(stage)) stages << stage;
            return stage != QLatin1String("Writing");
        });
    // plan() ran without a progress callback before the writing, so only the applying step reports
    // here.
    EXPECT_EQ(stages, QStringList{QStringLiteral("Writing")});
    EXPECT_EQ(report.outcome, DirectorySyncReport::Outcome::Cancelled);
    EXPECT_EQ(count(QStringLiteral("Tallimar")), 2);
    // indexOf() is negative for a column that is not there. The key column belongs to what a
    // cancel must leave out, not just the rows.
    EXPECT_FALSE(db->tableDef(QStringLiteral("Tallimar")).indexOf(directoryKeyColumn()) >= 0);
}

// A cancel while comparing is the plan's own answer, not an exception the
// caller must know of; applying such a plan only reports the cancel.
TEST_F(DirectorySyncTest, ACancelWhileComparingIsReportedByThePlan) {
    const DirectoryRead read = readDirectory(settings, TestDirectoryServer::readerPassword());
    ASSERT_FALSE(read.entries.empty());
    DirectoryRead cancelledRead;
    cancelledRead.cancelled = true;
    // The first case refuses at once. The second agrees until done reaches total, so a comparison
    // that has got to its end is still given up. The third has no callback at all: the flag in the
    // reading is enough.
    const struct Case {
        const char* what;
        const DirectoryRead* read;
        DirectorySyncProgress progress;
    } cases[] = {
        {"cancelled at the first step", &read, [](const QString&, qint64, qint64) { return false; }},
        {"cancelled at the last step", &read,
         [](const QString&, qint64 done, qint64 total) { return done < total; }},
        {"a reading that was cancelled", &cancelledRead, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirectorySyncPlan stopped;
        // The plan is assigned inside the macro so that its content can be checked after the call.
        EXPECT_NO_THROW(stopped = planDirectorySync(*db, settings, *c.read, c.progress));
        EXPECT_TRUE(stopped.cancelled);
        EXPECT_TRUE(stopped.added.empty());
        EXPECT_TRUE(stopped.updated.empty());
        // Handing on a cancelled plan needs no check by the caller: it gives a Cancelled report
        // and leaves table and columns as they were.
        const DirectorySyncReport report = applyDirectorySync(*db, allRights(), stopped, {});
        EXPECT_EQ(report.outcome, DirectorySyncReport::Outcome::Cancelled);
        EXPECT_TRUE(report.text().endsWith(QStringLiteral("Nothing was changed."))) << report.text().toStdString();
        EXPECT_EQ(count(QStringLiteral("Tallimar")), 2);
        EXPECT_FALSE(db->tableDef(QStringLiteral("Tallimar")).indexOf(directoryKeyColumn()) >= 0);
    }
    // The same reading, compared without a cancel, still gives a full plan, so the cancelled
    // rounds did not spoil it.
    EXPECT_FALSE(planDirectorySync(*db, settings, read).cancelled);
}

// A lock another copy holds is said in words, as the other operations say
// it, with no error number run into the text.
TEST_F(DirectorySyncTest, ALockHeldElsewhereIsSaidInWords) {
    // Both cases use one project, and their order matters: the first needs a staff table without
    // the directory columns, the second syncs before it takes its lock.
    const struct Case {
        const char* what;
        // True runs a sync first and then changes Abbott's number, so that the next sync has to
        // write the very row the other copy is editing.
        bool syncedBefore;
        const char* mode;
        QString said;
    } cases[] = {
        {"the staff table open elsewhere at the first sync", false, "open-table",
         QStringLiteral("Could not synchronise with the directory. The database engine could not lock table "
                        "'Tallimar' because it is already in use by another person or process.")},
        {"a member's row being edited elsewhere", true, "edit-row",
         QStringLiteral("Could not synchronise with the directory. Could not update; currently locked by another "
                        "user. (Abbott, Anna)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.syncedBefore) {
            ASSERT_EQ(sync().outcome, DirectorySyncReport::Outcome::Done);
            ASSERT_TRUE(
                server->modify(QStringLiteral("dn: uid=p01,ou=people,dc=example,dc=org\nchangetype: modify\n"
                                              "replace: telephoneNumber\ntelephoneNumber: 4711\n")));
        }
        // Started after the sync above, which its lock would stop. It ends with this round of the
        // loop, so the next case finds the file free.
        SecondCopy other(path, QString::fromLatin1(c.mode));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        const DirectorySyncReport report = sync();
        EXPECT_EQ(report.outcome, DirectorySyncReport::Outcome::Failed);
        EXPECT_EQ(report.why, c.said);
        // The reason stands last before the closing line, with nothing such as an error number in
        // between.
        EXPECT_TRUE(report.text().endsWith(c.said + QStringLiteral("\nNothing was changed.")))
            << report.text().toStdString();
    }
}

TEST_F(DirectorySyncTest, SomeoneBackInTheDirectoryLosesTheMark) {
    ASSERT_EQ(sync().outcome, DirectorySyncReport::Outcome::Done);
    // Carter drops out of the search, as a disabled account does, and comes back.
    settings.filter = QStringLiteral("(&(objectClass=inetOrgPerson)(!(uid=p03)))");
    // Carter's entry still exists on the server; being absent from the search result is enough to
    // count as having left.
    ASSERT_EQ(sync().outcome, DirectorySyncReport::Outcome::Done);
    EXPECT_EQ(staffValue("Carter", leftDirectoryColumn()).toInt(), 1);
    settings.filter = TestDirectoryServer::peopleFilter();
    const DirectorySyncReport back = sync();
    // Coming back counts as an update even when no mapped field differs, because the mark has to
    // be cleared.
    ASSERT_EQ(back.plan.updated.size(), 1u);
    EXPECT_TRUE(back.plan.updated[0].returned);
    // His key stayed in the row while he was away, so he is matched by it and not added a second
    // time.
    EXPECT_TRUE(back.plan.added.empty());
    EXPECT_EQ(staffValue("Carter", leftDirectoryColumn()).toInt(), 0);
}

TEST_F(DirectorySyncTest, LeaversGoOffThePlanOrAreDeletedOnlyWhenAsked) {
    const struct Case {
        const char* name;
        // In this order: dry run, take leavers off the plan, delete them.
        DirectorySyncOptions options;
        QVariant floor;  // null: deleted
        // Rows expected in "Move History": taking Carter off the plan is recorded as a move,
        // marking or deleting him is not.
        qint64 moves;
    } cases[] = {
        {"marked only", {false, false, false}, QStringLiteral("Level 2"), 0},
        {"off the plan", {false, true, false}, QStringLiteral("X"), 1},
        {"deleted", {false, false, true}, QVariant(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand so that each case has a new server and file, as changeDirectory() can
        // delete p03 and add p51 only once on a server. The first round replaces what the
        // framework's own call had set up.
        SetUp();
        ASSERT_EQ(sync().outcome, DirectorySyncReport::Outcome::Done);
        db->execute(QStringLiteral("UPDATE Tallimar SET Floor = 'Level 2', LocationX = 500 WHERE LastName = 'Carter'"));
        changeDirectory();
        const DirectorySyncReport report = sync(c.options);
        ASSERT_EQ(report.outcome, DirectorySyncReport::Outcome::Done) << report.text().toStdString();
        EXPECT_EQ(staffValue("Carter", "Floor"), c.floor);
        // Deleting takes the Contact row along; in the other cases his e-mail is still there.
        EXPECT_EQ(contactValue("Carter", "Email").isNull(), c.floor.isNull());
        // The history table need not exist while nobody has been moved, so a missing table counts
        // as no moves.
        EXPECT_EQ(db->hasTable(QStringLiteral("Move History")) ? count(QStringLiteral("Move History")) : 0, c.moves);
        // Nobody else moved.
        EXPECT_EQ(staffValue("Abbott", "LocationX").toInt(), 3000);
        // Closes the file and stops the server before the next round makes its own.
        db.reset();
        server.reset();
    }
}

TEST_F(DirectorySyncTest, DryRunReportsTheSameAndChangesNothing) {
    ASSERT_EQ(sync().outcome, DirectorySyncReport::Outcome::Done);
    db->execute(QStringLiteral("UPDATE Tallimar SET Floor = 'Level 2' WHERE LastName = 'Carter'"));
    changeDirectory();
    db.reset();
    const QByteArray before = fileBytes();
    db = Database::open(path);
    // Dry run with the option to take leavers off the plan, the same option as in the real sync
    // below; otherwise the two reports could not be equal.
    const DirectorySyncReport dry = sync({true, true, false});
    EXPECT_EQ(dry.outcome, DirectorySyncReport::Outcome::DryRun);
    db.reset();
    // Comparing the whole file also catches a column or table added along the way, which a look at
    // the rows would miss.
    EXPECT_EQ(fileBytes(), before);
    db = Database::open(path);
    const DirectorySyncReport real = sync({false, true, false});
    ASSERT_EQ(real.outcome, DirectorySyncReport::Outcome::Done);
    // The text does not say which of the two runs it comes from; only the outcome tells them
    // apart.
    EXPECT_EQ(dry.text(), real.text());
    EXPECT_TRUE(real.text().contains(QStringLiteral("Taken off the plan: 1"))) << real.text().toStdString();
}

TEST_F(DirectorySyncTest, AFailureHalfWayChangesNothing) {
    ASSERT_EQ(sync().outcome, DirectorySyncReport::Outcome::Done);
    changeDirectory();
    // Abbott's extension changes too; his is the row the other copy holds.
    ASSERT_TRUE(
        server->modify(QStringLiteral("dn: uid=p01,ou=people,dc=example,dc=org\nchangetype: modify\n"
                                      "replace: telephoneNumber\ntelephoneNumber: 4711\n")));
    // Counted after the first sync. All three failures below must leave this number, although
    // Newman is waiting to be added each time.
    const qint64 members = count(QStringLiteral("Tallimar"));
    {
        SecondCopy other(path, QStringLiteral("edit-row"));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        // Baker's new name, Carter's mark and Newman's row are in the same plan as Abbott's
        // number, so one locked row has to hold back all of them.
        const DirectorySyncReport report = sync();
        EXPECT_EQ(report.outcome, DirectorySyncReport::Outcome::Failed);
        EXPECT_TRUE(report.why.contains(QStringLiteral("locked by another user"))) << report.why.toStdString();
        EXPECT_TRUE(report.text().endsWith(QStringLiteral("Nothing was changed.")));
    }
    // Values a field refuses: a name longer than the room's column, a photo that is no picture.
    const DirectorySettings mapped = settings;
    // A full name does not fit Room's 8 characters: "Nadia Newman" has 12.
    settings.mapping.push_back({QStringLiteral("cn"), QStringLiteral("Contact/Room")});
    const DirectorySyncReport longName = sync();
    EXPECT_EQ(longName.outcome, DirectorySyncReport::Outcome::Failed);
    EXPECT_TRUE(longName.why.contains(QStringLiteral("Contact/Room refuses cn of"))) << longName.why.toStdString();
    // The extra pair is taken out again, or the next sync would stop at the room and not at the
    // photo.
    settings = mapped;
    ASSERT_TRUE(
        server->modify(QStringLiteral("dn: uid=p02,ou=people,dc=example,dc=org\nchangetype: modify\n"
                                      "replace: jpegPhoto\njpegPhoto: no picture at all\n")))
        << server->failure().toStdString();
    const DirectorySyncReport noPicture = sync();
    EXPECT_EQ(noPicture.outcome, DirectorySyncReport::Outcome::Failed);
    // The message names the member as the project knows him. The directory says Baker-Lowe by now,
    // but no sync has been able to write that.
    EXPECT_TRUE(noPicture.why.contains(QStringLiteral("Contact/Photo refuses jpegPhoto of Baker, Ben")))
        << noPicture.why.toStdString();

    // Checked once after the three failures: the count, Abbott's old number, Baker under his old
    // name, Carter unmarked and no Newman.
    EXPECT_EQ(count(QStringLiteral("Tallimar")), members);
    EXPECT_EQ(staffValue("Abbott", "Extension").toString(), QStringLiteral("2100"));
    EXPECT_EQ(staffValue("Baker", "FirstName").toString(), QStringLiteral("Ben"));
    EXPECT_EQ(staffValue("Carter", leftDirectoryColumn()).toInt(), 0);
    EXPECT_TRUE(staffValue("Newman", "LoadIndex").isNull());
}

TEST_F(DirectorySyncTest, AmbiguousNamesAreNeitherMatchedNorAdded) {
    // Two keyless Baker, Ben in the project; two Dawson, David in the directory and one in the project.
    db->execute(
        QStringLiteral("INSERT INTO Tallimar (LoadIndex, LastName, FirstName, Extension) VALUES "
                       "(3, 'Baker', 'Ben', '31'), (4, 'BAKER', 'ben', '32'), (5, 'Dawson', 'David', '33')"));
    ASSERT_TRUE(
        server->modify(QStringLiteral("dn: uid=p60,ou=people,dc=example,dc=org\nchangetype: add\n"
                                      "objectClass: inetOrgPerson\nuid: p60\ncn: David Dawson\n"
                                      "sn: Dawson\ngivenName: David\n")));
    // This is the first sync, so nobody has a key and names decide. 'BAKER', 'ben' counts as the
    // same name as 'Baker', 'Ben', which makes two candidates for one entry.
    const DirectorySyncReport report = sync();
    ASSERT_EQ(report.outcome, DirectorySyncReport::Outcome::Done) << report.text().toStdString();
    QStringList unmatched;
    for (const DirectoryUnmatched& entry : report.plan.unmatched) unmatched << entry.name + u':' + entry.reason;
    // Sorted because the order in the plan is not what is tested. Dawson appears twice, once for
    // each of his two entries.
    unmatched.sort();
    EXPECT_EQ(unmatched, (QStringList{"Baker, Ben:its name matches 2 members without a directory key",
                                      "Dawson, David:2 entries have this name, and one member",
                                      "Dawson, David:2 entries have this name, and one member"}));
    PreparedStatement select(*db, QStringLiteral("SELECT count(*) FROM Tallimar WHERE DirectoryKey IS NOT NULL AND "
                                                 "LastName IN ('Baker', 'BAKER', 'Dawson')"));
    select.step();
    // Not even one of the candidates was given a key, so no match was guessed.
    EXPECT_EQ(select.columnInt(0), 0);
    // The directory has 51 entries with p60. Abbott is matched and three are left unmatched, so 47
    // join the five members already there.
    EXPECT_EQ(count(QStringLiteral("Tallimar")), 5 + 47);
}

TEST_F(DirectorySyncTest, ARefusedRightIsNamedAndChangesNothing) {
    ASSERT_EQ(sync().outcome, DirectorySyncReport::Outcome::Done);
    db->execute(QStringLiteral("UPDATE Tallimar SET Floor = 'Level 2' WHERE LastName = 'Carter'"));
    changeDirectory();
    db.reset();
    // Taken once for all cases: each refused sync must leave the file as it was, so the next case
    // starts from the same bytes.
    const QByteArray before = fileBytes();
    const struct Case {
        // A pointer to the one right that allRightsBut() takes away, so a refusal can only come
        // from that right.
        bool UserPermissions::*right;
        // The last two rights are needed only when leavers are to be moved or deleted, so those
        // cases set the option that calls for them.
        DirectorySyncOptions options;
        const char* named;
    } cases[] = {
        {&UserPermissions::AddUsers, {}, "AddUsers to add 1 member"},
        {&UserPermissions::ModifyInfo, {}, "ModifyInfo to update 1 member"},
        {&UserPermissions::Relocate, {false, true, false}, "Relocate to take 1 member off the plan"},
        {&UserPermissions::RemoveUsers, {false, false, true}, "RemoveUsers to delete 1 member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        db = Database::open(path);
        // The plan has one member to add, one to update and one who left. The message names the
        // missing right with the number of members it was needed for.
        const DirectorySyncReport report = sync(c.options, allRightsBut(c.right));
        EXPECT_EQ(report.outcome, DirectorySyncReport::Outcome::Refused);
        EXPECT_TRUE(report.why.contains(QLatin1String(c.named))) << report.why.toStdString();
        // Released before the bytes are compared; the next case opens the file again.
        db.reset();
        EXPECT_EQ(fileBytes(), before);
    }
}

TEST_F(DirectorySyncTest, APasswordNeverAppearsInAnError) {
    const QString password = QStringLiteral("Wrong-Secret-4711");
    try {
        readDirectory(settings, password);
        // FAIL() records the failure and returns from the test, so a wrong password that is
        // accepted does not reach the checks below.
        FAIL() << "a wrong password binds";
    } catch (const DirectoryError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Invalid credentials"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(password));
        // The text of the exception is checked as well as the message, since a caller may log
        // either.
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(password));
    }
}

TEST_F(DirectorySyncTest, AFailedConnectionOrSearchSaysWhatFailed) {
    const struct Case {
        const char* name;
        // Spoils one setting in a copy of the working ones, so each failure has a single cause.
        std::function<void(DirectorySettings&)> change;
        // A part of the message, not the whole: the step or the search base that failed, or the
        // reason given for it.
        const char* said;
    } cases[] = {
        {"no server", [](DirectorySettings& s) { s.uri = QStringLiteral("ldap://127.0.0.1:1"); },
         "ldap://127.0.0.1:1: anonymous bind: Can't contact LDAP server"},
        {"no TLS", [](DirectorySettings& s) { s.startTls = true; }, ": StartTLS: "},
        {"no such base", [](DirectorySettings& s) { s.baseDn = QStringLiteral("ou=nowhere,dc=example,dc=org"); },
         "search of ou=nowhere,dc=example,dc=org: No such object (32)"},
        {"bad filter", [](DirectorySettings& s) { s.filter = QStringLiteral("(objectClass=person"); },
         "Bad search filter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectorySettings changed = settings;
        // The expected text names an anonymous bind, which is what an empty bind name gives.
        if (QLatin1String(c.name) == QLatin1String("no server")) changed.bindDn.clear();
        c.change(changed);
        try {
            readDirectory(changed, TestDirectoryServer::readerPassword());
            // Unlike FAIL(), this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const DirectoryError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.said))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(TestDirectoryServer::readerPassword()));
        }
    }
}

}  // namespace

namespace {

// The sync on a project file and on a project on a server.
class DirectorySyncBackendTest : public BackendLocations, public ::testing::TestWithParam<Backend> {};

TEST_P(DirectorySyncBackendTest, AddsUpdatesAndMarksOnEitherKindOfProject) {
    // Set before pathOf() is called, so that the project is made on the backend this run is for.
    backend = GetParam();
    TALLIMAR_SKIP_WITHOUT_SERVER(backend);
    if (const QString why = TestDirectoryServer::unavailableReason(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    TestDirectoryServer server;
    ASSERT_TRUE(server.started()) << server.failure().toStdString();
    const QString path = pathOf(QStringLiteral("office.tlm"));
    {
        // The block ends the builder's object before the sync opens the same project for itself.
        ProjectFile project(path);
        project.addStaff(1, QStringLiteral("Abbott"), QStringLiteral("Anna"), QStringLiteral("999"),
                         QStringLiteral("Level 2"), 3000, 2000);
        project.addTab(QStringLiteral("Contact"));
        project.db().createTable({QStringLiteral("Contact"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Long),
                                   FieldDef::text(QStringLiteral("Email"), 100, true),
                                   FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}});
        project.close();
    }
    // No bind name is set, and the sync below passes an empty password, so this test reads the
    // directory anonymously.
    DirectorySettings settings;
    settings.uri = server.uri();
    settings.baseDn = TestDirectoryServer::base();
    settings.filter = TestDirectoryServer::peopleFilter();
    settings.mapping = DirectorySettings::defaultMapping();
    settings.mapping.push_back({QStringLiteral("mail"), QStringLiteral("Contact/Email")});
    settings.mapping.push_back({QStringLiteral("jpegPhoto"), QStringLiteral("Contact/Photo")});
    auto db = Database::open(path);
    // Plans anew at each call, so the second call sees what the server changed in between.
    const auto sync = [&] {
        return applyDirectorySync(*db, allRights(), planDirectorySync(*db, settings, readDirectory(settings, {})), {});
    };
    const DirectorySyncReport first = sync();
    ASSERT_EQ(first.outcome, DirectorySyncReport::Outcome::Done) << first.text().toStdString();
    // Of the 50 entries only Abbott is already a member.
    EXPECT_EQ(first.plan.added.size(), 49u);
    ASSERT_TRUE(
        server.modify(QStringLiteral("dn: uid=p02,ou=people,dc=example,dc=org\nchangetype: modify\n"
                                     "replace: telephoneNumber\ntelephoneNumber: 7777\n\n"
                                     "dn: uid=p03,ou=people,dc=example,dc=org\nchangetype: delete\n")));
    const DirectorySyncReport second = sync();
    ASSERT_EQ(second.outcome, DirectorySyncReport::Outcome::Done) << second.text().toStdString();
    EXPECT_EQ(second.plan.updated.size(), 1u);
    EXPECT_EQ(second.plan.left.size(), 1u);

    // Keyed by last name, so two members of one name would fall together. Abbott and the 49 added
    // make 50, and the size checked below shows that none did.
    QHash<QString, QStringList> members;
    // Walks the table through a recordset, so both kinds of project are read by the same code.
    for (auto staff = db->openRecordset(QStringLiteral("Tallimar")); !staff->eof(); staff->moveNext()) {
        members.insert(staff->value(QStringLiteral("LastName")).toString(),
                       {staff->value(QStringLiteral("Extension")).toString(),
                        staff->value(leftDirectoryColumn()).toBool() ? QStringLiteral("left") : QString(),
                        staff->value(QStringLiteral("Floor")).toString()});
    }
    EXPECT_EQ(members.size(), 50);
    // Extension, mark and floor in this order. Abbott's number came from the directory, while his
    // floor stayed.
    EXPECT_EQ(members.value(QStringLiteral("Abbott")), (QStringList{"2100", "", "Level 2"}));
    EXPECT_EQ(members.value(QStringLiteral("Baker")), (QStringList{"7777", "", ""}));
    // Carter was removed from the directory but keeps his number and is only marked; he had no
    // floor, as added members are not placed.
    EXPECT_EQ(members.value(QStringLiteral("Carter")), (QStringList{"2102", "left", ""}));
    int photos = 0;
    for (auto contact = db->openRecordset(QStringLiteral("Contact")); !contact->eof(); contact->moveNext()) {
        if (!contact->value(QStringLiteral("Photo")).toByteArray().isEmpty()) ++photos;
    }
    // Only some people have a photo; for the others the field is empty, which toByteArray() gives
    // for a null as well.
    EXPECT_EQ(photos, 10);
}

// Runs the test once on a project file and once on a server; backendName makes the part of the
// test's name that tells the two apart.
INSTANTIATE_TEST_SUITE_P(Backends, DirectorySyncBackendTest, ::testing::Values(Backend::File, Backend::Server),
                         backendName);

}  // namespace
