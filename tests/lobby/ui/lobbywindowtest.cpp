/*
 * Exercises the lobby window over a real project file: layout, turning of floors, passers-by,
 * leaving by login, and changes arriving while it is shown. The fixture writes the project, loads
 * its floors and staff into the document, and each test then opens the window with showLobby().
 * Checks read the window's panels and plan rectangle, the document, and where needed the stored
 * rows. Layout depends on queued events, so these are run before positions are compared.
 */
#include "app/programstate.h"
#include "app/ui/frmmain.h"
#include "app/ui/startup.h"
#include "floors/floortabsloader.h"
#include "lobby/lobbylayout.h"
#include "lobby/ui/lobbypanelitem.h"
#include "lobby/ui/lobbyview.h"
#include "lobby/ui/lobbywindow.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "project/passwords.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"
#include "project/ui/projectreports.h"
#include "projectfile.h"
#include "secondcopy.h"
#include "statefixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <functional>
#include <map>

namespace tallimar {
namespace {

// The stored rows of the staff table: what a passer-by must not change.
std::map<int, QString> storedStaff(const QString& path) {
    std::map<int, QString> rows;
    // Opens the file a second time, so the rows come from storage and not from the document's
    // memory.
    const std::shared_ptr<Database> db = Database::open(path);
    auto staff = db->openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
    for (; !staff->eof(); staff->moveNext()) {
        QStringList values;
        for (const char* column : {"LastName", "FirstName", "Extension", "Floor", "LocationX", "LocationY"})
            values << staff->value(QLatin1String(column)).toString();
        // Keyed by LoadIndex, so two readings compare equal whatever order the rows come in. A row
        // looks like "Smith|Anna|231|Ground|1500|1500".
        rows[staff->value(QStringLiteral("LoadIndex")).toInt()] = values.join(u'|');
    }
    staff->close();
    db->close();
    return rows;
}

// A project of two floors, "Ground" and "First", with three members on the
// first and one on the second, and the logins "Admin" (password "secret",
// every right) and "Viewer" (no right); opened as the user "Default".
class LobbyWindowTest : public StateFixture {
protected:
    // The order matters: the hash limits precede the digest made in makeProject(), and the
    // database must be open and the display field set before the floors and staff are loaded.
    void SetUp() override {
        StateFixture::SetUp();
        useMinimumPasswordHashLimits();
        path = makeProject();
        ProgramState& s = state();
        s.document().setFontScale(1.0f);
        // Read back through secondsPerFloor() in the first test. The tests turn the floors
        // themselves and do not wait for this time to pass.
        s.project().options.LobbySeconds = 20;
        s.project().path = path;
        s.project().database = Database::open(path);
        s.session().user.UserName = QStringLiteral("Default");
        // The session user may move members, so a drag that fails in the lobby is not explained by
        // a missing right.
        s.session().user.Relocate = true;
        // The field chosen here supplies the second line of each panel, as in "Able, Eve\n300".
        s.project().displayField1.TableName = QStringLiteral("Tallimar");
        s.project().displayField1.FieldName = QStringLiteral("Extension");
        s.project().displayField1.FieldType = FieldType::Text;
        loadFloorTabs(s.document(), s.document().floorTabs());
        reportStaffListing(listStaff(s.document(), nullptr, nullptr));
    }

    void TearDown() override {
        // Deleting null is harmless, so tests that already lost their window need no special case.
        // The window goes before the database it was showing is closed.
        delete lobby.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (state().project().database) state().project().database->close();
        StateFixture::TearDown();
    }

    QString makeProject() {
        const QString projectFolder = folder.makeFolder(QStringLiteral("project"));
        for (const char* name : {"ground.png", "first.png"}) {
            // 1200 by 800 gives the proportion of 1.5 that the layout tests expect, and is the
            // picture size they pass to lobbyPanelRect().
            QImage plan(QSize(1200, 800), QImage::Format_RGB32);
            plan.fill(QColor(230, 235, 240));
            plan.save(projectFolder + QLatin1Char('/') + QLatin1String(name), "PNG");
        }
        ProjectFile project(projectFolder + QStringLiteral("/Office.tlm"));
        project.addFloor(QStringLiteral("Ground"), QStringLiteral("ground.png"));
        project.addFloor(QStringLiteral("First"), QStringLiteral("first.png"));
        project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"),
                         QStringLiteral("Ground"), 1500, 1500);
        project.addStaff(2, QStringLiteral("Brown"), QStringLiteral("Carl"), QStringLiteral("232"),
                         QStringLiteral("Ground"), 9000, 6000);
        project.addStaff(3, QStringLiteral("Young"), QStringLiteral("Dora"), QStringLiteral("233"),
                         QStringLiteral("Ground"), 12000, 1500);
        project.addStaff(4, QStringLiteral("Able"), QStringLiteral("Eve"), QStringLiteral("300"),
                         QStringLiteral("First"), 3000, 3000);
        project.addUser(QStringLiteral("Admin"), passwordDigest(QStringLiteral("SECRET")));
        project.addUser(QStringLiteral("Default"));
        project.addUser(QStringLiteral("Viewer"), QString(), false);
        // Closed here because SetUp() opens the same file again through Database::open().
        project.close();
        return projectFolder + QStringLiteral("/Office.tlm");
    }

    // A failed assertion in here ends only this helper, not the test that called it.
    void showLobby() {
        lobby = showLobbyWindow(state().document(), *dialogs);
        ASSERT_TRUE(lobby);
        // Going full screen resizes the window, which lays the plan out
        // again once the events of the resize are through.
        settle();
    }

    // Lets the window's resizing and laying out run to their end.
    void settle() {
        // Holds the plan rectangle of the previous round; the layout counts as settled when a
        // round leaves it unchanged.
        QRectF plan;
        for (int round = 0; round < 50; ++round) {
            QCoreApplication::processEvents();
            // Rounds 0 to 2 only record, so the earliest return is in round 3, when the rectangle
            // equals that of round 2. This keeps an early pause, before the resize has arrived,
            // from passing as the end. After 50 rounds the wait ends without reporting anything.
            if (round > 2 && lobby && lobby->planRect() == plan) return;
            if (lobby) plan = lobby->planRect();
        }
    }

    // Tests name members by their stored LoadIndex, while the document and the window ask for
    // slots.
    static int slotOf(int loadIndex) { return state().project().slotOf(loadIndex); }

    // Each panel's text and place, one line each, sorted.
    std::string panelPlaces() const {
        QStringList places;
        for (const LobbyPanelItem* panel : lobby->panels()) {
            // Scene coordinates include the panel's position, so both a moved and a resized panel
            // change the line.
            const QRectF r = panel->sceneBoundingRect();
            places << QStringLiteral("%1 at %2,%3 %4x%5")
                          .arg(panel->caption().section(u'\n', 0, 0))
                          .arg(r.left())
                          .arg(r.top())
                          .arg(r.width())
                          .arg(r.height());
        }
        // Sorted so that the order in which the window keeps its panels does not matter.
        places.sort();
        return places.join(u'\n').toStdString();
    }

    QStringList panelNames() const {
        QStringList names;
        // Section 0 is the text before the first line break: "Smith, Anna\n231" gives "Smith,
        // Anna".
        for (const LobbyPanelItem* panel : lobby->panels()) names << panel->caption().section(u'\n', 0, 0);
        names.sort();
        return names;
    }

    // The point of the view's viewport where a member's panel is shown.
    QPoint panelPoint(int loadIndex) const {
        const LobbyPanelItem* panel = lobby->panelOf(slotOf(loadIndex));
        // A member without a panel yields the null point, which callers must rule out before
        // aiming the mouse there.
        return panel ? lobby->view()->mapFromScene(panel->sceneBoundingRect().center()) : QPoint();
    }

    static bool popupShown() {
        if (QApplication::activePopupWidget()) return true;
        // A menu can be visible without being the active popup, so the windows are searched as
        // well.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu*>(window) && window->isVisible()) return true;
        }
        return false;
    }

    QString path;
    // The window can be destroyed by its own closing or by the document's, and this pointer then
    // reads as null.
    QPointer<LobbyWindow> lobby;
};

TEST_F(LobbyWindowTest, ShowsTheFirstFloorFullScreenWithItsNamesLarge) {
    showLobby();
    EXPECT_TRUE(lobby->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(lobby->shownFloorName(), QStringLiteral("Ground"));
    EXPECT_EQ(lobby->floorNameLabel()->text(), QStringLiteral("Ground"));
    // Only the form of the clock is checked, two digits on each side of the colon, since the time
    // itself varies.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(lobby->clockLabel()->text()).hasMatch())
        << lobby->clockLabel()->text().toStdString();
    EXPECT_EQ(panelNames(), (QStringList{QStringLiteral("Brown, Carl"), QStringLiteral("Smith, Anna"),
                                         QStringLiteral("Young, Dora")}));
    // The plan keeps its proportions of 3 to 2 and fills the view one way.
    const QRectF plan = lobby->planRect();
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_NEAR(plan.width() / plan.height(), 1.5, 0.01);
    const QSize view = lobby->view()->viewport()->size();
    // The plan leaves 16 pixels free in the direction that limits it. In a view of 1016 by 616
    // there is room for 1000 by 600, so a 3 to 2 plan becomes 900 by 600 and the height decides.
    EXPECT_TRUE(std::abs(plan.width() - (view.width() - 16)) < 1 || std::abs(plan.height() - (view.height() - 16)) < 1);
    // Every panel lies on the plan, with the name and the extension in
    // lines larger than the desk's 9 points (12 pixels).
    for (const LobbyPanelItem* panel : lobby->panels()) {
        EXPECT_TRUE(plan.contains(QRectF(panel->pos(), panel->panelSize()))) << panel->caption().toStdString();
        // One line break means exactly two lines, the name and the extension.
        EXPECT_EQ(panel->caption().count(u'\n'), 1) << panel->caption().toStdString();
        // Two lines of at least 14 pixels make 28, against 24 for two lines at the desk's size.
        EXPECT_GE(panel->panelSize().height(), 2 * 14);
    }
    EXPECT_EQ(lobby->findChildren<QMenu*>().size(), 0);
    EXPECT_EQ(lobby->secondsPerFloor(), 20);
}

TEST_F(LobbyWindowTest, ThePlanFitsTheViewAgainAtEverySize) {
    showLobby();
    // Leaves full screen first, so that the sizes below can take effect.
    lobby->showNormal();
    // The sizes make each direction the limit in turn: 1600 by 500 is held by its height, 500 by
    // 1200 by its width.
    for (const QSize size : {QSize(640, 480), QSize(1600, 500), QSize(500, 1200), QSize(1280, 1024)}) {
        lobby->resize(size);
        settle();
        const QRectF plan = lobby->planRect();
        const QRectF view(lobby->view()->viewport()->rect());
        ASSERT_FALSE(plan.isEmpty()) << size.width() << "x" << size.height();
        // Filling one direction is not enough, as the other could overflow; the whole plan has to
        // lie within the viewport.
        EXPECT_TRUE(view.contains(plan)) << size.width() << "x" << size.height();
        EXPECT_TRUE(std::abs(plan.width() - (view.width() - 16)) < 1 || std::abs(plan.height() - (view.height() - 16)) < 1)
            << size.width() << "x" << size.height();
        EXPECT_NEAR(plan.width() / plan.height(), 1.5, 0.01);
    }
}

TEST_F(LobbyWindowTest, CyclesThroughTheFloorsInTurn) {
    showLobby();
    const struct {
        QString floor;
        QStringList names;
    } turns[] = {
        {QStringLiteral("First"), {QStringLiteral("Able, Eve")}},
        {QStringLiteral("Ground"),
         {QStringLiteral("Brown, Carl"), QStringLiteral("Smith, Anna"), QStringLiteral("Young, Dora")}},
        {QStringLiteral("First"), {QStringLiteral("Able, Eve")}},
    };
    // With two floors, the second turn shows the wrap back to the first floor and the third shows
    // that the cycle goes on. The names prove that the panels changed along with the heading.
    for (const auto& turn : turns) {
        lobby->showNextFloor();
        EXPECT_EQ(lobby->shownFloorName(), turn.floor);
        EXPECT_EQ(lobby->floorNameLabel()->text(), turn.floor);
        EXPECT_EQ(panelNames(), turn.names) << turn.floor.toStdString();
    }
}

TEST_F(LobbyWindowTest, NoMouseOrKeyOfAPasserByChangesAnything) {
    showLobby();
    // Everything that must stay the same is recorded before the first input: stored rows, panel
    // places and the selected slot.
    const std::map<int, QString> stored = storedStaff(path);
    const std::string places = panelPlaces();
    const int chosen = state().document().selection().slot();
    QWidget* viewport = lobby->view()->viewport();
    const QPoint anna = panelPoint(1);
    // Without a real panel under the mouse the inputs below would hit empty plan and prove
    // nothing.
    ASSERT_NE(anna, QPoint());

    const struct {
        const char* what;
        std::function<void()> act;
    } inputs[] = {
        {"a drag of a panel",
         [&] {
             QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, anna);
             // Ten steps of 20 by 10 pixels end at the release point, 200 by 100 away, far enough
             // to count as a drag and not as a click.
             for (int step = 1; step <= 10; ++step) QTest::mouseMove(viewport, anna + QPoint(step * 20, step * 10));
             QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, anna + QPoint(200, 100));
         }},
        {"a double click on a panel", [&] { QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, anna); }},
        {"a right click on a panel",
         [&] {
             QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, anna);
             // The menu event is sent separately, so the check does not depend on the simulated
             // click producing one.
             QContextMenuEvent menu(QContextMenuEvent::Mouse, anna, viewport->mapToGlobal(anna));
             QApplication::sendEvent(viewport, &menu);
         }},
        {"a right click on the header",
         [&] {
             QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), lobby->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(lobby->floorNameLabel(), &menu);
         }},
        {"the wheel with Ctrl",
         [&] {
             // An angle of 120 is one notch of an ordinary wheel; with Ctrl held it is a common
             // gesture for zooming.
             QWheelEvent wheel(QPointF(anna), QPointF(viewport->mapToGlobal(anna)), QPoint(), QPoint(0, 120),
                               Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(viewport, &wheel);
         }},
        {"Delete", [&] { QTest::keyClick(lobby, Qt::Key_Delete); }},
        {"F2", [&] { QTest::keyClick(lobby, Qt::Key_F2); }},
        {"Insert", [&] { QTest::keyClick(lobby, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"typing",
         [&] {
             QTest::keyClicks(lobby, QStringLiteral("Hello"));
             QTest::keyClick(lobby, Qt::Key_Return);
         }},
        {"Ctrl+Z", [&] { QTest::keyClick(lobby, Qt::Key_Z, Qt::ControlModifier); }},
        {"the arrows and Tab", [&] {
             for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Tab, Qt::Key_PageDown, Qt::Key_Plus})
                 QTest::keyClick(lobby, key);
         }},
    };
    // The checks are repeated after each input, so a failure names the input that caused it.
    for (const auto& input : inputs) {
        input.act();
        QCoreApplication::processEvents();
        EXPECT_FALSE(popupShown()) << input.what;
        EXPECT_TRUE(lobby && lobby->isVisible()) << input.what;
        // Stops here if the window is gone, because the checks below use it.
        ASSERT_TRUE(lobby);
        EXPECT_EQ(lobby->shownFloorName(), QStringLiteral("Ground")) << input.what;
        EXPECT_EQ(panelPlaces(), places) << input.what;
        EXPECT_FALSE(lobby->view()->isInteractive()) << input.what;
    }
    // Compares the file itself, which would reveal a change that was saved without showing on a
    // panel.
    EXPECT_EQ(storedStaff(path), stored);
    EXPECT_EQ(state().document().undoStack().count(), 0);
    EXPECT_EQ(state().document().selection().slot(), chosen);
}

TEST_F(LobbyWindowTest, LeavingTakesTheLoginOfAUserWhoMayChangeOptions) {
    struct Case {
        const char* what;
        // Queues the answers and messages for one attempt. A case that queues no password also
        // states that none may be asked for.
        std::function<void(DialogDouble&)> expect;
        bool leaves;
    };
    const Case cases[] = {
        {"no name typed", [](DialogDouble& d) { d.expectInput(QString(), QStringLiteral("login name")); }, false},
        {"the password box cancelled",
         [](DialogDouble& d) {
             d.expectInput(QStringLiteral("Admin"));
             // No value means the box was cancelled. An empty QString, as for Nobody below, is an
             // empty password that was confirmed.
             d.expectPassword(std::nullopt);
         },
         false},
        {"an unknown name",
         [](DialogDouble& d) {
             d.expectInput(QStringLiteral("Nobody"));
             d.expectPassword(QString());
             d.expectMessage(QStringLiteral("The Login Name: 'Nobody' is not valid."));
         },
         false},
        {"a wrong password",
         [](DialogDouble& d) {
             d.expectInput(QStringLiteral("Admin"));
             d.expectPassword(QStringLiteral("guess"));
             d.expectMessage(QStringLiteral("The password specified is not correct."));
         },
         false},
        {"a user without the right",
         [](DialogDouble& d) {
             d.expectInput(QStringLiteral("Viewer"));
             d.expectPassword(QString());
             d.expectMessage(QStringLiteral("may not leave the lobby screen"));
         },
         false},
        {"the administrator",
         [](DialogDouble& d) {
             d.expectInput(QStringLiteral("admin"));
             d.expectPassword(QStringLiteral("secret"));
         },
         true},
    };
    for (const Case& c : cases) {
        // Each case runs through both ways out, since closing the window must ask for the login
        // just as Escape does.
        for (const bool byClosing : {false, true}) {
            // A refusal leaves the window standing for the next attempt; only after a successful
            // leave is a new one opened.
            if (!lobby) showLobby();
            c.expect(*dialogs);
            // Escape, or Alt+F4 and the window's close button, which close it.
            if (byClosing) {
                lobby->close();
            } else {
                QTest::keyClick(lobby, Qt::Key_Escape);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Answers left over mean that a question or message did not come up, even if the
            // window ended in the right state.
            dialogs->verifyAllConsumed();
            // A window that is destroyed or merely hidden counts as left; the null test comes
            // first so that a destroyed one is not touched.
            EXPECT_EQ(!lobby || !lobby->isVisible(), c.leaves) << c.what << (byClosing ? " (closing)" : " (Escape)");
            dialogs->clear();
        }
    }
    // Judging the logins changed nobody's session.
    EXPECT_EQ(state().session().user.UserName, QStringLiteral("Default"));
    // The administrator's right served only to open the way out and must not pass to the session.
    EXPECT_FALSE(state().session().user.ChangeOptions);
}

TEST_F(LobbyWindowTest, MembersChangedThroughTheDocumentShowAtOnce) {
    showLobby();
    ProjectDocument& document = state().document();
    // The position is copied, because the panel is looked up afresh after the move.
    const QPointF before = lobby->panelOf(slotOf(1))->pos();

    ASSERT_TRUE(document.moveMember(slotOf(1), QStringLiteral("Ground"), QPointF(6000, 4500)));
    QCoreApplication::processEvents();
    const LobbyPanelItem* moved = lobby->panelOf(slotOf(1));
    ASSERT_NE(moved, nullptr);
    // The expected place comes from the layout function itself, with the member's new location,
    // the picture size and the plan as shown. This checks that the window uses the layout, not the
    // arithmetic within it.
    const QRectF expected = lobbyPanelRect(QPointF(6000, 4500), moved->panelSize(), QSizeF(1200, 800), lobby->planRect());
    EXPECT_EQ(moved->pos(), expected.topLeft());
    // Guards against a comparison that would hold even if the panel had stayed put.
    EXPECT_NE(moved->pos(), before);

    // Onto the other floor: gone from this one, there when it comes round.
    ASSERT_TRUE(document.moveMember(slotOf(2), QStringLiteral("First"), QPointF(1500, 1500)));
    QCoreApplication::processEvents();
    EXPECT_EQ(lobby->panelOf(slotOf(2)), nullptr);
    lobby->showNextFloor();
    EXPECT_EQ(panelNames(), (QStringList{QStringLiteral("Able, Eve"), QStringLiteral("Brown, Carl")}));
}

TEST_F(LobbyWindowTest, WhatAnotherCopyChangesShowsAsSoonAsTheDocumentHearsOfIt) {
    // Called before the window is shown; the test goes on only if the document then follows other
    // copies.
    state().document().finishOpening();
    ASSERT_TRUE(state().document().followsOtherCopies());
    showLobby();
    const struct {
        QStringList args;
        int loadIndex;
        QString caption;  // "" when he leaves the floor shown
        QPointF place;
    } cases[] = {
        {{QStringLiteral("move"), QStringLiteral("4"), QStringLiteral("Ground"), QStringLiteral("6000"),
          QStringLiteral("3000")},
         4,
         QStringLiteral("Able, Eve\n300"),
         {6000, 3000}},
        {{QStringLiteral("rename"), QStringLiteral("1"), QStringLiteral("Smith-Hale"), QStringLiteral("Anna")},
         1,
         QStringLiteral("Smith-Hale, Anna\n231"),
         {1500, 1500}},
        {{QStringLiteral("move"), QStringLiteral("2"), QStringLiteral("First"), QStringLiteral("100"),
          QStringLiteral("100")},
         2,
         QString(),
         {}},
    };
    // The cases build on each other in one project: Able joins the floor, Smith is renamed in
    // place, and Brown leaves.
    for (const auto& c : cases) {
        const std::string what = c.args.join(u' ').toStdString();
        // A separate program makes the change to the same project file, with the path as its first
        // argument and the command after it.
        SecondCopy writer(QStringLiteral("staffwriter"), QStringList{path} + c.args);
        ASSERT_TRUE(writer.ready) << writer.lastLine.toStdString();
        // Waits until the writer reports its change finished, so that the search below has
        // something to find.
        ASSERT_TRUE(writer.waitForLine("done")) << writer.lastLine.toStdString();
        // The document's timer looks every half second; the test looks itself.
        QElapsedTimer waited;
        // The wait is limited to ten seconds and is not asserted on; a change that does not arrive
        // shows up in the panel checks.
        waited.start();
        while (!state().document().showOtherCopiesChanges() && waited.elapsed() < 10000) QThread::msleep(20);
        QCoreApplication::processEvents();
        const LobbyPanelItem* panel = lobby->panelOf(slotOf(c.loadIndex));
        if (c.caption.isEmpty()) {
            EXPECT_EQ(panel, nullptr) << what;
            // There is no panel to examine further, and the pointer is null.
            continue;
        }
        ASSERT_NE(panel, nullptr) << what;
        EXPECT_EQ(panel->caption(), c.caption) << what;
        // The panel's current size goes into the expected place, as a longer name such as
        // "Smith-Hale, Anna" may change it.
        EXPECT_EQ(panel->pos(),
                  lobbyPanelRect(c.place, panel->panelSize(), QSizeF(1200, 800), lobby->planRect()).topLeft())
            << what;
    }
}

// Unlike Escape or the close button, closing the document needs no login: no answers are queued,
// and the window must be destroyed.
TEST_F(LobbyWindowTest, ClosesWithTheProjectWithoutAsking) {
    showLobby();
    state().document().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lobby);
}

}  // namespace
}  // namespace tallimar
