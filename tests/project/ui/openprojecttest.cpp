/*
 * Opens projects with openProject under the real main window and checks the project state, the
 * window titles, the staff list and the dialogs shown. A test usually writes a project file,
 * queues the messages or answers it expects, opens the file and then compares; the queueing must
 * come first, because the dialogs appear during the opening. Refused openings are checked against
 * a project that was open before, to see whether it survives. The server tests copy a local
 * project into a test database first, and several delete the local picture files so that a picture
 * can only come from the database.
 */
#include "app/commandid.h"
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "damagedfile.h"
#include "floors/ui/floormanagement.h"
#include "floors/ui/frmstafflist.h"
#include "mainwindowfixture.h"
#include "options/options.h"
#include "platform/database.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "platform/serverconnection.h"
#include "platform/settingsstore.h"
#include "project/projectcopy.h"
#include "project/stafflistmodel.h"
#include "project/ui/frmlogin.h"
#include "project/ui/project.h"
#include "projectfile.h"
#include "secondcopy.h"
#include "statefixture.h"
#include "testpictures.h"
#include "testserver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <vector>

namespace tallimar {
namespace {

// Opening projects through the real main window and staff list window.
class OpenProjectTest : public MainWindowFixture {
protected:
    // Sets the session's user with no password. "Default" is a user of the projects made here and
    // needs no dialog, while an empty name makes the next opening ask for a login.
    static void logInAs(const QString& name) {
        state().session().user.UserName = name;
        state().session().user.Password.clear();
    }

    // The floor "Ground" of the project's "plan.png" beside it.
    static void addGroundFloor(const QString& path) {
        auto db = Database::open(path);
        auto rs = db->openRecordset(QStringLiteral("Floorplans"));
        rs->addNew();
        rs->setValue(QStringLiteral("Floor Name"), QStringLiteral("Ground"));
        // Stored as a bare file name. The opening resolves it against the project's folder, as the
        // test of relative paths checks.
        rs->setValue(QStringLiteral("Floor Path"), QStringLiteral("plan.png"));
        rs->update();
    }

    // A project with two staff members and the users Admin and Default.
    QString makeProject(const QString& name) {
        ProjectFile project(folder.filePath(name));
        // Walker is stored first but sorts after Abara, so the order of the list differs from the
        // order of the load indexes. Tests that compare rows with slots depend on this.
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("201"));
        project.addStaff(2, QStringLiteral("Abara"), QStringLiteral("Chidi"), QStringLiteral("202"));
        project.addUser(QStringLiteral("Admin"));
        project.addUser(QStringLiteral("Default"));
        // An extra table for the display field test: Mobile is a text field that can be shown,
        // Keys a yes/no field. Member 2 alone gets a row in it, so member 1 shows what happens
        // without one.
        project.db().createTable({QStringLiteral("Contact"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                   FieldDef::text(QStringLiteral("Mobile"), 100, true),
                                   FieldDef::ofType(QStringLiteral("Keys"), FieldType::YesNo)}});
        project.addRow(QStringLiteral("Contact"),
                       {{QStringLiteral("LoadIndex"), 2}, {QStringLiteral("Mobile"), QStringLiteral("0400 111 222")}});
        return project.path();
    }

    // The options of a project lie in a section named after its file without the extension, for
    // example "Case1" for Case1.tlm. Very short names are the exception, tested below.
    void setOption(const QString& project, const QString& key, const QString& value) {
        settings->setValue(QStringLiteral("TALLIMAR"), project, key, value);
    }
};

TEST_F(OpenProjectTest, OpensTitlesFillsAndSelectsTheFirstMember) {
    const QString path = makeProject(QStringLiteral("Office.tlm"));
    openProject(state().document(), state().settings.get(), path);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar (") + path + QStringLiteral(")"));
    EXPECT_EQ(state().project().path, path);
    ASSERT_EQ(state().staffList->count(), 2);
    EXPECT_EQ(state().staffList->text(0), QStringLiteral("- Abara, Chidi"));
    EXPECT_EQ(state().staffList->listIndex(), 0);
    // Row 0 of the list is Abara, whose load index is 2. The selection holds that index as its
    // slot and not the row number.
    EXPECT_EQ(state().selection().slot(), 2);
    EXPECT_EQ(staffList->windowTitle(), QStringLiteral("Staff:  2 of  2"));
    EXPECT_TRUE(staffList->LstNames->isEnabled());
    EXPECT_EQ(staffList->LstNames->currentIndex().row(), 0);
    EXPECT_EQ(state().project().visibleTabs, QStringList{QStringLiteral("Tallimar")});
    EXPECT_TRUE(state().session().user.ModifyReports);
}

TEST_F(OpenProjectTest, AFileThatIsMissingOrNoProjectLeavesTheOpenProjectAsItWas) {
    const QString good = makeProject(QStringLiteral("Good.tlm"));
    openProject(state().document(), state().settings.get(), good);
    // Kept for comparison: finding the same object at the end proves that none of the three
    // attempts closed and reopened the project.
    const auto db = state().project().database;

    openProject(state().document(), state().settings.get(),
                folder.filePath(QStringLiteral("Missing.tlm")));  // no message at all

    ProjectFile wrong(folder.filePath(QStringLiteral("Wrong.tlm")), false);
    // The table is put back with LocationX as text and LocationY as a number. The one column of
    // the wrong type is the one the message has to name.
    wrong.db().execute(QStringLiteral("DROP TABLE \"Tallimar\""));
    wrong.db().execute(
        QStringLiteral("CREATE TABLE \"Tallimar\" (LoadIndex SMALLINT, LastName VARCHAR(40), "
                       "FirstName VARCHAR(40), Extension VARCHAR(40), Floor VARCHAR(50), "
                       "LocationX VARCHAR(10), LocationY INTEGER)"));
    // Closed before the opening, so that the lock file check below is about openProject and not
    // about this helper's own use of the file.
    wrong.close();
    dialogs->expectMessage(QStringLiteral("The required field: 'LOCATIONX' is missing or incorrect."));
    openProject(state().document(), state().settings.get(), wrong.path());
    const QString notes = folder.writeFile(QStringLiteral("Notes.tlm"), "Staff: Anna, Bob\n");
    dialogs->expectMessage(QStringLiteral("Cannot open the project. Unrecognized database format"));
    openProject(state().document(), state().settings.get(), notes);
    // Neither file keeps a lock file beside it.
    EXPECT_FALSE(QFile::exists(LockFile::lockPathFor(wrong.path())));
    EXPECT_FALSE(QFile::exists(LockFile::lockPathFor(notes)));
    // The project still open keeps its lock file, which also shows that the two checks above look
    // in the right kind of place.
    EXPECT_TRUE(QFile::exists(LockFile::lockPathFor(good)));

    EXPECT_EQ(state().project().database, db);
    EXPECT_EQ(state().project().path, good);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar (") + good + QStringLiteral(")"));
    EXPECT_EQ(state().staffList->count(), 2);
}

TEST_F(OpenProjectTest, TheProjectsWindowsStayWithAFileThatCannotOpenAndCloseWhenAnotherOpens) {
    openProject(state().document(), state().settings.get(), makeProject(QStringLiteral("First.tlm")));
    ASSERT_TRUE(state().document().isOpen());
    struct Window {
        CommandId command;
        const char* name;
    };
    const Window windows[] = {{CommandId::Find, "FrmFind"},
                              {CommandId::Options, "FrmOptions"},
                              {CommandId::Permissions, "FrmPermissions"},
                              {CommandId::ReportWriter, "FrmReportDefs"},
                              {CommandId::Print, "FrmPrint"},
                              {CommandId::Export, "FrmExport"}};
    // QPointers turn null when a window is destroyed, so the same list serves for both checks:
    // still there after the refused file, gone after the good one.
    std::vector<QPointer<QWidget>> shown;
    for (const Window& w : windows) {
        main->commands().action(w.command)->trigger();
        // The windows are found by object name below the main window. A command that opened
        // nothing leaves a null pointer and fails on the next line with the window's name.
        shown.emplace_back(main->findChild<QWidget*>(QString::fromLatin1(w.name)));
        EXPECT_TRUE(shown.back()) << w.name;
    }

    const QString notes = folder.writeFile(QStringLiteral("Notes.tlm"), "Staff: Anna, Bob\n");
    dialogs->expectMessage(QStringLiteral("Cannot open the project. Unrecognized database format"));
    openProject(state().document(), state().settings.get(), notes);
    // Delivers pending deletions before looking. Otherwise a window wrongly closed by the refused
    // opening would still exist and the check would pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(shown[i]) << windows[i].name;

    openProject(state().document(), state().settings.get(), makeProject(QStringLiteral("Second.tlm")));
    // Needed here for the opposite reason: windows closed by the second opening are destroyed only
    // when these events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(state().project().path, folder.filePath(QStringLiteral("Second.tlm")));
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_FALSE(shown[i]) << windows[i].name;
}

TEST_F(OpenProjectTest, TheFormDesignerBeingOpenRefusesTheOpening) {
    state().document().setDesigning(true);
    dialogs->expectMessage(QStringLiteral("Cannot open a project if the form designer is open"));
    openProject(state().document(), state().settings.get(), makeProject(QStringLiteral("Office.tlm")));
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Information);
    EXPECT_FALSE(state().project().database);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar"));
}

TEST_F(OpenProjectTest, ACancelledLoginLeavesNoProjectOpen) {
    openProject(state().document(), state().settings.get(), makeProject(QStringLiteral("First.tlm")));
    ASSERT_TRUE(state().project().database);
    // With no user name the second opening cannot log in silently and has to show the login
    // dialog.
    logInAs(QString());
    bool dialogSeen = false;
    // openProject does not return while the login dialog is up, so the answer has to come from a
    // timer started beforehand.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Only within the dialog's own loop: showing it may let timers run first.
        if (QThread::currentThread()->loopLevel() == 0) return;
        // On ticks when no login dialog is the active modal window the cast gives null and nothing
        // happens, so the timer may go on running after the dialog has closed.
        if (auto* login = qobject_cast<FrmLogin*>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            QTest::mouseClick(login->CmdCancel, Qt::LeftButton);
        }
    });
    answer.start(10);
    openProject(state().document(), state().settings.get(), makeProject(QStringLiteral("Second.tlm")));
    EXPECT_TRUE(dialogSeen);
    // The first project is not brought back: by the time the login is asked for it has been let
    // go, so a cancel leaves the program with none.
    EXPECT_FALSE(state().project().database);
    EXPECT_EQ(state().project().path, QString());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar"));
    EXPECT_EQ(state().staffList->count(), 0);
    EXPECT_FALSE(staffList->LstNames->isEnabled());
    EXPECT_EQ(staffList->windowTitle(), QStringLiteral("Staff Members"));
}

TEST_F(OpenProjectTest, ARelativePathIsMadeAbsoluteWhenTheProjectOpens) {
    const QString projectFolder = folder.makeFolder(QStringLiteral("start/projects"));
    const QString path = makeProject(QStringLiteral("start/projects/Office.tlm"));
    folder.writeFile(QStringLiteral("start/projects/plan.png"), pngBytes(QSize(40, 30)));
    addGroundFloor(path);
    const QString startedIn = QDir::currentPath();
    // The relative path below is meant from this folder, so the working folder has to change
    // before the opening.
    ASSERT_TRUE(QDir::setCurrent(folder.filePath(QStringLiteral("start"))));
    // Has a leading "./", a step up and down again and a trailing space. None of these may be left
    // in the path that is kept.
    openProject(state().document(), state().settings.get(), QStringLiteral("./projects/../projects/Office.tlm "));
    // The old working folder is restored before the checks, so a path that was still relative
    // would no longer lead to the project.
    ASSERT_TRUE(QDir::setCurrent(startedIn));

    EXPECT_EQ(state().project().path, projectFolder + QStringLiteral("/Office.tlm"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar (") + state().project().path + QStringLiteral(")"));
    ASSERT_FALSE(state().project().floorPaths.isEmpty());
    EXPECT_EQ(state().project().floorPaths[0], projectFolder + QStringLiteral("/plan.png"));
    state().project().options.LoadLastProject = true;
    // The path kept for the next start must be absolute too, since the program may then be started
    // in another folder.
    saveLastProject(state().settingsStore(), state().project());
    EXPECT_EQ(settings->value(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project")),
              projectFolder + QStringLiteral("/Office.tlm"));
}

// File's "Open Server Project..." asks for the location and opens the
// project there; its floorplan's picture comes from the database, since
// the picture file's folder is not there for the server.
TEST_F(OpenProjectTest, OpenServerProjectAsksForTheLocationAndShowsThePictureKeptThere) {
    // An empty reason means that a test server can be used. GTEST_SKIP leaves the test at once, so
    // nothing below runs without one.
    if (!TestServerDatabase::unavailableReason().isEmpty()) {
        GTEST_SKIP() << TestServerDatabase::unavailableReason().toStdString();
    }
    const QString path = makeProject(QStringLiteral("Office.tlm"));
    const QString picture = folder.writeFile(QStringLiteral("plan.png"), pngBytes(QSize(40, 30)));
    addGroundFloor(path);
    TestServerDatabase server;
    // The count of 1 shows that the copy took the floorplan's picture into the database. Without
    // it the rest of the test would prove nothing.
    ASSERT_EQ(copyProject(path, server.location(), false).pictures, 1);
    ASSERT_TRUE(QFile::remove(picture));

    auto* command = main->findChild<QAction*>(QStringLiteral("MnuOpenServerProject"));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    // Answers that must not open anything. A null message means that none is expected: leaving the
    // input empty counts as changing one's mind and is passed over in silence.
    const struct {
        const char* what;
        QString typed;
        const char* message;  // refusing it, or none
    } refused[] = {
        {"a file's path", folder.filePath(QStringLiteral("Office.tlm")), "is not the location of a server project"},
        {"no database", QStringLiteral("postgresql://kim@host"), "The location names no database"},
        {"nothing typed", QString(), nullptr},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        dialogs->expectInput(c.typed, QStringLiteral("location of the server project"));
        if (c.message) dialogs->expectMessage(QString::fromLatin1(c.message));
        command->trigger();
        EXPECT_FALSE(state().project().database);
    }

    dialogs->expectInput(server.location(), QStringLiteral("location of the server project"));
    command->trigger();
    ASSERT_TRUE(state().project().database);
    EXPECT_TRUE(state().project().database->isServer());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar (") + server.location() + QStringLiteral(")"));
    EXPECT_EQ(state().staffList->count(), 2);
    ASSERT_FALSE(state().project().floorPaths.isEmpty());
    const QString shown = state().project().floorPaths[0];
    // The plan is shown from another local file, whose bytes are compared below with those of the
    // deleted picture.
    EXPECT_NE(shown, picture);
    QFile cached(shown);
    ASSERT_TRUE(cached.open(QIODevice::ReadOnly)) << shown.toStdString();
    EXPECT_EQ(cached.readAll(), pngBytes(QSize(40, 30)));
}

// A server project's replaced floorplan picture is kept in its database as
// an added one's is: after a reopen, with the new file gone, the plan shows
// the new picture, and undoing a replacement brings the one before back.
// Editing the picture in an editor is refused there.
TEST_F(OpenProjectTest, AReplacedPictureOfAServerProjectIsKeptInItsDatabase) {
    if (!TestServerDatabase::unavailableReason().isEmpty()) {
        GTEST_SKIP() << TestServerDatabase::unavailableReason().toStdString();
    }
    const QString path = makeProject(QStringLiteral("Office.tlm"));
    folder.writeFile(QStringLiteral("plan.png"), pngBytes(QSize(40, 30)));
    addGroundFloor(path);
    TestServerDatabase server;
    ASSERT_EQ(copyProject(path, server.location(), false).pictures, 1);
    // Opens the project again on each call, so it returns what the database keeps and not what the
    // session remembers. With no floor or no readable file it returns empty bytes, which makes the
    // comparison fail instead of reading a missing entry.
    const auto shownPicture = [&] {
        openProject(state().document(), state().settings.get(), server.location());
        if (state().project().floorPaths.isEmpty()) return QByteArray();
        QFile shown(state().project().floorPaths[0]);
        return shown.open(QIODevice::ReadOnly) ? shown.readAll() : QByteArray();
    };
    ASSERT_EQ(shownPicture(), pngBytes(QSize(40, 30)));
    // An editor would change only the cache copy the plan is shown from.
    state().session().user.EditFloors = true;
    dialogs->expectMessage(QStringLiteral("put it in its place with Replace Floorplan Picture"));
    editFloorplan(*main, state().shell.get(), state().project().floorPaths.at(0));
    // The refusal came before the shell was asked to open anything, so no editor was started.
    EXPECT_TRUE(shell->opened.isEmpty());

    // The replacements lie outside the project's folder, so they cannot be picked up from beside
    // the project by chance.
    TestFolder elsewhere;
    const QString replacement = elsewhere.writeFile(QStringLiteral("new plan.png"), pngBytes(QSize(80, 60)));
    // Set again because shownPicture() has opened the project, and logged the user in, since the
    // right was last given.
    state().session().user.EditFloors = true;
    ASSERT_TRUE(state().document().replaceFloorPicture(QStringLiteral("Ground"), replacement, 1.0, 1.0));
    // With the file gone, the next opening can show the new picture only if the replacement was
    // written to the database.
    ASSERT_TRUE(QFile::remove(replacement));
    EXPECT_EQ(shownPicture(), pngBytes(QSize(80, 60)));

    const QString another = elsewhere.writeFile(QStringLiteral("other plan.png"), pngBytes(QSize(20, 10)));
    state().session().user.EditFloors = true;
    ASSERT_TRUE(state().document().replaceFloorPicture(QStringLiteral("Ground"), another, 1.0, 1.0));
    ASSERT_TRUE(QFile::remove(another));
    // Goes back one step. The three pictures have different sizes, so the check tells the first
    // replacement, 80 by 60, from the original, 40 by 30, and from the one just undone, 20 by 10.
    ASSERT_TRUE(state().document().undo());
    EXPECT_EQ(shownPicture(), pngBytes(QSize(80, 60)));
}

// Undoing a server project's picture replacement shows, at once, the
// picture its database keeps again, and redoing it the new one, though
// neither file is on this machine any more and the project is not opened
// again.
TEST_F(OpenProjectTest, AnUndoneReplacementOfAServerProjectsPictureShowsTheKeptOneAtOnce) {
    if (!TestServerDatabase::unavailableReason().isEmpty()) {
        GTEST_SKIP() << TestServerDatabase::unavailableReason().toStdString();
    }
    const QString path = makeProject(QStringLiteral("Office.tlm"));
    const QString original = folder.writeFile(QStringLiteral("plan.png"), pngBytes(QSize(40, 30)));
    addGroundFloor(path);
    TestServerDatabase server;
    ASSERT_EQ(copyProject(path, server.location(), false).pictures, 1);
    ASSERT_TRUE(QFile::remove(original));
    openProject(state().document(), state().settings.get(), server.location());
    ASSERT_FALSE(state().project().floorPaths.isEmpty());
    // Unlike the helper of the same name in the test before, this one does not open the project
    // again. It reads whatever file the floor's path names at that moment.
    const auto shownPicture = [&] {
        QFile shown(state().project().floorPaths[0]);
        return shown.open(QIODevice::ReadOnly) ? shown.readAll() : QByteArray();
    };
    ASSERT_EQ(shownPicture(), pngBytes(QSize(40, 30)));

    TestFolder elsewhere;
    const QString replacement = elsewhere.writeFile(QStringLiteral("new plan.png"), pngBytes(QSize(80, 60)));
    state().session().user.EditFloors = true;
    ASSERT_TRUE(state().document().replaceFloorPicture(QStringLiteral("Ground"), replacement, 1.0, 1.0));
    ASSERT_TRUE(QFile::remove(replacement));
    EXPECT_EQ(shownPicture(), pngBytes(QSize(80, 60)));
    // The steps build on each other, since each replays from the state the one before left. The
    // second undo checks that a redo has not used up the older picture.
    const struct {
        const char* step;
        bool (ProjectDocument::*replay)();
        QSize shown;
    } steps[] = {
        {"undone", &ProjectDocument::undo, QSize(40, 30)},
        {"redone", &ProjectDocument::redo, QSize(80, 60)},
        {"undone again", &ProjectDocument::undo, QSize(40, 30)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        int replaced = 0;
        // Counts the announcements made during a single replay; there has to be exactly one, or
        // the plan would be redrawn not at all or more than once.
        const auto counting = QObject::connect(&state().document(), &ProjectDocument::floorPictureReplaced,
                                               &state().document(), [&] { ++replaced; });
        ASSERT_TRUE((state().document().*step.replay)());
        // The lambda refers to the counter of this round, which ends with the loop body. The
        // connection must not outlive it.
        QObject::disconnect(counting);
        EXPECT_EQ(replaced, 1);
        EXPECT_EQ(shownPicture(), pngBytes(step.shown));
    }
}

// A server project's floorplan removed and the removal undone: the floor
// comes back with the picture its database kept, though the file it was
// made from is on no machine any more; redoing and undoing again keep it.
TEST_F(OpenProjectTest, AnUndoneRemovalOfAServerProjectsFloorplanBringsBackItsKeptPicture) {
    if (!TestServerDatabase::unavailableReason().isEmpty()) {
        GTEST_SKIP() << TestServerDatabase::unavailableReason().toStdString();
    }
    const QString path = makeProject(QStringLiteral("Office.tlm"));
    const QString original = folder.writeFile(QStringLiteral("plan.png"), pngBytes(QSize(40, 30)));
    addGroundFloor(path);
    TestServerDatabase server;
    ASSERT_EQ(copyProject(path, server.location(), false).pictures, 1);
    ASSERT_TRUE(QFile::remove(original));
    openProject(state().document(), state().settings.get(), server.location());
    // Both rights are given, since the test takes a floor away and its undo adds the floor again.
    state().session().user.RemoveFloors = state().session().user.AddFloors = true;
    ASSERT_TRUE(state().document().removeFloor(QStringLiteral("Ground")));
    // Looks in the table itself instead of the shown file. The text "<no row>" sets a floor that
    // is missing apart from one that is there with an empty picture.
    const auto keptPicture = [&] {
        auto rs = state().project().database->openRecordset(QStringLiteral("Floorplans"));
        rs->findFirst(QStringLiteral("[Floor Name] = 'Ground'"));
        return rs->noMatch() ? QByteArray("<no row>") : rs->value(FloorPictureColumn).toByteArray();
    };
    ASSERT_EQ(keptPicture(), QByteArray("<no row>"));
    // Follows the row through undo, redo and undo. The redo has to take it away again, and the
    // last undo has to find the picture once more.
    const struct {
        const char* step;
        bool (ProjectDocument::*replay)();
        bool kept;
    } steps[] = {
        {"undone", &ProjectDocument::undo, true},
        {"redone", &ProjectDocument::redo, false},
        {"undone again", &ProjectDocument::undo, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        ASSERT_TRUE((state().document().*step.replay)());
        EXPECT_EQ(keptPicture(), step.kept ? pngBytes(QSize(40, 30)) : QByteArray("<no row>"));
    }
    // As the plan shows it once the project is opened again.
    openProject(state().document(), state().settings.get(), server.location());
    // value(0) gives an empty name if there is no floor, so the test stops here before at(0) is
    // reached on an empty list.
    ASSERT_EQ(state().project().floorNames.value(0), QStringLiteral("Ground"));
    QFile shown(state().project().floorPaths.at(0));
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.readAll(), pngBytes(QSize(40, 30)));
}

// A server role whose password is in neither the environment nor a password
// file: opening its project asks through the dialog service, refuses a wrong
// password, opens with the right one, and keeps it nowhere on disk.
TEST_F(OpenProjectTest, AServerPasswordFoundNowhereIsAskedForAndNeverKept) {
    if (!TestServerDatabase::unavailableReason().isEmpty()) {
        GTEST_SKIP() << TestServerDatabase::unavailableReason().toStdString();
    }
    TestServerDatabase server;
    ASSERT_GT(copyProject(makeProject(QStringLiteral("Office.tlm")), server.location(), false).tables, 0);
    QString location = server.location();
    // Changes the role in the location to one that logs in with a password. The host and the
    // database stay those the project was copied to.
    location.replace(QStringLiteral("postgresql://tallimar@"), QStringLiteral("postgresql://tallimar_password@"));
    // The value and the presence of each variable are saved separately, because qgetenv returns
    // the same empty result for an unset variable and for an empty one.
    const QByteArray savedPassword = qgetenv("PGPASSWORD");
    const QByteArray savedPassFile = qgetenv("PGPASSFILE");
    const bool hadPassword = qEnvironmentVariableIsSet("PGPASSWORD");
    const bool hadPassFile = qEnvironmentVariableIsSet("PGPASSFILE");
    qunsetenv("PGPASSWORD");
    // Points to a file that does not exist. If the variable were merely unset, the PostgreSQL
    // client library would look in the user's default password file.
    qputenv("PGPASSFILE", folder.filePath(QStringLiteral("no pgpass")).toLocal8Bit());
    askServerPasswordsThrough(state().dialogs);

    // First round: a wrong password, then Cancel at the second prompt, which has to say that the
    // first was not accepted. The opening then ends in a message and no project.
    dialogs->expectPassword(QStringLiteral("wrong"), QStringLiteral("Type the password for the server project"));
    dialogs->expectPassword(std::nullopt, QStringLiteral("The password was not accepted."));
    dialogs->expectMessage(QStringLiteral("Cannot open the server project"));
    openProject(state().document(), state().settings.get(), location);
    EXPECT_FALSE(state().project().database);

    // Second round: the wrong password again, then the right one. That the first prompt appears
    // anew shows that nothing was remembered from the round before.
    dialogs->expectPassword(QStringLiteral("wrong"), QStringLiteral("Type the password for the server project"));
    dialogs->expectPassword(QStringLiteral("tallimar-secret"), QStringLiteral("The password was not accepted."));
    openProject(state().document(), state().settings.get(), location);
    // The prompt is set for the whole process, so it is taken out before the test ends and its
    // dialog service goes away.
    setServerPasswordPrompt({});
    // The environment is put back before the assertions below, since a failing ASSERT would leave
    // the test and pass the changed variables on to later ones. PGPASSWORD was unset above, so it
    // needs restoring only if it was there.
    if (hadPassword) qputenv("PGPASSWORD", savedPassword);
    if (hadPassFile)
        qputenv("PGPASSFILE", savedPassFile);
    else
        qunsetenv("PGPASSFILE");

    ASSERT_TRUE(state().project().database);
    EXPECT_EQ(state().staffList->count(), 2);
    state().project().options.LoadLastProject = true;
    saveLastProject(state().settingsStore(), state().project());
    // The stored location is exactly the one given, with no password added to it.
    EXPECT_EQ(settings->value(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project")),
              location);
    state().project().database->close();
    // Goes through the files of the test folder and its subfolders and searches their raw bytes,
    // so the password would be found in whatever kind of file it had been left.
    QDirIterator kept(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (kept.hasNext()) {
        QFile file(kept.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(file.readAll().contains("tallimar-secret")) << file.fileName().toStdString();
    }
}

TEST_F(OpenProjectTest, AFileNameOfFourCharactersOrFewerKeepsItsOptionsUnderItsWholeName) {
    // Names of four characters and of three: too short to take off a four-character extension such
    // as ".tlm" and have anything left.
    for (const char* name : {"Plan", "A.b"}) {
        SCOPED_TRACE(name);
        const QString path = makeProject(QLatin1String(name));
        setOption(QLatin1String(name), QStringLiteral("OptionalFieldTable"), QStringLiteral("NONE"));
        openProject(state().document(), state().settings.get(), path);  // no message at all
        EXPECT_EQ(state().project().path, path);
        // NONE leaves the display field empty. Had the option been looked up under another name,
        // the default, the staff table's Extension, would stand here.
        EXPECT_EQ(state().project().displayField1.TableName, QString());
        EXPECT_EQ(dialogs->shown().size(), 0u);
    }
}

TEST_F(OpenProjectTest, AWriteOfAnotherCopyIsWaitedOutByTheOpening) {
    const QString path = makeProject(QStringLiteral("Office.tlm"));
    // A second process holds a write on the staff table for 1.5 seconds longer than the usual lock
    // timeout. An opening that waited just the usual time would give up with a message.
    SecondCopy other(path, QStringLiteral("transaction-for"), QStringLiteral("Tallimar"),
                     QString::number(Database::DefaultLockTimeoutMs + 1500));
    // Waiting for the other process to report ready makes sure that it holds the table before the
    // opening begins.
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    openProject(state().document(), state().settings.get(), path);  // no message at all
    EXPECT_EQ(state().project().path, path);
    EXPECT_EQ(state().staffList->count(), 2);
    // The project's own operations wait as long as they always do.
    EXPECT_EQ(state().project().database->lockTimeout(), Database::DefaultLockTimeoutMs);
}

TEST_F(OpenProjectTest, OpeningWhileSevenCopiesWriteShowsNoMessage) {
    const QString path = makeProject(QStringLiteral("Office.tlm"));
    {
        // This block closes the database before the writers start, so they compete with the
        // openings and not with this connection.
        auto db = Database::open(path);
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        // Adds members 3 to 200 to the two from makeProject, which gives the 200 counted after
        // each opening.
        for (int i = 3; i <= 200; ++i) {
            staff->addNew();
            staff->setValue(QStringLiteral("LoadIndex"), i);
            staff->setValue(QStringLiteral("LastName"), QStringLiteral("Member %1").arg(i));
            staff->update();
        }
    }
    std::vector<std::unique_ptr<SecondCopy>> writers;
    // Seven processes write to the same file, each told a row number of its own from 1 to 7, and
    // each is awaited before the next is started.
    for (int row = 1; row <= 7; ++row) {
        writers.push_back(std::make_unique<SecondCopy>(
            QStringLiteral("busywriter"), QStringList{path, QString::number(row), QStringLiteral("120000")}));
        ASSERT_TRUE(writers.back()->ready) << writers.back()->lastLine.toStdString();
    }
    qint64 longest = 0;
    // One opening might slip between two writes by luck; fifteen in a row make a clash likely. The
    // path is the same each time, so each round opens the project already open.
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer timer;
        timer.start();
        openProject(state().document(), state().settings.get(), path);  // any message fails the test
        longest = std::max(longest, timer.elapsed());
        ASSERT_EQ(state().staffList->count(), 200) << i;
    }
    // Checks that the writers lasted to the end. If one had stopped early, some openings would
    // have met less competition than the test claims.
    for (auto& writer : writers)
        EXPECT_EQ(writer->process.state(), QProcess::Running) << writer->lastLine.toStdString();
    // The longest time is recorded in the test report and not compared with a limit, so a slow
    // machine does not fail the test.
    RecordProperty("longestOpeningMs", int(longest));
}

TEST_F(OpenProjectTest, ADamagedProjectOpensWithWhatCanBeReadAndSaysSoOnce) {
    const QString path = makeProject(QStringLiteral("Damaged.tlm"));
    {
        auto db = Database::open(path);
        db->appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo));
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        // With the two members already there this makes 400. Each fortieth one, from 40 to 400,
        // gets a note of 9000 characters, ten in all; at SQLite's usual page size these are too
        // long for one page and go on in overflow pages.
        for (int i = 3; i <= 400; ++i) {
            staff->addNew();
            staff->setValue(QStringLiteral("LoadIndex"), i);
            staff->setValue(QStringLiteral("LastName"), QStringLiteral("Member %1").arg(i));
            staff->setValue(QStringLiteral("Notes"),
                            i % 40 == 0 ? QString(9000, QLatin1Char('n')) : QStringLiteral("-"));
            staff->update();
        }
    }
    // Runs after the block above has closed the database. Breaking three of the ten chains costs
    // three members: 400 less 3 leaves the 397 listed below.
    breakOverflowChains(path, QStringLiteral("Tallimar"), 3);
    dialogs->expectMessage(
        QStringLiteral("The project file is damaged: 3 staff members could not be read and are not "
                       "listed.\n\nWork on a copy of the file, or restore the file from a backup."));

    openProject(state().document(), state().settings.get(), path);

    // One message for all three members together, not one for each.
    EXPECT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(state().project().path, path);
    EXPECT_EQ(state().staffList->count(), 397);
    EXPECT_EQ(staffList->windowTitle(), QStringLiteral("Staff:  397 of  397"));
}

TEST_F(OpenProjectTest, AProjectWhoseStaffCannotBeReadIsNotOpened) {
    const QString good = makeProject(QStringLiteral("Good.tlm"));
    openProject(state().document(), state().settings.get(), good);
    enum class Damage { ListOfRows, EveryRow };
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {{"the list of rows cannot be read", Damage::ListOfRows}, {"no row can be read", Damage::EveryRow}};
    int number = 0;
    // The order of the cases matters. The first expects Good.tlm to be open still after the
    // refusal, while the second ends with no project open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("Unread%1.tlm").arg(number++));
        {
            ProjectFile project(path);
            project.addUser(QStringLiteral("Default"));
            project.db().appendField(QStringLiteral("Tallimar"),
                                     FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo));
            // Four members with long notes are enough when each of them is to be broken. The other
            // case needs 400 short rows so that the table spreads over at least two leaf pages.
            const int members = c.damage == Damage::EveryRow ? 4 : 400;
            for (int i = 1; i <= members; ++i) {
                project.addRow(QStringLiteral("Tallimar"),
                               {{QStringLiteral("LoadIndex"), i},
                                {QStringLiteral("LastName"), QStringLiteral("Member %1").arg(i)},
                                {QStringLiteral("Notes"), c.damage == Damage::EveryRow ? QString(9000, QLatin1Char('n'))
                                                                                       : QStringLiteral("-")}});
            }
        }
        if (c.damage == Damage::EveryRow) {
            // As many chains as there are members, so not one row stays readable. The opening is
            // then refused instead of showing an empty list.
            breakOverflowChains(path, QStringLiteral("Tallimar"), 4);
            dialogs->expectMessage(
                QStringLiteral("The staff members of this project cannot be read: the project file "
                               "is damaged.\n\nWork on a copy of the file, or restore the file "
                               "from a backup."));
        } else {
            const std::vector<int> leaves = pagesOfTable(path, QStringLiteral("Tallimar"), QStringLiteral("leaf"));
            ASSERT_GE(leaves.size(), 2u);
            // Overwrites the start of the table's second leaf page, where SQLite keeps the page's
            // header. The rows there can no longer be listed, although the file as a whole still
            // looks like a database.
            overwritePage(path, leaves[1], 0, QByteArray(8, '\x55'));
            dialogs->expectMessage(QStringLiteral("Cannot open the project. The project file '") + path +
                                   QStringLiteral("' is damaged: a part of it cannot be read. Work on a copy of the "
                                                  "file, or restore it from a backup."));
        }

        openProject(state().document(), state().settings.get(), path);

        dialogs->verifyAllConsumed();
        EXPECT_EQ(dialogs->shown().size(), 1u);
        // Cleared so that the count of one dialog holds for each round by itself.
        dialogs->clear();
        if (c.damage == Damage::ListOfRows) {
            // Refused before anything of the open project was let go.
            EXPECT_EQ(state().project().path, good);
            EXPECT_EQ(state().staffList->count(), 2);
        } else {
            // Here the rows prove unreadable only after the earlier project has been let go, so
            // none is left open and the title goes back to the bare name.
            EXPECT_FALSE(state().project().database);
            EXPECT_EQ(state().project().path, QString());
            EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar"));
        }
    }
}

TEST_F(OpenProjectTest, AFileMadeByAnotherSqliteToolOpensAsAProject) {
    const QString path = folder.filePath(QStringLiteral("Other.db"));
    {
        auto db = Database::create(path);
        // Nothing but the staff table, with its name in small letters, other column types than the
        // program's own and a column the program does not ask for.
        db->execute(
            QStringLiteral("CREATE TABLE tallimar (LoadIndex INT, LastName TEXT, FirstName VARCHAR(30), "
                           "Extension TEXT, Floor TEXT, LocationX INTEGER, LocationY INTEGER, Photo BLOB)"));
        db->execute(
            QStringLiteral("INSERT INTO tallimar VALUES (1, 'Okafor', 'Ngozi', '0314', NULL, NULL, NULL, NULL)"));
    }
    openProject(state().document(), state().settings.get(),
                path);  // no tabs, floors or users yet: none of that is an error
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar (") + path + QStringLiteral(")"));
    ASSERT_EQ(state().staffList->count(), 1);
    EXPECT_EQ(state().staffList->text(0), QStringLiteral("- Okafor, Ngozi"));
    // The staff are indexed by load index, so member 1 is at 1. The extension is the default
    // display field, and as text it keeps its leading zero.
    EXPECT_EQ(state().project().staff[1].displayValues[0], QStringLiteral("0314"));
    // The file was made without this table, so the opening has added it.
    EXPECT_TRUE(state().project().database->hasTable(QStringLiteral("Permissions")));
}

TEST_F(OpenProjectTest, DisplayFieldsFallBackAsTheirTablesAndColumnsAllow) {
    // The first four values are the stored options, the rest what the opening makes of them. A
    // missing table or a yes/no field sends the first display field back to Extension and leaves
    // the second empty; the recorded type is Text in the one case and 0 in the other. NONE empties
    // the field on purpose. Names are matched without regard to case but kept as they were typed,
    // as with "contact".
    const struct {
        const char* table1;
        const char* field1;
        const char* table2;
        const char* field2;
        const char* expectedTable1;
        const char* expectedField1;
        int expectedType1;
        const char* expectedTable2;
        int expectedType2;
    } cases[] = {
        // Defaults: the staff table's Extension, and its Picture, which this project lacks.
        {nullptr, nullptr, nullptr, nullptr, "Tallimar", "Extension", FieldType::Text, "", 0},
        {"Gone", "Mobile", "Gone", "Mobile", "Tallimar", "Extension", FieldType::Text, "", 0},
        {"NONE", "NONE", "contact", "mobile", "", "", 0, "contact", FieldType::Text},
        {"Contact", "Keys", "Contact", "Keys", "Tallimar", "Extension", 0, "", 0},
        {"Contact", "Mobile", "", "", "Contact", "Mobile", FieldType::Text, "", 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The number is raised first, so the files are Case1.tlm to Case5.tlm, and a failure below
        // prints the number of its case. Separate names keep the stored options of the cases
        // apart.
        const QString name = QStringLiteral("Case%1").arg(++n);
        const QString path = makeProject(name + QStringLiteral(".tlm"));
        // A null table means that no option is stored at all, which is not the same as the empty
        // text that the last case stores for its second field.
        if (c.table1) {
            setOption(name, QStringLiteral("OptionalFieldTable"), QLatin1String(c.table1));
            setOption(name, QStringLiteral("OptionalFieldName"), QLatin1String(c.field1));
            setOption(name, QStringLiteral("OptionalFieldTable2"), QLatin1String(c.table2));
            setOption(name, QStringLiteral("OptionalFieldName2"), QLatin1String(c.field2));
        }
        openProject(state().document(), state().settings.get(), path);
        EXPECT_EQ(state().project().displayField1.TableName, QLatin1String(c.expectedTable1)) << n;
        EXPECT_EQ(state().project().displayField1.FieldName, QLatin1String(c.expectedField1)) << n;
        EXPECT_EQ(state().project().displayField1.FieldType, c.expectedType1) << n;
        EXPECT_EQ(state().project().displayField2.TableName, QLatin1String(c.expectedTable2)) << n;
        EXPECT_EQ(state().project().displayField2.FieldType, c.expectedType2) << n;
    }
    // The last case shows the tab's value for the member who has a row there.
    EXPECT_EQ(state().project().staff[2].displayValues[0], QStringLiteral("0400 111 222"));
    // Member 1 has no row in Contact, so the value is empty; the extension 201 is not put in its
    // place.
    EXPECT_EQ(state().project().staff[1].displayValues[0], QString());
}

}  // namespace
}  // namespace tallimar
