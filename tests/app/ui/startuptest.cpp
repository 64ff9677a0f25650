#include "app/ui/frmmain.h"
#include "app/ui/frmsplash.h"
#include "app/ui/startup.h"
#include "floors/ui/frmstafflist.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"

#include "projectfile.h"
#include "statefixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

namespace tallimar {
namespace {

void unloadClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class StartupTest : public StateFixture {
protected:
    void TearDown() override {
        if (state().ProjectDb) state().ProjectDb->close();
        closeWindows();
        StateFixture::TearDown();
    }

    static void closeWindows() {
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->parentWidget() == nullptr) windows.append(window);
        }
        qDeleteAll(windows);
    }

    template <class Form>
    Form* loaded(const char* name) const {
        return qobject_cast<Form*>(forms->find(QString::fromUtf8(name)));
    }
};

TEST_F(StartupTest, WithoutProjectShowsEmptyMainWindowAndStaffListWithoutDialogs) {
    ASSERT_TRUE(Main(QString()));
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
    EXPECT_EQ(staffList->size(), twipsToPixels(QSize(2600, 855)));
    EXPECT_EQ(staffList->LstNames->model()->rowCount(), 0);
    EXPECT_FALSE(staffList->LstNames->isEnabled());

    EXPECT_FALSE(forms->isLoaded(QStringLiteral("frmSplash")));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StartupTest, ASettingsFileThatCannotBeUsedIsSetAsideWithAMessage) {
    const struct {
        const char* what;
        QByteArray content;
        const char* why;
    } cases[] = {
        {"too large", QByteArray("[General]\nNote=") + QByteArray(int(SettingsStore::MaxFileSize), 'x') + '\n',
         "is larger than any settings file Tallimar writes"},
        {"not a settings file", QByteArray("[General\nUserID=\0\x01", 20), "cannot be read"},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString store = folder.makeFolder(QStringLiteral("store%1").arg(number++));
        const QString path = store + QStringLiteral("/TALLIMAR.ini");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        state().settings = settings = std::make_shared<SettingsStore>(store);
        dialogs->clear();
        dialogs->expectMessage(QStringLiteral("The settings file '%1' %2. It was set aside as '%1.bad', and Tallimar "
                                              "starts with its default settings.")
                                   .arg(path, QLatin1String(c.why)));
        ASSERT_TRUE(Main(QString()));
        unloadClosedWindows();
        EXPECT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->shown()[0].icon, MessageIcon::Exclamation);
        EXPECT_FALSE(QFile::exists(path));
        dialogs->verifyAllConsumed();
        closeWindows();
    }
}

TEST_F(StartupTest, CommandLineProjectOpensWithItsLoginBeforeAnyDialog) {
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"));
    project.addUser(QStringLiteral("Default"));
    project.close();
    settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project"),
                       folder.filePath(QStringLiteral("other.tlm")));

    ASSERT_TRUE(Main(project.path() + QStringLiteral(" /UDefault /P")));

    auto* main = loaded<FrmMain>("FrmMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle().compare(QStringLiteral("Tallimar (") + project.path() + QStringLiteral(")"),
                                          Qt::CaseInsensitive),
              0)
        << main->windowTitle().toStdString();
    EXPECT_EQ(state().CurrentUser.UserName, QStringLiteral("Default"));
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

    ASSERT_TRUE(Main(missing + QStringLiteral(" /UDefault")));

    auto* main = loaded<FrmMain>("FrmMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle().compare(QStringLiteral("Tallimar (") + project.path() + QStringLiteral(")"),
                                          Qt::CaseInsensitive),
              0)
        << main->windowTitle().toStdString();
}

TEST_F(StartupTest, BeforeAProjectOnlyNewOpenPrintSetupAndExitAreEnabled) {
    ASSERT_TRUE(Main(QString()));
    auto* main = loaded<FrmMain>("FrmMain");
    ASSERT_NE(main, nullptr);

    QStringList enabled;
    const QList<QAction*> actions = main->findChildren<QAction*>();
    for (const QAction* action : actions) {
        if (action->objectName().startsWith(QStringLiteral("Mnu")) && action->isEnabled()) {
            enabled.append(action->objectName());
        }
    }
    enabled.sort();
    EXPECT_EQ(enabled, QStringList({"MnuExit", "MnuNewProject", "MnuOpenProject", "MnuPrintSetup"}));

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
    EXPECT_EQ(splash->size(), splash->PicTitle->size() + twipsToPixels(QSize(60, 60)));
    EXPECT_FALSE(splash->PicTitle->pixmap().isNull());
    EXPECT_TRUE(splash->lblFontSize->isHidden());
    EXPECT_EQ(splash->measureFontSizeText(), 195);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Over the main window it stays where it was and keeps above the others.
    QMainWindow owner;
    splash->show();
    const QPoint place = splash->pos();
    splash->stayOver(&owner);
    EXPECT_EQ(splash->parentWidget(), &owner);
    EXPECT_TRUE(splash->isWindow());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->pos(), place);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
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
        QPointer<frmSplash> splash = new frmSplash;
        splash->show();
        close(*splash);
        unloadClosedWindows();
        EXPECT_TRUE(splash.isNull());
        EXPECT_FALSE(forms->isLoaded(QStringLiteral("frmSplash")));
        delete splash.data();
    }
}

TEST_F(StartupTest, AboutBoxHidesVersionAndPutsCloseInTheCorner) {
    QPointer<frmSplash> about = new frmSplash;
    bool checked = false;
    // Checked from within the dialog's own loop: showing a window may let
    // timers run before that loop has started.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, about, [&] {
        if (QThread::currentThread()->loopLevel() == 0 || !about->isVisible()) return;
        poll.stop();
        EXPECT_TRUE(about->isModal());
        EXPECT_FALSE(about->lblVersion->isVisible());
        EXPECT_EQ(about->size(), about->PicTitle->size() + twipsToPixels(QSize(60, 550)));
        const QRect button = about->cmdClose->geometry();
        EXPECT_EQ(about->width() - button.right() - 1, twipsToPixels(150));
        EXPECT_EQ(about->height() - button.bottom() - 1, twipsToPixels(200));
        checked = true;
        about->cmdClose->click();
    });
    poll.start(10);
    about->showAsAbout();
    unloadClosedWindows();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(about.isNull());
}

TEST_F(StartupTest, ExitWithoutLoadLastProjectForgetsTheLastProject) {
    settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project"),
                       folder.filePath(QStringLiteral("gone.tlm")));
    ASSERT_TRUE(Main(QString()));
    QPointer<FrmMain> main = loaded<FrmMain>("FrmMain");
    ASSERT_FALSE(main.isNull());

    main->findChild<QAction*>(QStringLiteral("MnuExit"))->trigger();
    unloadClosedWindows();

    EXPECT_TRUE(main.isNull());
    EXPECT_FALSE(forms->isLoaded(QStringLiteral("FrmStaffList")));
    EXPECT_EQ(settings->value(QStringLiteral("TALLIMAR"), QStringLiteral("General"), QStringLiteral("Last Project")),
              QString());
}

}  // namespace
}  // namespace tallimar
