/*
 * Exercises the real main window with its staff list window on shared program state. Most tests
 * follow one pattern: they change the session's user, the options, the floor tabs or the staff
 * list, ask the document for command enabling, and then compare actions, toolbar buttons and
 * pop-up entries. The request is the step that carries a changed state to the window, so it has to
 * follow the change. Further tests trigger commands or send mouse events against scripted dialogs,
 * which must be announced before the command runs. The rest pin down menu contents, the tab strip,
 * help, the about box and what happens after the window is deleted.
 */
#include "app/commandid.h"
#include "app/programstate.h"
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "app/ui/helpwindow.h"
#include "app/ui/maincommands.h"
#include "app/ui/toolbarbutton.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/frmstafflist.h"
#include "platform/database.h"
#include "platform/twips.h"
#include "project/floortabs.h"
#include "project/stafflistmodel.h"
#include "project/ui/project.h"
#include "userinfo/ui/frmuserinfo.h"

#include "projectfile.h"
#include "statefixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tallimar {
namespace {

// These are object names, matched with regard to case, so the mixed spelling has to be kept as the
// window has it.
const QStringList ToolbarButtons{"cmdZoomin", "cmdzoomout", "cmdUserInfo", "CmdLocate",
                                 "cmdPrint",  "cmdFind",    "cmdAddUser",  "cmdremoveuser"};

using enum CommandId;

// The commands each permission flag governs: the toolbar's, the menus' and
// the pop-ups' entries that run them.
struct FlagCommands {
    // The text only labels failures; the member pointer beside it is what the test uses to switch
    // the flag off and on.
    const char* flag;
    bool UserPermissions::*member;
    std::vector<CommandId> commands;
};

// ModifyInfo and ModifyFields have no row because they act on the information form, which has a
// test of its own. The table is static, so its rows keep their addresses and can be told apart by
// them.
const std::vector<FlagCommands>& flagCommands() {
    static const std::vector<FlagCommands> table{
        {"AddUsers", &UserPermissions::AddUsers, {AddUser, PlanAddUser, ListAddMember}},
        {"RemoveUsers", &UserPermissions::RemoveUsers, {DeleteSelectedMember, RemoveUser, ListDeleteMember}},
        {"AddFloors", &UserPermissions::AddFloors, {AddFloorplan, PlanAddFloorplan}},
        {"RemoveFloors", &UserPermissions::RemoveFloors, {RemoveFloorplan}},
        {"Relocate", &UserPermissions::Relocate, {PanelMoveToList, ListMoveToFloorplan, MoveToFloor}},
        {"EditFloors", &UserPermissions::EditFloors, {EditFloorplan, ReplaceFloorplanPicture}},
        {"ModifyReports", &UserPermissions::ModifyReports, {ReportWriter}},
        {"ChangeOptions", &UserPermissions::ChangeOptions, {Permissions}},
    };
    return table;
}

// A menu's entries in order, each by its action's name and caption; a null
// name is a separator.
using MenuEntries = std::vector<std::pair<const char*, const char*>>;

UserPermissions everyPermission() {
    UserPermissions user;
    user.UserName = QStringLiteral("Admin");
    // A flag added to UserPermissions has to be listed here too, or the tests that start from a
    // user who may do everything would run without it.
    for (bool UserPermissions::*flag :
         {&UserPermissions::AddUsers, &UserPermissions::RemoveUsers, &UserPermissions::AddFloors,
          &UserPermissions::RemoveFloors, &UserPermissions::Relocate, &UserPermissions::ModifyInfo,
          &UserPermissions::ModifyFields, &UserPermissions::EditFloors, &UserPermissions::ChangeOptions,
          &UserPermissions::ModifyReports}) {
        user.*flag = true;
    }
    return user;
}

// The real main window and staff list window, as after start-up, with no
// project open.
class MainWindowTest : public StateFixture {
protected:
    // The base fixture comes first because the windows are built on its state. The selection, font
    // scale and tooltip option are set before the windows exist, so these are made from known
    // values. A slot of -1 stands for nobody selected.
    void SetUp() override {
        StateFixture::SetUp();
        state().document().setFontScale(1.0f);
        state().selection().choose(-1);
        state().project().options.DisplayToolTips = true;
        main = new FrmMain(state().document());
        staffList = new FrmStaffList(main->document(), main);
        // The staff list window is made over the main window and has to be attached before the
        // tests use the commands that concern it.
        main->attachStaffList(*staffList);
        main->resize(1000, 700);
        main->show();
        staffList->show();
        // Later tests send mouse events and check visibility, which need a window that is really
        // on the screen. When the wait fails, the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    }

    // The pointer is already null when a test has deleted the window itself, and deleting null
    // does nothing. Deletions that were put off are carried out before the base fixture takes the
    // shared state down, so that no window outlives it.
    void TearDown() override {
        delete main.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StateFixture::TearDown();
    }

    // A project as opening leaves it: floor tabs shown, the main window's
    // floorplan window loaded and a user with every permission.
    void openProjectWithFloorplan() {
        // The state is only filled in; the commands stay as they were until a test asks the
        // document for enabling. The floor paths name pictures that are not written here, so a
        // test that loads a plan by its tab has to expect a message about it.
        state().session().user = everyPermission();
        state().project().floorPaths = {folder.filePath(QStringLiteral("ground.png")),
                                        folder.filePath(QStringLiteral("first.png")), QString()};
        state().floorTabs->addTab(QStringLiteral("Ground"));
        state().floorTabs->addTab(QStringLiteral("First"));
        state().floorTabs->setVisible(true);
        showFloorplan(true);
    }

    // Asking for floorplan() brings the plan window into being, while shownFloorplan() gives null
    // when there is none. Hiding twice is therefore harmless.
    void showFloorplan(bool shown) {
        if (shown) {
            main->floorplan();
        } else if (FrmFloors* plan = main->shownFloorplan()) {
            plan->unload();
        }
    }

    bool enabled(CommandId command) const { return main->commands().isEnabled(command); }
    // The command's action's name, and its number, for messages.
    std::string traceName(CommandId command) const {
        return main->commands().action(command)->objectName().toStdString() + " (" + std::to_string(int(command)) + ")";
    }

    // The entry of a pop-up menu with that caption, or null.
    QAction* popupEntry(PopupMenuId menu, const char* caption) const {
        // The caption has to match in full, including the ampersand of its mnemonic: "Zoom In"
        // would not find "Zoom &In". The first match is taken.
        for (QAction* entry : main->popupMenu(menu)->actions()) {
            if (entry->text() == QString::fromUtf8(caption)) return entry;
        }
        return nullptr;
    }

    // Checks a menu's entries against their names and captions in order.
    static void expectEntries(const QMenu& menu, const MenuEntries& entries) {
        const QList<QAction*> actions = menu.actions();
        // A failed assertion leaves only this helper, not the calling test. It has to come before
        // the loop, which indexes the actions by the expected entries and would otherwise run past
        // the end of a shorter menu.
        ASSERT_EQ(actions.size(), qsizetype(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& [name, caption] = entries[i];
            // A separator has neither name nor caption to compare, so the rest of the round is
            // skipped.
            if (name == nullptr) {
                EXPECT_TRUE(actions[qsizetype(i)]->isSeparator()) << i;
                continue;
            }
            EXPECT_EQ(actions[qsizetype(i)]->objectName(), QString::fromUtf8(name));
            EXPECT_EQ(actions[qsizetype(i)]->text(), QString::fromUtf8(caption)) << name;
        }
    }

    // Searches the whole tree below the main window and gives null for a name it does not find, so
    // a misspelt name ends in a null pointer at the caller.
    ToolbarButton* button(const QString& name) const { return main->findChild<ToolbarButton*>(name); }

    // Every named menu item, pop-up entry and toolbar button with its state.
    std::map<QString, bool> commandStates() const {
        // Separators and other actions without a name are left out, as they would all fall on one
        // key. Buttons are entered after the actions, so where both bear one name, as with
        // cmdremoveuser, the button's state is the one kept.
        std::map<QString, bool> states;
        for (const QAction* action : main->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty()) states[action->objectName()] = action->isEnabled();
        }
        for (const ToolbarButton* b : main->findChildren<ToolbarButton*>()) states[b->objectName()] = b->isEnabled();
        return states;
    }

    void trigger(QAction* action) {
        ASSERT_NE(action, nullptr);
        // Triggering a disabled action does nothing at all, so without this check a test could go
        // on as if the command had run.
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
    }
    void trigger(CommandId command) { trigger(main->commands().action(command)); }

    // Guarded pointers, which turn null by themselves when the windows are deleted.
    QPointer<FrmMain> main;
    QPointer<FrmStaffList> staffList;
};

TEST_F(MainWindowTest, EachPermissionFlagOffDisablesExactlyItsCommandsEverywhere) {
    openProjectWithFloorplan();
    for (const FlagCommands& off : flagCommands()) {
        SCOPED_TRACE(off.flag);
        // Each round starts again from full permissions, so that exactly one flag is off at a
        // time.
        state().session().user = everyPermission();
        state().session().user.*off.member = false;
        state().document().requestCommandEnabling();
        for (const FlagCommands& row : flagCommands()) {
            for (const CommandId command : row.commands) {
                // Rows are told apart by address: in the round for RemoveFloors, RemoveFloorplan
                // is expected to be disabled and every command of the other seven rows enabled.
                // This catches a flag that switches off too much as well as one that does too
                // little.
                EXPECT_EQ(enabled(command), &row != &off) << traceName(command);
            }
        }
        // The permissions window gives the flag back: its commands follow at once.
        state().session().user.*off.member = true;
        // This is the other way to the same result: the first half asks for command enabling, this
        // one for the permissions to be applied.
        state().document().requestPermissionsApplied();
        for (const CommandId command : off.commands) EXPECT_TRUE(enabled(command)) << traceName(command);
    }
}

TEST_F(MainWindowTest, AProjectEnablesTheCommandsEveryUserHas) {
    openProjectWithFloorplan();
    // Replaces the user with every permission by a default one, so what remains enabled below
    // cannot owe it to a flag set by the helper.
    state().session().user = UserPermissions{};
    state().document().requestCommandEnabling();
    for (const CommandId command : {LocateUser, UserInformation, Contents, About, ZoomIn, ZoomOut, ListLocateMember}) {
        EXPECT_TRUE(enabled(command)) << traceName(command);
    }
    for (const char* name : {"CmdLocate", "cmdUserInfo", "cmdZoomin", "cmdzoomout"}) {
        EXPECT_TRUE(button(QString::fromUtf8(name))->isEnabled()) << name;
    }
    EXPECT_TRUE(state().staffList->enabled());
    EXPECT_TRUE(staffList->LstNames->isEnabled());
}

TEST_F(MainWindowTest, ZoomInStopsAtFullSizeOnlyWithTheMaximumZoomOption) {
    openProjectWithFloorplan();
    // The rule reads the factor of the real plan window.
    showFloorplan(false);
    // The plan is unloaded and made anew, and the reference is kept so that the zoom factor is set
    // on the very window the enabling rule consults.
    FrmFloors& plan = main->floorplan();
    struct Case {
        bool maxZoom100;
        float zoomFactor;
        bool zoomIn;
    };
    // With the option on, a factor of 1.0 is the limit and disables zooming in, while 0.5 leaves
    // room. With the option off, 1.0 is no limit. Zooming out stays possible in all three.
    for (const Case& c : {Case{true, 1.0f, false}, Case{true, 0.5f, true}, Case{false, 1.0f, true}}) {
        SCOPED_TRACE(testing::Message() << "MaxZoom100 " << c.maxZoom100 << ", zoom " << c.zoomFactor);
        state().project().options.MaxZoom100 = c.maxZoom100;
        plan.setZoomFactor(c.zoomFactor);
        state().document().requestCommandEnabling();
        EXPECT_EQ(enabled(ZoomIn), c.zoomIn);
        EXPECT_EQ(button(QStringLiteral("cmdZoomin"))->isEnabled(), c.zoomIn);
        // The floorplan's pop-up shows the same command.
        EXPECT_EQ(popupEntry(PopupMenuId::Floorplan, "Zoom &In")->isEnabled(), c.zoomIn);
        EXPECT_TRUE(enabled(ZoomOut));
        EXPECT_TRUE(button(QStringLiteral("cmdzoomout"))->isEnabled());
    }
}

TEST_F(MainWindowTest, WithoutAShownFloorplanItsCommandsAreDisabledWhateverTheFlags) {
    openProjectWithFloorplan();
    // The commands are enabled with the plan shown first, so that finding them disabled afterwards
    // comes from the second request and not from their state at the start.
    state().document().requestCommandEnabling();
    showFloorplan(false);
    state().document().requestCommandEnabling();
    for (const CommandId command : {ListLocateMember, ListMoveToFloorplan, ZoomIn, ZoomOut, EditFloorplan,
                                    ReplaceFloorplanPicture, RemoveFloorplan}) {
        EXPECT_FALSE(enabled(command)) << traceName(command);
    }
    for (const char* name : {"cmdZoomin", "cmdzoomout"}) EXPECT_FALSE(button(QString::fromUtf8(name))->isEnabled());
    // The floorplan pop-up's own entries follow the flags only; those it
    // shares with the menu bar follow the menu bar's commands.
    EXPECT_TRUE(popupEntry(PopupMenuId::Floorplan, "Add &Floorplan")->isEnabled());
    EXPECT_TRUE(popupEntry(PopupMenuId::Floorplan, "&Add User")->isEnabled());
    EXPECT_FALSE(popupEntry(PopupMenuId::Floorplan, "&Edit Floorplan")->isEnabled());
    EXPECT_FALSE(popupEntry(PopupMenuId::Floorplan, "&Remove Floorplan")->isEnabled());
}

// Leaves the usual helper out, because that adds tabs. The user has every permission from the
// beginning, so the only thing that changes between the two halves is the floor tab.
TEST_F(MainWindowTest, LocatingNeedsFloorTabs) {
    state().session().user = everyPermission();
    state().document().requestCommandEnabling();
    EXPECT_FALSE(enabled(LocateUser));
    EXPECT_FALSE(button(QStringLiteral("CmdLocate"))->isEnabled());
    state().floorTabs->addTab(QStringLiteral("Ground"));
    state().floorTabs->setVisible(true);
    state().document().requestCommandEnabling();
    EXPECT_TRUE(enabled(LocateUser));
    EXPECT_TRUE(button(QStringLiteral("CmdLocate"))->isEnabled());
}

TEST_F(MainWindowTest, PermissionsDecideOverTheOpenInformationForm) {
    // The form is made over the main window, whose form it then is.
    auto* informationForm = new FrmUserInfo(state().document(), main);
    // ModifyInfo governs this panel of fields and ModifyFields the design mode box below it.
    QWidget* fields = informationForm->PicFieldsBack;
    QCheckBox* designer = informationForm->ChkDesignMode;
    // The form has to be shown before the checks, since a child of a hidden form never counts as
    // visible, whatever the permission.
    informationForm->show();
    ASSERT_EQ(main->informationForm(), informationForm);

    // Refused first and allowed second, so the second round also shows that the controls come back
    // on a form that stayed open.
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        state().session().user.ModifyInfo = allowed;
        state().session().user.ModifyFields = allowed;
        state().document().requestPermissionsApplied();
        EXPECT_EQ(fields->isEnabled(), allowed);
        EXPECT_EQ(designer->isVisible(), allowed);
    }
}

TEST_F(MainWindowTest, DisablingReturnsEveryCommandToItsStateBeforeAnyProject) {
    // Taken before any project or enabling request, as the state the reset has to return to. Print
    // Setup is enabled even then, so the state at the start is not simply everything off.
    const std::map<QString, bool> atStart = commandStates();
    for (const QString& name : ToolbarButtons) EXPECT_FALSE(atStart.at(name)) << name.toStdString();
    EXPECT_TRUE(atStart.at(QStringLiteral("MnuPrintSetup")));
    EXPECT_FALSE(atStart.at(QStringLiteral("MnuContents")));

    openProjectWithFloorplan();
    state().document().requestCommandEnabling();
    // Makes sure that enabling changed something; otherwise the comparison after the reset would
    // hold without the reset doing anything.
    ASSERT_NE(commandStates(), atStart);
    state().document().requestCommandsReset();
    EXPECT_EQ(commandStates(), atStart);
}

TEST_F(MainWindowTest, ToolbarButtonsCarryTheirTooltipsUnlessTooltipsAreOff) {
    const std::vector<std::pair<const char*, const char*>> tips{
        {"cmdZoomin", "Increases the size of the Floorplan"},
        {"cmdzoomout", "Decreases the size of the floorplan"},
        {"cmdUserInfo", "Displays Information about the staff member"},
        {"CmdLocate", "Displays the location of the staff member selected in the list"},
        {"cmdPrint", "Print Floorplans, Reports and Security Badges"},
        {"cmdFind", "Find Staff Members"},
        {"cmdAddUser", "Add a new staff member"},
        {"cmdremoveuser", "Delete a Staff Member"},
    };
    state().session().user = everyPermission();
    state().document().requestCommandEnabling();
    for (const auto& [name, tip] : tips) EXPECT_EQ(button(QString::fromUtf8(name))->toolTip(), QString::fromUtf8(tip));
    EXPECT_FALSE(staffList->LstNames->toolTip().isEmpty());

    // The option is read when the commands are enabled, so the request that follows is what
    // empties the tooltips. The staff list's tooltip goes the same way.
    state().project().options.DisplayToolTips = false;
    state().document().requestCommandEnabling();
    for (const auto& [name, tip] : tips) EXPECT_EQ(button(QString::fromUtf8(name))->toolTip(), QString()) << name;
    EXPECT_EQ(staffList->LstNames->toolTip(), QString());
}

TEST_F(MainWindowTest, TheButtonUnderTheMouseShowsItsStatusText) {
    openProjectWithFloorplan();
    state().document().requestCommandEnabling();
    // The status text follows from the mouse moving over the button; nothing is clicked, so no
    // command runs.
    QTest::mouseMove(button(QStringLiteral("cmdZoomin")), QPoint(10, 10));
    EXPECT_EQ(main->LblStatus->text(), QStringLiteral("Increases the size of the floorplan."));
    QTest::mouseMove(button(QStringLiteral("cmdzoomout")), QPoint(10, 10));
    EXPECT_EQ(main->LblStatus->text(), QStringLiteral("Reduces the size of the floorplan."));
    // A button without a status text leaves the last one standing.
    QTest::mouseMove(button(QStringLiteral("CmdLocate")), QPoint(10, 10));
    EXPECT_EQ(main->LblStatus->text(), QStringLiteral("Reduces the size of the floorplan."));
    EXPECT_TRUE(main->StatusBar->isAncestorOf(main->LblStatus));
    // The status line lies under the floor tabs, its text where it always was.
    main->show();
    QApplication::processEvents();
    // The label's corner is mapped to the panel that holds the tabs, because the expected
    // rectangle is given in that panel's coordinates, in twips.
    EXPECT_EQ(QRect(main->LblStatus->mapTo(main->PicTabBack, QPoint(0, 0)), main->LblStatus->size()),
              twipsToPixels(QRect(45, 435, 5670, 255)));
}

TEST_F(MainWindowTest, AToolbarButtonRunsItsMenuItemsCommandOnce) {
    openProjectWithFloorplan();
    state().session().user = everyPermission();
    state().document().requestCommandEnabling();
    const std::vector<std::tuple<const char*, const char*, CommandId>> shared{
        {"cmdZoomin", "MnuZoomIn", ZoomIn},
        {"cmdzoomout", "MnuZoomOut", ZoomOut},
        {"cmdUserInfo", "MnuUserInfo", UserInformation},
        {"CmdLocate", "MnuLocate", LocateUser},
        {"cmdPrint", "MnuPrint", Print},
        {"cmdFind", "MnuFind", Find},
        {"cmdAddUser", "MnuAddUser", AddUser},
    };
    for (const auto& [buttonName, menuName, command] : shared) {
        SCOPED_TRACE(buttonName);
        ToolbarButton* b = button(QString::fromUtf8(buttonName));
        auto* item = main->findChild<QAction*>(QString::fromUtf8(menuName));
        ASSERT_NE(b, nullptr);
        ASSERT_NE(item, nullptr);
        // Button and menu item share one action object, which is why one call to setEnabled below
        // reaches both.
        EXPECT_EQ(b->defaultAction(), item);
        // The menu item keeps its own tooltip, the button its own.
        if (!item->toolTip().startsWith(QLatin1String("Not available"))) {
            EXPECT_NE(item->toolTip(), b->toolTip());
        }

        // Disabling the command disables both.
        main->commands().setEnabled(command, false);
        EXPECT_FALSE(item->isEnabled());
        EXPECT_FALSE(b->isEnabled());
    }
    // This command is checked apart from the table because its action bears the button's own name
    // and not that of an item in the menu bar.
    EXPECT_EQ(button(QStringLiteral("cmdremoveuser"))->defaultAction(),
              main->findChild<QAction*>(QStringLiteral("cmdremoveuser")));

    // With nobody to show, the command asks once for each click that ends on
    // the button, and not for one released away from it.
    main->commands().setEnabled(UserInformation, true);
    state().staffList->setEntries({});
    ToolbarButton* info = button(QStringLiteral("cmdUserInfo"));
    ASSERT_TRUE(info->isEnabled());
    dialogs->expectMessage(QStringLiteral("There are no staff members to display.\n\nDo you want to add a new Staff "
                                          "Member now?"),
                           MessageResult::No);
    // Pressed inside the button and released at -5, -5, outside it: that is no click, so the
    // command must not run. The full click after it accounts for the single message.
    QTest::mousePress(info, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(info, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(dialogs->shown().empty());
    QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

// Listing every member again only keeps what went wrong; the main window
// tells it in order: a display field's table that cannot be opened, then
// what the listing itself met.
TEST_F(MainWindowTest, WhatListingEveryMemberAgainMetIsToldByTheMainWindow) {
    // No project has been opened in this test, so the field's table cannot be opened, and that
    // failure comes first.
    state().project().displayField1.TableName = QStringLiteral("Contact");
    dialogs->expectMessage(QStringLiteral("Find_AllUsers_ERR: "));
    dialogs->expectMessage(QStringLiteral("Fill_List_ERR: "));
    state().document().reloadMembers();
    EXPECT_EQ(dialogs->shown().size(), 2u);
}

TEST_F(MainWindowTest, HelpOpensTheManualWithTheDesktopsBrowserOrInAWindowOfItsOwn) {
    state().session().user = everyPermission();
    state().document().requestCommandEnabling();
    // Looked up afresh at each call, so that it counts the windows there are at that moment.
    auto helpWindows = [this] { return main->findChildren<HelpWindow*>(); };

    // No manual anywhere: the one failure that is reported.
    dialogs->expectMessage(QStringLiteral("ERROR: could not open help file."));
    trigger(Contents);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs->shown().back().title, QString());
    EXPECT_TRUE(shell->opened.isEmpty());

    // Beside the program, as in a build folder, the desktop's browser shows it.
    const QString besideProgram = folder.writeFile(QStringLiteral("program/talli30.html"),
                                                   "<html><body><h1>Beside the program</h1></body></html>");
    trigger(Contents);
    EXPECT_EQ(shell->opened, QStringList{besideProgram});

    // An installed manual comes first.
    const QString installed = folder.writeFile(QStringLiteral("data/tallimar/talli30.html"),
                                               "<html><body><h1>Installed manual</h1></body></html>");
    trigger(Contents);
    // The record of opened files grows with each call, so the newest entry is the one to compare.
    // The copy beside the program still exists, which makes this a test of precedence.
    EXPECT_EQ(shell->opened.last(), installed);
    EXPECT_TRUE(helpWindows().isEmpty());

    // Without a browser the program shows it itself, in one window however
    // often it is asked for.
    shell->answer = false;
    trigger(Contents);
    trigger(Contents);
    ASSERT_EQ(helpWindows().size(), 1);
    HelpWindow* help = helpWindows().first();
    EXPECT_TRUE(help->isVisible());
    // The text shows that the program's own window follows the same order of places as the browser
    // did.
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Installed manual")));
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

TEST_F(MainWindowTest, DeletingWithNothingSelectedAsksForASelection) {
    state().session().user = everyPermission();
    state().document().requestCommandEnabling();
    // The list holds a member on purpose: the request for a selection must come from nothing being
    // selected and not from an empty list.
    state().staffList->setEntries({{QStringLiteral("Abara, Chidi"), 1}});
    state().staffList->setListIndex(-1);
    state().selection().choose(-1);

    // The toolbar's button, then the entries of a name panel's and of the
    // staff list's pop-ups.
    const std::vector<std::tuple<std::optional<PopupMenuId>, const char*, QString>> cases{
        {std::nullopt, "cmdremoveuser", QStringLiteral("Select a name to delete. ")},
        {PopupMenuId::NameBox, "&Delete User", QStringLiteral("Select a name to delete. ")},
        {PopupMenuId::StaffList, "Delete Staff Member", QStringLiteral("Select a name in the list. ")},
    };
    for (const auto& [menu, name, text] : cases) {
        SCOPED_TRACE(name);
        // Drops the messages of the round before, so that the count of one applies to this entry
        // alone.
        dialogs->clear();
        dialogs->expectMessage(text);
        // An entry without a menu stands for the toolbar button, which is clicked with the mouse;
        // the others are triggered through their pop-up's action.
        if (menu) {
            trigger(popupEntry(*menu, name));
        } else {
            QTest::mouseClick(button(QString::fromUtf8(name)), Qt::LeftButton, {}, QPoint(10, 10));
        }
        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->shown().front().text, text);
        EXPECT_EQ(dialogs->shown().front().icon, MessageIcon::Information);
        EXPECT_EQ(dialogs->shown().front().title, QStringLiteral("Delete Staff Member"));
    }
}

TEST_F(MainWindowTest, InformationOnAnEmptyListOffersToAddAMember) {
    state().session().user = everyPermission();
    state().document().requestCommandEnabling();
    dialogs->expectMessage(QStringLiteral("There are no staff members to display.\n\nDo you want to add a new Staff "
                                          "Member now?"),
                           MessageResult::No);
    // The staff list was given no entries in this test, which is what leads to the question
    // instead of the form.
    trigger(UserInformation);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown().front().icon, MessageIcon::Question);
    EXPECT_EQ(dialogs->shown().front().buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialogs->shown().front().title, QStringLiteral("User Information Form"));
    // The answer was No, so nobody may have been added or selected.
    EXPECT_EQ(state().selection().slot(), -1);
}

TEST_F(MainWindowTest, InformationWithNobodySelectedTakesTheFirstMember) {
    state().session().user = everyPermission();
    state().document().requestCommandEnabling();
    // The entries are given out of order on purpose. In the list Abara stands before Walker, so
    // the first row belongs to slot 2, and row and slot cannot be mistaken for each other.
    state().staffList->setEntries({{QStringLiteral("Walker, Ruth"), 1}, {QStringLiteral("Abara, Chidi"), 2}});
    state().project().staff = membersNumbered({0, 11, 12});
    state().staffList->setListIndex(-1);
    state().selection().choose(-1);

    QTest::mouseClick(button(QStringLiteral("cmdUserInfo")), Qt::LeftButton, {}, QPoint(10, 10));

    // Slot 2 together with row 0 shows that the first member is taken in the order of the list and
    // not by the lowest slot.
    EXPECT_EQ(state().selection().slot(), 2);
    EXPECT_EQ(state().staffList->listIndex(), 0);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(MainWindowTest, FloorTabsShowTheSharedTabsAndAClickLoadsWithTheStripDisabled) {
    openProjectWithFloorplan();
    ASSERT_TRUE(main->TabFloors->isVisible());
    ASSERT_EQ(main->TabFloors->count(), 2);
    EXPECT_EQ(main->TabFloors->tabText(1), QStringLiteral("First"));
    EXPECT_EQ(main->TabFloors->currentIndex(), 0);

    // Notes on every change whether the strip was enabled. The strip is enabled again by the time
    // the click returns, so the state during loading can be seen only this way.
    std::vector<bool> stripEnabled;
    QObject::connect(state().floorTabs.get(), &FloorTabs::changed, main,
                     [&] { stripEnabled.push_back(state().floorTabs->enabled()); });
    // The click loads the tab's plan, whose picture this test leaves out.
    dialogs->expectMessage(QStringLiteral("Can't display floorplan."));
    QTest::mouseClick(main->TabFloors, Qt::LeftButton, {}, main->TabFloors->tabRect(1).center());

    EXPECT_EQ(state().floorTabs->selected(), 1);
    EXPECT_EQ(main->TabFloors->currentIndex(), 1);
    // At least one change must have been reported with the strip disabled, while the two checks
    // after it require that it ended enabled even though the picture failed to load.
    EXPECT_NE(std::find(stripEnabled.begin(), stripEnabled.end(), false), stripEnabled.end());
    EXPECT_TRUE(state().floorTabs->enabled());
    EXPECT_TRUE(main->TabFloors->isEnabled());

    // The program choosing a tab shows it without a click.
    stripEnabled.clear();
    state().floorTabs->setSelected(0);
    EXPECT_EQ(main->TabFloors->currentIndex(), 0);
    // Setting the tab from the program must not disable the strip, as the click did while it
    // loaded a plan.
    EXPECT_EQ(std::find(stripEnabled.begin(), stripEnabled.end(), false), stripEnabled.end());

    state().floorTabs->setVisible(false);
    EXPECT_FALSE(main->TabFloors->isVisible());
}

TEST_F(MainWindowTest, TheTabStripExplainsItselfAndSpansTheWindow) {
    openProjectWithFloorplan();
    QTest::mouseMove(main->TabFloors, main->TabFloors->tabRect(0).center());
    EXPECT_EQ(main->LblStatus->text(), QStringLiteral("Click tab to display floorplan."));

    main->resize(900, 600);
    // The margin is given in twips and converted before it is taken from the width. The window was
    // resized just before, so the strip must have followed it.
    EXPECT_EQ(main->TabFloors->width(), main->width() - twipsToPixels(110));
}

TEST_F(MainWindowTest, PrintSetupCancelledSaysNothing) {
    dialogs->expectPrinterSetup(false);
    trigger(PrintSetup);
    // The one dialog counted is the printer setup itself; a message after the cancelling would
    // make it two.
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

TEST_F(MainWindowTest, AboutShowsTheStartUpWindowModal) {
    state().session().user = everyPermission();
    state().document().requestCommandEnabling();
    bool shown = false;
    // Waits for the about box however long a loaded machine takes to show
    // it, then closes it.
    QPointer<QDialog> about;
    // Triggering the command blocks until the about box is closed, so the box can only be examined
    // and closed from a timer that runs inside its loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, main, [&] {
        // Only from within the box's own loop: showing a window may let
        // timers run before that loop has started.
        if (QThread::currentThread()->loopLevel() == 0) return;
        // Once the box has been found it is examined and closed a single time; further ticks pass
        // over it for as long as it exists.
        if (!about) {
            about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The box may be the active modal widget before it is on the screen. Returning here
            // leaves the next tick to look again.
            if (!about || !about->isVisible()) return;
            EXPECT_EQ(about.data(), forms->find(QStringLiteral("frmSplash")));
            // Recorded here and checked after the command has returned. If no box appears the flag
            // stays false and the test fails. The version label has to be hidden explicitly, which
            // isHidden tells regardless of its parents.
            shown = about->isModal() && about->findChild<QLabel*>("lblVersion")->isHidden();
            about->reject();
        }
    });
    poll.start(10);
    trigger(About);
    poll.stop();
    // Closing only schedules the window's deletion; without this step it could still count as
    // loaded in the last check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(forms->isLoaded(QStringLiteral("frmSplash")));
}

TEST_F(MainWindowTest, TheMenuBarHoldsItsCommandsInOrder) {
    // Each row gives a menu's object name, its title and its entries. Recent Projects is a
    // submenu, which appears among the File entries through its own action, so it is checked by
    // name and caption like a command.
    const std::vector<std::tuple<const char*, const char*, MenuEntries>> menus{
        {"MnuFile",
         "&File",
         {{"MnuNewProject", "&New Project"},
          {"MnuOpenProject", "&Open Project"},
          {"MnuRecentProjects", "Recent Projects"},
          {"MnuOpenServerProject", "Open Server Project..."},
          {"MnuImport", "&Import"},
          {"MnuExport", "&Export"},
          {"MnuSyncDirectory", "Synchronise with Directory..."},
          {nullptr, nullptr},
          {"MnuOptions", "O&ptions"},
          {"MnuPermissions", "Permissions"},
          {nullptr, nullptr},
          {"MnuPrintSetup", "Print &Setup"},
          {"MnuReportDefs", "R&eport Writer"},
          {"MnuPrint", "&Print"},
          {nullptr, nullptr},
          {"MnuExit", "E&xit"}}},
        {"MnuEdit", "&Edit", {{"MnuUndo", "&Undo"}, {"MnuRedo", "&Redo"}}},
        {"MnuUser",
         "&User",
         {{"MnuAddUser", "&Add User"},
          {"MnuRemoveUser", "&Remove User"},
          {nullptr, nullptr},
          {"MnuLocate", "&Locate User"},
          {"MnuMoveTo", "&Move to..."},
          {"MnuUserInfo", "&User Information"},
          {nullptr, nullptr},
          {"MnuFind", "&Find"},
          {nullptr, nullptr},
          {"MnuStaffList", "Staff List"}}},
        {"MnuFloorPlan",
         "Floor&Plan",
         {{"MnuZoomIn", "Zoom &In"},
          {"MnuZoomOut", "Zoom &Out"},
          {nullptr, nullptr},
          {"MnuAddFloor", "&Add Floorplan"},
          {"MnuRemoveFloor", "&Remove Floorplan"},
          {"MnuEditFloorplan", "&Edit Floorplan"},
          {"MnuReplaceFloorPicture", "Replace Floorplan Picture..."},
          {nullptr, nullptr},
          {"MnuLobbyScreen", "Lobby Screen"}}},
        {"MnuHelp", "&Help", {{"MnuContents", "&Contents"}, {"MnuAbout", "&About"}}},
    };
    const QList<QAction*> bar = main->menuBar()->actions();
    ASSERT_EQ(bar.size(), qsizetype(menus.size()));
    for (size_t i = 0; i < menus.size(); ++i) {
        const auto& [name, caption, entries] = menus[i];
        SCOPED_TRACE(name);
        // An action of the bar that opens no menu gives null here, which the next line catches
        // before the menu is used.
        QMenu* menu = bar[qsizetype(i)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromUtf8(name));
        EXPECT_EQ(menu->title(), QString::fromUtf8(caption));
        expectEntries(*menu, entries);
    }
}

TEST_F(MainWindowTest, PopupMenusHoldTheirEntriesInOrder) {
    // An entry that runs a command of the menu bar or the toolbar shows its
    // action, named as there.
    const std::vector<std::tuple<PopupMenuId, const char*, MenuEntries>> menus{
        {PopupMenuId::NameBox,
         "POPNamebox",
         {{"PopUserInfo", "&Information Form"}, {"cmdremoveuser", "&Delete User"}, {"POPMovetoList", "&Move to List"}}},
        {PopupMenuId::Floorplan,
         "POPFloorplan",
         {{"POPAddUser", "&Add User"},
          {nullptr, nullptr},
          {"POPNewFloorplan", "Add &Floorplan"},
          {"MnuRemoveFloor", "&Remove Floorplan"},
          {"MnuEditFloorplan", "&Edit Floorplan"},
          {"MnuReplaceFloorPicture", "Replace Floorplan Picture..."},
          {"MnuPrint", "&Print"},
          {"MnuFind", "&Find"},
          {nullptr, nullptr},
          {"MnuZoomIn", "Zoom &In"},
          {"MnuZoomOut", "Zoom &Out"}}},
        {PopupMenuId::FormDesigner,
         "POPUserInfoTab",
         {{"POPAddTab", "&Add Tab"},
          {"POPDeleteTab", "&Delete Tab"},
          {"popAddTextbox", "Add &Text Field"},
          {"popAddmemo", "Add &Memo Field"},
          {"PopAddPictureField", "Add &Picture Field"},
          {"popAddCheckbox", "Add &Checkbox Field"},
          {"popAddNumber", "Add &Number Field"},
          {"popAddDate", "Add &Date Field"},
          {"popDeleteField", "Delete &Field"}}},
        {PopupMenuId::Picture,
         "POPPicture",
         {{"PopAddPicture", "&Add/Change Picture"}, {"POPRemovePicture", "&Remove Picture"}}},
        {PopupMenuId::StaffList,
         "PopStaffList",
         {{"PopAddtoList", "Add Staff Member"},
          {"PopDeleteFromList", "Delete Staff Member"},
          {"PopUserInfofromList", "User Information Form"},
          {"PopLocatefromList", "Locate Staff Member"},
          {"popMoveNametoFloor", "Move Name to Floorplan"}}},
    };
    for (const auto& [id, menuName, entries] : menus) {
        SCOPED_TRACE(menuName);
        QMenu* menu = main->popupMenu(id);
        ASSERT_NE(menu, nullptr);
        // The names are compared as they are spelt, POP and Pop included, since other code finds
        // menus and actions by them.
        EXPECT_EQ(menu->objectName(), QString::fromUtf8(menuName));
        expectEntries(*menu, entries);
    }
    // None of them is in the menu bar.
    EXPECT_EQ(main->menuBar()->actions().size(), 5);
}

TEST_F(MainWindowTest, EveryCommandIsOneNamedActionShownSomewhereWithAHandler) {
    QSet<QString> names;
    // Running over the numbers up to CommandCount brings a new command under these rules without
    // an entry here. It needs a caption, a name of its own, a place where it is shown and a
    // handler.
    for (int i = 0; i < CommandCount; ++i) {
        const CommandId command = CommandId(i);
        SCOPED_TRACE(traceName(command));
        QAction* action = main->commands().action(command);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->text().isEmpty());
        EXPECT_FALSE(action->objectName().isEmpty());
        EXPECT_FALSE(names.contains(action->objectName())) << action->objectName().toStdString();
        names.insert(action->objectName());
        // The name has to lead back to this very action, since the tests and helpers here look
        // actions up by name below the main window.
        EXPECT_EQ(main->findChild<QAction*>(action->objectName()), action);
        // Shown by a menu, a pop-up or the toolbar.
        const QList<QObject*> shownIn = action->associatedObjects();
        EXPECT_TRUE(std::any_of(shownIn.begin(), shownIn.end(), [](QObject* place) {
            return qobject_cast<QMenu*>(place) || qobject_cast<ToolbarButton*>(place);
        }));
        // Only the presence of a handler is asked for; it is not run.
        EXPECT_TRUE(commandHandler(command, *main));
    }
}

TEST_F(MainWindowTest, APopupEntryAndTheMenuItemOfOneCommandAreOneAction) {
    openProjectWithFloorplan();
    // With the option on, zooming in could be disabled at full size, and the loop requires each
    // entry to be enabled before it switches it off.
    state().project().options.MaxZoom100 = false;
    state().document().requestCommandEnabling();
    const std::vector<std::tuple<PopupMenuId, const char*, CommandId>> shared{
        {PopupMenuId::Floorplan, "Zoom &In", ZoomIn},
        {PopupMenuId::Floorplan, "Zoom &Out", ZoomOut},
        {PopupMenuId::Floorplan, "&Remove Floorplan", RemoveFloorplan},
        {PopupMenuId::Floorplan, "&Edit Floorplan", EditFloorplan},
        {PopupMenuId::Floorplan, "Replace Floorplan Picture...", ReplaceFloorplanPicture},
        {PopupMenuId::NameBox, "&Delete User", DeleteSelectedMember},
    };
    for (const auto& [menu, caption, command] : shared) {
        SCOPED_TRACE(caption);
        QAction* entry = popupEntry(menu, caption);
        ASSERT_NE(entry, nullptr);
        // Comparing the pointers rather than captions or names shows that there is one action, so
        // its state cannot differ between the pop-up and the menu bar.
        EXPECT_EQ(entry, main->commands().action(command));
        ASSERT_TRUE(entry->isEnabled());
        // Left disabled afterwards; this does not disturb the later rounds because each command
        // stands in the table once.
        main->commands().setEnabled(command, false);
        EXPECT_FALSE(entry->isEnabled());
        // The pop-up does not repeat the menu bar's shortcut.
        EXPECT_FALSE(entry->isShortcutVisibleInContextMenu());
    }
    // Giving up the right to edit floorplans greys the pop-up's entry too.
    state().session().user.EditFloors = false;
    state().document().requestCommandEnabling();
    EXPECT_FALSE(popupEntry(PopupMenuId::Floorplan, "&Edit Floorplan")->isEnabled());
    EXPECT_FALSE(main->findChild<QAction*>(QStringLiteral("MnuEditFloorplan"))->isEnabled());
}

TEST_F(MainWindowTest, AClosedMainWindowNoLongerListensForCommandEnablingOrStatus) {
    // The guarded pointer becomes null here, so the clean-up after the test deletes nothing a
    // second time. The shared document lives on and still takes the requests that follow.
    delete main.data();
    // A window that went on listening would be called after it was deleted.
    state().document().requestCommandEnabling();
    state().document().requestPermissionsApplied();
    state().document().requestCommandsReset();
    // There is no result to compare: the test holds when these calls return without reaching the
    // deleted window.
    state().document().showStatus(QStringLiteral("after the window"));
}

}  // namespace
}  // namespace tallimar
