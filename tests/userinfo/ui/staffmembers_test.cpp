/*
 * These tests drive the staff member features end to end: adding, deleting, duplicate warnings,
 * record saving, plan editing and pictures. A test opens a project with openOffice, loads the main
 * window where it needs one, acts through menu commands, mouse and key events or direct calls,
 * then compares the form, list, plan and database with one another. Message boxes and file dialogs
 * are answered from a queue, so an expected answer has to be queued before the action that raises
 * it. Staff are addressed in two ways: by load index, the key in the tables, and by slot, the
 * position in the project's staff vector.
 */
#include "floors/ui/floorplanfixture.h"

#include "app/programstate.h"
#include "floors/panellook.h"
#include "floors/ui/highlight.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/panelpicture.h"
#include "platform/recordset.h"
#include "platform/twips.h"
#include "testpictures.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/recordbinding.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/staffmembers.h"
#include "userinfo/ui/staffrecordevents.h"
#include "userinfo/ui/tabstrip.h"
#include "userinfo/ui/userinfo.h"
#include "userinfo/userinfotabs.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace tallimar {
namespace {

// Another copy of the program, in a process of its own, editing the first
// row of a table until it is told to stop.
class SecondCopy {
public:
    // Blocks until the helper program prints "ready", which is the sign that it holds the row.
    // Failure is not thrown or reported here, so a test has to assert ready before it relies on
    // the lock.
    SecondCopy(const QString& path, const QString& table) {
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lockholder"),
                      {path, QStringLiteral("edit-row"), table});
        QElapsedTimer timer;
        timer.start();
        // waitForReadyRead returns false when the time runs out or the process ends, which also
        // leaves the loop with ready still false.
        while (!ready && timer.elapsed() < 10000 && process.waitForReadyRead(10000)) {
            ready = process.readAll().contains("ready");
        }
    }
    // Lets the helper cancel its edit when a test leaves early, for example through a failed
    // ASSERT, instead of having QProcess kill it.
    ~SecondCopy() { release(); }
    void release() {
        // Makes a second call harmless: a test may release the row itself and the destructor then
        // finds the process already finished.
        if (process.state() == QProcess::NotRunning) return;
        process.write("cancel\n");
        // Waiting for the process to end matters, since the caller goes on to edit or delete the
        // row that was held.
        process.waitForFinished(5000);
    }
    QProcess process;
    bool ready = false;
};

// Adding and deleting staff members and editing their records, through the
// real main window, floorplan and information form, on a project with a
// Contact tab (a number and a picture field) and a Payroll tab the user may
// not see.
class StaffMembersTest : public FloorplanFixture {
protected:
    // Runs before a project is opened, so the permissions are already in the session when
    // openOffice builds the tabs from it. A test that needs fewer rights takes them away
    // afterwards.
    void SetUp() override {
        FloorplanFixture::SetUp();
        ProgramState& s = state();
        UserPermissions& user = s.session().user;
        // The same name is added to the project file in openOffice, so the session's user also has
        // an entry there.
        user.UserName = QStringLiteral("Default");
        user.AddUsers = user.RemoveUsers = user.Relocate = user.ModifyInfo = user.ModifyFields = true;
        s.project().options.UserInfoFontSize = 8;
    }

    // A form still open at the end of a test is unbound from its records and deleted first,
    // because the base class then takes down what the form works on.
    void TearDown() override {
        if (FrmUserInfo* form = shownForm()) {
            dialogs->clear();
            form->binding.unbindAll();
            delete form;
        }
        FloorplanFixture::TearDown();
    }

    // Smith (1) and Baker (2) on the floor "Main", Smith with rows on both tabs.
    void openOffice(const std::vector<Member>& members = {{1, "Smith", "Anna", "231", 1500, 900},
                                                          {2, "Baker", "Tom", "232", 3000, 1500}}) {
        // The callback fills the project file with the tables, rows and permissions that the tests
        // count on. The order of the inserted rows is part of the set-up, not a matter of taste.
        openProject(QSize(1800, 1200), members, [](ProjectFile& project) {
            project.addUser(QStringLiteral("Default"));
            Database& db = project.db();
            // A tab consists of its entry in the project, a field definitions table with name and
            // position columns, and a Yes/No column of the same name in Permissions that says
            // whether a user may see it.
            for (const char* tab : {"Contact", "Payroll"}) {
                project.addTab(QLatin1String(tab));
                db.createTable({QLatin1String(tab) + fieldDefsSuffix(),
                                {FieldDef::text(QStringLiteral("Name"), 50),
                                 FieldDef::ofType(QStringLiteral("Left"), FieldType::Integer),
                                 FieldDef::ofType(QStringLiteral("Top"), FieldType::Integer),
                                 FieldDef::ofType(QStringLiteral("Width"), FieldType::Integer),
                                 FieldDef::ofType(QStringLiteral("height"), FieldType::Integer)}});
                db.appendField(QStringLiteral("Permissions"), FieldDef::ofType(QLatin1String(tab), FieldType::YesNo));
            }
            // Salary and Photo are left out of Smith's row below, so both start as NULL. The
            // picture tests use this to tell "not saved yet" from "saved".
            db.createTable({QStringLiteral("Contact"),
                            {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                             FieldDef::text(QStringLiteral("Mobile"), 40, true),
                             FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single),
                             FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}});
            db.createTable({QStringLiteral("Payroll"),
                            {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                             FieldDef::text(QStringLiteral("Grade"), 10, true)}});
            // Smith's row must stay the first one in Contact, because SecondCopy holds the first
            // row of the table it is given. Baker gets no Contact row at all.
            project.addRow(QStringLiteral("Contact"),
                           {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Mobile"), QStringLiteral("0400")}});
            project.addRow(QStringLiteral("Payroll"),
                           {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Grade"), QStringLiteral("B2")}});
            // Baker's row is there so that deleting Smith can be shown to remove rows by load
            // index and not to empty the table.
            project.addRow(QStringLiteral("Payroll"),
                           {{QStringLiteral("LoadIndex"), 2}, {QStringLiteral("Grade"), QStringLiteral("C1")}});
            // Without a WHERE clause this reaches every row of Permissions, so the rule holds for
            // whichever user the project was set up with.
            db.execute(QStringLiteral("UPDATE \"Permissions\" SET \"Contact\" = 1, \"Payroll\" = 0"));
        });
        // Some tests run into a row held by another process; the timeout keeps the wait for it
        // bounded.
        state().project().database->setLockTimeout(300);
        // Has to follow openProject, since the permissions that hide Payroll are written by the
        // callback above.
        buildVisibleTabs(state().project(), state().session());
    }

    // Display field #2 is the Contact tab's photo, drawn under the panels.
    static void showPhotosOnThePlan() {
        // Changes the project's settings in memory only. The tests call it before openOffice, so
        // the photo is already the second display field when the floorplan is loaded.
        DisplayFieldRef& photo = state().project().displayField2;
        photo.TableName = QStringLiteral("Contact");
        photo.FieldName = QStringLiteral("Photo");
        photo.FieldType = FieldType::Binary;
        photo.PictureWidth = 600;
        photo.PictureHeight = 600;
    }

    // Chooses the member first, so that selection and form agree as they do when a user opens the
    // form. The result can be null, which is why callers assert it before use.
    FrmUserInfo* openForm(int loadIndex) {
        state().selection().choose(slotOf(loadIndex));
        main->showInformationForm(loadIndex);
        return shownForm();
    }

    // Turns a column name into the index shared by textFields, numberFields and pictureFields. A
    // form must be open. Entry 0 is never returned, and -1 means the form has no such field.
    static int indexOf(const QString& column) {
        const auto& names = shownForm()->formFields.FieldNames;
        for (int i = 1; i < int(names.size()); ++i) {
            if (names[size_t(i)].compare(column, Qt::CaseInsensitive) == 0) return i;
        }
        return -1;
    }

    // Clicks the real tab, so whatever the form does on a tab change happens here too. A caption
    // that is not on the strip gets no click and fails the check below, but that ASSERT leaves
    // only this helper and the calling test runs on.
    static void showTab(FrmUserInfo* form, const QString& caption) {
        QTabBar* tabs = form->tabStrip->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption) QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        }
        ASSERT_EQ(form->selectedTabCaption(), caption);
    }

    // Sends key events instead of calling setText, so the field sees the change as typing. An
    // empty text sends no keys and leaves the old content standing, merely selected.
    static void typeOver(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Reads through a fresh recordset and not through the form, so it shows what has really been
    // saved. A missing row gives the marker text "<no row>", which keeps it apart from a row whose
    // column is NULL.
    QVariant stored(const QString& table, int loadIndex, const QString& column) {
        auto rs = state().project().database->openRecordset(table);
        rs->findFirst(QStringLiteral("[LoadIndex] = %1").arg(loadIndex));
        return rs->noMatch() ? QVariant(QStringLiteral("<no row>")) : rs->value(column);
    }

    // Walks the whole table and adds each comparison as 0 or 1, so duplicate rows for one member
    // would show up as 2 or more.
    int rowsOf(const QString& table, int loadIndex) {
        int count = 0;
        auto rs = state().project().database->openRecordset(table);
        for (; !rs->eof(); rs->moveNext()) count += rs->value(QStringLiteral("LoadIndex")).toInt() == loadIndex;
        return count;
    }

    QStringList listed() const {
        QStringList texts;
        for (int i = 0; i < state().staffList->count(); ++i) texts << state().staffList->text(i);
        return texts;
    }

    // An empty string means that no row is chosen in the list; the document's selection can still
    // hold a slot at that moment.
    QString selectedEntry() const {
        const StaffListModel& list = *state().staffList;
        return list.listIndex() < 0 ? QString() : list.text(list.listIndex());
    }

    // Finds the action by its object name and refuses to run a disabled one, so the tests also
    // cover when a command is available. As in showTab, a failed ASSERT returns from here and not
    // from the test.
    void trigger(const char* command) {
        // Brings the enabled states up to date first; otherwise the check below could judge the
        // action by an earlier selection.
        state().document().requestCommandEnabling();
        auto* action = main->findChild<QAction*>(QLatin1String(command));
        ASSERT_TRUE(action && action->isEnabled()) << command;
        action->trigger();
    }

    static QByteArray png(const QSize& size, const QColor& colour) { return pngBytes(size, colour); }
};

// A menu command carries no point on the plan, so the member is stored without a place and his
// details are asked for in the form.
TEST_F(StaffMembersTest, AMemberAddedFromTheMenuIsListedUnplacedAndOpensInTheForm) {
    openOffice();
    ASSERT_TRUE(loadMain());
    const size_t slotsBefore = state().project().staff.size();
    trigger("MnuAddUser");

    ProgramState& s = state();
    // New members are appended, so the size of the vector before the command is the slot of the
    // one added.
    const int slot = int(slotsBefore);
    EXPECT_EQ(s.project().staff.size(), slotsBefore + 1);
    // Load indexes 1 and 2 belong to Smith and Baker, so the next free one is 3.
    EXPECT_EQ(s.project().staff[size_t(slot)].loadIndex, 3);
    // The floor name "X" marks a member who stands on no floor. In the list such a member has "- "
    // before his name, and he has no panel.
    EXPECT_EQ(s.project().staff[size_t(slot)].floor, QStringLiteral("X"));
    EXPECT_EQ(s.project().staff[size_t(slot)].displayValues[0], QStringLiteral(" "));
    EXPECT_EQ(s.selection().slot(), slot);
    EXPECT_EQ(selectedEntry(), QStringLiteral("- New, Staff Member"));
    // A list row carries the slot as its data, not the load index: here the two would be easy to
    // mix up.
    EXPECT_EQ(s.staffList->itemData(s.staffList->listIndex()), slot);
    EXPECT_EQ(s.staffList->caption(), QStringLiteral("Staff Members:  3"));
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 3, QStringLiteral("Floor")), QVariant(QStringLiteral("X")));
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 3, QStringLiteral("LastName")), QVariant(QStringLiteral("New")));
    EXPECT_FALSE(floors()->namePanel(slot));

    FrmUserInfo* form = shownForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->shownLoadIndex(), 3);
    EXPECT_EQ(form->userNameLabel->text(), QStringLiteral("New, Staff Member"));
    // Typing goes straight over the placeholder.
    EXPECT_EQ(form->textFields(form->lastNameIndex)->selectedText(), QStringLiteral("New"));
}

TEST_F(StaffMembersTest, AnOpenFormShowsTheNewMemberOnTheGeneralTabWhereHisNameIsTyped) {
    openOffice();
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    showTab(form, QStringLiteral("Contact"));
    // Deliberately left unsaved: adding a member has to save this edit before the form moves on to
    // the new record.
    typeOver(form->textFields(indexOf(QStringLiteral("Mobile"))), QStringLiteral("0411"));
    // The point (0, 0) means no place on the plan was given, the same case as adding from the
    // menu.
    main->addStaffMember(0, 0);
    // What was typed for the member shown before is his.
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Mobile")), QVariant(QStringLiteral("0411")));
    EXPECT_EQ(shownForm(), form);
    EXPECT_EQ(form->selectedTabCaption(), QStringLiteral("General"));
    EXPECT_EQ(form->shownLoadIndex(), 3);
    EXPECT_EQ(form->textFields(form->lastNameIndex)->selectedText(), QStringLiteral("New"));
}

TEST_F(StaffMembersTest, AMemberAddedOnThePlanStandsWhereTheMouseWentDown) {
    openOffice();
    ASSERT_TRUE(loadMain());
    // Zooming out makes the difference between view and plan coordinates visible. At a zoom of
    // 0.5, for example, a click at 1200 would have to be stored as 2400; at a zoom of 1 a missing
    // division would go unnoticed.
    zoomOut(*floors(), false);
    ProgramState& s = state();
    const float zoom = floors()->zoomFactor();
    ASSERT_LT(zoom, 1.0f);
    const int smith = slotOf(1);
    s.selection().choose(smith);
    // Smith gets the look of a located member beforehand, so that the check for light yellow below
    // proves that the add took his highlight off.
    floors()->namePanel(smith)->setLook(highlightedByLocate(floors()->namePanel(smith)->look(), false));
    // The pop-up command takes its position from the last mouse press, which is set by hand here
    // because no real click is sent.
    floors()->mouseDownPoint = QPointF(1200, 600);
    trigger("POPAddUser");

    const int slot = s.selection().slot();
    ASSERT_EQ(s.project().staff.at(size_t(slot)).loadIndex, 3);
    EXPECT_TRUE(listed().contains(QStringLiteral("New, Staff Member")));
    // A placed member is in the list, without the "- " prefix, but no row is chosen there; the
    // selection lives on the plan.
    EXPECT_EQ(s.staffList->listIndex(), -1);
    EXPECT_EQ(s.project().staff[size_t(slot)].floor, QStringLiteral("Main"));
    EXPECT_FLOAT_EQ(s.project().staff[size_t(slot)].x, 1200 / zoom);
    EXPECT_FLOAT_EQ(s.project().staff[size_t(slot)].y, 600 / zoom);
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 3, QStringLiteral("Floor")), QVariant(QStringLiteral("Main")));
    // The vector keeps the exact quotient, while the table gives a whole number, so the expected
    // value is rounded.
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 3, QStringLiteral("LocationX")).toInt(), qRound(1200 / zoom));
    NamePanel* panel = floors()->namePanel(slot);
    ASSERT_TRUE(panel);
    // Multiplied by the zoom again, the stored position has to land where the mouse went down,
    // give or take half a unit.
    EXPECT_NEAR(panel->left(), 1200, 0.5);
    EXPECT_NEAR(panel->top(), 600, 0.5);
    EXPECT_TRUE(panel->caption().startsWith(QStringLiteral("New, Staff Member\n")));
    EXPECT_EQ(panel->look().backColour, PanelColour::Red);
    EXPECT_EQ(floors()->namePanel(smith)->look().backColour, PanelColour::LightYellow);
    EXPECT_FALSE(shownForm());
    // The name is typed straight onto the new panel.
    EXPECT_TRUE(editingOnPlan());
    EXPECT_EQ(floors()->lastNameBox->selectedText(), QStringLiteral("New"));
    // Ends the edit that the add started, so that no open name box is left for the tear-down.
    endNameEditing(*floors(), slot);
}

TEST_F(StaffMembersTest, APointOnThePlansEdgeAddsTheMemberUnplacedWithoutOpeningAnything) {
    openOffice();
    ASSERT_TRUE(loadMain());
    const size_t panels = floors()->panels().size();
    // One coordinate of zero is enough to count as no place on the plan. Unlike (0, 0), though,
    // this point still came from the plan, so the form stays closed.
    main->addStaffMember(0, 500);
    EXPECT_EQ(selectedEntry(), QStringLiteral("- New, Staff Member"));
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 3, QStringLiteral("Floor")), QVariant(QStringLiteral("X")));
    EXPECT_EQ(floors()->panels().size(), panels);
    EXPECT_FALSE(shownForm());
}

TEST_F(StaffMembersTest, WithAllNumbersTakenNothingIsAdded) {
    openOffice();
    // The flags are indexed by load index, so one more than the maximum is needed to cover the
    // highest number itself.
    state().project().loadIndexUsed.assign(MaxLoadIndex + 1, true);
    const size_t slots = state().project().staff.size();
    dialogs->expectMessage(QStringLiteral("The number of Staff Members in a project\nCannot exceed 32000.\n"));
    main->addStaffMember(0, 0);
    EXPECT_EQ(dialogs->shown().back().text,
              QStringLiteral("The number of Staff Members in a project\nCannot exceed 32000.\n"));
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Add Staff Member ERROR"));
    EXPECT_EQ(listed(), QStringList({"Baker, Tom", "Smith, Anna"}));
    // The refusal has to come before anything is created: neither the vector, the table nor the
    // list may have grown.
    EXPECT_EQ(state().project().staff.size(), slots);
    EXPECT_EQ(state().project().database->openRecordset(QStringLiteral("Tallimar"))->recordCount(), 2);
    EXPECT_FALSE(shownForm());
}

// Both answers are tried on the same member with the form open: the first pass must change
// nothing, or the second would have nobody left to remove.
TEST_F(StaffMembersTest, NoKeepsTheMemberAndYesRemovesHimFromEveryTableTheListAndThePlan) {
    openOffice();
    ASSERT_TRUE(loadMain());
    const int smith = slotOf(1);
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    dialogs->expectMessage(QStringLiteral("Remove Smith, Anna?"), MessageResult::No);
    trigger("MnuRemoveUser");
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Remove User"));
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Question);
    EXPECT_EQ(dialogs->shown().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), 1), 1);
    EXPECT_EQ(listed().size(), 2);

    dialogs->expectMessage(QStringLiteral("Remove Smith, Anna?"), MessageResult::Yes);
    trigger("MnuRemoveUser");
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), 1), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 1), 0);
    // The tab this user cannot see loses the member's row too.
    EXPECT_EQ(rowsOf(QStringLiteral("Payroll"), 1), 0);
    // Baker's row in the same hidden table stays, so the delete went by load index.
    EXPECT_EQ(rowsOf(QStringLiteral("Payroll"), 2), 1);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Baker, Tom")});
    EXPECT_FALSE(floors()->namePanel(smith));
    EXPECT_EQ(state().staffList->caption(), QStringLiteral("Staff Members:  1"));
    // The first member left is selected and shown.
    EXPECT_EQ(selectedEntry(), QStringLiteral("Baker, Tom"));
    // List, selection and form have to move on together; a form still showing Smith could save a
    // record that no longer exists.
    EXPECT_EQ(state().selection().slot(), slotOf(2));
    EXPECT_EQ(form->userNameLabel->text(), QStringLiteral("Baker, Tom"));
}

TEST_F(StaffMembersTest, DeletingTheLastMemberClosesTheFormAndLeavesNoSelection) {
    openOffice({{1, "Smith", "Anna", "231", 1500, 900}});
    ASSERT_TRUE(loadMain());
    // QPointer turns null by itself when the form is destroyed, so the test can check for that
    // without touching a dead object.
    QPointer<FrmUserInfo> form = openForm(1);
    ASSERT_TRUE(form);
    // Leaves an unsaved change in the form. The question still names Anna, because the typed name
    // has not reached the record, and no other message is expected about the change.
    typeOver(form->textFields(form->firstNameIndex), QStringLiteral("Annie"));
    dialogs->expectMessage(QStringLiteral("Remove Smith, Anna?"), MessageResult::Yes);
    main->deleteStaffMember(slotOf(1));
    // Objects passed to deleteLater wait for an event loop, which the test does not return to;
    // sending the posted events by hand destroys the form now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    EXPECT_EQ(state().selection().slot(), -1);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(state().staffList->caption(), QStringLiteral("Staff Members:  0"));
    EXPECT_EQ(state().project().database->openRecordset(QStringLiteral("Tallimar"))->recordCount(), 0);
}

TEST_F(StaffMembersTest, AMemberAnotherCopyDeletedIsReportedAndTheListFilledAgain) {
    openOffice();
    ASSERT_TRUE(loadMain());
    {
        // A second connection to the same file plays the other copy. It is closed before the test
        // goes on, so the program meets a finished change and not an open one.
        auto elsewhere = Database::open(state().project().path);
        elsewhere->execute(QStringLiteral("DELETE FROM \"Tallimar\" WHERE \"LoadIndex\" = 1"));
        elsewhere->close();
    }
    // Only this message is queued: the missing row has to be noticed before the user is asked
    // whether to remove the member.
    dialogs->expectMessage(QStringLiteral("This staff member has been deleted."));
    main->deleteStaffMember(slotOf(1));
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Critical);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Baker, Tom")});
    // His rows elsewhere are left alone: nobody asked to remove them.
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 1), 1);
}

// A member asked for through the document is shown on the open form; one
// another copy deleted is reported and refused; without a form nobody refuses.
TEST_F(StaffMembersTest, TheOpenFormShowsTheMemberAskedForThroughTheDocument) {
    openOffice();
    ASSERT_TRUE(loadMain());
    ProjectDocument& document = state().document();
    // With no form open there is nothing to show and nothing to refuse, so the answer is true.
    EXPECT_TRUE(document.showMemberDetails(slotOf(2)));
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    EXPECT_TRUE(document.showMemberDetails(slotOf(2)));
    EXPECT_EQ(form->shownLoadIndex(), 2);
    EXPECT_EQ(form->userNameLabel->text(), QStringLiteral("Baker, Tom"));
    {
        auto elsewhere = Database::open(state().project().path);
        elsewhere->execute(QStringLiteral("DELETE FROM \"Tallimar\" WHERE \"LoadIndex\" = 1"));
        elsewhere->close();
    }
    dialogs->expectMessage(QStringLiteral("This staff member has been deleted."));
    EXPECT_FALSE(document.showMemberDetails(slotOf(1)));
    // Load index 0 means that the form shows nobody. After the refusal it must not go on showing
    // Baker as if he were the member asked for.
    EXPECT_EQ(form->shownLoadIndex(), 0);
}

TEST_F(StaffMembersTest, AMemberAnotherCopyIsEditingIsNotDeletedAtAll) {
    openOffice();
    ASSERT_TRUE(loadMain());
    // Smith's rows are the first of the staff table and of Contact: another
    // copy editing either keeps all of him.
    for (const QString& table : {QStringLiteral("Tallimar"), QStringLiteral("Contact")}) {
        // Lives for one pass of the loop; its destructor frees the row before the next table is
        // tried.
        SecondCopy other(state().project().path, table);
        ASSERT_TRUE(other.ready);
        // The question comes first and the lock is met only after Yes, so the two messages are
        // queued in that order.
        dialogs->expectMessage(QStringLiteral("Remove Smith, Anna?"), MessageResult::Yes);
        dialogs->expectMessage(
            QStringLiteral("Could not delete Staff Member. Could not delete; currently locked by another user."));
        main->deleteStaffMember(slotOf(1));
        EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Critical);
        // Deleting is all or nothing. When the Contact row is the one held, the rows in the staff
        // table and Payroll could be removed on their own, yet they have to be there afterwards.
        EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), 1), 1) << table.toStdString();
        EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 1), 1) << table.toStdString();
        EXPECT_EQ(rowsOf(QStringLiteral("Payroll"), 1), 1) << table.toStdString();
        EXPECT_EQ(listed().size(), 2);
        EXPECT_TRUE(floors()->namePanel(slotOf(1)));
    }
    // The same call succeeds once no row is held, which shows that the lock alone stopped it
    // before.
    dialogs->expectMessage(QStringLiteral("Remove Smith, Anna?"), MessageResult::Yes);
    main->deleteStaffMember(slotOf(1));
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), 1), 0);
}

TEST_F(StaffMembersTest, SavingANameOrExtensionAnotherMemberHasWarnsWithHisNameAndStillSaves) {
    openOffice();
    ProjectOptions& options = state().project().options;
    options.DuplicateNameWarning = true;
    options.DuplicateExtWarning = true;
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    // Smith saved with his own name is no duplicate of himself.
    typeOver(form->textFields(form->extensionIndex), QStringLiteral("233"));
    EXPECT_EQ(form->saveRecord(), RecordBinding::SaveResult::Saved);

    state().selection().choose(slotOf(2));
    ASSERT_TRUE(form->showMember(2));
    // Typed in lower case on purpose: the comparison with "Smith" ignores case, while the warning
    // quotes the name as it was typed.
    typeOver(form->textFields(indexOf(QStringLiteral("LastName"))), QStringLiteral("smith"));
    typeOver(form->textFields(indexOf(QStringLiteral("FirstName"))), QStringLiteral("Anna"));
    typeOver(form->textFields(indexOf(QStringLiteral("Extension"))), QStringLiteral("231"));
    dialogs->expectMessage(QStringLiteral("A staff member already exists with the name 'smith, Anna'"));
    dialogs->expectMessage(QStringLiteral("Extension 231 has already been assigned to 'Smith, Anna'"));
    // The warnings inform and do not block: the result is the same as for a save without
    // duplicates.
    EXPECT_EQ(form->saveRecord(), RecordBinding::SaveResult::Saved);
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Information);
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 2, QStringLiteral("Extension")), QVariant(QStringLiteral("231")));

    // With the warnings off, the same save says nothing.
    options.DuplicateNameWarning = false;
    options.DuplicateExtWarning = false;
    // The trailing space makes the field differ from the saved name, so there is a change to save.
    typeOver(form->textFields(indexOf(QStringLiteral("FirstName"))), QStringLiteral("Anna "));
    EXPECT_EQ(form->saveRecord(), RecordBinding::SaveResult::Saved);
}

TEST_F(StaffMembersTest, ASavedRecordRefreshesTheListEntryAndThePanelAndTheChosenEntryStaysChosen) {
    openOffice();
    ASSERT_TRUE(loadMain());
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    typeOver(form->textFields(form->lastNameIndex), QStringLiteral("Young"));
    typeOver(form->textFields(form->extensionIndex), QStringLiteral("299"));
    // Choosing Baker in the list leaves Smith's record, which is saved.
    StaffListModel& list = *state().staffList;
    // The three calls stand in for a click in the list. showMember is the one that saves Smith's
    // changed record before it loads Baker's.
    list.setListIndex(list.rowOfSlot(slotOf(2)));
    state().selection().choose(slotOf(2));
    ASSERT_TRUE(form->showMember(2));
    EXPECT_EQ(listed(), QStringList({"Baker, Tom", "Young, Anna"}));
    // Saving renames Smith's entry while Baker's is chosen, and refreshing the list must not lose
    // or shift that choice.
    EXPECT_EQ(selectedEntry(), QStringLiteral("Baker, Tom"));
    EXPECT_EQ(floors()->namePanel(slotOf(1))->caption(), QStringLiteral("Young, Anna\n299"));
    // The first display value is what the panel shows on the line below the name, here the
    // extension.
    EXPECT_EQ(state().project().staff[size_t(slotOf(1))].displayValues[0], QStringLiteral("299"));
    EXPECT_EQ(form->userNameLabel->text(), QStringLiteral("Baker, Tom"));
}

TEST_F(StaffMembersTest, OpeningTheFormEndsEditingOnThePlanSoTheFormsChangesAreNotOverwrittenLater) {
    openOffice();
    ASSERT_TRUE(loadMain());
    const int smith = slotOf(1);
    highlightName(*floors(), smith);
    startNameEditing(*floors(), smith);
    ASSERT_TRUE(editingOnPlan());
    // Stays unsaved in the name box on the plan; opening the form has to save it and end the edit.
    typeOver(floors()->lastNameBox, QStringLiteral("Walsh"));

    trigger("MnuUserInfo");
    FrmUserInfo* form = shownForm();
    ASSERT_TRUE(form);
    // What was typed on the plan was saved first, and the form shows it.
    EXPECT_FALSE(editingOnPlan());
    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("LastName")), QVariant(QStringLiteral("Walsh")));
    EXPECT_EQ(form->textFields(form->lastNameIndex)->text(), QStringLiteral("Walsh"));
    EXPECT_EQ(listed(), QStringList({"Baker, Tom", "Walsh, Anna"}));

    typeOver(form->textFields(form->lastNameIndex), QStringLiteral("Young"));
    // Closing the form saves "Young". The deferred delete is then carried out by hand, so the form
    // is really gone before the plan is clicked.
    ASSERT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Panel geometry is in twips while mouse events need viewport pixels, hence the conversion.
    const QPoint baker = twipsToPixels(floors()->namePanel(slotOf(2))->geometryTwips().center()).toPoint();
    // Clicking another panel is the moment when an edit still open on the plan would be saved. If
    // opening the form had not ended it, "Walsh" would be written over "Young" here.
    mouse(floors()->planView->viewport(), QEvent::MouseButtonPress, baker, Qt::LeftButton, Qt::LeftButton);
    mouse(floors()->planView->viewport(), QEvent::MouseButtonRelease, baker, Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(stored(QStringLiteral("Tallimar"), 1, QStringLiteral("LastName")), QVariant(QStringLiteral("Young")));
    EXPECT_EQ(listed(), QStringList({"Baker, Tom", "Young, Anna"}));
    EXPECT_EQ(floors()->namePanel(smith)->caption(), QStringLiteral("Young, Anna\n231"));
}

TEST_F(StaffMembersTest, ChoosingAnotherMemberLeavesOnlyOnePanelRed) {
    openOffice();
    ASSERT_TRUE(loadMain());
    state().session().user.ModifyInfo = false;
    const int smith = slotOf(1);
    const int baker = slotOf(2);
    // Collects the slots of all red panels, so one comparison checks both how many there are and
    // which one it is.
    auto red = [&] {
        std::vector<int> slots;
        for (const auto& [slot, panel] : floors()->panels()) {
            if (panel->look().backColour == PanelColour::Red) slots.push_back(slot);
        }
        return slots;
    };
    StaffListModel& list = *state().staffList;
    list.setListIndex(list.rowOfSlot(smith));
    locateChosenMember(*main);
    ASSERT_EQ(red(), std::vector<int>{smith});

    // A member added from the list is chosen; the located one is red no more.
    trigger("PopAddtoList");
    ASSERT_TRUE(shownForm());
    // The member just added has no place on the plan and so no panel, which leaves no panel to be
    // red.
    EXPECT_TRUE(red().empty());

    // Choosing a panel now makes it the only red one.
    const QPoint onBaker = twipsToPixels(floors()->namePanel(baker)->geometryTwips().center()).toPoint();
    mouse(floors()->planView->viewport(), QEvent::MouseButtonPress, onBaker, Qt::LeftButton, Qt::LeftButton);
    mouse(floors()->planView->viewport(), QEvent::MouseButtonRelease, onBaker, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(state().selection().slot(), baker);
    EXPECT_EQ(red(), std::vector<int>{baker});
}

TEST_F(StaffMembersTest, ANumberFieldLeftEmptyGetsZeroAndANewNameIsSelectedOnFocus) {
    openOffice();
    main->addStaffMember(0, 0);
    FrmUserInfo* form = shownForm();
    ASSERT_TRUE(form);
    // The rules under test hang on focus changes, and Qt gives a widget the keyboard focus only in
    // an active window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    FieldLineEdit* firstName = form->textFields(form->firstNameIndex);
    FieldLineEdit* extension = form->textFields(form->extensionIndex);
    QTest::mouseClick(firstName, Qt::LeftButton, {}, QPoint(3, 5));
    // Lets work queued by the click run before the selection is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(firstName->selectedText(), QStringLiteral("Staff Member"));
    typeOver(firstName, QStringLiteral("Lena"));
    QTest::mouseClick(extension, Qt::LeftButton, {}, QPoint(3, 5));
    // Leaves the field and comes back: "Lena" is no placeholder any more, so a click must not
    // select it, or the next key would wipe it out.
    QTest::mouseClick(firstName, Qt::LeftButton, {}, QPoint(3, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(firstName->selectedText().isEmpty());

    showTab(form, QStringLiteral("Contact"));
    FieldLineEdit* salary = form->numberFields(indexOf(QStringLiteral("Salary")));
    FieldLineEdit* mobile = form->textFields(indexOf(QStringLiteral("Mobile")));
    ASSERT_TRUE(salary && mobile);
    // Text that is no number stays for the save to refuse; only an empty field becomes 0.
    for (const auto& [typed, kept] :
         {std::pair{QStringLiteral("abc"), QStringLiteral("abc")}, std::pair{QString(), QStringLiteral("0")}}) {
        salary->setFocus();
        salary->selectAll();
        // The field is emptied with a key of its own because keyClicks with an empty text sends
        // nothing, and the second pass would otherwise keep "abc".
        QTest::keyClick(salary, Qt::Key_Delete);
        QTest::keyClicks(salary, typed);
        mobile->setFocus();
        EXPECT_EQ(salary->text(), kept) << typed.toStdString();
    }
    salary->setFocus();
    typeOver(salary, QStringLiteral("1200"));
    mobile->setFocus();
    EXPECT_EQ(salary->text(), QStringLiteral("1200"));
}

TEST_F(StaffMembersTest, APictureIsStoredAsItsFilesBytesShownOnThePlanAndRemovedAgain) {
    showPhotosOnThePlan();
    openOffice();
    ASSERT_TRUE(loadMain());
    const int smith = slotOf(1);
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    showTab(form, QStringLiteral("Contact"));
    const int photo = indexOf(QStringLiteral("Photo"));
    PictureField* field = form->pictureFields(photo);
    ASSERT_TRUE(field);

    const QByteArray bytes = png(QSize(30, 40), QColor(200, 40, 40));
    const QString path = folder.writeFile(QStringLiteral("anna.png"), bytes);
    // Queues the path the file dialog will return, so the double click below loads the picture
    // without a window waiting for the user.
    dialogs->expectOpenFile(path);
    QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(10, 10));
    const FileDialogRequest& asked = dialogs->shown().back().request;
    EXPECT_EQ(asked.title, QStringLiteral("Load Picture"));
    EXPECT_EQ(asked.filterDescriptions.value(0), QStringLiteral("All Supported Files "));
    const QStringList offered = asked.filterPatterns.value(0).split(QLatin1Char(';'));
    EXPECT_TRUE(offered.contains(QStringLiteral("*.webp")) && offered.contains(QStringLiteral("*.svg")) &&
                offered.contains(QStringLiteral("*.tga")));
    // Formats that are not offered are checked as well, so the list of patterns cannot simply grow
    // unnoticed.
    EXPECT_FALSE(offered.contains(QStringLiteral("*.pcx")) || offered.contains(QStringLiteral("*.wmf")));
    EXPECT_TRUE(asked.fileMustExist);
    // No saveRecord call comes before this: loading a picture stores it at once. The comparison is
    // with the file's own bytes, so encoding the image anew would fail here.
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Photo")).toByteArray(), bytes);
    EXPECT_TRUE(floors()->picture2(smith));

    // The button over the picture empties it and takes it off the plan; the
    // record gets the change when it is next saved.
    QTest::mouseMove(field, QPoint(5, 5));
    ASSERT_TRUE(form->removePictureButton->isVisible());
    form->removePictureButton->click();
    EXPECT_FALSE(field->hasPicture());
    EXPECT_FALSE(floors()->picture2(smith));
    EXPECT_EQ(form->saveRecord(), RecordBinding::SaveResult::Saved);
    // An emptied picture is saved as NULL, not as a value of zero bytes.
    EXPECT_TRUE(stored(QStringLiteral("Contact"), 1, QStringLiteral("Photo")).isNull());

    // The picture pop-up's Remove does the same for the field clicked last.
    dialogs->expectOpenFile(path);
    AddPicture(*shownForm(), photo);
    ASSERT_TRUE(floors()->picture2(smith));
    // Stands for the click on the field; the pop-up command has no other way to know which picture
    // is meant.
    shownForm()->formFields.CurrentIndex = photo;
    trigger("POPRemovePicture");
    EXPECT_FALSE(field->hasPicture());
    EXPECT_FALSE(floors()->picture2(smith));
}

TEST_F(StaffMembersTest, AFileThatIsNoPictureOrTooLargeIsRefusedAndTheOldPictureKept) {
    openOffice();
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    showTab(form, QStringLiteral("Contact"));
    const int photo = indexOf(QStringLiteral("Photo"));
    const QByteArray kept = png(QSize(20, 20), QColor(10, 160, 10));
    // A valid picture is stored first, so that the refusals below have something to keep and an
    // emptied field would be noticed.
    dialogs->expectOpenFile(folder.writeFile(QStringLiteral("kept.png"), kept));
    AddPicture(*shownForm(), photo);
    ASSERT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Photo")).toByteArray(), kept);

    const struct {
        QString path;
        const char* message;
        const char* title;
    } refused[] = {
        {folder.writeFile(QStringLiteral("letter.gif"), "Dear Anna, ..."), "The image format is not supported",
         "Invalid Image Format"},
        {folder.writeFile(QStringLiteral("banner.png"), png(QSize(9000, 4), Qt::white)), "This picture is too large",
         "Picture Too Large"},
    };
    for (const auto& r : refused) {
        dialogs->expectOpenFile(r.path);
        dialogs->expectMessage(QString::fromUtf8(r.message));
        AddPicture(*shownForm(), photo);
        EXPECT_EQ(dialogs->shown().back().title, QString::fromUtf8(r.title));
        EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
        // The refused file must reach neither the field nor the record, so both are compared with
        // the first picture.
        EXPECT_EQ(form->pictureFields(photo)->pictureBytes(), kept);
        EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Photo")).toByteArray(), kept);
    }
    // A cancelled dialog changes nothing either.
    dialogs->expectOpenFile(std::nullopt);
    AddPicture(*shownForm(), photo);
    EXPECT_EQ(form->pictureFields(photo)->pictureBytes(), kept);
}

TEST_F(StaffMembersTest, APictureForAMemberAnotherCopyDeletedWhileShownIsReportedAndNothingElseChanges) {
    showPhotosOnThePlan();
    openOffice();
    ASSERT_TRUE(loadMain());
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    showTab(form, QStringLiteral("Contact"));
    {
        // Both rows go while the form still shows Smith, so the program first learns of it when it
        // tries to store the picture.
        auto elsewhere = Database::open(state().project().path);
        elsewhere->execute(QStringLiteral("DELETE FROM \"Contact\" WHERE \"LoadIndex\" = 1"));
        elsewhere->execute(QStringLiteral("DELETE FROM \"Tallimar\" WHERE \"LoadIndex\" = 1"));
        elsewhere->close();
    }
    dialogs->expectOpenFile(folder.writeFile(QStringLiteral("late.png"), png(QSize(8, 8), Qt::black)));
    dialogs->expectMessage(QStringLiteral("This record has been deleted by another user"));
    AddPicture(*shownForm(), indexOf(QStringLiteral("Photo")));
    // No row is made again for a member who is gone.
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), 1), 0);
    EXPECT_FALSE(floors()->picture2(slotOf(1)));
}

TEST_F(StaffMembersTest, APictureForARecordAnotherCopyHoldsStaysInTheFieldUntilItCanBeSaved) {
    showPhotosOnThePlan();
    openOffice();
    ASSERT_TRUE(loadMain());
    FrmUserInfo* form = openForm(1);
    ASSERT_TRUE(form);
    showTab(form, QStringLiteral("Contact"));
    const int photo = indexOf(QStringLiteral("Photo"));
    const QByteArray bytes = png(QSize(16, 16), QColor(0, 0, 200));
    SecondCopy other(state().project().path, QStringLiteral("Contact"));  // Smith's is the first Contact row
    ASSERT_TRUE(other.ready);
    dialogs->expectOpenFile(folder.writeFile(QStringLiteral("blue.png"), bytes));
    // Cancel gives up this attempt to save but must not throw away the picture just chosen.
    dialogs->expectMessage(QStringLiteral("another user is changing this record"), MessageResult::Cancel);
    AddPicture(*shownForm(), photo);
    // Three places are compared: the field has the new picture, while the record and the plan must
    // not show one that was never saved.
    EXPECT_EQ(form->pictureFields(photo)->pictureBytes(), bytes);
    EXPECT_TRUE(stored(QStringLiteral("Contact"), 1, QStringLiteral("Photo")).isNull());
    EXPECT_FALSE(floors()->picture2(slotOf(1)));

    // The row has to be free before the form closes, since closing is what tries the save again.
    other.release();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(stored(QStringLiteral("Contact"), 1, QStringLiteral("Photo")).toByteArray(), bytes);
}

}  // namespace
}  // namespace tallimar
