/*
 * Checks how rows of the staff table become the staff list. listStaff reads the table, gives
 * accepted members a slot, fills the list and returns what it met, and reportStaffListing turns
 * that into a message. The order of set-up matters: rows are written through ProjectFile, the file
 * is closed and opened again as the program's database, floor tabs are set, and only then is the
 * staff listed. The list model is also tested alone for sorting, selection and renaming, where an
 * entry's row may move but its slot stays. One more test asks whether a member's row still exists.
 */
#include "app/programstate.h"
#include "damagedfile.h"
#include "errornumber.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"
#include "project/ui/projectreports.h"
#include "projectfile.h"
#include "statefixture.h"

#include <algorithm>
#include <vector>

using namespace tallimar;

namespace {

class StaffListTest : public StateFixture {
protected:
    // The base set-up runs first because the lines after it use the state. A font scale of 1
    // leaves stored places unchanged, so tests can compare them directly, and the staff table's
    // own Extension becomes the first display value.
    void SetUp() override {
        StateFixture::SetUp();
        state().document().setFontScale(1.0f);
        state().project().displayField1 = {QStringLiteral("Tallimar"), QStringLiteral("Extension"), 0, 0, 0};
    }

    // Call this after the last row is added: it closes the writing side and opens the same path as
    // the program's database.
    void open(ProjectFile& project) {
        project.close();
        state().project().database = Database::open(project.path());
    }

    // Keeps the two views of the floors in step: floorNames ends with an extra empty name that
    // gets no tab, and the strip is shown only when there is a name. Listing depends on both, as a
    // hidden strip places nobody.
    void showFloors(const QStringList& names) {
        state().project().floorNames = names;
        state().project().floorNames << QString();
        for (const QString& n : names) state().floorTabs->addTab(n);
        state().floorTabs->setVisible(!names.isEmpty());
    }

    // Gives the entries' own text in row order, so a comparison covers the sorting and the leading
    // "- " at once. The "(left)" mark is not part of this text.
    QStringList listed() const {
        QStringList texts;
        for (int i = 0; i < state().staffList->count(); ++i) texts << state().staffList->text(i);
        return texts;
    }
};

// Seven rows go in and four are listed. A null name is shown as one space, which gives "baker,  ".
// The "- " marks members without a place on a shown floor: Cher's Basement has no tab and Xavier's
// floor is x, while baker's LEVEL 3 matches the tab Level 3 despite the case.
TEST_F(StaffListTest, NamesAreSortedMarkedAndGivenSlots) {
    ProjectFile project(folder.filePath(QStringLiteral("s.tlm")));
    project.addStaff(4, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"),
                     QStringLiteral("Level 2"), 3000, 2000);
    project.addStaff(9, QStringLiteral("baker"), QVariant(), QStringLiteral("17"), QStringLiteral("LEVEL 3"), 10, 20);
    project.addStaff(2, QVariant(), QStringLiteral("Cher"), QString(), QStringLiteral("Basement"));
    project.addStaff(4, QStringLiteral("Twin"), QStringLiteral("Second"));  // LoadIndex already used
    project.addStaff(QVariant(), QStringLiteral("Nobody"), QStringLiteral("Null"));
    project.addStaff(32001, QStringLiteral("Too"), QStringLiteral("High"));
    project.addStaff(5, QStringLiteral("Xavier"), QStringLiteral("Ex"), QString(), QStringLiteral("x"), 50, 50);
    open(project);
    showFloors({QStringLiteral("LEVEL 2"), QStringLiteral("Level 3")});
    // The three members without a usable number are told of, once.
    dialogs->expectMessage(
        QStringLiteral("Staff members not listed because their number (LoadIndex) cannot be used: 3 "
                       "(no number: 1, above 32000: 1, the number of another member: 1)."));

    reportStaffListing(listStaff(state().document(), nullptr, nullptr));

    EXPECT_EQ(listed(), QStringList({"-  , Cher", "- Xavier, Ex", "baker,  ", "Smith, Anna"}));
    EXPECT_EQ(state().staffList->caption(), QStringLiteral("Staff:  4 of  4"));
    // Slots follow the order the rows were read.
    const int smith = state().staffList->itemData(3);
    // Smith was read first but sorts last, so row 3 leads to slot 1. Rows and slots must not be
    // mixed up.
    EXPECT_EQ(smith, 1);
    EXPECT_EQ(state().project().staff[1].loadIndex, 4);
    EXPECT_EQ(state().project().staff[1].floor, QStringLiteral("Level 2"));  // as stored, not as the tab is spelled
    EXPECT_FLOAT_EQ(state().project().staff[1].x, 3000);
    EXPECT_EQ(state().project().staff[1].displayValues[0], QStringLiteral("231"));
    // Slot 3 is Cher. Her floor matches no tab, so X replaces the stored name in memory.
    EXPECT_EQ(state().project().staff[3].floor, QStringLiteral("X"));
    // The size follows the rows in the table and not the members accepted: 7 + 2 = 9, although
    // only slots 1 to 4 are filled.
    EXPECT_EQ(state().project().staff.size(), 9u);  // row count + 2
    EXPECT_TRUE(state().project().loadIndexUsed[4]);
    EXPECT_TRUE(state().project().loadIndexUsed[9]);
    // This array is indexed by LoadIndex and not by slot: slot 1 is taken by Smith, but no member
    // has the number 1.
    EXPECT_FALSE(state().project().loadIndexUsed[1]);
}

TEST_F(StaffListTest, LargeFontsScaleStoredPlacesAndHiddenTabsPlaceNobody) {
    ProjectFile project(folder.filePath(QStringLiteral("f.tlm")));
    project.addStaff(1, QStringLiteral("Lee"), QStringLiteral("Kim"), QStringLiteral("1"), QStringLiteral("Main"), 1000,
                     500);
    open(project);
    state().document().setFontScale(0.8f);
    // showFloors is not used here because it would show the strip. Kim's floor is a known name,
    // yet the entry still gets the "- ".
    state().project().floorNames = {QStringLiteral("Main"), QString()};  // known, but the strip is hidden
    reportStaffListing(listStaff(state().document(), nullptr, nullptr));
    EXPECT_EQ(listed(), QStringList({"- Lee, Kim"}));
    // Stored places are multiplied by the font scale on reading: 1000 * 0.8 = 800 and 500 * 0.8 =
    // 400.
    EXPECT_FLOAT_EQ(state().project().staff[1].x, 800);
    EXPECT_FLOAT_EQ(state().project().staff[1].y, 400);
}

TEST_F(StaffListTest, AnEmptyStaffTableGivesAnEmptyListAndTwoSlots) {
    ProjectFile project(folder.filePath(QStringLiteral("e.tlm")));
    open(project);
    reportStaffListing(listStaff(state().document(), nullptr, nullptr));
    EXPECT_EQ(state().staffList->count(), 0);
    EXPECT_EQ(state().staffList->caption(), QStringLiteral("Staff:  0 of  0"));
    // The rule of row count + 2 holds for an empty table too: 0 + 2.
    EXPECT_EQ(state().project().staff.size(), 2u);
}

TEST_F(StaffListTest, DisplayFieldsFromATabTableAreLookedUpByLoadIndex) {
    ProjectFile project(folder.filePath(QStringLiteral("d.tlm")));
    project.addStaff(1, QStringLiteral("A"), QStringLiteral("a"));
    project.addStaff(2, QStringLiteral("B"), QStringLiteral("b"));
    project.addStaff(3, QStringLiteral("C"), QStringLiteral("c"));
    project.db().createTable({QStringLiteral("Contact"),
                              {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                               FieldDef::text(QStringLiteral("Mobile"), 100, true),
                               FieldDef::ofType(QStringLiteral("Started"), FieldType::DateTime),
                               FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}});
    // The tab's rows go in as 3, then 1, with none for 2. A lookup by position would give member 1
    // the value 0412, which belongs to member 3.
    project.addRow(QStringLiteral("Contact"),
                   {{QStringLiteral("LoadIndex"), 3}, {QStringLiteral("Mobile"), QStringLiteral("0412")}});
    project.addRow(QStringLiteral("Contact"),
                   {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Mobile"), QVariant()}});
    open(project);
    // The table and field are spelled here in another case than in the file, and the value must
    // still be found.
    state().project().displayField1 = {QStringLiteral("contact"), QStringLiteral("mobile"), 0, 0, FieldType::Text};
    state().project().displayField2 = {QStringLiteral("Contact"), QStringLiteral("Photo"), 0, 0, FieldType::Binary};
    // Each display field gets its own recordset. The test keeps ownership and lends the pointers,
    // so both must live until the listing is done.
    auto first = state().project().database->openRecordset(QStringLiteral("Contact"), Database::RecordsetType::Dynaset);
    auto second =
        state().project().database->openRecordset(QStringLiteral("Contact"), Database::RecordsetType::Dynaset);

    reportStaffListing(listStaff(state().document(), first.get(), second.get()));

    EXPECT_EQ(state().project().staff[1].displayValues[0], QString());  // null
    EXPECT_EQ(state().project().staff[2].displayValues[0], QString());  // no row on the tab
    EXPECT_EQ(state().project().staff[3].displayValues[0], QStringLiteral("0412"));
    EXPECT_EQ(state().project().staff[3].displayValues[1], QString());  // pictures are not text
}

// Members the company directory no longer has are shown in grey with a mark
// after the name; the entry's own text, which drags and searches compare,
// stays the name. A project never synchronised has no such column and no marks.
TEST_F(StaffListTest, MembersWhoLeftTheDirectoryAreMarkedAndKeepTheirNames) {
    // Both runs list the same three members; only the first has the LeftDirectory column, so a
    // missing column must be read as nobody having left.
    for (const bool synchronised : {true, false}) {
        SCOPED_TRACE(synchronised ? "synchronised" : "never synchronised");
        ProjectFile project(folder.filePath(synchronised ? QStringLiteral("l.tlm") : QStringLiteral("n.tlm")));
        project.addStaff(1, QStringLiteral("Gone"), QStringLiteral("Greta"), QString(), QStringLiteral("Level 2"));
        project.addStaff(2, QStringLiteral("Here"), QStringLiteral("Hal"));
        project.addStaff(3, QStringLiteral("Never"), QStringLiteral("Nils"));
        if (synchronised) {
            project.db().appendField(QStringLiteral("Tallimar"),
                                     FieldDef::ofType(QStringLiteral("LeftDirectory"), FieldType::YesNo));
            // The CASE has no ELSE, so member 3 gets null, which must count as not having left,
            // just like the 0 of member 2.
            project.db().execute(QStringLiteral(
                "UPDATE \"Tallimar\" SET \"LeftDirectory\" = CASE \"LoadIndex\" WHEN 1 THEN 1 WHEN 2 THEN 0 END"));
        }
        open(project);
        showFloors({QStringLiteral("Level 2")});
        reportStaffListing(listStaff(state().document(), nullptr, nullptr));

        StaffListModel& list = *state().staffList;
        // Greta is the only one on a floor with a tab. Her entry has no "- " and sorts last, which
        // is why row 2 is the marked one below.
        EXPECT_EQ(listed(), (QStringList{"- Here, Hal", "- Never, Nils", "Gone, Greta"}));
        const struct Case {
            int row;
            bool left;
        } cases[] = {{0, false}, {1, false}, {2, synchronised}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.row);
            const QModelIndex at = list.index(c.row);
            // hasLeft takes a slot, so the row is first turned into one through itemData.
            EXPECT_EQ(list.hasLeft(list.itemData(c.row)), c.left);
            EXPECT_EQ(list.data(at, Qt::DisplayRole).toString(),
                      list.text(c.row) + (c.left ? QStringLiteral(" (left)") : QString()));
            EXPECT_EQ(list.data(at, Qt::ForegroundRole).isValid(), c.left);
        }
        // A search narrowing the list keeps the mark with the member.
        state().document().narrowMembers({2}, QStringLiteral("Staff:  1 of  3"));
        // Greta stood at row 2 with slot 1, so the 2 passed above is her position in the full
        // list. Once narrowed she is at row 0, and the mark must have followed her slot.
        EXPECT_EQ(list.data(list.index(0), Qt::DisplayRole).toString(),
                  synchronised ? QStringLiteral("Gone, Greta (left)") : QStringLiteral("Gone, Greta"));
        // The next run opens another file and adds its tab again, so the database and the tabs of
        // this run are removed first.
        state().project().database->close();
        state().project().database.reset();
        state().floorTabs->clear();
    }
}

// A staff table with a member of each kind of number another tool could
// leave, written past the program's own checks.
TEST_F(StaffListTest, MembersWithoutAUsableNumberAreToldOfOnceByKind) {
    ProjectFile project(folder.filePath(QStringLiteral("n.tlm")));
    project.addStaff(1, QStringLiteral("Good"), QStringLiteral("One"));
    // 32000 is the highest number accepted; 32001 in the list below is refused.
    project.addStaff(32000, QStringLiteral("Good"), QStringLiteral("Last"));
    // By kind: NULL is no number; 'abc', '12abc', 2.5 and X'01' are not whole numbers; 0 and -4
    // are below 1; 32001 is too high; 1 and 7.0 repeat a number already taken. That makes 1 + 4 +
    // 2 + 1 + 2 = 10 refused, and only '7' is listed.
    const char* const numbers[] = {"NULL", "'abc'", "'12abc'", "2.5", "X'01'", "0", "-4", "32001", "1", "'7'", "7.0"};
    int row = 0;
    for (const char* number : numbers) {
        // The values are put into the statement as SQL literals, so text, blobs and fractions
        // reach the column as written. The first name is the position in the array, so the
        // accepted '7' shows up as "Row, 10".
        project.db().execute(QStringLiteral("INSERT INTO \"Tallimar\" (LoadIndex, LastName, FirstName, Floor) "
                                            "VALUES (%1, 'Row', '%2', 'X')")
                                 .arg(QLatin1String(number))
                                 .arg(++row));
    }
    open(project);
    dialogs->expectMessage(
        QStringLiteral("Staff members not listed because their number (LoadIndex) cannot be used: 10 "
                       "(no number: 1, not a whole number: 4, below 1: 2, above 32000: 1, the "
                       "number of another member: 2)."));

    // Refused members do not make the listing a failure: the result is still true because the list
    // was filled.
    EXPECT_TRUE(reportStaffListing(listStaff(state().document(), nullptr, nullptr)));

    // The file keeps '7' and 7.0 as the number 7: the first is listed.
    EXPECT_EQ(listed(), QStringList({"- Good, Last", "- Good, One", "- Row, 10"}));
    EXPECT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].icon, MessageIcon::Exclamation);
}

TEST_F(StaffListTest, MembersThatCannotBeReadAreToldOnceAndTheOthersListed) {
    ProjectFile project(folder.filePath(QStringLiteral("damaged.tlm")));
    project.db().appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo));
    // Every fiftieth member, six in all, has a note of 10000 characters, so that its row needs an
    // overflow chain to break. Numbers are padded to three digits, so member 50 is listed as
    // "Member 050".
    for (int i = 1; i <= 300; ++i) {
        project.addRow(
            QStringLiteral("Tallimar"),
            {{QStringLiteral("LoadIndex"), i},
             {QStringLiteral("LastName"), QStringLiteral("Member %1").arg(i, 3, 10, QLatin1Char('0'))},
             {QStringLiteral("Floor"), QStringLiteral("X")},
             {QStringLiteral("Notes"), i % 50 == 0 ? QString(10000, QLatin1Char('n')) : QStringLiteral("short")}});
    }
    // The damage is done while the file is closed, and the program opens it only afterwards.
    project.close();
    breakOverflowChains(project.path(), QStringLiteral("Tallimar"), 3);
    state().project().database = Database::open(project.path());
    dialogs->expectMessage(
        QStringLiteral("The project file is damaged: 3 staff members could not be read and are not "
                       "listed.\n\nWork on a copy of the file, or restore the file from a backup."));

    EXPECT_TRUE(reportStaffListing(listStaff(state().document(), nullptr, nullptr)));

    EXPECT_EQ(dialogs->shown().size(), 1u);
    // 300 - 3 = 297. The long text is in Notes, which the list does not show, yet a member whose
    // row cannot be read is left out whole.
    EXPECT_EQ(state().staffList->count(), 297);
    const QStringList names = listed();
    for (const char* lost : {"- Member 050,  ", "- Member 100,  ", "- Member 150,  "}) {
        EXPECT_FALSE(names.contains(QLatin1String(lost))) << lost;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("- Member 049,  ")));
    // Member 200 has a long note as well, but only three chains were broken, so it must still be
    // listed.
    EXPECT_TRUE(names.contains(QStringLiteral("- Member 200,  ")));
}

TEST_F(StaffListTest, MembersLostWithoutAnyReadFailingAreToldAsDamage) {
    ProjectFile project(folder.filePath(QStringLiteral("lost.tlm")));
    for (int i = 1; i <= 60; ++i) project.addStaff(i, QStringLiteral("Member %1").arg(i), QStringLiteral("Sam"));
    project.close();
    const std::vector<int> pages = pagesOfTable(project.path(), QStringLiteral("Tallimar"), QStringLiteral("leaf"));
    // The test damages pages[0] alone and relies on all 60 rows being there. If the table took
    // more pages, the set-up would no longer be the one described, so the test stops.
    ASSERT_EQ(pages.size(), 1u);
    // A byte of the page's list of rows: the rows after it are no longer
    // found, and one of them may point at whatever the page's free room holds.
    overwritePage(project.path(), pages[0], 25, QByteArray(1, '\xff'));
    state().project().database = Database::open(project.path());
    // Only the opening words are expected, because the number of members lost is not fixed by this
    // test.
    dialogs->expectMessage(QStringLiteral("The project file is damaged"));

    EXPECT_TRUE(reportStaffListing(listStaff(state().document(), nullptr, nullptr)));

    // The exact count is left open for the same reason; what matters is that the loss is noticed
    // although no read failed.
    EXPECT_LT(state().staffList->count(), 60);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.contains(
        QStringLiteral("\n\nWork on a copy of the file, or restore the file from a backup.")))
        << dialogs->shown()[0].text.toStdString();
}

// Sorting without regard to case gives "- Zed, a", "Adams, c", "smith, b", so row 1 is Adams with
// slot 2. The selection must stay with that entry and not with the row number.
TEST(StaffListModelTest, KeepsItsOrderAndSelectionThroughChanges) {
    StaffListModel model;
    model.setEntries(
        {{QStringLiteral("smith, b"), 1}, {QStringLiteral("Adams, c"), 2}, {QStringLiteral("- Zed, a"), 3}});
    model.setListIndex(1);  // "Adams, c"
    // Baker lands after Adams, so the chosen row stays 1. Aaron, added next, lands before Adams
    // and pushes the chosen row to 2.
    EXPECT_EQ(model.addItem(QStringLiteral("Baker, d"), 4), 2);
    EXPECT_EQ(model.listIndex(), 1);
    model.addItem(QStringLiteral("Aaron, e"), 5);
    EXPECT_EQ(model.listIndex(), 2);
    EXPECT_EQ(model.itemData(model.listIndex()), 2);
    // The row is looked up by slot because inserting has shifted rows. Without its "- " the entry
    // moves from the first place to the last, and the chosen Adams moves up by one.
    model.setText(model.rowOfSlot(3), QStringLiteral("Zed, a"));
    EXPECT_EQ(model.text(model.count() - 1), QStringLiteral("Zed, a"));
    // Removing the chosen entry leaves nothing chosen instead of passing the choice to a
    // neighbour, and its slot no longer leads to a row.
    model.removeItem(model.listIndex());
    EXPECT_EQ(model.listIndex(), -1);
    EXPECT_EQ(model.rowOfSlot(2), -1);
}

// Filling the list must give the same order as sorting with staffEntryLess, whatever way
// setEntries gets there. The names starting with _ and [ matter because those characters stand
// between Z and a: folding to upper case puts them after the letters, folding to lower case before
// them.
TEST(StaffListModelTest, FillingTheWholeListOrdersNamesAsComparingThemWithoutCaseDoes) {
    // Names whose folding is not a simple matter of A to a, pairs that differ
    // only in case (kept in their order of arrival among equals) and broken
    // surrogates another tool may have stored.
    const QString names[] = {
        QStringLiteral("smith, b"),
        QStringLiteral("Smith, b"),
        QStringLiteral("SMITH, B"),
        QStringLiteral("Straße, a"),
        QStringLiteral("STRASSE, a"),
        QStringLiteral("strasse, a"),
        QString::fromUtf8("\u0130nce, a"),
        QString::fromUtf8("\u0131nce, a"),
        QStringLiteral("ince, a"),
        QStringLiteral("Ince, a"),
        QString::fromUtf8("\u03a3\u03bf\u03c6\u03af\u03b1, a"),
        QString::fromUtf8("\u03c3\u03bf\u03c6\u03af\u03b1, a"),
        QString::fromUtf8("\u03c2\u03bf\u03c6\u03af\u03b1, a"),
        QString::fromUtf8("\xf0\x90\x90\x80nne, a"),
        QString::fromUtf8("\xf0\x90\x90\xa8nne, a"),
        QString::fromUtf8("\xc3\x89mile, a"),
        QString::fromUtf8("\xc3\xa9mile, a"),
        QStringLiteral("Emile, a"),
        QStringLiteral("- Zed, a"),
        QStringLiteral("_under, a"),
        QStringLiteral("[bracket, a"),
        QStringLiteral(", "),
        QString(),
        QStringLiteral("\u212a, kelvin"),
        QStringLiteral("k, kelvin"),
        QString(QChar(0xd801)) + QStringLiteral("lone, a"),
        QStringLiteral("x") + QChar(0xdc00) + QStringLiteral(", a"),
        QStringLiteral("smith, b"),
    };
    std::vector<StaffListModel::Entry> entries;
    // Slots are the places of arrival, 1 to 28. "smith, b" is both the first and the last name, so
    // only slots 1 and 28 tell those two apart.
    for (const QString& name : names) entries.push_back({name, int(entries.size()) + 1});
    std::vector<StaffListModel::Entry> expected = entries;
    // The sort has to be stable, since entries that compare equal are expected in their order of
    // arrival.
    std::stable_sort(
        expected.begin(), expected.end(),
        [](const StaffListModel::Entry& a, const StaffListModel::Entry& b) { return staffEntryLess(a.text, b.text); });

    StaffListModel model;
    model.setEntries(entries);
    ASSERT_EQ(model.count(), int(expected.size()));
    for (int row = 0; row < model.count(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(model.text(row), expected[size_t(row)].text);
        // Comparing text alone would miss two identical names that changed places; the slot shows
        // it.
        EXPECT_EQ(model.itemData(row), expected[size_t(row)].slot);
    }
}

TEST(StaffListModelTest, RenamingTheChosenEntryKeepsItChosenWhereverItMoves) {
    // The entry renamed is Cole, slot 3, at row 2 after Adams and Brown. Aaron goes before both,
    // Baker between them, and Young stays last, so the cases cover a move to the top, a move by
    // one and no move.
    const struct {
        const char* newName;
        int row;  // where the entry then stands
    } cases[] = {{"Aaron, c", 0}, {"Baker, c", 1}, {"Young, c", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newName);
        StaffListModel model;
        model.setEntries(
            {{QStringLiteral("Adams, a"), 1}, {QStringLiteral("Brown, b"), 2}, {QStringLiteral("Cole, c"), 3}});
        model.setListIndex(2);
        // The new name may move the entry at once, so row 2 must not be used for it after this
        // call; the checks find it again by slot.
        model.setText(2, QString::fromUtf8(c.newName));
        EXPECT_EQ(model.rowOfSlot(3), c.row);
        EXPECT_EQ(model.listIndex(), c.row);
        EXPECT_EQ(model.itemData(model.listIndex()), 3);
    }
}

}  // namespace

namespace {

class StaffRecordsTest : public tallimar::StateFixture {};

TEST_F(StaffRecordsTest, AMemberDeletedByAnotherCopyIsNoticed) {
    using namespace tallimar;
    ProjectFile project(folder.filePath(QStringLiteral("u.tlm")));
    project.addStaff(5, QStringLiteral("Here"), QStringLiteral("Still"));
    project.close();
    state().project().database = Database::open(project.path());
    // The reference stays usable below because close() leaves the database object in place, while
    // reset() on the pointer would destroy it.
    Database& db = *state().project().database;
    EXPECT_FALSE(isMemberGone(db, 5));
    EXPECT_TRUE(isMemberGone(db, 6));
    // A check that cannot run is raised for the window to report.
    db.close();
    // An answer of true here would look like a deleted member, so a check that fails has to throw.
    EXPECT_THROW(isMemberGone(db, 5), EngineError);
}

}  // namespace

// Listing tells the user nothing itself: what it met comes back, for the
// window to report after it.
TEST_F(StaffListTest, WhatTheListingMetComesBackWithoutAMessage) {
    ProjectFile project(folder.filePath(QStringLiteral("quiet.tlm")));
    project.addStaff(1, QStringLiteral("Good"), QStringLiteral("One"));
    project.addStaff(QVariant(), QStringLiteral("No"), QStringLiteral("Number"));
    open(project);

    // The member without a number is only counted in the findings: listed stays true and failures
    // stays empty, since nothing went wrong while reading.
    StaffListing listing = listStaff(state().document(), nullptr, nullptr);
    EXPECT_TRUE(listing.listed);
    EXPECT_FALSE(listing.tableLost);
    EXPECT_TRUE(listing.failures.empty());
    EXPECT_EQ(listing.findings.noNumber, 1);
    EXPECT_EQ(listed(), QStringList({"- Good, One"}));

    // With no database the listing does not throw. It returns listed as false and carries the
    // error among its failures.
    state().project().database.reset();
    listing = listStaff(state().document(), nullptr, nullptr);
    EXPECT_FALSE(listing.listed);
    // The test stops here if there is no failure, because the next line reads the first one.
    ASSERT_EQ(listing.failures.failures().size(), 1u);
    EXPECT_EQ(errorNumberOf(listing.failures.failures()[0].error), EngineErrorCode::ObjectInvalid);
    // Covers both listings above: neither the refused number nor the missing database may show a
    // dialog before reportStaffListing is called.
    EXPECT_TRUE(dialogs->shown().empty());
}
