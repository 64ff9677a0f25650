/*
 * Tests how the staff table becomes the sorted list of members. Fill_List() reads the rows from
 * ProjectDb in the shared state and gives each usable member a slot, counted from 1; floor, place,
 * LoadIndex and display values lie in arrays under that slot. The list model sorts its rows
 * independently and keeps the slot as itemData, which leads from a row back to the arrays. State,
 * floor tabs and database must therefore be set up before the call. The model and UserDeleted()
 * are also tried on their own.
 */
#include "app/programstate.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"
#include "projectfile.h"
#include "statefixture.h"

using namespace tallimar;

namespace {

class StaffListTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        state().FontScale = 1.0f;
        state().DisplayField1 = {QStringLiteral("Tallimar"), QStringLiteral("Extension"), 0, 0, 0, {}};
    }

    // To be called after the last row is added, since it closes the writer before the state opens
    // the same file.
    void open(ProjectFile& project) {
        project.close();
        state().ProjectDb = Database::open(project.path());
    }

    // FloorNames ends with an empty entry that has no tab, so it is one longer than the strip.
    void showFloors(const QStringList& names) {
        state().FloorNames = names;
        state().FloorNames << QString();
        for (const QString& n : names) state().floorTabs->addTab(n);
        state().floorTabs->setVisible(!names.isEmpty());
    }

    QStringList listed() const {
        QStringList texts;
        for (int i = 0; i < state().staffList->count(); ++i) texts << state().staffList->text(i);
        return texts;
    }
};

// Seven rows give four entries: a repeated number, a missing one and one above 32000 are left out.
// Floors match tabs without regard to case, and a member on no known floor is marked with a dash.
TEST_F(StaffListTest, NamesAreSortedMarkedAndGivenSlots) {
    ProjectFile project(folder.filePath(QStringLiteral("s.tlm")));
    project.addStaff(4, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"), QStringLiteral("Level 2"), 3000, 2000);
    project.addStaff(9, QStringLiteral("baker"), QVariant(), QStringLiteral("17"), QStringLiteral("LEVEL 3"), 10, 20);
    project.addStaff(2, QVariant(), QStringLiteral("Cher"), QString(), QStringLiteral("Basement"));
    project.addStaff(4, QStringLiteral("Twin"), QStringLiteral("Second"));      // LoadIndex already used
    project.addStaff(QVariant(), QStringLiteral("Nobody"), QStringLiteral("Null"));
    project.addStaff(32001, QStringLiteral("Too"), QStringLiteral("High"));
    project.addStaff(5, QStringLiteral("Xavier"), QStringLiteral("Ex"), QString(), QStringLiteral("x"), 50, 50);
    open(project);
    showFloors({QStringLiteral("LEVEL 2"), QStringLiteral("Level 3")});

    Fill_List(nullptr, nullptr);

    // A missing name part is shown as a single space. Sorting ignores case, which puts baker
    // before Smith, and the dash brings unplaced members to the top.
    EXPECT_EQ(listed(), QStringList({"-  , Cher", "- Xavier, Ex", "baker,  ", "Smith, Anna"}));
    EXPECT_EQ(state().staffList->caption(), QStringLiteral("Staff:  4 of  4"));
    // Slots follow the order the rows were read.
    const int smith = state().staffList->itemData(3);
    EXPECT_EQ(smith, 1);
    EXPECT_EQ(state().StaffLoadIndex[1], 4);
    EXPECT_EQ(state().StaffFloor[1], QStringLiteral("Level 2"));  // as stored, not as the tab is spelled
    EXPECT_FLOAT_EQ(state().StaffX[1], 3000);
    EXPECT_EQ(state().DisplayField1.Values[1], QStringLiteral("231"));
    // Slot 3 is Cher: Basement has no tab, so X takes its place.
    EXPECT_EQ(state().StaffFloor[3], QStringLiteral("X"));
    EXPECT_EQ(state().StaffLoadIndex.size(), 9u);  // row count + 2
    EXPECT_TRUE(state().LoadIndexUsed[4]);
    EXPECT_TRUE(state().LoadIndexUsed[9]);
    EXPECT_FALSE(state().LoadIndexUsed[1]);
}

// The stored place is scaled, 1000 * 0.8 = 800 and 500 * 0.8 = 400, even though the hidden strip
// leaves the member unplaced and marked with a dash.
TEST_F(StaffListTest, LargeFontsScaleStoredPlacesAndHiddenTabsPlaceNobody) {
    ProjectFile project(folder.filePath(QStringLiteral("f.tlm")));
    project.addStaff(1, QStringLiteral("Lee"), QStringLiteral("Kim"), QStringLiteral("1"), QStringLiteral("Main"), 1000, 500);
    open(project);
    state().FontScale = 0.8f;
    state().FloorNames = {QStringLiteral("Main"), QString()};  // known, but the strip is hidden
    Fill_List(nullptr, nullptr);
    EXPECT_EQ(listed(), QStringList({"- Lee, Kim"}));
    EXPECT_FLOAT_EQ(state().StaffX[1], 800);
    EXPECT_FLOAT_EQ(state().StaffY[1], 400);
}

TEST_F(StaffListTest, AnEmptyStaffTableGivesAnEmptyListAndTwoSlots) {
    ProjectFile project(folder.filePath(QStringLiteral("e.tlm")));
    open(project);
    Fill_List(nullptr, nullptr);
    EXPECT_EQ(state().staffList->count(), 0);
    EXPECT_EQ(state().staffList->caption(), QStringLiteral("Staff:  0 of  0"));
    EXPECT_EQ(state().StaffLoadIndex.size(), 2u);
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
    // The row of member 3 is written before that of member 1, so the values have to be found by
    // LoadIndex and not by walking both tables in step.
    project.addRow(QStringLiteral("Contact"), {{QStringLiteral("LoadIndex"), 3}, {QStringLiteral("Mobile"), QStringLiteral("0412")}});
    project.addRow(QStringLiteral("Contact"), {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Mobile"), QVariant()}});
    open(project);
    state().DisplayField1 = {QStringLiteral("contact"), QStringLiteral("mobile"), 0, 0, FieldType::Text, {}};
    state().DisplayField2 = {QStringLiteral("Contact"), QStringLiteral("Photo"), 0, 0, FieldType::Binary, {}};
    // Each field gets a recordset of its own. The test owns both and lends Fill_List() plain
    // pointers, so they must live until the call returns.
    auto first = state().ProjectDb->openRecordset(QStringLiteral("Contact"), Database::RecordsetType::Dynaset);
    auto second = state().ProjectDb->openRecordset(QStringLiteral("Contact"), Database::RecordsetType::Dynaset);

    Fill_List(first.get(), second.get());

    EXPECT_EQ(state().DisplayField1.Values[1], QString());      // null
    EXPECT_EQ(state().DisplayField1.Values[2], QString());      // no row on the tab
    EXPECT_EQ(state().DisplayField1.Values[3], QStringLiteral("0412"));
    EXPECT_EQ(state().DisplayField2.Values[3], QString());      // pictures are not text
}

TEST(StaffListModelTest, KeepsItsOrderAndSelectionThroughChanges) {
    StaffListModel model;
    model.setEntries({{QStringLiteral("smith, b"), 1}, {QStringLiteral("Adams, c"), 2}, {QStringLiteral("- Zed, a"), 3}});
    model.setListIndex(1);  // "Adams, c"
    EXPECT_EQ(model.addItem(QStringLiteral("Baker, d"), 4), 2);
    EXPECT_EQ(model.listIndex(), 1);
    model.addItem(QStringLiteral("Aaron, e"), 5);
    // Aaron goes in above the chosen Adams, so the index moves from 1 to 2 to stay on slot 2.
    EXPECT_EQ(model.listIndex(), 2);
    EXPECT_EQ(model.itemData(model.listIndex()), 2);
    // Without its dash the entry drops from the first row to the last, which moves the chosen one
    // back up to row 1.
    model.setText(model.rowOfSlot(3), QStringLiteral("Zed, a"));
    EXPECT_EQ(model.text(model.count() - 1), QStringLiteral("Zed, a"));
    // Removing the chosen entry leaves nothing chosen instead of passing the choice to a
    // neighbour.
    model.removeItem(model.listIndex());
    EXPECT_EQ(model.listIndex(), -1);
    EXPECT_EQ(model.rowOfSlot(2), -1);
}

TEST(StaffListModelTest, RenamingTheChosenEntryKeepsItChosenWhereverItMoves) {
    const struct {
        const char* newName;
        int row;  // where the entry then stands
    } cases[] = {{"Aaron, c", 0}, {"Baker, c", 1}, {"Young, c", 2}};
    // The other rows are Adams and Brown: Aaron sorts before both, Baker between them and Young
    // after them. The slot stays 3, whatever the row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newName);
        StaffListModel model;
        model.setEntries({{QStringLiteral("Adams, a"), 1}, {QStringLiteral("Brown, b"), 2}, {QStringLiteral("Cole, c"), 3}});
        model.setListIndex(2);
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
    state().ProjectDb = Database::open(project.path());
    EXPECT_FALSE(UserDeleted(5));
    EXPECT_TRUE(UserDeleted(6));
    // Without a database the question cannot be answered; the message has to be expected before
    // the call that shows it.
    state().ProjectDb.reset();
    dialogs->expectMessage(QStringLiteral("UserDeleted_ERR: "));
    EXPECT_TRUE(UserDeleted(5));  // a check that cannot run counts as deleted
}

}  // namespace
