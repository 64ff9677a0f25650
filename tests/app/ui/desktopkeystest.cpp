/*
 * Drives the real main window through its actions, toolbar buttons and the Recent Projects menu,
 * with projects written to disk for the purpose. Opening a project goes through openProject with
 * the fixture's document and settings, which also records it in the recent list. The tests then
 * read that list twice, once from the menu's entries and once from the settings store. Dialogs are
 * scripted: an expected answer has to be queued before the action that brings the dialog up.
 */
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "app/ui/maintoolbar.h"
#include "app/ui/recentprojectsmenu.h"
#include "app/ui/toolbarbutton.h"
#include "mainwindowfixture.h"
#include "options/recentprojects.h"
#include "platform/settingsstore.h"
#include "project/ui/project.h"
#include "projectfile.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace tallimar {
namespace {

using enum CommandId;

// The conventions of other desktop programs in the real main window: the
// usual keys, the Recent Projects list and where the file dialogs start.
class DesktopKeysTest : public MainWindowFixture {
protected:
    // A project of one member in a folder of its own, which the user Default may open.
    QString makeProject(const QString& folderName, const QString& name) {
        // The ProjectFile is local and gone when this returns, so a caller opens the path only
        // after the object that wrote it has been destroyed.
        ProjectFile project(folder.makeFolder(folderName) + QLatin1Char('/') + name);
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"));
        project.addUser(QStringLiteral("Default"));
        return project.path();
    }

    void open(const QString& path) { openProject(state().document(), state().settings.get(), path); }

    RecentProjectsMenu* recentMenu() const {
        return main->findChild<RecentProjectsMenu*>(QStringLiteral("MnuRecentProjects"));
    }

    // The paths the menu offers, in order, as it shows them when opened.
    QStringList offered() const {
        // The menu is not popped up here, so it is refreshed by hand before its entries are read;
        // otherwise they could date from before the last project opened.
        RecentProjectsMenu* menu = recentMenu();
        menu->refresh();
        QStringList shown;
        for (const QAction* entry : menu->actions()) shown << entry->data().toString();
        return shown;
    }

    // Compares the path kept in the entry's data, not its text, because the text also carries a
    // number, as in "&1 " before the path. Gives null when the path is not offered.
    QAction* entryFor(const QString& path) const {
        recentMenu()->refresh();
        for (QAction* entry : recentMenu()->actions()) {
            if (entry->data().toString() == path) return entry;
        }
        return nullptr;
    }
};

TEST_F(DesktopKeysTest, TheUsualKeysRunTheirCommandsBesideTheProgramsOwn) {
    const struct {
        CommandId command;
        std::vector<const char*> keys;  // the program's own first
    } cases[] = {
        {Exit, {"Ctrl+Q"}},          {Contents, {"F1"}},
        {Find, {"Ctrl+F"}},          {ZoomIn, {"F5", "Ctrl++", "Ctrl+="}},
        {ZoomOut, {"F6", "Ctrl+-"}}, {OpenProject, {"Ctrl+O"}},
        {MoveToFloor, {"Ctrl+M"}},
    };
    for (const auto& c : cases) {
        const QAction* action = main->commands().action(c.command);
        SCOPED_TRACE(action->objectName().toStdString());
        QList<QKeySequence> expected;
        for (const char* keys : c.keys) expected << QKeySequence(QString::fromUtf8(keys));
        // The lists are compared in order, so a command whose own key moved behind a usual one
        // fails too: for ZoomIn, F5 has to come before Ctrl++ and Ctrl+=.
        EXPECT_EQ(action->shortcuts(), expected);
    }
    // No key runs two commands.
    QMap<QKeySequence, QString> owners;
    // Walks the command numbers from 0 up to CommandCount, so a newly added command is covered
    // without a change here. The map remembers which action claimed a key first, so that a clash
    // names both.
    for (int i = 0; i < CommandCount; ++i) {
        const QAction* action = main->commands().action(CommandId(i));
        for (const QKeySequence& keys : action->shortcuts()) {
            EXPECT_FALSE(owners.contains(keys))
                << keys.toString().toStdString() << " of " << action->objectName().toStdString() << " and "
                << owners.value(keys).toStdString();
            owners.insert(keys, action->objectName());
        }
    }
}

TEST_F(DesktopKeysTest, EveryToolbarButtonIsReachedByTabPressedBySpaceAndNamedForScreenReaders) {
    for (ToolbarButton* button : main->toolbar().buttons()) {
        SCOPED_TRACE(button->objectName().toStdString());
        QAction* action = button->defaultAction();
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        // The ampersand only marks the mnemonic letter in the action's text and must not be read
        // out as part of the name.
        EXPECT_EQ(button->accessibleName(), QString(action->text()).remove(QLatin1Char('&')));
        EXPECT_FALSE(button->accessibleDescription().isEmpty());
        // With no project open the commands themselves are not run, only
        // seen to be asked for: enabled by hand, their handlers taken off.
        action->setEnabled(true);
        // This drops every receiver of the signal, so the spy has to be attached afterwards or it
        // would be cut off as well.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy pressed(action, &QAction::triggered);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(pressed.count(), 1);
    }
    // Switching the tooltips off leaves the buttons their names.
    state().project().options.DisplayToolTips = false;
    // The tooltips are emptied by hand because changing the option alone is not relied on to reach
    // the buttons. A name that was only borrowed from the tooltip would vanish here.
    for (ToolbarButton* button : main->toolbar().buttons()) button->setButtonToolTip(QString());
    for (ToolbarButton* button : main->toolbar().buttons()) EXPECT_FALSE(button->accessibleName().isEmpty());
}

TEST_F(DesktopKeysTest, RecentProjectsListsTheProjectsOpenedNewestFirstAndOpensThem) {
    EXPECT_FALSE(recentMenu()->menuAction()->isEnabled());
    const QString first = makeProject(QStringLiteral("a"), QStringLiteral("First.tlm"));
    const QString second = makeProject(QStringLiteral("b"), QStringLiteral("Second.tlm"));
    open(first);
    open(second);
    EXPECT_EQ(offered(), (QStringList{second, first}));
    EXPECT_TRUE(recentMenu()->menuAction()->isEnabled());
    EXPECT_EQ(recentMenu()->actions().at(0)->text(), QStringLiteral("&1 ") + second);
    // The list is the settings store's, for the next start.
    EXPECT_EQ(readRecentProjects(*settings), (QStringList{second, first}));

    // Opening an entry moves it to the front and does not add it twice: the list goes from second,
    // first to first, second.
    QAction* entry = entryFor(first);
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(state().project().path, first);
    EXPECT_EQ(offered(), (QStringList{first, second}));
}

TEST_F(DesktopKeysTest, AMissingRecentProjectIsDroppedWithAMessageAndTheOpenOneStays) {
    const QString kept = makeProject(QStringLiteral("a"), QStringLiteral("Kept.tlm"));
    const QString gone = makeProject(QStringLiteral("b"), QStringLiteral("Gone.tlm"));
    // The order matters: the project to be lost is opened first, so it is in the list but no
    // longer the open one when its file is removed.
    open(gone);
    open(kept);
    ASSERT_TRUE(QFile::remove(gone));

    dialogs->expectMessage(QStringLiteral("The project \"") + gone + QStringLiteral("\" could not be found."));
    QAction* entry = entryFor(gone);
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(state().project().path, kept);
    EXPECT_EQ(offered(), QStringList{kept});
    // The entry has to leave the stored list as well, or it would be offered again at the next
    // start.
    EXPECT_EQ(readRecentProjects(*settings), QStringList{kept});
}

TEST_F(DesktopKeysTest, TheOpenDialogStartsInTheFolderOfTheProjectOpen) {
    // The nullopt answer stands for a cancelled dialog, so only the request it was given is of
    // interest. With no project open that request names no place to start in.
    dialogs->expectOpenFile(std::nullopt);
    main->commands().action(OpenProject)->trigger();
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().back().request.fileName, QString());

    const QString path = makeProject(QStringLiteral("offices"), QStringLiteral("Office.tlm"));
    open(path);
    dialogs->expectOpenFile(std::nullopt);
    main->commands().action(OpenProject)->trigger();
    EXPECT_EQ(dialogs->shown().back().request.fileName, QFileInfo(path).absolutePath());
    // Cancelling the second dialog must leave the open project as it was.
    EXPECT_EQ(state().project().path, path);
}

}  // namespace
}  // namespace tallimar
