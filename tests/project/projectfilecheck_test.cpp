/*
 * Checks how the state of a project is judged and put into words. The tests of whole projects
 * write one through ProjectFile, open it again with Database::open(), hand it to
 * checkProjectFile() and compare its counts and its text(). Damage is written into the file before
 * it is opened again, so that the check meets it there. A staff row ends up listed, unreadable or
 * turned away for its number. staffFindingsMessage() is tried on findings made by hand, without a
 * database.
 */
#include "project/projectfilecheck.h"
#include "damagedfile.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "testfolder.h"
#include "testserver.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// What counts is the value, not the type it is stored in: the double 12.0 and the text " 12 " both
// give 12, while 12.5 and the text "1e3" give nothing. 1e300 fits no integer type, so the range
// has to be settled before any conversion to int.
TEST(UsableLoadIndexTest, OnlyAWholeNumberFromOneTo32000IsANumber) {
    const struct {
        QVariant stored;
        std::optional<int> number;
    } cases[] = {
        {QVariant(qlonglong(1)), 1},
        {QVariant(qlonglong(32000)), 32000},
        {QVariant(qlonglong(0)), {}},
        {QVariant(qlonglong(-3)), {}},
        {QVariant(qlonglong(32001)), {}},
        {QVariant(qlonglong(1) << 40), {}},
        {QVariant(12.0), 12},
        {QVariant(12.5), {}},
        {QVariant(1e300), {}},
        {QVariant(QStringLiteral("12")), 12},
        {QVariant(QStringLiteral(" 12 ")), 12},
        {QVariant(QStringLiteral("1e3")), {}},
        {QVariant(QStringLiteral("twelve")), {}},
        {QVariant(QString()), {}},
        {QVariant(QByteArray("\x01", 1)), {}},
        {QVariant(), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(usableLoadIndex(c.stored), c.number) << c.stored.toString().toStdString();
}

class ProjectFileCheckTest : public ::testing::Test {
protected:
    // A project of 200 members, every 50th with long notes, so that breaking
    // their overflow pages makes exactly those unreadable.
    QString makeProject(const QString& name) {
        ProjectFile project(folder.filePath(name));
        project.db().appendField(QStringLiteral("Tallimar"),
                                 FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo));
        // Members 50, 100, 150 and 200 get the 9000 characters, which makes four chains that a
        // test can break.
        for (int i = 1; i <= 200; ++i) {
            project.addRow(
                QStringLiteral("Tallimar"),
                {{QStringLiteral("LoadIndex"), i},
                 {QStringLiteral("LastName"), QStringLiteral("Member %1").arg(i)},
                 {QStringLiteral("Notes"), i % 50 == 0 ? QString(9000, QLatin1Char('n')) : QStringLiteral("-")}});
        }
        // Each of these rows fails for a reason of its own: no number, a number already held by
        // member 7, and one above 32000. The table then has 203 rows, of which 200 can be listed.
        project.db().execute(
            QStringLiteral("INSERT INTO \"Tallimar\" (LoadIndex, LastName) VALUES (NULL, 'None'), "
                           "(7, 'Seven again'), (40000, 'Too high')"));
        return project.path();
    }

    TestFolder folder;
};

TEST_F(ProjectFileCheckTest, ASoundFileIsToldSoundWithWhatTheStaffTableHolds) {
    const QString path = makeProject(QStringLiteral("sound.tlm"));
    auto db = Database::open(path);
    const ProjectFileCheck check = checkProjectFile(*db);
    EXPECT_TRUE(check.integrityProblems.isEmpty());
    EXPECT_TRUE(check.staffTableReadable);
    EXPECT_FALSE(check.passed());  // three members have no usable number
    EXPECT_EQ(check.staff.listed, 200);
    EXPECT_EQ(check.staff.unreadable, 0);
    EXPECT_EQ(check.staff.noNumber, 1);
    EXPECT_EQ(check.staff.repeated, 1);
    EXPECT_EQ(check.staff.aboveMaximum, 1);
    EXPECT_FALSE(fileIsDamaged(*db));
    // The whole text is compared, so the order of the reasons counts too. The 3 is the sum of the
    // lines below it, and a reason with a count of zero, here a number below 1, gets no line.
    EXPECT_EQ(check.text(), QStringLiteral("Integrity check: no problem found.\n"
                                           "Staff members listed: 200\n"
                                           "Staff rows that cannot be read: 0\n"
                                           "Staff members whose LoadIndex cannot be used: 3\n"
                                           "  no number: 1\n"
                                           "  above 32000: 1\n"
                                           "  the number of another member: 1"));
}

// A server has no file to check: its check reads every table there, and
// the staff table is told about as a file's is.
TEST(ServerProjectCheckTest, AProjectOnAServerIsCheckedByReadingEveryTable) {
    if (!TestServerDatabase::unavailableReason().isEmpty()) {
        GTEST_SKIP() << TestServerDatabase::unavailableReason().toStdString();
    }
    TestServerDatabase server;
    {
        ProjectFile project(server.location());
        project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"));
        project.addStaff(2, QStringLiteral("Baker"), QStringLiteral("Tom"));
        // A second number 2 and, in the next row, no number: of four rows two are listed and two
        // are counted as unusable.
        project.addStaff(2, QStringLiteral("Baker"), QStringLiteral("Again"));
        project.addStaff(QVariant(), QStringLiteral("None"), QString());
        project.addTab(QStringLiteral("Rooms"));
        project.close();
    }
    auto db = Database::open(server.location());
    const ProjectFileCheck check = checkProjectFile(*db);
    EXPECT_TRUE(check.onServer);
    EXPECT_TRUE(check.integrityProblems.isEmpty()) << check.integrityProblems.join(u'\n').toStdString();
    EXPECT_FALSE(check.staff.damaged);
    EXPECT_FALSE(fileIsDamaged(*db));
    EXPECT_FALSE(fileIsDamaged(*db, QStringLiteral("Tallimar")));
    EXPECT_EQ(check.text(), QStringLiteral("Integrity check: every table can be read on the server.\n"
                                           "Staff members listed: 2\n"
                                           "Staff rows that cannot be read: 0\n"
                                           "Staff members whose LoadIndex cannot be used: 2\n"
                                           "  no number: 1\n"
                                           "  the number of another member: 1"));
}

TEST_F(ProjectFileCheckTest, ADamagedFileIsToldDamagedWithTheMembersThatCannotBeRead) {
    const QString path = makeProject(QStringLiteral("damaged.tlm"));
    // Two of the four chains are broken before the file is opened, so the connection made next
    // reads the broken pages. The members listed then fall from 200 to 198.
    breakOverflowChains(path, QStringLiteral("Tallimar"), 2);
    auto db = Database::open(path);
    const ProjectFileCheck check = checkProjectFile(*db);
    EXPECT_FALSE(check.integrityProblems.isEmpty());
    EXPECT_TRUE(check.staff.damaged);
    EXPECT_TRUE(fileIsDamaged(*db));
    EXPECT_EQ(check.staff.unreadable, 2);
    EXPECT_EQ(check.staff.listed, 198);
    EXPECT_TRUE(check.text().startsWith(QStringLiteral("Integrity check: the file is damaged. Problems found:")))
        << check.text().toStdString();
    EXPECT_TRUE(check.text().contains(QStringLiteral("\nStaff rows that cannot be read: 2\n")));
}

// Here a page of the table itself is spoiled instead of the notes hanging off it. The rows can no
// longer be walked, so the failure is reported for the table as a whole.
TEST_F(ProjectFileCheckTest, AStaffTableWhoseRowsCannotBeListedIsToldUnreadable) {
    const QString path = makeProject(QStringLiteral("unlisted.tlm"));
    const std::vector<int> leaves = pagesOfTable(path, QStringLiteral("Tallimar"), QStringLiteral("leaf"));
    // The next step takes the second leaf, so a table that fits in one must stop the test here.
    ASSERT_GE(leaves.size(), 2u);
    overwritePage(path, leaves[1], 0, QByteArray(8, '\x55'));  // no page of a table any more
    auto db = Database::open(path);
    const ProjectFileCheck check = checkProjectFile(*db);
    EXPECT_FALSE(check.staffTableReadable);
    EXPECT_TRUE(check.staffTableError.contains(QStringLiteral("is damaged"))) << check.staffTableError.toStdString();
    EXPECT_FALSE(check.passed());
    // Compared up to the opening quote, because the path that follows differs with the test
    // folder.
    EXPECT_TRUE(check.text().contains(QStringLiteral("The staff table cannot be read: The project file '")))
        << check.text().toStdString();
}

TEST(StaffFindingsMessageTest, SaysOnceWhatKeptMembersOutOfTheList) {
    StaffFindings nothing;
    EXPECT_EQ(staffFindingsMessage(nothing), QString());

    StaffFindings one;
    // One unreadable member is enough for the message about damage, even with the damaged flag
    // left alone.
    one.unreadable = 1;
    EXPECT_EQ(staffFindingsMessage(one), QStringLiteral("The project file is damaged: 1 staff member could not be read "
                                                        "and is not listed.\n\nWork on a copy of the file, or restore "
                                                        "the file from a backup."));
    StaffFindings checked;
    checked.damaged = true;
    checked.otherUnreadable = 4;
    // With no unreadable staff rows the first part speaks of the 4 rows in other tables. The
    // unusable numbers form a part of their own after a blank line, with the total first and its
    // reasons in brackets.
    checked.belowOne = 2;
    EXPECT_EQ(
        staffFindingsMessage(checked),
        QStringLiteral("The project file is damaged. Rows of other tables that could not be read: 4.\n\nWork on a "
                       "copy of the file, or restore the file from a backup.\n\nStaff members not listed because "
                       "their number (LoadIndex) cannot be used: 2 (below 1: 2)."));
}

}  // namespace
}  // namespace tallimar
