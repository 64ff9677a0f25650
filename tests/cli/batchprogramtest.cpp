// The batch program, run as the real executable on small projects made by
// each test, with no display and no platform set for it.
#include "exchange/staffexport.h"
#include "options/options.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/settingsstore.h"
#include "print/pdfoutput.h"
#include "print/printsettings.h"
#include "print/reportdefinitions.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "support/batchrun.h"
#include "support/inlocale.h"
#include "support/projectfile.h"
#include "support/rights.h"
#include "support/secondcopy.h"
#include "support/testfolder.h"
#include "support/testpictures.h"
#include "support/testserver.h"

#include <QDir>
#include <QImage>
#include "history/movehistory.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

using Outcome = BatchOutcome;

// Runs the batch program as a separate process on a small project and checks its exit code, its
// two output streams and the files it leaves. SetUp builds the same project anew for each test;
// run() starts the program, and listed() asks the program itself for the staff, so that a test can
// compare the list before and after a command. Through the tests, 0 means done, 1 a refusal or a
// finding about the project, and 2 a wrong command line. Tests that open the project themselves
// let go of it before they start the program.
class BatchProgram : public ::testing::Test {
protected:
    // The rows are chosen for what the tests ask of them, and many expected texts spell them out,
    // so a change here reaches far. Smith alone is on a floorplan and alone has a salary, a start
    // date, parking and an e-mail address.
    void SetUp() override {
        project = folder.filePath(QStringLiteral("office.tlm"));
        ProjectFile file(project);
        Database& db = file.db();
        db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single));
        db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime));
        db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Parking"), FieldType::YesNo));
        file.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"),
                      QStringLiteral("Level 2"), 3000, 2000);
        // Two extensions in one value put a comma into it, so that the lists have to quote this
        // field.
        file.addStaff(2, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("4711, 4712"));
        // Two members share one name and differ only in LoadIndex and extension. The badge test
        // needs that to see a name refused that fits more than one member.
        file.addStaff(3, QStringLiteral("Lee"), QStringLiteral("Kim"), QStringLiteral("100"));
        file.addStaff(4, QStringLiteral("Lee"), QStringLiteral("Kim"), QStringLiteral("101"));
        {
            auto staff = db.openRecordset(QStringLiteral("Tallimar"));
            // The record set has to stand on Smith before edit(), and the values reach the table
            // only with update().
            staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
            staff->edit();
            staff->setValue(QStringLiteral("Salary"), 1234.5);
            staff->setValue(QStringLiteral("Start"), QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
            staff->setValue(QStringLiteral("Parking"), true);
            staff->update();
        }
        file.addTab(QStringLiteral("Contact"));
        db.createTable({QStringLiteral("Contact"),
                        {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
                         FieldDef::text(QStringLiteral("Email"), 60, true)}});
        file.addRow(QStringLiteral("Contact"),
                    {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Email"), QStringLiteral("anna@example.com")}});
        folder.writeFile(QStringLiteral("plan.png"), pngBytes(QSize(800, 600), Qt::white));
        // Both floors use one picture file, yet the copy test expects two floorplan pictures to be
        // counted, one for each floor.
        file.addFloor(QStringLiteral("Level 2"), QStringLiteral("plan.png"));
        file.addFloor(QStringLiteral("Level 3"), QStringLiteral("plan.png"));

        file.addUser(QStringLiteral("Default"));
        // The tests log in as Clerk with the password in other cases and with spaces around it,
        // and count on this user lacking the AddUsers and ModifyInfo rights.
        file.addUser(QStringLiteral("Clerk"), passwordDigest(QStringLiteral("Secret Word")), false);
        // Typist has no password, so a test can log in with --user alone and see what a user
        // without the Contact tab is shown.
        file.addUser(QStringLiteral("Typist"));
        // The Contact tab is for Default alone.
        db.appendField(QStringLiteral("Permissions"), FieldDef::ofType(QStringLiteral("Contact"), FieldType::YesNo));
        auto permissions = db.openRecordset(QStringLiteral("Permissions"));
        permissions->findFirst(userNameCriteria(QStringLiteral("Default")));
        permissions->edit();
        permissions->setValue(QStringLiteral("Contact"), true);
        permissions->update();
        permissions->close();
        createReportRecord(db, allRights(), QStringLiteral("Phone List"));
        // The program opens the project from another process, so it is closed here before any test
        // starts one.
        file.close();
    }

    // An environment entry is either NAME=value to set a variable or, with a leading minus, the
    // name of one to take away, as the list test does with -XDG_RUNTIME_DIR.
    Outcome run(const QStringList& arguments, const QStringList& environment = {}) const {
        return runBatchProgram(arguments, folder.path(), environment);
    }

    // The staff list as Default sees it, which is how tests see what changed.
    QString listed(const QString& fields = QStringLiteral("LastName,FirstName,Extension,Salary,Start")) const {
        // No --user is given, so the list is the one of Default, who may see each tab. The default
        // fields leave out the floor and the Contact tab; a test that cares about another field
        // has to name it.
        const Outcome list = run({QStringLiteral("list"), project, QStringLiteral("--fields"), fields});
        EXPECT_EQ(list.code, 0) << list;
        return list.out;
    }

    // The test framework makes a new fixture object for each test, so the folder and the project
    // in it are never shared between tests.
    TestFolder folder;
    QString project;
};

// Each command line has one thing wrong with it, and the project and the CSV file do exist, so
// that a missing file cannot be the reason for the refusal.
TEST_F(BatchProgram, WrongUsageExitsTwoWithOneLineSayingWhy) {
    const QString csv = folder.writeFile(QStringLiteral("in.csv"), "Young,Sam\r\n");
    // Among the cases are options that belong to another command, such as --map with list; options
    // that need a partner, such as --find without --in; and options that exclude each other, such
    // as --add with --replace. A password on the command line is refused, and so is the load index
    // 40000, a number too high for a member. All floorplans together cannot go into one PNG file.
    const std::vector<QStringList> cases{
        {},
        {QStringLiteral("frob"), project},
        {QStringLiteral("list")},
        {QStringLiteral("list"), project, QStringLiteral("--password"), QStringLiteral("secret")},
        {QStringLiteral("list"), project, QStringLiteral("--find"), QStringLiteral("Sm")},
        {QStringLiteral("list"), project, QStringLiteral("--map"), QStringLiteral("1=LastName")},
        {QStringLiteral("export"), project, QStringLiteral("-o"), folder.filePath(QStringLiteral("out.csv"))},
        {QStringLiteral("import"), project, csv, QStringLiteral("--map"), QStringLiteral("1=LastName")},
        {QStringLiteral("import"), project, csv, QStringLiteral("--add"), QStringLiteral("--replace"),
         QStringLiteral("--map"), QStringLiteral("1=LastName")},
        {QStringLiteral("import"), project, csv, QStringLiteral("--add"), QStringLiteral("--map"),
         QStringLiteral("LastName")},
        {QStringLiteral("report"), project, QStringLiteral("-o"), folder.filePath(QStringLiteral("r.pdf"))},
        {QStringLiteral("floorplan"), project, QStringLiteral("-o"), folder.filePath(QStringLiteral("f.pdf"))},
        {QStringLiteral("floorplan"), project, QStringLiteral("--all"), QStringLiteral("-o"),
         folder.filePath(QStringLiteral("f.png"))},
        {QStringLiteral("badge"), project, QStringLiteral("-o"), folder.filePath(QStringLiteral("b.pdf"))},
        {QStringLiteral("badge"), project, QStringLiteral("--load-index"), QStringLiteral("40000"),
         QStringLiteral("-o"), folder.filePath(QStringLiteral("b.pdf"))},
        {QStringLiteral("report"), project, QStringLiteral("Phone List"), QStringLiteral("--paper"),
         QStringLiteral("Napkin"), QStringLiteral("-o"), folder.filePath(QStringLiteral("r.pdf"))},
        {QStringLiteral("copy"), project},
        {QStringLiteral("copy"), project, folder.filePath(QStringLiteral("c.tlm")), QStringLiteral("--add")},
        {QStringLiteral("copy"), project, folder.filePath(QStringLiteral("c.tlm")), QStringLiteral("extra")},
    };
    for (const QStringList& arguments : cases) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.code, 2) << arguments.join(u' ').toStdString() << "\n" << result;
        // Trimming takes off the final line break, so no break left means one line. An empty text
        // has none either, which is why the next check is needed.
        EXPECT_EQ(result.err.trimmed().count(u'\n'), 0) << result;
        EXPECT_FALSE(result.err.trimmed().isEmpty()) << arguments.join(u' ').toStdString();
    }
    // Wrong usage has to be noticed before an output file is made; these two names are the targets
    // of the report and copy cases above.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("r.pdf"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("c.tlm"))));
}

// Neither call names a project, so both have to be answered before the program looks for one.
TEST_F(BatchProgram, HelpAndVersionNeedNoProject) {
    const Outcome version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("tallimar-cli 3."))) << version;
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    for (const char* command : {"check", "list", "export", "import", "report", "floorplan", "badge"}) {
        EXPECT_TRUE(help.out.contains(QLatin1String(command))) << command;
    }
    // The rights an import needs are told where users look for them.
    const Outcome importHelp = run({QStringLiteral("import"), QStringLiteral("--help")});
    EXPECT_EQ(importHelp.code, 0);
    EXPECT_TRUE(importHelp.out.contains(QStringLiteral("AddUsers"))) << importHelp;
    EXPECT_TRUE(importHelp.out.contains(QStringLiteral("ModifyInfo"))) << importHelp;
}

// The messages speak the user's language, those about the command line
// itself as well, which are written before any project is read.
TEST_F(BatchProgram, MessagesComeFromTheCatalogueOfTheUsersLanguage) {
#ifndef TALLIMAR_TEST_CLI_DATA_DIR
    GTEST_SKIP() << "lrelease (qt6-l10n-tools) was not found when the tests were built";
#else
    // Both variables are set because LC_ALL wins over LANG, and a value from the machine running
    // the test would otherwise decide the language. XDG_DATA_HOME leads the program to the
    // catalogues made for the tests.
    const QStringList german{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=de_DE.UTF-8"),
                             QStringLiteral("XDG_DATA_HOME=" TALLIMAR_TEST_CLI_DATA_DIR)};
    // The first two cases fail on the command line, the third on opening the project, and the last
    // succeeds, so translated messages are seen at each of these stages.
    const struct {
        const char* what;
        QStringList arguments;
        QString message;
        int code;
    } cases[] = {
        {"no command", {}, QStringLiteral("tallimar-cli: kein Befehl angegeben; siehe --help"), 2},
        {"an unknown option",
         {QStringLiteral("list"), QStringLiteral("--bogus")},
         QStringLiteral("tallimar-cli: unbekannte Option --bogus"),
         2},
        {"a missing project",
         {QStringLiteral("list"), QStringLiteral("nowhere.tlm")},
         QStringLiteral("nowhere.tlm: keine solche Projektdatei"),
         1},
        // Finding nobody stays an answer, whatever words say so.
        {"a search that finds nobody",
         {QStringLiteral("list"), project, QStringLiteral("--find"), QStringLiteral("Nobody"), QStringLiteral("--in"),
          QStringLiteral("LastName")},
         QStringLiteral("--find: Keine Einträge gefunden"),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome result = run(c.arguments, german);
        EXPECT_EQ(result.code, c.code) << result;
        // The messages are looked for in standard error, also the one about finding nobody;
        // standard output is left to the list itself.
        EXPECT_TRUE(result.err.contains(c.message)) << result;
    }
#endif
}

TEST_F(BatchProgram, LoginIsTheWindowsOwnAndARefusedOneChangesNothing) {
    // Only the first word of Clerk's password, to show that a part of it is not enough.
    const QString wrongFile = folder.writeFile(QStringLiteral("wrong.txt"), "Secret\n");
    // Differs from the stored password in case and in the spaces around it, and still has to be
    // taken.
    const QString rightFile = folder.writeFile(QStringLiteral("right.txt"), "  secret word \n");
    const QString csv = folder.writeFile(QStringLiteral("in.csv"), "Young,Sam\r\n");
    const QString before = listed();
    struct Case {
        QStringList login;
        QStringList environment;
        QString message;  // empty: the login is taken
    };
    // A login without any password gets the same message as one with a wrong password. The last
    // two cases are taken: one gives the name in lower case with a password file, the other gives
    // the password in capitals through the environment.
    const std::vector<Case> cases{
        {{QStringLiteral("--user"), QStringLiteral("Nobody")},
         {},
         QStringLiteral("Invalid Login Name: The Login Name: 'Nobody' is not valid.")},
        {{QStringLiteral("--user"), QStringLiteral("Clerk")},
         {QStringLiteral("TALLIMAR_PASSWORD=Secret")},
         QStringLiteral("Invalid Password: The password specified is not correct.")},
        {{QStringLiteral("--user"), QStringLiteral("Clerk"), QStringLiteral("--password-file"), wrongFile},
         {},
         QStringLiteral("Invalid Password: The password specified is not correct.")},
        {{QStringLiteral("--user"), QStringLiteral("Clerk")},
         {},
         QStringLiteral("Invalid Password: The password specified is not correct.")},
        // Passwords compare trimmed and in any case, as in the login dialog.
        {{QStringLiteral("--user"), QStringLiteral("clerk"), QStringLiteral("--password-file"), rightFile}, {}, {}},
        {{QStringLiteral("--user"), QStringLiteral("Clerk")}, {QStringLiteral("TALLIMAR_PASSWORD=SECRET WORD")}, {}},
    };
    for (const Case& c : cases) {
        // The login options stand before the command here, so this also shows that they are
        // accepted in that place.
        const Outcome list = run(c.login + QStringList{QStringLiteral("list"), project}, c.environment);
        if (c.message.isEmpty()) {
            EXPECT_EQ(list.code, 0) << c.login.join(u' ').toStdString() << "\n" << list;
            // A login that is taken is tried with list alone; the import below is for the refused
            // ones, which must fail with the same message whatever the command.
            continue;
        }
        EXPECT_EQ(list.code, 1) << list;
        // The whole of standard error is compared, so nothing may be said besides the refusal.
        EXPECT_EQ(list.err.trimmed(), c.message) << list;
        const Outcome import =
            run(c.login + QStringList{QStringLiteral("import"), project, csv, QStringLiteral("--add"),
                                      QStringLiteral("--map"), QStringLiteral("1=LastName")},
                c.environment);
        EXPECT_EQ(import.code, 1) << import;
        EXPECT_EQ(import.err.trimmed(), c.message) << import;
    }
    // The list is read as Default, whose login does not depend on the ones tried above.
    EXPECT_EQ(listed(), before);
}

TEST_F(BatchProgram, AnImportTheUserHasNoRightForIsRefusedNamingTheRight) {
    // The line names a member who exists, with a new extension. Adding would give a second Smith
    // and replacing would change 231 to 999, so either mode would show in the list if it went
    // through.
    const QString csv = folder.writeFile(QStringLiteral("in.csv"), "Smith,Anna,999\r\n");
    const QString before = listed();
    const QStringList clerk{QStringLiteral("--user"), QStringLiteral("Clerk")};
    const QStringList environment{QStringLiteral("TALLIMAR_PASSWORD=secret word")};
    // Each mode needs a right of its own, and the message has to name the one that is missing for
    // the mode asked for.
    for (const auto& [mode, right] : {std::pair{"--add", "AddUsers"}, std::pair{"--replace", "ModifyInfo"}}) {
        const Outcome import =
            run(clerk + QStringList{QStringLiteral("import"), project, csv, QLatin1String(mode),
                                    QStringLiteral("--map"), QStringLiteral("1=LastName,2=FirstName,3=Extension")},
                environment);
        EXPECT_EQ(import.code, 1) << import;
        EXPECT_TRUE(import.err.contains(QLatin1String(right))) << import;
        // The message also names the CSV file, so that someone running several imports can tell
        // which one was refused.
        EXPECT_TRUE(import.err.contains(csv)) << import;
    }
    EXPECT_EQ(listed(), before);
}

// The batch import refuses to write a member's key in the company directory,
// by either mode, and changes nothing.
TEST_F(BatchProgram, AnImportOntoTheDirectoryKeyIsRefused) {
    {
        // The fixture's project has no such field, and mapping to an unknown field is refused as
        // well, with the field's name in quotes. Without adding it here the test could pass for
        // that other reason.
        std::shared_ptr<Database> db = Database::open(project);
        db->appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("DirectoryKey"), 64, true));
        db->close();
    }
    // The key is listed along with the names, because the default fields of listed() would not
    // show a key that had been written.
    const QString fields = QStringLiteral("LastName,FirstName,DirectoryKey");
    const QString before = listed(fields);
    // The first line fits an existing member and the second is new, so that each mode has
    // something it could write.
    const QString csv = folder.writeFile(QStringLiteral("in.csv"), "Smith,Anna,forged\r\nNew,One,key\r\n");
    for (const char* mode : {"--add", "--replace"}) {
        SCOPED_TRACE(mode);
        const Outcome import = run({QStringLiteral("import"), project, csv, QLatin1String(mode),
                                    QStringLiteral("--map"), QStringLiteral("1=LastName,2=FirstName,3=DirectoryKey")});
        EXPECT_EQ(import.code, 1) << import;
        EXPECT_TRUE(import.err.contains(QStringLiteral("'DirectoryKey'"))) << import;
        EXPECT_TRUE(import.err.contains(QStringLiteral("nothing was imported"))) << import;
    }
    EXPECT_EQ(listed(fields), before);
}

// The moves between two days, both included, oldest first; a member deleted
// since is named by his number; a project without a history lists none.
TEST_F(BatchProgram, ListsTheMovesBetweenTwoDays) {
    const QString header = QStringLiteral("Time,Login Name,Member,Old Floor,Old X,Old Y,New Floor,New X,New Y\n");
    // A project in which no move was recorded is no error: the answer is the header alone.
    const Outcome none = run({QStringLiteral("moves"), project});
    ASSERT_EQ(none.code, 0) << none;
    EXPECT_EQ(none.out, header);
    {
        auto db = Database::open(project);
        // Writes a move straight into the project's history, without moving anybody in the staff
        // table. The old position is left unset and comes out as 0,0 in the list.
        auto move = [&](int loadIndex, const char* from, const char* to, QDateTime at) {
            MoveRecord record;
            record.loadIndex = loadIndex;
            record.oldFloor = QLatin1String(from);
            record.newFloor = QLatin1String(to);
            record.newX = 1500;
            record.newY = 750;
            record.loginName = QStringLiteral("Clerk");
            record.movedAt = at;
            recordMove(*db, record);
        };
        // The times are picked for the limits of the search below: one late on the first day, one
        // in the morning of the last day, one on the day after. Member 9 is not in the project,
        // which stands for someone deleted since.
        move(1, "X", "Level 2", QDateTime(QDate(2026, 3, 2), QTime(23, 59)));
        move(9, "Level 2", "Level 3", QDateTime(QDate(2026, 3, 3), QTime(8, 0)));
        move(2, "Level 3", "X", QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
    }
    const Outcome between = run({QStringLiteral("moves"), project, QStringLiteral("--from"),
                                 QStringLiteral("2026-03-02"), QStringLiteral("--to"), QStringLiteral("2026-03-03")});
    ASSERT_EQ(between.code, 0) << between;
    // The move at 08:00 on 3 March is listed although --to names only that day, so the end of the
    // range is the end of the day and not its midnight. The member's name is quoted for the comma
    // in it, and X stands for being on no floorplan.
    EXPECT_EQ(between.out, header + QStringLiteral("2026-03-02 23:59:00,Clerk,\"Smith, Anna\",X,0,0,Level 2,1500,750\n"
                                                   "2026-03-03 08:00:00,Clerk,#9,Level 2,0,0,Level 3,1500,750\n"));
    // A date that cannot be read counts as wrong usage, hence 2 and not 1.
    const Outcome wrong = run({QStringLiteral("moves"), project, QStringLiteral("--from"), QStringLiteral("March")});
    EXPECT_EQ(wrong.code, 2) << wrong;
}

// Covers the plain list, the list narrowed by --find and --in, and two searches that are refused.
// The plain list fixes the order that the import and export tests build on.
TEST_F(BatchProgram, ListsTheStaffListAsCsvAndNarrowsItAsTheFindWindowDoes) {
    // As cron runs it: no runtime folder either, and nothing but the list said.
    const Outcome all = run({QStringLiteral("list"), project}, {QStringLiteral("-XDG_RUNTIME_DIR")});
    ASSERT_EQ(all.code, 0) << all;
    // Cron mails whatever a job writes, so a list that went well has to leave standard error
    // empty.
    EXPECT_EQ(all.err, QString());
    // In the list's order: members on no plan first, marked "- " in the list.
    EXPECT_EQ(all.out, QStringLiteral("LastName,FirstName,Extension,Floor\n"
                                      "Baker,Ann,\"4711, 4712\",X\n"
                                      "Lee,Kim,100,X\n"
                                      "Lee,Kim,101,X\n"
                                      "Smith,Anna,231,Level 2\n"));
    struct Case {
        QString text;
        QString in;
        QString fields;
        QString expected;
    };
    // The text sm finds Smith, so case does not count, and in L?e the question mark stands for one
    // letter, which finds both Lees. The header repeats each field as it was asked for, with or
    // without its tab. A search that finds nobody still writes the header and ends with 0.
    const std::vector<Case> cases{
        {QStringLiteral("sm"), QStringLiteral("LastName"), QStringLiteral("General/LastName,Contact/Email"),
         QStringLiteral("General/LastName,Contact/Email\nSmith,anna@example.com\n")},
        {QStringLiteral("L?e"), QStringLiteral("LastName,FirstName"), QStringLiteral("Extension"),
         QStringLiteral("Extension\n100\n101\n")},
        {QStringLiteral("True"), QStringLiteral("Parking"), QStringLiteral("LastName,Parking,Salary,Start"),
         QStringLiteral("LastName,Parking,Salary,Start\nSmith,True,1234.5,2024-03-07\n")},
        {QStringLiteral("Nobody"), QStringLiteral("LastName"), QStringLiteral("LastName"),
         QStringLiteral("LastName\n")},
    };
    for (const Case& c : cases) {
        const Outcome found = run({QStringLiteral("list"), project, QStringLiteral("--find"), c.text,
                                   QStringLiteral("--in"), c.in, QStringLiteral("--fields"), c.fields});
        EXPECT_EQ(found.code, 0) << c.text.toStdString() << "\n" << found;
        EXPECT_EQ(found.out, c.expected) << c.text.toStdString();
    }
    // The checkbox rule refuses True in a text field; a field of a tab the
    // user may not see is no field for him.
    const Outcome checkbox = run({QStringLiteral("list"), project, QStringLiteral("--find"), QStringLiteral("True"),
                                  QStringLiteral("--in"), QStringLiteral("LastName")});
    // The command line is well formed and only the search cannot be carried out, so the code is 1.
    EXPECT_EQ(checkbox.code, 1) << checkbox;
    EXPECT_TRUE(checkbox.err.contains(QStringLiteral("Select a checkbox field to search."))) << checkbox;
    const Outcome hidden = run({QStringLiteral("--user"), QStringLiteral("Typist"), QStringLiteral("list"), project,
                                QStringLiteral("--fields"), QStringLiteral("Contact/Email")});
    // Default gets this field in a case above; Typist lacks the right to the tab, and the message
    // names the field just as it was asked for.
    EXPECT_EQ(hidden.code, 1) << hidden;
    EXPECT_TRUE(hidden.err.contains(QStringLiteral("Contact/Email"))) << hidden;
}

// Compares the program's export with the one made by the function the export window uses, byte for
// byte, and then checks an export narrowed by a search.
TEST_F(BatchProgram, ExportsTheExportWindowsBytesWhateverEitherLocale) {
    const QStringList fields{QStringLiteral("General/LastName"), QStringLiteral("General/Salary"),
                             QStringLiteral("General/Start"), QStringLiteral("General/Parking"),
                             QStringLiteral("Contact/Email")};
    const QString out = folder.filePath(QStringLiteral("cli.csv"));
    const Outcome exported = run(
        {QStringLiteral("export"), project, QStringLiteral("--fields"), fields.join(u','), QStringLiteral("-o"), out});
    ASSERT_EQ(exported.code, 0) << exported;

    // The window writes through exportToFile for the members in the list's
    // order, here in a German locale.
    const QString window = folder.filePath(QStringLiteral("window.csv"));
    {
        // German writes 1234.5 with a comma. If either side took its number format from the
        // locale, the two files would differ in the salary.
        InLocale german("de_DE");
        auto db = Database::open(project);
        // The three members on no plan come first and Smith on Level 2 last, the same order in
        // which the list command gives them.
        exportToFile(*db, window, fields, {{2, {}}, {3, {}}, {4, {}}, {1, {}}});
        db->close();
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("cli.csv")), folder.readFile(QStringLiteral("window.csv")));
    // Guards the format itself, since two files can be equal and both wrong: each value is quoted,
    // a comma and a space stand between them, and the decimal sign is a point.
    EXPECT_TRUE(folder.readFile(QStringLiteral("cli.csv")).contains("\"Smith\", \"1234.5\""));

    const Outcome found = run({QStringLiteral("export"), project, QStringLiteral("--fields"),
                               QStringLiteral("LastName"), QStringLiteral("--find"), QStringLiteral("Lee"),
                               QStringLiteral("--in"), QStringLiteral("LastName"), QStringLiteral("-o"), out});
    ASSERT_EQ(found.code, 0) << found;
    // The output goes to the same path as the first export and holds just these two lines, so an
    // existing file is replaced and not added to. Unlike the list, an export has no header.
    EXPECT_EQ(folder.readFile(QStringLiteral("cli.csv")), QByteArray("\"Lee\"\r\n\"Lee\"\r\n"));
}

// For each set of odd staff rows, the export must hold the same members in the same order as the
// list command and give the same remarks. The test does not spell out which members are left out;
// it only demands that both commands agree.
TEST_F(BatchProgram, ExportsInTheStaffListsOrderAndTellsWhatTheListTellsWhateverTheStaffRows) {
    // LoadIndex and the names are variants so that a row can leave them null.
    struct Row {
        QVariant loadIndex;
        QVariant lastName;
        QVariant firstName;
        QString floor;
        // A value the record set would not store, set in the file itself.
        const char* storedAs = nullptr;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
    };
    const QString none = QStringLiteral("X");
    // The first case is about sorting: missing names, floors that differ in case only, and a floor
    // the project does not have. The second has load indexes that are null, a text or too high.
    // The third has last names that are stored as a number or as bytes and not as text.
    const std::vector<Case> cases{
        {"names missing, floors in another case, letters beyond ASCII",
         {{5, QVariant(), QStringLiteral("Zoe"), QStringLiteral("level 2")},
          {6, QStringLiteral("Baker"), QVariant(), none},
          {7, QStringLiteral("\u00C5dne"), QStringLiteral("\u00D8rsted"), QStringLiteral("Level 3")},
          {8, QStringLiteral("baker"), QStringLiteral("ann"), QStringLiteral("Level 9")},
          {9, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("Level 2")}}},
        {"numbers that keep members out of the list",
         {{2, QStringLiteral("Aaron"), QStringLiteral("Repeated"), none},
          {QVariant(), QStringLiteral("Null"), QStringLiteral("Number"), none},
          {3, QStringLiteral("Text"), QStringLiteral("Number"), none, "LoadIndex = 'seven'"},
          {4, QStringLiteral("Too"), QStringLiteral("High"), none, "LoadIndex = 40000"},
          {10, QStringLiteral("Kept"), QStringLiteral("Member"), none}}},
        {"a name stored as a number or as bytes",
         {{11, QStringLiteral("Number"), QStringLiteral("Anna"), none, "LastName = 42"},
          {12, QStringLiteral("Bytes"), QStringLiteral("Anna"), none, "LastName = x'4142'"}}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a project file of its own, rows1.tlm and so on, so that no rows are left
        // from the case before.
        const QString path = folder.filePath(QStringLiteral("rows%1.tlm").arg(++number));
        {
            ProjectFile file(path);
            file.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("e1"),
                          QStringLiteral("Level 2"));
            // Smith has e1 and the rows that follow get e2, e3 and so on. The extension is thus
            // unique and tells in the output which row a line came from, even where names or load
            // indexes are missing or alike.
            int extension = 1;
            for (const Row& row : c.rows) {
                file.addStaff(row.loadIndex, row.lastName, row.firstName, QStringLiteral("e%1").arg(++extension),
                              row.floor);
                // The value is put in with SQL after the row was added, and the row is found by
                // its extension, because LoadIndex may be null or may be the very value that is
                // changed.
                if (row.storedAs) {
                    file.db().execute(QStringLiteral("UPDATE Tallimar SET %1 WHERE Extension = 'e%2'")
                                          .arg(QLatin1String(row.storedAs))
                                          .arg(extension));
                }
            }
            file.addFloor(QStringLiteral("Level 2"), QStringLiteral("plan.png"));
            file.addFloor(QStringLiteral("Level 3"), QStringLiteral("plan.png"));
            file.close();
        }
        // The list command lists the staff in full, as the windows do.
        const Outcome list =
            run({QStringLiteral("list"), path, QStringLiteral("--fields"), QStringLiteral("Extension")});
        ASSERT_EQ(list.code, 0) << list;
        const QString out = folder.filePath(QStringLiteral("rows.csv"));
        const Outcome exported = run({QStringLiteral("export"), path, QStringLiteral("--fields"),
                                      QStringLiteral("General/Extension"), QStringLiteral("-o"), out});
        ASSERT_EQ(exported.code, 0) << exported;
        // Turns the list into what the export should be: the header is dropped, and each line,
        // such as e3, is put in quotes and ended with a carriage return and line feed.
        QStringList expected = list.out.split(u'\n', Qt::SkipEmptyParts).mid(1);
        for (QString& line : expected) line = u'"' + line + QStringLiteral("\"\r\n");
        // Compared as standard strings, so that a failure prints the lines in a form that can be
        // read.
        EXPECT_EQ(folder.readFile(QStringLiteral("rows.csv")).toStdString(), expected.join(QString()).toStdString());
        // Remarks about members who were left out must be the same from both commands, also where
        // there are none.
        EXPECT_EQ(exported.err, list.err);
    }
}

// Runs imports that succeed and imports that are refused, and compares the staff list after each.
// A refused import must leave no line behind, not even the good ones before the bad one.
TEST_F(BatchProgram, ImportsAllLinesOrNone) {
    const QString before = listed();
    struct Case {
        const char* what;
        QByteArray file;
        QString mode;
        QString map;
        int code;
        QString told;      // in the output (done) or the message (refused)
        QString expected;  // the list afterwards; empty: as before
    };
    const QString header = QStringLiteral("LastName,FirstName,Extension,Salary,Start\n");
    const std::vector<Case> cases{
        {"adding", "Young,Sam,555\r\nZhou,Li,556\r\n", QStringLiteral("--add"),
         QStringLiteral("1=LastName,2=FirstName,3=Extension"), 0, QStringLiteral("Added 2 members"),
         header + QStringLiteral("Baker,Ann,\"4711, 4712\",,\nLee,Kim,100,,\nLee,Kim,101,,\nYoung,Sam,555,,\n"
                                 "Zhou,Li,556,,\nSmith,Anna,231,1234.5,2024-03-07\n")},
        {"converting as the window does", "Young,Sam,lots,31/02/98\r\n", QStringLiteral("--add"),
         QStringLiteral("1=LastName,2=FirstName,3=Salary,4=Start"), 0,
         QStringLiteral("Converted: 1 values that are no number to 0, 1 that are no date"),
         header + QStringLiteral("Baker,Ann,\"4711, 4712\",,\nLee,Kim,100,,\nLee,Kim,101,,\nYoung,Sam,,0,2001-01-01\n"
                                 "Smith,Anna,231,1234.5,2024-03-07\n")},
        {"an unclosed quote",
         "Young,Sam\r\nZhou,\"Li\r\n",
         QStringLiteral("--add"),
         QStringLiteral("1=LastName,2=FirstName"),
         1,
         QStringLiteral("line 2: a quoted value is never closed"),
         {}},
        {"an unclosed quote after lines ended every way and a quoted line break",
         "Young,Sam\rZhou,\"Li\r\nJr\"\r\nLee,Kim\n \"Open,Ann\r\n",
         QStringLiteral("--add"),
         QStringLiteral("1=LastName,2=FirstName"),
         1,
         QStringLiteral("line 5: a quoted value is never closed"),
         {}},
        {"a byte that is no text after lines ended every way",
         QByteArray("Young,Sam\rZhou,Li\nLee,\x01Kim\r\n"),
         QStringLiteral("--add"),
         QStringLiteral("1=LastName,2=FirstName"),
         1,
         QStringLiteral("line 3: byte 1 is no text"),
         {}},
        {"bytes that are no text",
         QByteArray("Young,Sam\r\nZh\0u,Li\r\n", 21),
         QStringLiteral("--add"),
         QStringLiteral("1=LastName,2=FirstName"),
         1,
         QStringLiteral("line 2: byte 0 is no text"),
         {}},
        {"a position beyond the fields",
         "Young,Sam\r\n",
         QStringLiteral("--add"),
         QStringLiteral("1=LastName,3=Extension"),
         1,
         QStringLiteral("--map 3=Extension"),
         {}},
        {"an unknown field",
         "Young,Sam\r\n",
         QStringLiteral("--add"),
         QStringLiteral("1=LastName,2=Nickname"),
         1,
         QStringLiteral("'Nickname'"),
         {}},
        {"replacing", "Smith,Anna,999\r\nNobody,Here,1\r\n", QStringLiteral("--replace"),
         QStringLiteral("1=LastName,2=FirstName,3=Extension"), 0,
         QStringLiteral("Updated 1 members; 1 lines matched none"),
         header + QStringLiteral("Baker,Ann,\"4711, 4712\",,\nLee,Kim,100,,\nLee,Kim,101,,\n"
                                 "Smith,Anna,999,1234.5,2024-03-07\n")},
        {"replacing with a bad line",
         "Smith,Anna,999\r\nBaker,\"Ann,1\r\n",
         QStringLiteral("--replace"),
         QStringLiteral("1=LastName,2=FirstName,3=Extension"),
         1,
         QStringLiteral("line 2"),
         {}},
        {"replacing without the names",
         "Smith,Anna,999\r\n",
         QStringLiteral("--replace"),
         QStringLiteral("1=LastName,3=Extension"),
         1,
         QStringLiteral("FirstName"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the fixture's project.
        const QByteArray original = [&] {
            // The project is read before the import, so that the bytes can be put back after it,
            // whatever the import did.
            QFile file(project);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        const QString csv = folder.writeFile(QStringLiteral("in.csv"), c.file);
        const Outcome import = run({QStringLiteral("import"), project, csv, c.mode, QStringLiteral("--map"), c.map});
        EXPECT_EQ(import.code, c.code) << import;
        // What was done is told on standard output, and why it was refused on standard error.
        EXPECT_TRUE((c.code == 0 ? import.out : import.err).contains(c.told)) << import;
        if (c.code != 0) {
            // A refusal is one line that begins with the CSV file's path, so that a script can
            // take it over as it is.
            EXPECT_TRUE(import.err.startsWith(csv)) << import;
            EXPECT_EQ(import.err.trimmed().count(u'\n'), 0) << import;
        }
        // An empty expectation stands for the list taken at the start, which holds for each
        // refused case.
        EXPECT_EQ(listed(), c.expected.isEmpty() ? before : c.expected);
        // Puts back the fixture's project, since members added by one case would otherwise be in
        // the list of the next.
        QFile::remove(project);
        folder.writeFile(QStringLiteral("office.tlm"), original);
    }
}

// Reaching the limit is no refusal: the lines that fit are imported, the code is 0, and a remark
// on standard error says that the rest was left out.
TEST_F(BatchProgram, AnImportStopsAtTheProjectsLimitAndSaysSo) {
    QByteArray lines;
    // The names New0 to New31999 are all different, so no line can be taken for a member already
    // there.
    for (int i = 0; i < 32000; ++i) lines += "New" + QByteArray::number(i) + ",Member\r\n";
    const QString csv = folder.writeFile(QStringLiteral("big.csv"), lines);
    const Outcome import = run({QStringLiteral("import"), project, csv, QStringLiteral("--add"),
                                QStringLiteral("--map"), QStringLiteral("1=LastName,2=FirstName")});
    ASSERT_EQ(import.code, 0) << import;
    // Four members are listed already, so 31996 lines fit.
    EXPECT_EQ(import.out.trimmed(), QStringLiteral("Added 31996 members"));
    // The remark speaks of 32000, the limit for the whole project, while the count on standard
    // output is 32000 less the four members already there.
    EXPECT_TRUE(import.err.contains(QStringLiteral("Tallimar can only import the first 32000 records"))) << import;
    EXPECT_TRUE(import.err.startsWith(csv)) << import;
}

TEST_F(BatchProgram, ImportWaitsForAndThenRefusesAProjectAnotherCopyHolds) {
    const QString csv = folder.writeFile(QStringLiteral("in.csv"), "Young,Sam\r\n");
    // Listed before the other copy takes hold of the project, since the list command has to open
    // it too.
    const QString before = listed();
    {
        SecondCopy other(project, QStringLiteral("exclusive"));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        const Outcome import = run({QStringLiteral("import"), project, csv, QStringLiteral("--add"),
                                    QStringLiteral("--map"), QStringLiteral("1=LastName,2=FirstName")});
        EXPECT_EQ(import.code, 1) << import;
        // The trouble is with the project and not with the lines to import, so the message begins
        // with the project's path and not with that of the CSV file.
        EXPECT_TRUE(import.err.startsWith(project)) << import;
    }
    // Stands after the block, when the other copy has let go and the project can be opened for
    // listing.
    EXPECT_EQ(listed(), before);
}

// Checks the order of precedence: a stored title is used when none is given, and --title wins over
// it.
TEST_F(BatchProgram, PrintsAReportWithTheUsersSettingsOrTheOnesGiven) {
    // The print dialog's settings for this project, as the windows keep them.
    {
        SettingsStore store;
        PrintSettings settings;
        settings.reportTitle = QStringLiteral("Weekly Phones");
        // Saved before the program starts, under the project's path, which is how the program's
        // own process comes to find the settings.
        saveReportSettings(store, project, settings);
    }
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    // The report was made as Phone List and is found here in lower case.
    const Outcome stored =
        run({QStringLiteral("report"), project, QStringLiteral("phone list"), QStringLiteral("-o"), pdf});
    ASSERT_EQ(stored.code, 0) << stored;
    const testing::PdfText text = testing::readPdfText(pdf);
    // The text of the PDF is looked up word by word, so the stored title is checked as two words,
    // and the extensions 4711, 4712 by their first part with its comma.
    for (const char* word : {"Weekly", "Phones", "LastName", "Smith", "Baker", "Lee", "4711,"}) {
        EXPECT_TRUE(text.has(QLatin1String(word))) << word;
    }

    const Outcome given = run({QStringLiteral("report"), project, QStringLiteral("Phone List"),
                               QStringLiteral("--title"), QStringLiteral("Directory"), QStringLiteral("-o"), pdf});
    ASSERT_EQ(given.code, 0) << given;
    const testing::PdfText retitled = testing::readPdfText(pdf);
    EXPECT_TRUE(retitled.has(QStringLiteral("Directory")));
    // The new title has to take the place of the stored one, not stand beside it. The report went
    // to the same file, so this also shows that the file was written anew.
    EXPECT_FALSE(retitled.has(QStringLiteral("Weekly")));

    const Outcome missing =
        run({QStringLiteral("report"), project, QStringLiteral("Payroll"), QStringLiteral("-o"), pdf});
    // A report the project does not have gives 1, whereas leaving out the name altogether is wrong
    // usage and gives 2.
    EXPECT_EQ(missing.code, 1) << missing;
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Payroll"))) << missing;
}

TEST_F(BatchProgram, PrintsFloorplansAndBadges) {
    const QString pdf = folder.filePath(QStringLiteral("plan.pdf"));
    const Outcome plan = run({QStringLiteral("floorplan"), project, QStringLiteral("level 2"),
                              QStringLiteral("--title"), QStringLiteral("Office"), QStringLiteral("-o"), pdf});
    ASSERT_EQ(plan.code, 0) << plan;
    const testing::PdfText planText = testing::readPdfText(pdf);
    EXPECT_TRUE(planText.has(QStringLiteral("Office")));
    // The label has the last name first, and its words are looked up singly, hence the comma at
    // the end.
    EXPECT_TRUE(planText.has(QStringLiteral("Smith,")));
    EXPECT_FALSE(planText.has(QStringLiteral("Baker,")));  // on no plan

    // Every floorplan, a page each in floor-tab order, the names on theirs only.
    const Outcome every =
        run({QStringLiteral("floorplan"), project, QStringLiteral("--all"), QStringLiteral("-o"), pdf});
    ASSERT_EQ(every.code, 0) << every;
    const testing::PdfText everyText = testing::readPdfText(pdf);
    // One page for each of the two floors, also for Level 3, on which nobody is placed.
    EXPECT_EQ(everyText.pages, 2);
    // This has to be an ASSERT, because front() in the next check must not be called on an empty
    // list.
    ASSERT_EQ(everyText.named(QStringLiteral("Smith,")).size(), 1u);
    EXPECT_EQ(everyText.named(QStringLiteral("Smith,")).front().page, 1);
    // The word is expected twice, once for the name of each floor.
    EXPECT_EQ(everyText.named(QStringLiteral("Level")).size(), 2u);

    // The ending of the output's name decides the format: the last .png makes this a picture,
    // while the same command wrote a PDF above.
    const QString png = folder.filePath(QStringLiteral("plan.png.out.png"));
    const Outcome picture = run({QStringLiteral("floorplan"), project, QStringLiteral("Level 2"),
                                 QStringLiteral("--paper"), QStringLiteral("A4"), QStringLiteral("-o"), png});
    ASSERT_EQ(picture.code, 0) << picture;
    // A4 is 210 by 297 mm; divided by 25.4 and multiplied by 150 this gives 1240.2 by 1753.9,
    // rounded to whole dots.
    EXPECT_EQ(QImage(png).size(), QSize(1240, 1754));  // A4 at 150 dots an inch

    const Outcome unknown =
        run({QStringLiteral("floorplan"), project, QStringLiteral("Roof"), QStringLiteral("-o"), pdf});
    EXPECT_EQ(unknown.code, 1) << unknown;
    // The message lists the floors that do exist, so that the user can correct the name.
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Level 2, Level 3"))) << unknown;

    const QString badge = folder.filePath(QStringLiteral("badge.pdf"));
    const Outcome shared = run({QStringLiteral("badge"), project, QStringLiteral("--member"),
                                QStringLiteral("lee, kim"), QStringLiteral("-o"), badge});
    EXPECT_EQ(shared.code, 1) << shared;
    // Both Lees fit the name, so neither is chosen. The message gives the load index of each,
    // which is what --load-index takes in the run below.
    EXPECT_TRUE(shared.err.contains(QStringLiteral("LoadIndex 3")) &&
                shared.err.contains(QStringLiteral("LoadIndex 4")))
        << shared;
    // Checked here, before the next run writes a badge to the same path.
    EXPECT_FALSE(QFile::exists(badge));

    const Outcome chosen = run({QStringLiteral("badge"), project, QStringLiteral("--load-index"), QStringLiteral("4"),
                                QStringLiteral("-o"), badge});
    ASSERT_EQ(chosen.code, 0) << chosen;
    const testing::PdfText badgeText = testing::readPdfText(badge);
    EXPECT_TRUE(badgeText.has(QStringLiteral("Security")));
    // 101 is the extension of member 4 and 100 that of the other Lee, so this tells that the right
    // one of the two was printed.
    EXPECT_TRUE(badgeText.has(QStringLiteral("101")));
}

// Checks a sound project, then one with two bad staff rows, then the same one with a display field
// that does not exist. The bad rows stay in for the rest of the test.
TEST_F(BatchProgram, ChecksTheProjectAndTellsWhatIsWrong) {
    const Outcome sound = run({QStringLiteral("check"), project});
    EXPECT_EQ(sound.code, 0) << sound;
    EXPECT_TRUE(sound.out.contains(QStringLiteral("The project is sound."))) << sound;

    {
        auto db = Database::open(project);
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        // The number 0 is not one a member can have, and 2 already belongs to Baker, which makes
        // the two unusable numbers counted below.
        for (const int loadIndex : {0, 2}) {
            staff->addNew();
            staff->setValue(QStringLiteral("LoadIndex"), loadIndex);
            staff->setValue(QStringLiteral("LastName"), QStringLiteral("Ghost"));
            staff->update();
        }
        staff->close();
        db->close();
    }
    const Outcome damaged = run({QStringLiteral("check"), project});
    EXPECT_EQ(damaged.code, 1) << damaged;
    EXPECT_TRUE(damaged.out.contains(QStringLiteral("Staff members whose LoadIndex cannot be used: 2"))) << damaged;
    EXPECT_TRUE(damaged.out.contains(QStringLiteral("The project is not sound."))) << damaged;
    // No display field has been stored for this project yet, so the check must not complain about
    // one.
    EXPECT_FALSE(damaged.out.contains(QStringLiteral("Display field"))) << damaged;

    // A display field the windows quietly replace is told by the check alone.
    SettingsStore store;
    // Stored in the section of this project, outside the project file. The fixture's staff table
    // has no field Nickname.
    store.setValue(QStringLiteral("TALLIMAR"), ProjectSectionName(project), QStringLiteral("OptionalFieldName"),
                   QStringLiteral("Nickname"));
    const Outcome field = run({QStringLiteral("check"), project});
    // The bad rows alone would already give 1, so it is the message below that shows that the
    // display field was noticed.
    EXPECT_EQ(field.code, 1) << field;
    EXPECT_TRUE(field.out.contains(QStringLiteral("Display field 1 'Tallimar/Nickname' cannot be shown"))) << field;
    const Outcome list = run({QStringLiteral("list"), project});
    // The list still works on a project that the check calls not sound, and says nothing about the
    // display field.
    EXPECT_EQ(list.code, 0) << list;
    EXPECT_FALSE(list.err.contains(QStringLiteral("Display field"))) << list;
}

// Every table of a project file as the file's own tool writes it out: the
// tables' definitions, and each row with its row id, in stored order.
QString dumpOf(const QString& path) {
    // Needs the sqlite3 tool on the path. If it cannot be started the result is empty, so a caller
    // has to make sure that a dump holds something before comparing two of them.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, QStringLiteral(".dump --preserve-rowids")});
    sqlite.waitForFinished(60000);
    return QString::fromUtf8(sqlite.readAllStandardOutput());
}

// Takes the project to a database server, uses it there, and brings it back into a new file whose
// dump must equal the first one. Both directions are also tried on a target that is already taken.
TEST_F(BatchProgram, CopiesAProjectToAServerAndBackUnchanged) {
    if (!TestServerDatabase::unavailableReason().isEmpty()) {
        GTEST_SKIP() << TestServerDatabase::unavailableReason().toStdString();
    }
    {
        // A table of every other kind of value, a picture with a zero byte
        // among them, and a gap in the row ids a deletion leaves.
        auto db = Database::open(project);
        db->createTable({QStringLiteral("Badges"),
                         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                          FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary),
                          FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo),
                          FieldDef::ofType(QStringLiteral("Issued"), FieldType::DateTime),
                          FieldDef::ofType(QStringLiteral("Fee"), FieldType::Single),
                          FieldDef::ofType(QStringLiteral("Copies"), FieldType::Long),
                          FieldDef::ofType(QStringLiteral("Valid"), FieldType::YesNo)}});
        auto badges = db->openRecordset(QStringLiteral("Badges"));
        for (int member = 1; member <= 3; ++member) {
            badges->addNew();
            badges->setValue(QStringLiteral("LoadIndex"), member);
            // The zero byte at the end would be lost if the picture were handled anywhere as a
            // text that ends at the first zero.
            badges->setValue(QStringLiteral("Photo"), QByteArray(pngBytes(QSize(4, 4), Qt::red) + QByteArray(1, '\0')));
            // A line break, quotes and a letter beyond ASCII, each of which needs care when the
            // value is carried over to another database.
            badges->setValue(QStringLiteral("Notes"), QStringLiteral("Line one\nline two, \"quoted\" \u00e9"));
            badges->setValue(QStringLiteral("Issued"), QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
            badges->setValue(QStringLiteral("Fee"), 12.25);
            badges->setValue(QStringLiteral("Copies"), -member);
            badges->setValue(QStringLiteral("Valid"), member != 2);
            badges->update();
        }
        // Moves to the second record and deletes it. Rows 1 and 3 remain, and a copy that numbered
        // its rows anew would make them 1 and 2, which the dump would show.
        badges->moveFirst();
        badges->moveNext();
        badges->deleteRecord();
        badges->close();
        db->close();
    }
    const QString before = dumpOf(project);
    // Without this, two empty dumps would count as equal below, and the test would pass with
    // nothing compared.
    ASSERT_TRUE(before.contains(QStringLiteral("CREATE TABLE"))) << before.toStdString();

    TestServerDatabase server;
    const Outcome in = run({QStringLiteral("copy"), project, server.location()});
    ASSERT_EQ(in.code, 0) << in;
    EXPECT_TRUE(in.out.contains(QStringLiteral(" 2 floorplan pictures"))) << in;
    // The project on the server is a project like the file.
    EXPECT_EQ(run({QStringLiteral("list"), server.location(), QStringLiteral("--fields"),
                   QStringLiteral("LastName,FirstName,Extension,Salary,Start")})
                  .out,
              listed());

    const Outcome check = run({QStringLiteral("check"), server.location()});
    // On a server the check cannot look at a file, so its integrity line has a wording of its own.
    EXPECT_EQ(check.code, 0) << check;
    EXPECT_TRUE(check.out.contains(QStringLiteral("Integrity check: every table can be read on the server."))) << check;

    const Outcome again = run({QStringLiteral("copy"), project, server.location()});
    EXPECT_EQ(again.code, 1) << again;
    // A target that already holds a project is not overwritten unasked, and the message names the
    // option that allows it.
    EXPECT_TRUE(again.err.contains(QStringLiteral("--replace"))) << again;
    const Outcome replaced = run({QStringLiteral("copy"), project, server.location(), QStringLiteral("--replace")});
    EXPECT_EQ(replaced.code, 0) << replaced;

    // Back into a file of a folder of its own, where the floorplan's picture
    // comes out of the database beside it.
    const QString back = folder.filePath(QStringLiteral("back/office.tlm"));
    // The folder is made here first, so that the copy only has to write the files into it.
    QDir().mkpath(folder.filePath(QStringLiteral("back")));
    const Outcome out = run({QStringLiteral("copy"), server.location(), back});
    ASSERT_EQ(out.code, 0) << out;
    // Equal dumps mean equal table definitions, values and row ids, the gap included.
    EXPECT_EQ(dumpOf(back), before);
    QFile original(folder.filePath(QStringLiteral("plan.png")));
    QFile written(folder.filePath(QStringLiteral("back/plan.png")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The picture file is written beside the new project, and its bytes are the same as before the
    // journey.
    EXPECT_EQ(written.readAll(), original.readAll());
    const Outcome taken = run({QStringLiteral("copy"), server.location(), back});
    // The rule for a taken target holds for files as well, and the dump after it shows that the
    // refused copy left the existing project alone.
    EXPECT_EQ(taken.code, 1) << taken;
    EXPECT_EQ(dumpOf(back), before);
}

TEST_F(BatchProgram, ARefusedServerLocationIsToldWithoutItsPassword) {
    // Nothing listens in that folder, so the opening is refused; the message
    // names the location, but never the password written into it.
    const QString location =
        QStringLiteral("postgresql://clerk:s3cret-word@/office?host=") + folder.filePath(QStringLiteral("nothing"));
    // A host that begins with a slash is a folder with a local socket for PostgreSQL, so the
    // refusal needs no network and does not depend on a server running on the machine.
    const Outcome check = run({QStringLiteral("check"), location});
    EXPECT_EQ(check.code, 1) << check;
    // The name of the database still has to be in the message, or the user could not tell which
    // location was refused.
    EXPECT_TRUE(check.err.contains(QStringLiteral("office"))) << check;
    EXPECT_FALSE(check.err.contains(QStringLiteral("s3cret-word"))) << check;
    EXPECT_FALSE(check.out.contains(QStringLiteral("s3cret-word"))) << check;
}

}  // namespace
}  // namespace tallimar
