/*
 * Runs the program's start-up, shutdown and splash window inside the test process and checks the
 * windows, dialogs and settings that result. Most tests prepare a project file or settings first,
 * call startProgram with a command line, then look the windows up by name through forms and read
 * the dialogs double to see what the user was told. Settings outlive the windows within a test, so
 * a second startProgram acts as the next run of the program. Closed windows are deleted only when
 * deferred deletions are delivered, so tests that expect a window to be gone must call
 * unloadClosedWindows first.
 */
#include "app/ui/frmmain.h"
#include "app/ui/frmsplash.h"
#include "app/ui/mainmenus.h"
#include "app/ui/startup.h"
#include "floors/location.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/frmstafflist.h"
#include "floors/ui/namepanel.h"
#include "platform/recordset.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "floors/ui/scrollingworkspace.h"

#include "projectfile.h"
#include "statefixture.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

namespace tallimar {
namespace {

// Qt carries out deleteLater only when control returns to an event loop, and a test body has none
// running. Sending the DeferredDelete events by hand, with a null receiver meaning every object,
// completes those deletions at a known point.
void unloadClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Height, in twips, of the splash's hidden measuring text in the window's
// font: 195 at small system fonts.
int measuringTextHeight(const frmSplash& splash) {
    return pixelsToTwips(QFontMetrics(splash.font()).boundingRect(splash.lblFontSize->text()).height());
}

// Adds to the state fixture the removal of windows between tests and a typed lookup of loaded
// forms. Tests may leave the main window open, since TearDown deletes it.
class StartupTest : public StateFixture {
protected:
    // The order matters: the project's database, if one was opened, is closed first, then the
    // windows are destroyed, and the base fixture is taken down last, so that window destructors
    // run before it.
    void TearDown() override {
        if (state().project().database) state().project().database->close();
        closeWindows();
        StateFixture::TearDown();
    }

    static void closeWindows() {
        // Deleting one window can take others in the list with it. QPointer turns null for those,
        // and deleting null does nothing, so none is deleted twice.
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A top-level window that has a parent, such as a floating dock, is left out because
            // its parent's destructor deletes it.
            if (window->parentWidget() == nullptr) windows.append(window);
        }
        qDeleteAll(windows);
    }

    template <class Form>
    Form* loaded(const char* name) const {
        // The cast gives null for a form of another class as well as for a null pointer, so
        // callers assert on the result before using it.
        return qobject_cast<Form*>(forms->find(QString::fromUtf8(name)));
    }
};

TEST_F(StartupTest, WithoutProjectShowsEmptyMainWindowAndStaffListWithoutDialogs) {
    ASSERT_TRUE(startProgram(QString()));
    // The splash is closed by now but stays registered until its deferred deletion is delivered.
    // Without this call the check below that frmSplash is not loaded would fail.
    unloadClosedWindows();

    auto* main = loaded<FrmMain>("FrmMain");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isMaximized());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tallimar"));
    EXPECT_FALSE(main->TabFloors->isVisible());

    auto* staffList = loaded<FrmStaffList>("FrmStaffList");
    ASSERT_NE(staffList, nullptr);
    EXPECT_TRUE(staffList->isVisible());
    EXPECT_EQ(staffList->parentWidget(), main);
    // Docked beside the plan, as tall as the plan's workspace.
    EXPECT_EQ(main->dockWidgetArea(staffList), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(staffList->isFloating());
    // At 15 twips to the pixel, 2600 twips is about 173 pixels.
    EXPECT_EQ(staffList->width(), twipsToPixels(2600));
    EXPECT_EQ(staffList->height(), main->Workspace->height());
    EXPECT_EQ(staffList->windowTitle(), QStringLiteral("Staff Members"));
    EXPECT_EQ(staffList->LstNames->model()->rowCount(), 0);
    EXPECT_FALSE(staffList->LstNames->isEnabled());

    EXPECT_FALSE(forms->isLoaded(QStringLiteral("frmSplash")));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StartupTest, ASettingsFileThatCannotBeUsedIsSetAsideWithAMessage) {
    // The zero byte sits inside the text, so the length has to be passed along with it: sizeof
    // counts 19 bytes, and taking off the terminator leaves 18, including the zero and the byte
    // after it.
    static const char binary[] = "[General\nUserID=\0\x01";
    // Each case pairs a file's content with the reason the message must give. The first is 16
    // bytes over the limit: 15 for the section and key, MaxFileSize for the value, and one for the
    // newline.
    const struct {
        const char* what;
        QByteArray content;
        const char* why;
    } cases[] = {
        {"too large", QByteArray("[General]\nNote=") + QByteArray(int(SettingsStore::MaxFileSize), 'x') + '\n',
         "is larger than any settings file Tallimar writes"},
        {"not a settings file", QByteArray(binary, sizeof binary - 1), "cannot be read"},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a folder of its own, store0 and then store1, so a file set aside by one
        // cannot affect the next.
        const QString store = folder.makeFolder(QStringLiteral("store%1").arg(number++));
        const QString path = store + QStringLiteral("/TALLIMAR.ini");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        // The fixture and the program state must share one store. It is made only after the bad
        // file is in place, so the file is there whenever the store first reads it.
        state().settings = settings = std::make_shared<SettingsStore>(store);
        // Drops the dialogs of the previous case, so that the count of one below covers this start
        // alone.
        dialogs->clear();
        // Both values go into a single arg call, which replaces the markers in one pass. A percent
        // sign followed by a digit in the path is therefore not taken for a marker.
        dialogs->expectMessage(QStringLiteral("The settings file '%1' %2. It was set aside as '%1.bad', and Tallimar "
                                              "starts with its default settings.")
                                   .arg(path, QLatin1String(c.why)));
        ASSERT_TRUE(startProgram(QString()));
        unloadClosedWindows();
        EXPECT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->shown()[0].icon, MessageIcon::Exclamation);
        EXPECT_FALSE(QFile::exists(path));
        dialogs->verifyAllConsumed();
        // TearDown runs only after the last case, so the windows are removed here to let the next
        // start begin without them.
        closeWindows();
    }
}

TEST_F(StartupTest, CommandLineProjectOpensWithItsLoginBeforeAnyDialog) {
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"));
    project.addUser(QStringLiteral("Default"));
    project.close();
    // Names a file that is never created. The title check below therefore shows that the command
    // line's project was opened in preference to the stored one.
    settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project"),
                       folder.filePath(QStringLiteral("other.tlm")));

    // The user name follows /U without a space, and the session check below expects exactly that
    // user to be logged in.
    ASSERT_TRUE(startProgram(project.path() + QStringLiteral(" /UDefault /P")));

    auto* main = loaded<FrmMain>("FrmMain");
    ASSERT_NE(main, nullptr);
    // The comparison ignores case, so the test does not depend on how the title spells the path.
    EXPECT_EQ(main->windowTitle().compare(QStringLiteral("Tallimar (") + project.path() + QStringLiteral(")"),
                                          Qt::CaseInsensitive),
              0)
        << main->windowTitle().toStdString();
    EXPECT_EQ(state().session().user.UserName, QStringLiteral("Default"));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StartupTest, MissingCommandLineFileIsReportedThenTheLastProjectOpensWithItsLogin) {
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    project.addUser(QStringLiteral("Default"));
    project.close();
    settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project"),
                       project.path());
    const QString missing = folder.filePath(QStringLiteral("missing.tlm"));
    dialogs->expectMessage(missing + QStringLiteral(" is not a valid Project file"));

    // The login comes from the command line although the project file named beside it does not
    // exist. The title check at the end shows that the stored project was opened instead.
    ASSERT_TRUE(startProgram(missing + QStringLiteral(" /UDefault")));
    // Has to be an assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(dialogs->shown().empty());
    const DialogDouble::Shown& told = dialogs->shown().front();
    EXPECT_EQ(told.text, missing + QStringLiteral(" is not a valid Project file"));
    EXPECT_EQ(told.title, QStringLiteral("File not found"));
    EXPECT_EQ(told.icon, MessageIcon::Exclamation);
    EXPECT_EQ(told.buttons, MessageButtons::Ok);

    auto* main = loaded<FrmMain>("FrmMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle().compare(QStringLiteral("Tallimar (") + project.path() + QStringLiteral(")"),
                                          Qt::CaseInsensitive),
              0)
        << main->windowTitle().toStdString();
}

TEST_F(StartupTest, BeforeAProjectOnlyNewOpenPrintSetupAndExitAreEnabled) {
    ASSERT_TRUE(startProgram(QString()));
    auto* main = loaded<FrmMain>("FrmMain");
    ASSERT_NE(main, nullptr);

    QStringList enabled;
    // The search goes through all descendants of the main window, so it also meets actions that
    // are not menu commands. The name prefix tested in the loop leaves those out.
    const QList<QAction*> actions = main->findChildren<QAction*>();
    for (const QAction* action : actions) {
        if (action->objectName().startsWith(QStringLiteral("Mnu")) && action->isEnabled()) {
            enabled.append(action->objectName());
        }
    }
    // Children are found in object tree order, which changes when menus are rearranged. Sorting
    // lets the result be compared with a list written alphabetically.
    enabled.sort();
    EXPECT_EQ(enabled, QStringList({"MnuExit", "MnuNewProject", "MnuOpenProject", "MnuOpenServerProject",
                                    "MnuPrintSetup", "MnuStaffList"}));

    // Most of these commands are disabled at this point, as the list above shows, yet their
    // shortcuts must already be set.
    const std::pair<const char*, const char*> shortcuts[] = {
        {"MnuOpenProject", "Ctrl+O"}, {"MnuAddUser", "Shift+Ins"}, {"MnuRemoveUser", "Shift+Del"},
        {"MnuUserInfo", "F4"},        {"MnuZoomOut", "F6"},        {"MnuEditFloorplan", "Ctrl+E"},
    };
    for (const auto& [name, keys] : shortcuts) {
        const auto* action = main->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(keys))) << name;
    }
}

TEST_F(StartupTest, SplashShowsVersionOverItsTitlePictureAndStaysOnTop) {
    auto* splash = new frmSplash;
    EXPECT_EQ(splash->lblVersion->text(), QStringLiteral("Version 3.0.0"));
    // The window is larger than its picture by 60 twips each way, which is 4 pixels at 15 twips to
    // the pixel.
    EXPECT_EQ(splash->size(), splash->PicTitle->size() + twipsToPixels(QSize(60, 60)));
    EXPECT_FALSE(splash->PicTitle->pixmap().isNull());
    // isHidden reports an explicit hide. A test of isVisible would prove nothing here, since no
    // child is visible before the splash itself is shown.
    EXPECT_TRUE(splash->lblFontSize->isHidden());
    EXPECT_EQ(measuringTextHeight(*splash), 195);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Over the main window it stays where it was and keeps above the others.
    QMainWindow owner;
    splash->show();
    const QPoint place = splash->pos();
    // Giving a Qt widget a new parent hides it and can reset its window flags and position. The
    // checks that follow cover each of these, and that it is still a window and not a control
    // inside the owner.
    splash->stayOver(&owner);
    EXPECT_EQ(splash->parentWidget(), &owner);
    EXPECT_TRUE(splash->isWindow());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->pos(), place);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The splash is now the owner's child. Deleting it first removes it from the owner, whose
    // destructor would otherwise delete it.
    delete splash;
}

TEST_F(StartupTest, SplashClosesOnClickKeyOrCloseButton) {
    const std::vector<std::pair<const char*, std::function<void(frmSplash&)>>> ways{
        {"click on the picture", [](frmSplash& s) { QTest::mouseClick(s.PicTitle, Qt::LeftButton); }},
        {"a key", [](frmSplash& s) { QTest::keyClick(s.cmdClose, Qt::Key_A); }},
        {"the Close button", [](frmSplash& s) { s.cmdClose->click(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // QPointer becomes null when the splash is deleted, which is how the test sees that
        // closing also destroys the window.
        QPointer<frmSplash> splash = new frmSplash;
        splash->show();
        close(*splash);
        unloadClosedWindows();
        EXPECT_TRUE(splash.isNull());
        EXPECT_FALSE(forms->isLoaded(QStringLiteral("frmSplash")));
        // Does nothing when the splash has already gone. If the expectation above failed, it keeps
        // the leftover window out of the next round.
        delete splash.data();
    }
}

TEST_F(StartupTest, AboutBoxHidesVersionAndPutsCloseInTheCorner) {
    QPointer<frmSplash> about = new frmSplash;
    bool checked = false;
    // Checked from within the dialog's own loop: showing a window may let
    // timers run before that loop has started.
    QTimer poll;
    // showAsAbout does not return until the dialog is closed, so the checks have to run from a
    // timer. Passing the dialog as context ends the connection when the dialog is destroyed.
    QObject::connect(&poll, &QTimer::timeout, about, [&] {
        if (QThread::currentThread()->loopLevel() == 0 || !about->isVisible()) return;
        poll.stop();
        EXPECT_TRUE(about->isModal());
        EXPECT_FALSE(about->lblVersion->isVisible());
        // The height allowance is 550 twips where the splash has 60. The extra 490 make room for
        // the Close button below the picture.
        EXPECT_EQ(about->size(), about->PicTitle->size() + twipsToPixels(QSize(60, 550)));
        const QRect button = about->cmdClose->geometry();
        // QRect::right() is the last pixel inside the rectangle, hence the 1 taken off. In a
        // window 400 wide, a button from 300 with width 90 has right() 389, leaving 400 - 389 - 1
        // = 10 pixels, or 150 twips.
        EXPECT_EQ(about->width() - button.right() - 1, twipsToPixels(150));
        EXPECT_EQ(about->height() - button.bottom() - 1, twipsToPixels(200));
        checked = true;
        // Closes the dialog, which lets showAsAbout return and the test go on.
        about->cmdClose->click();
    });
    poll.start(10);
    about->showAsAbout();
    unloadClosedWindows();
    // Guards against the timer's checks never having run, in which case none of them could have
    // failed.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(about.isNull());
}

// The classic dialog font is found nowhere here; this configuration, the
// system's own with one rule more, gives it the substitute whose line is 12
// pixels, 180 twips, as some desktops do.
QByteArray substituteFontConfiguration() {
    // The assign mode replaces the requested family instead of adding an alternative to it, and
    // ignore_missing lets the configuration load where the system file is absent.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "  <match target=\"pattern\">\n"
        "    <test name=\"family\"><string>MS Sans Serif</string></test>\n"
        "    <edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>Liberation Sans</string></edit>\n"
        "  </match>\n</fontconfig>\n");
}

// Only the presence of this variable is tested, not its value. It tells the second process to run
// the test body; without it that process would start yet another one.
constexpr char SubstituteFontRun[] = "TALLIMAR_TEST_SUBSTITUTE_FONT";

// Fonts are looked up once per process, so the substitute font is tried in
// a second run of this test, in a test program of its own.
TEST_F(StartupTest, NamesStayWhereTheyAreStoredAndTheSplashKeepsItsLayoutWhateverTheDialogFont) {
    if (!qEnvironmentVariableIsSet(SubstituteFontRun)) {
        const QString configuration = folder.writeFile(QStringLiteral("fonts.conf"), substituteFontConfiguration());
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), configuration);
        environment.insert(QString::fromLatin1(SubstituteFontRun), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        // The filter is built from the running test's own suite and name, so renaming the test
        // needs no change here.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2")
                       .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(run.readAll());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        // A filter that matches nothing also ends with exit code 0, so the output must show that
        // one test really ran and passed.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }

    {
        // The substitute is in force: the measuring text is not 195 twips high.
        QPointer<frmSplash> probe = new frmSplash;
        ASSERT_EQ(measuringTextHeight(*probe), 180);
        // Removed before the program starts, so that the splash looked up later is the program's
        // own.
        delete probe.data();
    }
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    QImage plan(QSize(800, 600), QImage::Format_RGB32);
    plan.fill(Qt::white);
    ASSERT_TRUE(plan.save(folder.filePath(QStringLiteral("plan.png")), "PNG"));
    project.addFloor(QStringLiteral("Main"), QStringLiteral("plan.png"));
    project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("4711"), QStringLiteral("Main"),
                     3000, 1500);
    project.addUser(QStringLiteral("Default"));
    project.close();
    // The section is the project file's base name. Naming a default floor plan here lets the
    // program show one on opening, which the checks on the shown plan need.
    settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("office"), QStringLiteral("Default Floorplan"),
                       QStringLiteral("Main"));

    // unloadClosedWindows is deliberately not called after this start, because the splash has to
    // be still there for its layout to be measured.
    ASSERT_TRUE(startProgram(project.path() + QStringLiteral(" /UDefault /P")));

    // The splash, closed but not yet gone, kept its version and button where
    // they belong on its picture.
    auto* splash = loaded<frmSplash>("frmSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->lblVersion->pos(), twipsToPixels(QPoint(5280, 4365)));
    EXPECT_EQ(splash->cmdClose->pos(), twipsToPixels(QPoint(7185, 5610)));
    for (const QWidget* control :
         {static_cast<QWidget*>(splash->lblVersion), static_cast<QWidget*>(splash->cmdClose)}) {
        // expandedTo takes the larger of each dimension, so equality means the control is at least
        // as wide and as high as its text needs. A control of 100 by 20 with a hint of 90 by 24
        // gives 100 by 24 and fails.
        EXPECT_TRUE(control->size().expandedTo(control->sizeHint()) == control->size())
            << control->objectName().toStdString();
    }

    EXPECT_FLOAT_EQ(state().document().fontScale(), 1.0f);
    auto* main = loaded<FrmMain>("FrmMain");
    ASSERT_NE(main, nullptr);
    FrmFloors* floors = main->shownFloorplan();
    ASSERT_NE(floors, nullptr);
    const NamePanel* panel = floors->namePanel(1);
    ASSERT_NE(panel, nullptr);
    // The place must be the stored one exactly. Scaled by the font heights, 180 to 195, the 3000
    // would come out near 2769.
    EXPECT_EQ(panel->geometryTwips().topLeft(), QPointF(3000, 1500));

    // A name moved is stored where it is shown.
    storeMemberPlace(state().document(), 4500, 3000, 1);
    // Reads the project through a connection of its own, so the values come from the database and
    // not from the document held in memory.
    const auto db = Database::open(project.path());
    auto staff = db->openRecordset(QStringLiteral("Tallimar"));
    staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
    EXPECT_EQ(staff->value(QStringLiteral("LocationX")).toInt(), 4500);
    EXPECT_EQ(staff->value(QStringLiteral("LocationY")).toInt(), 3000);
    db->close();
}

TEST_F(StartupTest, TheStaffListComesBackWhenClosedAndBothWindowsKeepTheirPlacesBetweenRuns) {
    ASSERT_TRUE(startProgram(QString()));
    QPointer<FrmMain> main = loaded<FrmMain>("FrmMain");
    QPointer<FrmStaffList> staffList = loaded<FrmStaffList>("FrmStaffList");
    ASSERT_TRUE(main && staffList);
    EXPECT_TRUE(staffList->features().testFlag(QDockWidget::DockWidgetFloatable));

    // Closed with its own button it is only hidden; the User menu shows it.
    staffList->close();
    EXPECT_FALSE(staffList->isVisible());
    QAction* command = main->findChild<QAction*>(QStringLiteral("MnuStaffList"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Staff List"));
    EXPECT_TRUE(main->menus().MnuUser->actions().contains(command));
    command->trigger();
    EXPECT_TRUE(staffList->isVisible());
    EXPECT_EQ(main->dockWidgetArea(staffList), Qt::LeftDockWidgetArea);

    // Afloat at a place of the user's choosing, beside a main window that
    // is not maximised, when the program ends.
    main->showNormal();
    main->setGeometry(60, 50, 700, 500);
    staffList->setFloating(true);
    staffList->setGeometry(500, 120, 200, 360);
    QCoreApplication::processEvents();
    // The places are read back after events are processed, since a window system may adjust what
    // was asked for. The next run is compared with these, not with the numbers set above.
    const QRect mainPlace = main->geometry();
    const QRect listPlace = staffList->geometry();
    main->findChild<QAction*>(QStringLiteral("MnuExit"))->trigger();
    unloadClosedWindows();
    // Stops here if the old window survived, as the lookups after the next start could otherwise
    // find it.
    ASSERT_TRUE(main.isNull());

    ASSERT_TRUE(startProgram(QString()));
    main = loaded<FrmMain>("FrmMain");
    staffList = loaded<FrmStaffList>("FrmStaffList");
    ASSERT_TRUE(main && staffList);
    EXPECT_FALSE(main->isMaximized());
    EXPECT_EQ(main->geometry(), mainPlace);
    EXPECT_TRUE(staffList->isFloating());
    EXPECT_TRUE(staffList->isVisible());
    EXPECT_EQ(staffList->geometry(), listPlace);

    // Docked again on the right, wider: so it comes back the next time.
    staffList->setFloating(false);
    main->addDockWidget(Qt::RightDockWidgetArea, staffList);
    // 240 pixels differs from the width of about 173 that a first start gives, so a lost setting
    // cannot pass unnoticed in the last run.
    main->resizeDocks({staffList.data()}, {240}, Qt::Horizontal);
    QCoreApplication::processEvents();
    main->findChild<QAction*>(QStringLiteral("MnuExit"))->trigger();
    unloadClosedWindows();

    ASSERT_TRUE(startProgram(QString()));
    main = loaded<FrmMain>("FrmMain");
    staffList = loaded<FrmStaffList>("FrmStaffList");
    ASSERT_TRUE(main && staffList);
    // Lets the restored layout settle before the dock's width is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(staffList->isFloating());
    EXPECT_EQ(main->dockWidgetArea(staffList), Qt::RightDockWidgetArea);
    EXPECT_EQ(staffList->width(), 240);
}

TEST_F(StartupTest, AFittedPlanFitsBesideTheDockedStaffListAndUnderTheFloatingOne) {
    ASSERT_TRUE(startProgram(QString()));
    QPointer<FrmMain> main = loaded<FrmMain>("FrmMain");
    QPointer<FrmStaffList> staffList = loaded<FrmStaffList>("FrmStaffList");
    ASSERT_TRUE(main && staffList);
    main->showNormal();
    main->setGeometry(60, 50, 900, 600);
    QCoreApplication::processEvents();
    ASSERT_FALSE(staffList->isFloating());
    const int outer = main->frameGeometry().width();
    // A docked list takes its width from the space reported for a plan. With an outer width of 900
    // pixels and a list of 173, 727 pixels remain, or 10905 twips. Once the list floats, the full
    // outer width counts.
    EXPECT_DOUBLE_EQ(main->frameMeasures().width, pixelsToTwips(outer - staffList->frameGeometry().width()));

    staffList->setFloating(true);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(main->frameMeasures().width, pixelsToTwips(outer));
}

TEST_F(StartupTest, ExitWithoutLoadLastProjectForgetsTheLastProject) {
    // A value has to be stored beforehand, or the final check would pass with nothing to forget.
    // The setting for loading the last project is not set in this test.
    settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project"),
                       folder.filePath(QStringLiteral("gone.tlm")));
    ASSERT_TRUE(startProgram(QString()));
    QPointer<FrmMain> main = loaded<FrmMain>("FrmMain");
    ASSERT_FALSE(main.isNull());

    main->findChild<QAction*>(QStringLiteral("MnuExit"))->trigger();
    unloadClosedWindows();

    EXPECT_TRUE(main.isNull());
    // The staff list is a child of the main window, so it has to disappear together with it.
    EXPECT_FALSE(forms->isLoaded(QStringLiteral("FrmStaffList")));
    EXPECT_EQ(settings->value(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project")),
              QString());
}

}  // namespace
}  // namespace tallimar
