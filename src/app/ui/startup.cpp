#include "app/ui/startup.h"

#include "app/commandline.h"
#include "app/programstate.h"
#include "app/ui/frmmain.h"
#include "app/ui/frmsplash.h"
#include "app/ui/windowplaces.h"
#include "floors/floortabsloader.h"
#include "floors/ui/frmstafflist.h"
#include "lobby/ui/lobbywindow.h"
#include "options/options.h"
#include "platform/engineerror.h"
#include "platform/messages.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/ui/project.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QScreen>

#include <new>

namespace tallimar {

namespace {

const QString MainErrorLabel = QStringLiteral("Main_ERR: ");

bool isOutOfMemory(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (const EngineError& error) {
        return error.number() == EngineErrorCode::OutOfMemory ||
               error.number() == ProgramErrorCode::OutOfMemoryUnexpected;
    } catch (...) {
        return false;
    }
}

// The project the command line names; one that does not exist is told (and
// noted in missing) and none is opened.
QString projectOfCommandLine(const QString& commandLine, bool* missingTold = nullptr) {
    try {
        return readCommandLine(commandLine, state().session().user);
    } catch (const MissingProjectFile& missing) {
        if (missingTold) *missingTold = true;
        showMessage(QCoreApplication::translate("Startup", "%1 is not a valid Project file").arg(missing.path()),
                    MessageButtons::Ok, MessageIcon::Exclamation,
                    QCoreApplication::translate("Startup", "File not found"));
        return {};
    }
}

// Runs one start-up step. Running out of memory ends the program; any other
// failure is reported and start-up goes on with its next step.
template <class Step>
bool startupStep(Step&& step) {
    try {
        step();
        return true;
    } catch (const ProgramEnding& ending) {
        showProgramEnding(ending);
        return false;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (isOutOfMemory(failure)) {
            showMessage(QCoreApplication::translate("Startup",
                                                    "Error: Out of memory.\nClose one or more programs and try again."),
                        MessageButtons::Ok, MessageIcon::Critical);
            return false;
        }
        showStandardError(MainErrorLabel, failure);
        return true;
    }
}

// Stored places are twips, and twips are 15 to a logical pixel on every
// screen here: the platform scales logical pixels for dense screens itself.
// Names are therefore placed at their stored places, whatever font the
// system substitutes for the classic dialog font.
constexpr float PlacementFontScale = 1.0f;

// The staff list's width beside the plan at first start.
constexpr int StaffListWidthTwips = 2600;

// A settings file the program could not use is moved out of the way when it
// is first read; the user is told once, at start, before anything of the
// settings is used.
void reportSetAsideSettings() {
    if (!state().settings) return;
    const SettingsStore::SetAside aside = state().settings->setAside(OptionsStore::Application);
    if (aside.problem == SettingsStore::Problem::None) return;
    const QString why = aside.problem == SettingsStore::Problem::TooLarge
                            ? QCoreApplication::translate("Startup", "is larger than any settings file Tallimar writes")
                            : QCoreApplication::translate("Startup", "cannot be read");
    showMessage(QCoreApplication::translate("Startup",
                                            "The settings file '%1' %2. It was set aside as '%3', and Tallimar "
                                            "starts with its default settings.")
                    .arg(QDir::toNativeSeparators(aside.path), why, QDir::toNativeSeparators(aside.copy)),
                MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

bool startProgram(const QString& commandLine) {
    QPointer<frmSplash> splash;
    QPointer<FrmMain> mainWindow;
    QPointer<FrmStaffList> staffList;
    QString commandLinePath;

    const bool goOn =
        // Loading the splash sizes it to its picture and centres it.
        startupStep([&] { splash = new frmSplash; }) &&
        startupStep([&] { commandLinePath = projectOfCommandLine(commandLine); }) && startupStep([&] {
            if (splash) splash->show();
        }) &&
        startupStep([&] { state().document().setFontScale(PlacementFontScale); }) && startupStep([&] {
            mainWindow = new FrmMain(state().document());
            if (splash) splash->stayOver(mainWindow);
        }) &&
        startupStep([&] {
            if (!mainWindow) return;
            // The staff list docks beside the plan, as tall as it; where the
            // user left both windows at the last exit they go again.
            staffList = new FrmStaffList(mainWindow->document(), mainWindow);
            mainWindow->attachStaffList(*staffList);
            mainWindow->addDockWidget(Qt::LeftDockWidgetArea, staffList);
            mainWindow->resizeDocks({staffList}, {twipsToPixels(StaffListWidthTwips)}, Qt::Horizontal);
            if (restoreWindowPlaces(*mainWindow, state().settings.get())) {
                mainWindow->show();
                return;
            }
            // Filling the screen first keeps the window full size where no
            // window manager maximises it, as on a virtual display.
            if (QScreen* screen = mainWindow->screen()) mainWindow->setGeometry(screen->availableGeometry());
            mainWindow->showMaximized();
        }) &&
        startupStep([&] {
            if (!staffList) return;
            staffList->show();
            QCoreApplication::processEvents();
            if (staffList) staffList->repaint();
        }) &&
        startupStep([&] { reportSetAsideSettings(); }) && startupStep([&] {
            if (!commandLinePath.isEmpty()) {
                openProject(state().document(), state().settings.get(), commandLinePath);
                return;
            }
            const QString lastProject = readGeneralSetting(state().settingsStore(), GeneralKey::LastProject);
            if (!lastProject.isEmpty()) openProject(state().document(), state().settings.get(), lastProject);
        }) &&
        startupStep([&] {
            if (mainWindow) {
                mainWindow->show();
                mainWindow->raise();
                mainWindow->activateWindow();
            }
            if (splash) splash->close();
        });
    return goOn;
}

bool startLobby(const QString& commandLine) {
    ProjectDocument& document = state().document();
    QString path;
    bool missing = false;
    if (!startupStep([&] { path = projectOfCommandLine(commandLine, &missing); }) || missing) return false;
    if (path.isEmpty()) {
        showMessage(QCoreApplication::translate("Startup",
                                                "The lobby screen shows the plans of a project: tallimar --lobby "
                                                "PROJECT"),
                    MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    document.setFontScale(PlacementFontScale);
    // A screen that only shows needs a login that may open the project and
    // nothing more: the command line's, else the automatic login (read as
    // the project opens), else "Default", which every project has at first.
    UserPermissions& user = document.session().user;
    if (user.UserName.isEmpty() &&
        readGeneralSetting(state().settingsStore(), GeneralKey::LoginName).trimmed().isEmpty()) {
        user.UserName = QStringLiteral("Default");
        user.Password.clear();
    }
    // No one stands at the screen to be asked about a floorplan whose
    // picture is missing: it gets no tab, as it would after the question.
    QObject::connect(&document, &ProjectDocument::floorTabsLoadingRequested, &document,
                     [&document] { loadFloorTabs(document, document.floorTabs()); });
    if (!startupStep([&] { openProject(document, state().settings.get(), path); })) return false;
    if (!document.isOpen()) return false;
    const QString userName = user.UserName;
    user = UserPermissions();
    user.UserName = userName;
    if (!startupStep([&] { showLobbyWindow(document, *state().dialogs); })) return false;
    return true;
}

}  // namespace tallimar
