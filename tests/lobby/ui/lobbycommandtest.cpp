/*
 * Runs the lobby from the main window's command: the command is disabled until a project is open,
 * then triggering it puts a full-screen modal window over that project. Shortcuts are sent to the
 * lobby and the document is compared with its state beforehand. Closing the document finally has
 * to destroy the window.
 */
#include "app/commandid.h"
#include "app/programstate.h"
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "lobby/ui/lobbywindow.h"
#include "mainwindowfixture.h"
#include "platform/recordset.h"
#include "project/stafflistmodel.h"
#include "project/ui/project.h"
#include "projectfile.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace tallimar {
namespace {

class LobbyCommandTest : public MainWindowFixture {
protected:
    // Writes the picture before the project that refers to it, and closes the project so that the
    // test can open the file by its path.
    QString makeProject() {
        QImage plan(QSize(600, 400), QImage::Format_RGB32);
        plan.fill(Qt::white);
        plan.save(folder.filePath(QStringLiteral("plan.png")), "PNG");
        ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
        project.addFloor(QStringLiteral("Main"), QStringLiteral("plan.png"));
        project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"),
                         QStringLiteral("Main"), 1500, 1500);
        project.addUser(QStringLiteral("Default"));
        project.close();
        return project.path();
    }

    // Finds the lobby among the application's windows, since triggering a command hands back no
    // pointer. Returns null if none is visible.
    static LobbyWindow* shownLobby() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* lobby = qobject_cast<LobbyWindow*>(window); lobby && lobby->isVisible()) return lobby;
        }
        return nullptr;
    }
};

TEST_F(LobbyCommandTest, TheFloorPlanMenuShowsTheLobbyOverTheOpenProjectAndItsKeysRunNothing) {
    QAction* command = main->commands().action(CommandId::LobbyScreen);
    EXPECT_EQ(command->text(), QStringLiteral("Lobby Screen"));
    EXPECT_FALSE(command->isEnabled()) << "no project is open yet";

    openProject(state().document(), state().settings.get(), makeProject());
    ASSERT_TRUE(state().document().isOpen());
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    QCoreApplication::processEvents();
    // A QPointer turns null when the window is destroyed, which the last check relies on.
    QPointer<LobbyWindow> lobby = shownLobby();
    ASSERT_TRUE(lobby);
    EXPECT_TRUE(lobby->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(lobby->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(lobby->shownFloorName(), QStringLiteral("Main"));
    ASSERT_NE(lobby->panelOf(state().project().slotOf(1)), nullptr);

    // The main window's keys for adding, deleting and undoing stay unused.
    const size_t slots = state().project().staff.size();
    ASSERT_EQ(state().document().staffList().count(), 1);
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                                    QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_A),
                                    QKeySequence(Qt::Key_F4)}) {
        // The keys go to the lobby, the window a user would be typing into, and the events are run
        // so that a queued action would show its effect before the checks.
        QTest::keySequence(lobby, keys);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(lobby && lobby->isVisible());
    EXPECT_EQ(state().project().staff.size(), slots);
    EXPECT_EQ(state().document().staffList().count(), 1);
    // An add or delete that was undone again would leave the counts right, so the undo stack is
    // checked too.
    EXPECT_EQ(state().document().undoStack().count(), 0);

    // Opening another project (or closing this one) takes the lobby down.
    state().document().close();
    // Delivers the pending deferred deletions at once, as a plain processEvents() may leave them
    // waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lobby);
}

}  // namespace
}  // namespace tallimar
