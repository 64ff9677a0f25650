/*
 * Starts the lobby straight from a command line, without the main window's command. Each run
 * resets the project state, passes a path with optional login switches to startLobby(), and then
 * looks up the resulting window and reads the session. Failed starts must report through the
 * dialog double and leave no window behind. Windows and the database are released before the base
 * fixture is torn down.
 */
#include "app/programstate.h"
#include "app/ui/startup.h"
#include "lobby/ui/lobbywindow.h"
#include "platform/database.h"
#include "project/floortabs.h"
#include "project/passwords.h"
#include "projectfile.h"
#include "statefixture.h"

#include <QApplication>
#include <QImage>
#include <QPointer>

namespace tallimar {
namespace {

// Starting the program as a lobby screen, with the dialog double answering.
class LobbyStartTest : public StateFixture {
protected:
    // The base fixture is set up first, and the hash limits are in place before makeProject()
    // creates a digest.
    void SetUp() override {
        StateFixture::SetUp();
        useMinimumPasswordHashLimits();
    }

    void TearDown() override {
        // topLevelWidgets() returns its own list, so deleting a window does not alter the list
        // being walked. This also clears up after a test that stopped at a failed assertion.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<LobbyWindow*>(window)) delete window;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The project's database may be null here, as when the start was refused.
        if (state().project().database) state().project().database->close();
        StateFixture::TearDown();
    }

    // Floors "Main", with its picture, and "Annex", whose picture is missing.
    QString makeProject() {
        QImage plan(QSize(600, 400), QImage::Format_RGB32);
        plan.fill(Qt::white);
        plan.save(folder.filePath(QStringLiteral("plan.png")), "PNG");
        ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
        project.addFloor(QStringLiteral("Main"), QStringLiteral("plan.png"));
        // Nothing writes annex.png, which makes this the floor with the missing picture.
        project.addFloor(QStringLiteral("Annex"), QStringLiteral("annex.png"));
        project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"),
                         QStringLiteral("Main"), 1500, 1500);
        project.addUser(QStringLiteral("Admin"), passwordDigest(QStringLiteral("SECRET")));
        project.addUser(QStringLiteral("Default"));
        project.close();
        return project.path();
    }

    static LobbyWindow* shownLobby() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* lobby = qobject_cast<LobbyWindow*>(window); lobby && lobby->isVisible()) return lobby;
        }
        return nullptr;
    }
};

TEST_F(LobbyStartTest, ShowsTheProjectLoggedInAsTheCommandLineOrDefaultWithNoRightToChangeAnything) {
    const QString path = makeProject();
    const struct {
        QString commandLine;
        QString user;
    } cases[] = {
        {path, QStringLiteral("Default")},
        {path + QStringLiteral(" /UAdmin /Psecret"), QStringLiteral("Admin")},
    };
    for (const auto& c : cases) {
        // Without this the second start would find the project and login of the first.
        resetProjectState();
        ASSERT_TRUE(startLobby(c.commandLine)) << c.commandLine.toStdString();
        LobbyWindow* lobby = shownLobby();
        ASSERT_NE(lobby, nullptr);
        EXPECT_TRUE(lobby->windowState().testFlag(Qt::WindowFullScreen));
        const UserPermissions& user = state().session().user;
        EXPECT_EQ(user.UserName, c.user);
        // Admin's login is accepted, yet the session must hold none of the ten rights.
        for (const bool right : {user.AddUsers, user.RemoveUsers, user.AddFloors, user.RemoveFloors, user.Relocate,
                                 user.ModifyInfo, user.ModifyFields, user.EditFloors, user.ChangeOptions,
                                 user.ModifyReports}) {
            EXPECT_FALSE(right) << c.user.toStdString();
        }
        // The floor whose picture is missing was left out without asking anyone.
        EXPECT_EQ(state().document().floorTabs().captions(), QStringList{QStringLiteral("Main")});
        EXPECT_EQ(lobby->shownFloorName(), QStringLiteral("Main"));
        EXPECT_NE(lobby->panelOf(state().project().slotOf(1)), nullptr);
        // Removes the window now, so that shownLobby() in the next round can only find the new
        // one.
        delete lobby;
    }
}

TEST_F(LobbyStartTest, WithoutAProjectThereIsNothingToShow) {
    // The expected message is queued before the call, because the dialog double answers while
    // startLobby() is running.
    dialogs->expectMessage(QStringLiteral("tallimar --lobby PROJECT"));
    EXPECT_FALSE(startLobby(QString()));
    EXPECT_EQ(shownLobby(), nullptr);
    dialogs->expectMessage(QStringLiteral("is not a valid Project file"));
    EXPECT_FALSE(startLobby(folder.filePath(QStringLiteral("missing.tlm"))));
    EXPECT_EQ(shownLobby(), nullptr);
}

}  // namespace
}  // namespace tallimar
