/*
 * Drives the permissions window as a user would, over a real project file opened in the main
 * window, and compares what the controls show with the Permissions table, the session's user and
 * the main window's commands. A test usually calls open(), switches logins with choose() and reads
 * the table back with stored(). The order counts: an edited login is written when another one is
 * chosen or the window closes, so checks of the table follow one of those steps. Messages and
 * input boxes are queued on dialogs before the click that raises them.
 */
#include "app/commandid.h"
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "app/ui/toolbarbutton.h"
#include "mainwindowfixture.h"
#include "permissions/ui/frmpermissions.h"
#include "platform/recordset.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "project/ui/project.h"
#include "projectfile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// Serves both as the column name in the Permissions table and as the text expected in the window's
// tab list.
const QString Personal = QStringLiteral("Personal");

// The permissions window over a project opened by "Default", who may do
// everything; its logins are Admin, Default and Anna, and the tab
// "Personal" whose column nobody has set yet.
class PermissionsWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Comes before makeProject, which hashes Anna's password, so that digest is already made
        // under these limits.
        useMinimumPasswordHashLimits();
        openProject(state().document(), state().settings.get(), makeProject(QStringLiteral("Office.tlm")));
        // A fatal failure during set-up keeps the test body from running, so no test goes on
        // without an open project.
        ASSERT_TRUE(state().document().isOpen());
    }

    // Writes a small project into the fixture's folder and returns its path. Called again with
    // another name it gives a second project with the same logins, which the test about switching
    // projects uses.
    QString makeProject(const QString& name) {
        ProjectFile project(folder.filePath(name));
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"));
        project.addUser(QStringLiteral("Admin"));
        project.addUser(QStringLiteral("Default"));
        // Anna is the one login given a password here, so the password test has a stored value to
        // keep, replace and clear.
        project.addUser(QStringLiteral("Anna"), passwordDigest(QStringLiteral("secret")));
        // Added after the logins, so their existing rows hold null in this column. Appending it
        // earlier could give them a value and take away the case of the unset tab.
        project.db().appendField(QStringLiteral("Permissions"), FieldDef::ofType(Personal, FieldType::YesNo));
        // Closed before the path is handed out, because openProject opens the same file next.
        project.close();
        return project.path();
    }

    // Returns null when the window is refused. The result is also kept in window, which choose()
    // dereferences, so tests assert on it before going on.
    FrmPermissions* open() {
        window = showPermissionsWindow(state().document(), main);
        return window;
    }

    // Switches to a login by its exact listed name and checks that the window followed. The
    // assertions leave only this helper, not the calling test. It reads the window after the
    // switch, so it does not suit a switch that closes the window.
    void choose(const QString& userName) {
        const int index = window->CboUserName->findText(userName);
        ASSERT_GE(index, 0) << userName.toStdString();
        // Emitted by hand because Qt raises activated for a user's choice only; setCurrentIndex
        // would change the box without it.
        Q_EMIT window->CboUserName->activated(index);
        ASSERT_EQ(window->shownUserName(), userName);
    }

    // A column of a login's row as stored in the open project.
    QVariant stored(const QString& userName, const QString& column) {
        // Goes through the database of the project open now. After another project is opened it no
        // longer sees the first one's rows.
        auto rs = state().project().requireDatabase().openRecordset(QStringLiteral("Permissions"),
                                                                    Database::RecordsetType::Dynaset);
        rs->findFirst(userNameCriteria(userName));
        // A marker text keeps a missing login apart from a column that is null, since both would
        // otherwise come back as an empty value.
        if (rs->noMatch()) return QStringLiteral("<no row>");
        return rs->value(column);
    }

    // Becomes null by itself when the window is destroyed, which is how tests see that the window
    // has gone.
    QPointer<FrmPermissions> window;
};

TEST_F(PermissionsWindowTest, AdminsFlagsAreLockedWhileEveryOtherLoginsCanBeChanged) {
    ASSERT_TRUE(open());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Permissions"));
    EXPECT_EQ(window->CboUserName->count(), 3);
    EXPECT_EQ(window->shownUserName(), QStringLiteral("Admin"));
    // Admin comes up twice so that the lock is also checked on the way back, after Anna has
    // enabled the boxes.
    for (const QString& name : {QStringLiteral("Admin"), QStringLiteral("Anna"), QStringLiteral("Admin")}) {
        choose(name);
        const bool locked = name == QStringLiteral("Admin");
        for (const QCheckBox* box : window->flagBoxes) {
            EXPECT_EQ(box->isEnabled(), !locked) << name.toStdString() << " " << box->objectName().toStdString();
            EXPECT_TRUE(box->isChecked());
        }
        // Admin's password and tabs stay his to change.
        EXPECT_TRUE(window->TxtPassword->isEnabled());
        EXPECT_TRUE(window->LstTabs->isEnabled());
    }
}

TEST_F(PermissionsWindowTest, AdminAndDefaultCannotBeDeletedInAnyCase) {
    auto& db = state().project().requireDatabase();
    // Stores the two names in another case before the window opens and loads its list. The search
    // ignores case, so the criteria for "ADMIN" find the row "Admin", which is then renamed.
    for (const char* name : {"ADMIN", "default"}) {
        auto rs = db.openRecordset(QStringLiteral("Permissions"), Database::RecordsetType::Dynaset);
        rs->findFirst(userNameCriteria(QString::fromUtf8(name)));
        rs->edit();
        rs->setValue(QStringLiteral("UserName"), QString::fromUtf8(name));
        rs->update();
    }
    ASSERT_TRUE(open());
    for (const char* name : {"ADMIN", "default"}) {
        choose(QString::fromUtf8(name));
        // Queued first because the message comes up while click() is still running.
        dialogs->expectMessage(QStringLiteral("'") + QString::fromUtf8(name) + QStringLiteral("' Cannot be deleted."));
        window->CmdDeleteUser->click();
        EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Delete UserName"));
        EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
        // The name is compared exactly, so this shows both that the row survived and that its
        // spelling was left alone.
        EXPECT_EQ(stored(QString::fromUtf8(name), QStringLiteral("UserName")), QString::fromUtf8(name));
    }
    EXPECT_EQ(window->CboUserName->count(), 3);

    // Any other login goes after the question, and the first is shown.
    choose(QStringLiteral("Anna"));
    dialogs->expectMessage(QStringLiteral("Delete 'Anna'?"), MessageResult::Yes);
    window->CmdDeleteUser->click();
    EXPECT_EQ(stored(QStringLiteral("Anna"), QStringLiteral("UserName")), QStringLiteral("<no row>"));
    EXPECT_EQ(window->CboUserName->count(), 2);
    EXPECT_EQ(window->shownUserName(), QStringLiteral("ADMIN"));
}

TEST_F(PermissionsWindowTest, AddingRefusesNamesInUseInAnotherCaseAndTooLongForTheColumn) {
    ASSERT_TRUE(open());
    // The last answer is itself 21 characters long, one more than the 20 allowed. The other two
    // differ from a stored name in case only.
    const struct {
        const char* answer;
        const char* message;
    } cases[] = {
        {"ANNA", "'ANNA' already exists"},
        {"admin", "'admin' already exists"},
        {"Twenty-one characters", "at most 20 characters"},
    };
    for (const auto& c : cases) {
        dialogs->expectInput(QString::fromUtf8(c.answer), QStringLiteral("Type the User ID of the new user."));
        dialogs->expectMessage(QString::fromUtf8(c.message));
        window->cmdAddUser->click();
        EXPECT_EQ(window->CboUserName->count(), 3) << c.answer;
    }
    // The first dialog recorded is the input box of the first case; its refusal message comes
    // after it.
    EXPECT_EQ(dialogs->shown().front().title, QStringLiteral("New User"));
    EXPECT_EQ(dialogs->shown().front().defaultText, QStringLiteral("New User"));
}

TEST_F(PermissionsWindowTest, ANameWithAnApostropheIsAddedFoundAndShown) {
    ASSERT_TRUE(open());
    // The apostrophe would end a quoted text in criteria unless it is doubled, so adding, choosing
    // and reading this login each depend on proper quoting.
    const QString name = QStringLiteral("O'Brien");
    dialogs->expectInput(name);
    window->cmdAddUser->click();
    EXPECT_EQ(window->CboUserName->count(), 4);
    EXPECT_EQ(window->CboUserName->currentText(), name);
    EXPECT_EQ(window->shownUserName(), name);
    for (const QCheckBox* box : window->flagBoxes) EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    // A new login sees no tab until one is ticked.
    ASSERT_EQ(window->LstTabs->count(), 1);
    EXPECT_EQ(window->LstTabs->item(0)->checkState(), Qt::Unchecked);

    // The box starts ticked, so one click clears it. Going to Anna writes the row, and coming back
    // loads the box from it again.
    window->flagBoxes[size_t(PermissionFlag::Relocate)]->click();
    choose(QStringLiteral("Anna"));
    choose(name);
    EXPECT_FALSE(window->flagBoxes[size_t(PermissionFlag::Relocate)]->isChecked());
    EXPECT_EQ(stored(name, QStringLiteral("Relocate")), QVariant(false));
}

TEST_F(PermissionsWindowTest, ANullTabColumnShowsUntickedAndIsSavedFalse) {
    ASSERT_TRUE(open());
    // Makes sure of the starting point: a column already false would let the rest pass without
    // testing null.
    ASSERT_TRUE(stored(QStringLiteral("Anna"), Personal).isNull());
    choose(QStringLiteral("Anna"));
    ASSERT_EQ(window->LstTabs->count(), 1);
    EXPECT_EQ(window->LstTabs->item(0)->text(), Personal);
    EXPECT_EQ(window->LstTabs->item(0)->checkState(), Qt::Unchecked);

    // Leaving Anna writes her row although nothing was ticked, which turns the null into false.
    choose(QStringLiteral("Default"));
    const QVariant saved = stored(QStringLiteral("Anna"), Personal);
    // Checked apart from the value, because a null QVariant also gives false from toBool().
    EXPECT_FALSE(saved.isNull());
    EXPECT_EQ(saved.toBool(), false);

    // A tick is saved when the window closes.
    window->LstTabs->item(0)->setCheckState(Qt::Checked);
    window->CmdExit->click();
    EXPECT_EQ(stored(QStringLiteral("Default"), Personal).toBool(), true);
}

TEST_F(PermissionsWindowTest, ThePasswordBoxNeverShowsTheStoredPasswordAndWhatIsTypedReplacesIt) {
    ASSERT_TRUE(open());
    // Taken before the window shows Anna, so that any write on showing or leaving her would be
    // noticed.
    const QVariant before = stored(QStringLiteral("Anna"), QStringLiteral("Password"));
    choose(QStringLiteral("Anna"));
    EXPECT_TRUE(window->TxtPassword->text().isEmpty());
    EXPECT_EQ(window->TxtPassword->echoMode(), QLineEdit::Password);
    // Untouched, the password stays as stored.
    choose(QStringLiteral("Default"));
    EXPECT_EQ(stored(QStringLiteral("Anna"), QStringLiteral("Password")), before);

    choose(QStringLiteral("Anna"));
    // Sent as key presses, since QLineEdit's setText would not raise textEdited as typing does.
    QTest::keyClicks(window->TxtPassword, QStringLiteral("new one"));
    choose(QStringLiteral("Default"));
    // Typed in small letters and matched in capitals: passwords are compared without regard to
    // case.
    EXPECT_TRUE(passwordMatches(stored(QStringLiteral("Anna"), QStringLiteral("Password")), QStringLiteral("NEW ONE")));
    choose(QStringLiteral("Anna"));
    EXPECT_TRUE(window->TxtPassword->text().isEmpty());

    // Cleared after typing: no password at all.
    QTest::keyClicks(window->TxtPassword, QStringLiteral("x"));
    // The box is now as empty as an untouched one, yet the outcome differs. What counts is that it
    // was edited, not what it holds.
    QTest::keyClick(window->TxtPassword, Qt::Key_Backspace);
    window->close();
    EXPECT_TRUE(passwordMatches(stored(QStringLiteral("Anna"), QStringLiteral("Password")), QString()));
}

TEST_F(PermissionsWindowTest, TheLoggedInUsersOwnFlagReachesTheMenusAndToolbarAtOnce) {
    ASSERT_EQ(state().session().user.UserName, QStringLiteral("Default"));
    // Collects the state of three commands and one toolbar button into a single list, so one
    // comparison covers all four and a control that lags behind shows by its place.
    auto enabledEverywhere = [&] {
        std::vector<bool> states;
        for (const CommandId command : {CommandId::AddUser, CommandId::PlanAddUser, CommandId::ListAddMember}) {
            states.push_back(main->commands().action(command)->isEnabled());
        }
        states.push_back(main->findChild<ToolbarButton*>(QStringLiteral("cmdAddUser"))->isEnabled());
        return states;
    };
    ASSERT_EQ(enabledEverywhere(), std::vector<bool>(4, true));

    ASSERT_TRUE(open());
    choose(QStringLiteral("Default"));
    window->flagBoxes[size_t(PermissionFlag::AddUsers)]->click();
    // His rights change at once, and the commands with them; the document
    // refuses him a new member.
    EXPECT_FALSE(state().session().user.AddUsers);
    EXPECT_EQ(enabledEverywhere(), std::vector<bool>(4, false));
    EXPECT_FALSE(state().document().addMember(QStringLiteral("X"), std::nullopt).has_value());

    // Closing writes the row and must not bring the old rights back.
    window->CmdExit->click();
    EXPECT_EQ(enabledEverywhere(), std::vector<bool>(4, false));
    EXPECT_EQ(stored(QStringLiteral("Default"), QStringLiteral("AddUsers")), QVariant(false));

    // Another login's flag is no change to his rights.
    ASSERT_TRUE(open());
    choose(QStringLiteral("Anna"));
    window->flagBoxes[size_t(PermissionFlag::RemoveUsers)]->click();
    window->CmdExit->click();
    EXPECT_TRUE(state().session().user.RemoveUsers);
    EXPECT_TRUE(main->commands().action(CommandId::RemoveUser)->isEnabled());
}

TEST_F(PermissionsWindowTest, WithoutTheRightToChangePermissionsNoWindowOpens) {
    state().session().user.ChangeOptions = false;
    // The right was changed directly in the session, so the commands have to be told to follow
    // before their state is checked.
    state().document().requestPermissionsApplied();
    EXPECT_FALSE(main->commands().action(CommandId::Permissions)->isEnabled());
    // Reached by any other way, it refuses as well.
    dialogs->expectMessage(QStringLiteral("You are not allowed to modify permissions."));
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(main->findChildren<FrmPermissions*>().isEmpty());
}

TEST_F(PermissionsWindowTest, GivingUpOnesOwnRightToChangePermissionsIsStoredAndClosesTheWindow) {
    ASSERT_TRUE(open());
    choose(QStringLiteral("Default"));
    window->flagBoxes[size_t(PermissionFlag::ChangeOptions)]->click();
    // He may still do everything until the login is written, when another is chosen.
    EXPECT_TRUE(state().session().user.ChangeOptions);
    // choose() is not used here because it would go on to read the window, which this switch
    // closes.
    Q_EMIT window->CboUserName->activated(window->CboUserName->findText(QStringLiteral("Anna")));
    // Deferred deletions wait for the event loop, which a test does not run. Without this the
    // pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(stored(QStringLiteral("Default"), QStringLiteral("ChangeOptions")), QVariant(false));
    EXPECT_FALSE(state().session().user.ChangeOptions);
    EXPECT_FALSE(main->commands().action(CommandId::Permissions)->isEnabled());
}

TEST_F(PermissionsWindowTest, OpeningAnotherProjectClosesTheWindowAfterSavingIntoTheFirst) {
    // Copied now, because state() describes the other project once that is opened.
    const QString first = state().project().path;
    ASSERT_TRUE(open());
    choose(QStringLiteral("Anna"));
    // No other login is chosen after this click, so it is the opening of the next project that has
    // to save it.
    window->flagBoxes[size_t(PermissionFlag::EditFloors)]->click();

    openProject(state().document(), state().settings.get(), makeProject(QStringLiteral("Other.tlm")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    ASSERT_NE(state().project().path, first);

    // Opened afresh from its path, since stored() would look up the Anna of the second project.
    auto db = Database::open(first);
    auto rs = db->openRecordset(QStringLiteral("Permissions"), Database::RecordsetType::Dynaset);
    rs->findFirst(userNameCriteria(QStringLiteral("Anna")));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->value(QStringLiteral("EditFloors")), QVariant(false));
}

TEST_F(PermissionsWindowTest, WithTheTooltipOptionOffNoControlShowsATooltip) {
    state().project().options.DisplayToolTips = false;
    ASSERT_TRUE(open());
    // The search goes through nested children as well, so controls inside frames are covered.
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tallimar
