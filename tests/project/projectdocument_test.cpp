/*
 * Tests the document that ties an open project to its windows: adding, moving and deleting
 * members, adding and removing floors, reading names again, and opening and closing. An operation
 * checks the user's right, changes the database and the list in memory, and then sends a signal.
 * The fixture writes those signals down in order, so a test can check the tables, the memory and
 * the announcements against each other. A member is known by two numbers: his slot in the list,
 * which the signals carry, and his LoadIndex, which the tables use.
 */
#include "project/projectdocument.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "project/stafflistmodel.h"
#include "projectfile.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

using namespace tallimar;

namespace {

// Grants the six rights that guard the operations tested here; the other flags keep their
// defaults.
UserPermissions everyRight() {
    UserPermissions user;
    user.UserName = QStringLiteral("Admin");
    user.AddUsers = user.RemoveUsers = user.AddFloors = user.RemoveFloors = user.Relocate = user.ModifyInfo = true;
    return user;
}

// A document on a project of two listed members, Smith (LoadIndex 1, on
// "Main") and Baker (LoadIndex 4, on no plan), with a Contact tab holding a
// row of each, opened by a user with every right. Every signal the document
// sends is written down as "name slot".
class ProjectDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        {
            // The block ends this object before the document opens the same file.
            ProjectFile file(folder.filePath(QStringLiteral("office.tlm")));
            file.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"),
                          QStringLiteral("Main"), 1000, 500);
            file.addStaff(4, QStringLiteral("Baker"), QStringLiteral("Tom"));
            file.addFloor(QStringLiteral("Main"), QStringLiteral("main.png"));
            file.addTab(QStringLiteral("Contact"));
            file.db().createTable({QStringLiteral("Contact"),
                                   {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                    FieldDef::text(QStringLiteral("Mobile"), 20, true)}});
            for (int member : {1, 4}) {
                file.addRow(QStringLiteral("Contact"), {{QStringLiteral("LoadIndex"), member}});
            }
            path = file.path();
        }
        // The list is filled by hand below, and finishOpening is left to the tests that need it,
        // so "opened" is not heard during setup.
        document.beginOpening(Database::open(path), path);
        // Places in memory are the stored ones times this factor: Smith's stored 1000 and 500
        // become the 800 and 400 set below.
        document.setFontScale(0.8f);
        document.session().user = everyRight();
        Project& project = document.project();
        // Makes slots 0 to 3. Slot 0 belongs to nobody and slot 3 stays empty, so the next member
        // goes into slot 4.
        project.clearStaff(4);
        project.staff[1].loadIndex = 1;
        project.staff[1].floor = QStringLiteral("Main");
        project.staff[1].x = 800;
        project.staff[1].y = 400;
        project.staff[2].loadIndex = 4;
        project.staff[2].floor = notPlacedFloor();
        // The table of used numbers must agree with the rows; the lowest free number is now 2.
        project.loadIndexUsed[1] = project.loadIndexUsed[4] = true;
        // Comes last, so that nothing done during setup is written down.
        listen();
    }

    void listen() {
        // Returns a new function for each signal name. The name is copied as a pointer, which is
        // sound because the callers pass string literals.
        auto record = [this](const char* name) {
            return [this, name](int slot) { heard << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(slot); };
        };
        QObject::connect(&document, &ProjectDocument::memberAdded, &listener, record("added"));
        QObject::connect(&document, &ProjectDocument::memberChanged, &listener, record("changed"));
        QObject::connect(&document, &ProjectDocument::memberMoved, &listener, record("moved"));
        QObject::connect(&document, &ProjectDocument::memberRemoved, &listener, record("removed"));
        QObject::connect(&document, &ProjectDocument::floorsChanged, &listener, [this] { heard << "floors"; });
        QObject::connect(&document, &ProjectDocument::projectOpened, &listener, [this] { heard << "opened"; });
        QObject::connect(&document, &ProjectDocument::projectClosed, &listener, [this] { heard << "closed"; });
        QObject::connect(&document.selection(), &StaffSelection::chosen, &listener,
                         [this](int slot, int) { heard << QStringLiteral("chosen %1").arg(slot); });
    }

    Database& db() { return *document.project().database; }

    // The stored floor, x and y of the staff row with that LoadIndex, or
    // nothing when there is no such row.
    QVariantList storedPlace(int loadIndex) {
        // A new recordset for each call reads what is stored now, not what the document holds in
        // memory.
        auto staff = db().openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = %1").arg(loadIndex));
        // Without this check a missing row would be read as if it had been found. The empty list
        // lets a test state that a row is gone.
        if (staff->noMatch()) return {};
        return {staff->value(QStringLiteral("Floor")).toString(), staff->value(QStringLiteral("LocationX")).toInt(),
                staff->value(QStringLiteral("LocationY")).toInt()};
    }

    int rowsOf(const QString& table) { return db().openRecordset(table)->recordCount(); }

    TestFolder folder;
    QString path;
    ProjectDocument document;
    QObject listener;
    QStringList heard;
};

TEST_F(ProjectDocumentTest, AnAddedMemberGetsTheLowestFreeNumberAStaffRowAndTheNextSlot) {
    struct Case {
        const char* name;
        std::optional<QPointF> place;
        QVariantList stored;
    };
    const Case cases[] = {
        // The place is stored as at small fonts: divided by the font scale.
        {"placed", QPointF(1600, 800), {QStringLiteral("Main"), 2000, 1000}},
        {"unplaced", std::nullopt, {QStringLiteral("X"), 0, 0}},
    };
    // The first added member takes slot 4 and number 2, the second slot 5 and number 3; Baker
    // already has 4, so the numbers fill the gap below him.
    int expectedSlot = 4;
    int expectedNumber = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so exactly one signal is expected from each addition.
        heard.clear();
        const QString floor = c.place ? QStringLiteral("Main") : notPlacedFloor();
        const std::optional<int> slot = document.addMember(floor, c.place);
        // An empty optional is unequal to any number, so the test stops here before the slot is
        // dereferenced below.
        ASSERT_EQ(slot, expectedSlot);
        EXPECT_EQ(heard, QStringList({QStringLiteral("added %1").arg(expectedSlot)}));
        const StaffMember& member = *document.project().member(*slot);
        EXPECT_EQ(member.loadIndex, expectedNumber);
        EXPECT_EQ(member.floor, floor);
        // Memory keeps the place as given, 1600, while the row gets 1600 / 0.8 = 2000. Mixing up
        // the two would shift the member at the next opening.
        EXPECT_FLOAT_EQ(member.x, c.place ? 1600 : 0);
        EXPECT_EQ(storedPlace(expectedNumber), c.stored);
        ++expectedSlot;
        ++expectedNumber;
    }
}

TEST_F(ProjectDocumentTest, MovingAMemberKeepsAndStoresHisPlaceAndDeletingHimTakesAllHisRows) {
    // Baker is on no plan at first, so this also places him: 400 / 0.8 = 500 and 240 / 0.8 = 300
    // are stored.
    ASSERT_TRUE(document.moveMember(2, QStringLiteral("Main"), QPointF(400, 240)));
    EXPECT_EQ(storedPlace(4), QVariantList({QStringLiteral("Main"), 500, 300}));
    EXPECT_EQ(document.project().member(2)->floor, QStringLiteral("Main"));
    EXPECT_FLOAT_EQ(document.project().member(2)->y, 240);

    EXPECT_EQ(document.deleteMember(1), ProjectDocument::Deletion::Deleted);
    EXPECT_EQ(storedPlace(1), QVariantList());
    // Contact held one row for each member. Smith's goes with him and Baker's stays, though no
    // caller named the Contact table.
    EXPECT_EQ(rowsOf(QStringLiteral("Contact")), 1);
    // The slot is known to be vacated, so a second deletion is reported and not repeated; "removed
    // 1" is heard once.
    EXPECT_EQ(document.deleteMember(1), ProjectDocument::Deletion::AlreadyGone);

    ASSERT_TRUE(document.addFloor(QStringLiteral("Annex"), QStringLiteral("annex.png")));
    EXPECT_EQ(rowsOf(QStringLiteral("Floorplans")), 2);
    ASSERT_TRUE(document.removeFloor(QStringLiteral("Main")));
    EXPECT_EQ(rowsOf(QStringLiteral("Floorplans")), 1);
    // Adding and removing floors sends nothing by itself. The caller announces the change when he
    // is done, which is why two changes give a single "floors".
    document.noteFloorsChanged();
    document.noteMemberChanged(2);
    document.noteMemberChanged(9);  // no member there: nobody is told

    EXPECT_EQ(heard, QStringList({"moved 2", "removed 1", "floors", "changed 2"}));
}

TEST_F(ProjectDocumentTest, NamesReadAgainShowInTheEntryWithItsMarkAndTellTheWindows) {
    StaffListModel& list = document.staffList();
    // Entry and slot numbers are crossed on purpose: Baker, slot 2, is entry 0, and Smith, slot 1,
    // is entry 1. Code that took one for the other would change the wrong line.
    list.setEntries({{QStringLiteral("- Baker, Tom"), 2}, {QStringLiteral("Smith, Anna"), 1}});
    list.setListIndex(1);
    {
        // Changes the name behind the document's back, as another copy of the program would; the
        // document learns of it by reading again.
        auto staff = db().openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = 4"));
        staff->edit();
        staff->setValue(QStringLiteral("LastName"), QStringLiteral("Young"));
        staff->update();
    }
    ASSERT_TRUE(document.reloadMemberNames(2));
    // The name alone is replaced. The "- " in front, the slot behind the entry and the chosen line
    // all stay.
    EXPECT_EQ(list.text(0), QStringLiteral("- Young, Tom"));
    EXPECT_EQ(list.itemData(0), 2);
    EXPECT_EQ(list.listIndex(), 1);

    {
        auto staff = db().openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
        staff->deleteRecord();
    }
    // With the row gone there is nothing to show, so the old text is left standing and no change
    // is announced.
    EXPECT_FALSE(document.reloadMemberNames(1));
    EXPECT_EQ(list.text(1), QStringLiteral("Smith, Anna"));
    EXPECT_EQ(heard, QStringList({"changed 2"}));
}

TEST_F(ProjectDocumentTest, AnOperationTheUserHasNoRightToChangesNothingAndTellsNobody) {
    // Pairs an operation with the one right it needs. The operation returns true if it went ahead,
    // so each test case expects false.
    struct Case {
        const char* name;
        bool UserPermissions::*right;
        std::function<bool(ProjectDocument&)> operation;
    };
    // For deleting, any answer but Refused counts as having gone ahead, AlreadyGone included.
    const Case cases[] = {
        {"adding", &UserPermissions::AddUsers,
         [](ProjectDocument& d) { return d.addMember(notPlacedFloor(), std::nullopt).has_value(); }},
        {"deleting", &UserPermissions::RemoveUsers,
         [](ProjectDocument& d) { return d.deleteMember(1) != ProjectDocument::Deletion::Refused; }},
        {"moving", &UserPermissions::Relocate,
         [](ProjectDocument& d) { return d.moveMember(1, notPlacedFloor(), QPointF()); }},
        {"adding a floor", &UserPermissions::AddFloors,
         [](ProjectDocument& d) { return d.addFloor(QStringLiteral("Annex"), QStringLiteral("annex.png")); }},
        {"removing a floor", &UserPermissions::RemoveFloors,
         [](ProjectDocument& d) { return d.removeFloor(QStringLiteral("Main")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.session().user = everyRight();
        // The dot binds more tightly than .*, so this reads as user.*(c.right). Starting from
        // every right and taking away one shows that this very right is what is asked for.
        document.session().user.*c.right = false;
        const size_t slots = document.project().staff.size();
        EXPECT_FALSE(c.operation(document));
        EXPECT_EQ(heard, QStringList());
        EXPECT_EQ(document.project().staff.size(), slots);
        EXPECT_EQ(document.project().member(1)->floor, QStringLiteral("Main"));
        // Number 2 is the one an addition would have taken; a refusal must not use it up.
        EXPECT_FALSE(document.project().loadIndexUsed[2]);
        // A move that went through would have taken Smith off the plan, so his old place shows
        // that it was refused before anything was stored.
        EXPECT_EQ(storedPlace(1), QVariantList({QStringLiteral("Main"), 1000, 500}));
        EXPECT_EQ(rowsOf(QStringLiteral("Tallimar")), 2);
        EXPECT_EQ(rowsOf(QStringLiteral("Floorplans")), 1);
    }
}

TEST_F(ProjectDocumentTest, FailedOperationsRaiseTypedErrorsAndAnnounceNothing) {
    // One element more than the highest number, because the table is indexed by the LoadIndex
    // itself and starts at 0. With every number taken, the error has to come before a row is
    // added.
    document.project().loadIndexUsed.assign(MaxLoadIndex + 1, true);
    EXPECT_THROW(document.addMember(notPlacedFloor(), std::nullopt), StaffLimitReached);
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar")), 2);

    // A member another copy deleted keeps the place the user gave him, but
    // the failure to store it is raised.
    {
        auto staff = db().openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = 4"));
        staff->deleteRecord();
    }
    try {
        document.moveMember(2, QStringLiteral("Main"), QPointF(10, 20));
        // Without this the test would pass when nothing is thrown, since the check in the handler
        // would not run.
        ADD_FAILURE() << "no error raised";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number(), EngineErrorCode::RecordDeleted);
    }
    // The place in memory is kept although storing it failed, so memory and table differ until the
    // caller deals with the error. No "moved" is sent, because the move was not stored.
    EXPECT_FLOAT_EQ(document.project().member(2)->x, 10);
    EXPECT_EQ(heard, QStringList());
}

TEST_F(ProjectDocumentTest, OpeningAndClosingAreAnnouncedInOrderAndClosingKeepsOnlyTheLogin) {
    document.session().user.Password = QStringLiteral("SECRET");
    // Leaves a choice behind, so that closing the first project has one to withdraw and sends
    // "chosen -1".
    document.selection().choose(1);
    document.finishOpening();

    const QString otherPath = folder.filePath(QStringLiteral("other.tlm"));
    ProjectFile(otherPath).close();
    // Holding the old connection here keeps the object alive. It then refuses work because the
    // document closed it, not because its last owner let go.
    std::shared_ptr<Database> previous = document.project().database;
    // Opening over an open project closes that one first, which sends "closed" and then "chosen
    // -1"; "opened" waits for finishOpening.
    document.beginOpening(Database::open(otherPath), otherPath);
    // The previous connection goes as soon as the next one takes its place.
    EXPECT_THROW(previous->openRecordset(QStringLiteral("Tallimar")), EngineError);
    EXPECT_EQ(document.project().path, otherPath);
    document.finishOpening();

    document.close();
    EXPECT_FALSE(document.isOpen());
    EXPECT_TRUE(document.project().path.isEmpty());
    EXPECT_TRUE(document.project().staff.empty());
    EXPECT_EQ(document.session().user.UserName, QStringLiteral("Admin"));
    EXPECT_EQ(document.session().user.Password, QStringLiteral("SECRET"));
    // The name and password outlast the project, but the rights do not: AddUsers was true before,
    // and rights belong to the project they were read from.
    EXPECT_FALSE(document.session().mayAddMembers());
    // Closing what is already closed tells nobody.
    document.close();

    // A project given up half opened leaves none open, and says so.
    std::shared_ptr<Database> halfOpen = Database::open(path);
    document.beginOpening(halfOpen, path);
    // Sends "closed" although "opened" was not sent for this project. This is the last "closed" in
    // the list below; the one before it comes from the first of the two close() calls.
    document.abandonOpening();
    EXPECT_FALSE(document.isOpen());
    EXPECT_TRUE(document.project().path.isEmpty());
    // Giving up must also close the connection handed in, even while the caller still holds it.
    EXPECT_THROW(halfOpen->openRecordset(QStringLiteral("Tallimar")), EngineError);

    // Opening another project closes the one open first.
    EXPECT_EQ(heard, QStringList({"chosen 1", "opened", "closed", "chosen -1", "opened", "closed", "closed"}));
}

}  // namespace
