// The batch program's sync-directory, run as the real executable against a
// throwaway directory server.
#include "directory/directorycolumns.h"
#include "platform/database.h"
#include "platform/statement.h"
#include "project/passwords.h"
#include "support/batchrun.h"
#include "support/projectfile.h"
#include "support/secondcopy.h"
#include "support/testdirectoryserver.h"
#include "support/testfolder.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

using Outcome = BatchOutcome;

// Runs sync-directory as a separate process against a small project and a test directory server,
// and judges it by exit code, output text and the bytes of the project file. SetUp starts the
// server and writes the project and a password file; the tests build a command from
// settingsGiven(), start it and look at the outcome. Where nothing may change,
// openedProjectBytes() is taken before the run and compared with projectBytes() after it. The
// first of these has to open the project once, since otherwise the changes of a first opening
// would count as changes of the sync.
class BatchDirectorySync : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests can
        // use server without checking it for null.
        if (const QString why = TestDirectoryServer::unavailableReason(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        server = std::make_unique<TestDirectoryServer>();
        ASSERT_TRUE(server->started()) << server->failure().toStdString();
        project = folder.filePath(QStringLiteral("office.tlm"));
        // The directory has 50 people and the tests expect 49 added, so this one member has to go
        // on matching a person there, or the expected counts no longer hold.
        ProjectFile file(project);
        file.addStaff(1, QStringLiteral("Abbott"), QStringLiteral("Anna"), QStringLiteral("999"),
                      QStringLiteral("Level 2"), 3000, 2000);
        file.addTab(QStringLiteral("Contact"));
        file.db().createTable({QStringLiteral("Contact"),
                               {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Long),
                                FieldDef::text(QStringLiteral("Email"), 60, true)}});
        file.addUser(QStringLiteral("Default"));
        // The refusal test counts on this user lacking the AddUsers right.
        file.addUser(QStringLiteral("Viewer"), QString(), false);
        file.close();
        // The line break after the password is not taken as part of it, as the syncs that log in
        // with this file show.
        passwordFile =
            folder.writeFile(QStringLiteral("directory.pw"), TestDirectoryServer::readerPassword().toUtf8() + "\n");
    }

    Outcome run(const QStringList& arguments, const QStringList& environment = {}) const {
        return runBatchProgram(arguments, folder.path(), environment);
    }

    // Holds everything a sync needs but the password, so that each test chooses how to give that,
    // or leaves it out to see the refusal. The two --map options add up, and a third can be
    // appended to them.
    QStringList settingsGiven() const {
        return {QStringLiteral("--uri"),     server->uri(),
                QStringLiteral("--bind-dn"), TestDirectoryServer::readerDn(),
                QStringLiteral("--base"),    TestDirectoryServer::base(),
                QStringLiteral("--filter"),  TestDirectoryServer::peopleFilter(),
                QStringLiteral("--map"),     QStringLiteral("sn=General/LastName,givenName=General/FirstName"),
                QStringLiteral("--map"),     QStringLiteral("telephoneNumber=Extension,mail=Contact/Email")};
    }

    // The file as it is once a first opening has made what openings make.
    QByteArray openedProjectBytes() const {
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns one.
        EXPECT_EQ(run({QStringLiteral("list"), project}).code, 0);
        return projectBytes();
    }

    QByteArray projectBytes() const {
        QFile file(project);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    TestFolder folder;
    std::unique_ptr<TestDirectoryServer> server;
    QString project;
    QString passwordFile;
};

// Three runs build on each other: the dry run shows the report, the first real run must repeat it
// and keep its settings, and the second works from those settings alone.
TEST_F(BatchDirectorySync, DryRunThenSyncAndTheSettingsKeptWithoutThePassword) {
    const QByteArray before = openedProjectBytes();
    const Outcome dry =
        run(QStringList{QStringLiteral("sync-directory"), project, QStringLiteral("--dry-run"),
                        QStringLiteral("--bind-password-file"), passwordFile, QStringLiteral("--save")} +
            settingsGiven());
    ASSERT_EQ(dry.code, 0) << dry;
    EXPECT_TRUE(dry.out.contains(QStringLiteral("Added: 49\n"))) << dry;
    EXPECT_TRUE(dry.out.endsWith(QStringLiteral("Dry run: nothing was changed.\n"))) << dry;
    // The dry run was given --save too, so equal bytes also mean that no settings were kept.
    EXPECT_EQ(projectBytes(), before);

    const Outcome first = run(QStringList{QStringLiteral("sync-directory"), project, QStringLiteral("--save"),
                                          QStringLiteral("--bind-password-file"), passwordFile} +
                              settingsGiven());
    ASSERT_EQ(first.code, 0) << first;
    // Progress is drawn only on a terminal.
    EXPECT_FALSE(first.err.contains(QStringLiteral("Reading the directory"))) << first;
    // The report is the dry run's, word for word.
    EXPECT_EQ(first.out + QStringLiteral("Dry run: nothing was changed.\n"), dry.out);
    EXPECT_FALSE(projectBytes().contains(TestDirectoryServer::readerPassword().toUtf8()));
    {
        // The block closes the database again before the next run opens the project from its own
        // process.
        auto db = Database::open(project);
        // count(DirectoryKey) leaves out nulls, so 50 in both columns means that each member has a
        // key, also the one who was in the project before the sync.
        PreparedStatement select(*db, QStringLiteral("SELECT count(*), count(DirectoryKey) FROM Tallimar"));
        ASSERT_TRUE(select.step());
        EXPECT_EQ(select.columnInt(0), 50);
        EXPECT_EQ(select.columnInt(1), 50);
    }

    // The kept settings serve the next run; the password comes from the environment.
    const Outcome second =
        run({QStringLiteral("sync-directory"), project},
            {QStringLiteral("TALLIMAR_DIRECTORY_PASSWORD=") + TestDirectoryServer::readerPassword()});
    ASSERT_EQ(second.code, 0) << second;
    // A second sync finds the 50 members as it left them; a mapping that wrote a value differently
    // from how it is compared would show up here as updates.
    EXPECT_TRUE(second.out.contains(QStringLiteral("Added: 0\nUpdated: 0\n"))) << second;
    EXPECT_TRUE(second.out.contains(QStringLiteral("Unchanged: 50"))) << second;
}

// Single quotes for the shell.
QString shellWord(const QString& word) {
    QString quoted = word;
    // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

TEST_F(BatchDirectorySync, OnATerminalThePasswordIsAskedWithoutEchoAndProgressShown) {
    // script(1) gives the program a terminal of its own.
    QStringList words{QStringLiteral(TALLIMAR_PROGRAM_DIR "/tallimar-cli"), QStringLiteral("sync-directory"), project};
    words += settingsGiven();
    QStringList quoted;
    for (const QString& word : words) quoted << shellWord(word);
    QProcess terminal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With a password in the environment the program would have no reason to ask, and the wait for
    // the prompt would fail.
    env.remove(QStringLiteral("TALLIMAR_DIRECTORY_PASSWORD"));
    env.remove(QStringLiteral("TALLIMAR_PASSWORD"));
    // The prompt and the report are compared in English, whatever language the machine is set to.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    terminal.setProcessEnvironment(env);
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    // The command after -c is one string that a shell takes apart, hence the quoting of each word.
    // The option e hands on the program's exit code, f writes output out at once so that the
    // prompt can be seen, and the record of the session goes to /dev/null.
    terminal.start(QStringLiteral("script"), {QStringLiteral("-qefc"), quoted.join(u' '), QStringLiteral("/dev/null")});
    ASSERT_TRUE(terminal.waitForStarted()) << "no script(1)";
    QByteArray shown;
    while (!shown.contains("Password for") && terminal.waitForReadyRead(20000)) shown += terminal.readAll();
    // A machine that gives out no terminals cannot run this test.
    if (shown.contains("pseudo-terminal") || shown.contains("openpty")) GTEST_SKIP() << shown.constData();
    ASSERT_TRUE(shown.contains("Password for cn=reader,dc=example,dc=org: ")) << shown.constData();
    terminal.write(TestDirectoryServer::readerPassword().toUtf8() + "\n");
    ASSERT_TRUE(terminal.waitForFinished(60000));
    shown += terminal.readAll();
    EXPECT_EQ(terminal.exitCode(), 0) << shown.constData();
    // A terminal repeats what is typed unless the program turns that off, so the password would be
    // in this output if the echo had stayed on.
    EXPECT_FALSE(shown.contains(TestDirectoryServer::readerPassword().toUtf8())) << shown.constData();
    EXPECT_TRUE(shown.contains("Reading the directory: 50")) << shown.constData();
    EXPECT_TRUE(shown.contains("Added: 49")) << shown.constData();
}

// Exit code 1 stands for a sync that was refused, 2 for a command line that contradicts itself.
// The last case gives no directory settings at all and is still refused for its two options.
TEST_F(BatchDirectorySync, RefusalsSayWhyInOneLineAndChangeNothing) {
    // An unusual text, so that finding it in the output can only mean that the password was
    // repeated there.
    const QString wrong = folder.writeFile(QStringLiteral("wrong.pw"), "Not-The-Secret-42\n");
    const QByteArray before = openedProjectBytes();
    const struct Case {
        const char* name;
        QStringList arguments;
        int code;
        const char* said;
    } cases[] = {
        {"wrong password",
         QStringList{QStringLiteral("sync-directory"), project, QStringLiteral("--bind-password-file"), wrong} +
             settingsGiven(),
         1, "Invalid credentials"},
        {"no password", QStringList{QStringLiteral("sync-directory"), project} + settingsGiven(), 1,
         "no password; give --bind-password-file FILE or TALLIMAR_DIRECTORY_PASSWORD"},
        {"a right missing",
         QStringList{QStringLiteral("--user"), QStringLiteral("Viewer"), QStringLiteral("sync-directory"), project,
                     QStringLiteral("--bind-password-file"), passwordFile} +
             settingsGiven(),
         1, "AddUsers to add 49 members"},
        {"an unknown field",
         QStringList{QStringLiteral("sync-directory"), project, QStringLiteral("--bind-password-file"), passwordFile} +
             settingsGiven() + QStringList{QStringLiteral("--map"), QStringLiteral("title=Contact/Title")},
         1, "the project has no field 'Contact/Title'"},
        {"both ways for leavers",
         {QStringLiteral("sync-directory"), project, QStringLiteral("--remove-left"), QStringLiteral("--delete-left")},
         2,
         "give one of --remove-left and --delete-left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.code, c.code) << result;
        const QString said = result.out + result.err;
        EXPECT_TRUE(said.contains(QLatin1String(c.said))) << result;
        EXPECT_FALSE(said.contains(QStringLiteral("Not-The-Secret-42"))) << result;
        // Compared after each case, which also shows that the next one starts from the same
        // project.
        EXPECT_EQ(projectBytes(), before);
    }
}

// A sync another copy holds up is refused in one line of standard error
// that says so in words, with no error number run into the text.
TEST_F(BatchDirectorySync, ALockHeldElsewhereIsSaidInWordsAndChangesNothing) {
    // Taken before the other copy gets hold of the table, since it needs an opening of its own
    // that succeeds.
    const QByteArray before = openedProjectBytes();
    // The lock has to last through the run below, so this object stays alive to the end of the
    // test.
    SecondCopy other(project, QStringLiteral("open-table"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    const Outcome result = run(
        QStringList{QStringLiteral("sync-directory"), project, QStringLiteral("--bind-password-file"), passwordFile} +
        settingsGiven());
    EXPECT_EQ(result.code, 1) << result;
    EXPECT_TRUE(result.err.contains(
        QStringLiteral("office.tlm: Could not synchronise with the directory. The database engine could not lock "
                       "table 'Tallimar' because it is already in use by another person or process.; nothing was "
                       "changed\n")))
        << result;
    EXPECT_FALSE(QString(result.out + result.err).contains(QStringLiteral("3211"))) << result;
    EXPECT_EQ(projectBytes(), before);
}

}  // namespace
}  // namespace tallimar
