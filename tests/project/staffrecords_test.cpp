/*
 * Exercises the functions that number, add, look up and delete staff members, against a project
 * database on disk. The fixture writes a project through ProjectFile, closes it and opens it again
 * as the database in the shared state. Tests call the functions with that database and read the
 * tables back through recordsets. LoadIndex ties a member's row to his rows in the tab tables,
 * while a slot is a position in the loaded staff list.
 */
#include "project/staffrecords.h"
#include "app/programstate.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "statefixture.h"

using namespace tallimar;

namespace {

// A project of three members, a Contact tab every user sees and a Payroll
// tab hidden from most, with rows for members 1 and 2.
class StaffMemberRecordsTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        ProjectFile project(folder.filePath(QStringLiteral("s.tlm")));
        project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"));
        // The null first name matters further down: the removal question has to blank it, and the
        // owner of extension B-12 is reported with nothing after the comma.
        project.addStaff(2, QStringLiteral("Baker"), QVariant(), QStringLiteral("B-12"));
        project.addStaff(3, QStringLiteral("O'Neil"), QStringLiteral("Sean"), QStringLiteral("404"));
        for (const char* tab : {"Contact", "Payroll"}) {
            project.addTab(QLatin1String(tab));
            project.db().createTable({QLatin1String(tab),
                                      {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                       FieldDef::text(QStringLiteral("Note"), 50, true)}});
            for (int member : {1, 2}) {
                project.addRow(QLatin1String(tab), {{QStringLiteral("LoadIndex"), member},
                                                    {QStringLiteral("Note"), QStringLiteral("n%1").arg(member)}});
            }
        }
        // A tab listed without its table is passed over.
        project.addTab(QStringLiteral("Gone"));
        project.close();
        state().project().database = Database::open(project.path());
        state().project().database->setLockTimeout(300);
        // Slots 1 to 3 carry the numbers of the members above. Slot 4 carries 0, which no row
        // uses, so the duplicates test takes it for a member not stored yet.
        state().project().staff = membersNumbered({0, 1, 2, 3, 0});
        // Payroll is missing here, which lets the deletion test show that hidden tabs are emptied
        // too.
        state().project().visibleTabs = {QStringLiteral("Tallimar"), QStringLiteral("Contact")};
    }

    static Database& db() { return *state().project().database; }
    static int loadIndexAt(int slot) { return state().project().loadIndexAt(slot); }

    std::vector<int> loadIndexesIn(const QString& table) {
        std::vector<int> found;
        auto rs = state().project().database->openRecordset(table);
        for (; !rs->eof(); rs->moveNext()) found.push_back(rs->value(QStringLiteral("LoadIndex")).toInt());
        return found;
    }
};

TEST_F(StaffMemberRecordsTest, NewNumbersAreTheLowestFreeOnesUpTo32000) {
    Project& project = state().project();
    std::vector<bool>& used = project.loadIndexUsed;
    used[1] = used[2] = used[4] = true;
    // 1 and 2 are taken, so 3 is the first gap. The call marks it, and with 4 taken as well the
    // next one is 5.
    EXPECT_EQ(project.takeNewLoadIndex(), 3);
    EXPECT_EQ(project.takeNewLoadIndex(), 5);  // a number handed out stays taken
    EXPECT_TRUE(used[3]);

    // One element more than MaxLoadIndex, since the number itself is the index. With every entry
    // taken the result is empty rather than a number past the limit.
    used.assign(MaxLoadIndex + 1, true);
    EXPECT_EQ(project.takeNewLoadIndex(), std::nullopt);
}

TEST_F(StaffMemberRecordsTest, ANewMembersRowHoldsThePlaceholderNamesTheFloorAndThePlace) {
    addStaffRow(*state().project().database, 7, QStringLiteral("Level 2"), QPointF(1200.4, 801.5));
    addStaffRow(*state().project().database, 8, QStringLiteral("X"));
    auto staff = state().project().database->openRecordset(QStringLiteral("Tallimar"));
    staff->findFirst(QStringLiteral("[LoadIndex] = 7"));
    ASSERT_FALSE(staff->noMatch());
    EXPECT_EQ(staff->value(QStringLiteral("LastName")), QVariant(QStringLiteral("New")));
    EXPECT_EQ(staff->value(QStringLiteral("FirstName")), QVariant(QStringLiteral("Staff Member")));
    EXPECT_EQ(staff->value(QStringLiteral("Floor")), QVariant(QStringLiteral("Level 2")));
    // Coordinates are rounded to the nearest whole number, not cut off: 1200.4 becomes 1200 and
    // 801.5 becomes 802.
    EXPECT_EQ(staff->value(QStringLiteral("LocationX")).toInt(), 1200);
    EXPECT_EQ(staff->value(QStringLiteral("LocationY")).toInt(), 802);
    staff->findFirst(QStringLiteral("[LoadIndex] = 8"));
    EXPECT_EQ(staff->value(QStringLiteral("Floor")), QVariant(QStringLiteral("X")));
    EXPECT_TRUE(staff->value(QStringLiteral("LocationX")).isNull());
}

TEST_F(StaffMemberRecordsTest, DeletingAMemberTakesHisRowsFromEveryTabTableEvenHiddenOnes) {
    // Payroll is listed although it is not among the visible tabs, and Gone is left out because it
    // has no table.
    EXPECT_EQ(memberTables(*state().project().database), QStringList({"Tallimar", "Contact", "Payroll"}));
    EXPECT_TRUE(deleteStaffMember(*state().project().database, 1));
    EXPECT_EQ(loadIndexesIn(QStringLiteral("Tallimar")), std::vector<int>({2, 3}));
    EXPECT_EQ(loadIndexesIn(QStringLiteral("Contact")), std::vector<int>{2});
    EXPECT_EQ(loadIndexesIn(QStringLiteral("Payroll")), std::vector<int>{2});
    // Someone already gone is reported, and nobody else loses a row.
    EXPECT_FALSE(deleteStaffMember(*state().project().database, 1));
    EXPECT_EQ(loadIndexesIn(QStringLiteral("Contact")), std::vector<int>{2});
}

TEST_F(StaffMemberRecordsTest, TheRemovalQuestionTrimsTheNamesAndBlanksAMissingOne) {
    struct Case {
        QVariant last;
        QVariant first;
        // A null name becomes a single blank, so "Baker,  ?" holds two: one from the separator and
        // one standing for the name.
        const char* question;
    } cases[] = {
        {QStringLiteral(" Smith "), QStringLiteral("Anna  "), "Remove Smith, Anna?"},
        {QStringLiteral("Baker"), QVariant(), "Remove Baker,  ?"},
        {QVariant(), QStringLiteral("Cher"), "Remove  , Cher?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(removeMemberQuestion({c.last, c.first}), QString::fromUtf8(c.question));
    }
    // Reading keeps the null as null; the blank is put in by the question. An unknown number gives
    // an empty optional.
    const std::optional<StaffNames> baker = readStaffNames(*state().project().database, 2);
    ASSERT_TRUE(baker);
    EXPECT_TRUE(baker->firstName.isNull());
    EXPECT_FALSE(readStaffNames(*state().project().database, 99));
}

TEST_F(StaffMemberRecordsTest, DuplicatesNameTheOtherMemberAndNeverTheMemberHimself) {
    struct Case {
        const char* last;
        const char* first;
        // Turned into the staff number that the search leaves out, so "Smith, Anna" is a duplicate
        // from slot 2 but not from slot 1.
        int slot;
        bool duplicate;
    } names[] = {
        {"Smith", "Anna", 2, true},   // Baker typed Smith's name
        {"SMITH", "anna", 4, true},   // a new member, any case
        {"Smith", "Anna", 1, false},  // Smith himself
        {"O'Neil", "Sean", 1, true},  // a quote in the name is a value, not SQL
        {"Smith", "Ann", 2, false},
    };
    for (const Case& c : names) {
        EXPECT_EQ(isNameTaken(db(), QString::fromUtf8(c.last), QString::fromUtf8(c.first), loadIndexAt(c.slot)),
                  c.duplicate)
            << c.last << ", " << c.first << " at slot " << c.slot;
    }
    struct Extension {
        const char* extension;
        int slot;
        const char* owner;
    } extensions[] = {
        {"231", 2, "Smith, Anna"},
        {"B-12", 1, "Baker, "},  // not a number, and no first name
        {"231", 1, ""},          // his own
        {"999", 1, ""},
    };
    for (const Extension& e : extensions) {
        EXPECT_EQ(extensionOwner(db(), QString::fromUtf8(e.extension), loadIndexAt(e.slot)), QString::fromUtf8(e.owner))
            << e.extension;
    }
    // A look-up that cannot run is raised for the window to report.
    db().close();
    // The state still points at the closed database, so the call fails in the look-up itself and
    // must throw rather than answer that the name is free.
    EXPECT_THROW(isNameTaken(db(), QStringLiteral("Smith"), QStringLiteral("Anna"), 2), EngineError);
    EXPECT_THROW(extensionOwner(db(), QStringLiteral("231"), 2), EngineError);
}

}  // namespace
