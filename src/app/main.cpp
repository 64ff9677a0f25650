#include "app/commandline.h"
#include "app/programstate.h"
#include "app/ui/installcheck.h"
#include "app/ui/screenshot.h"
#include "app/ui/startup.h"
#include "platform/dates.h"
#include "platform/formregistry.h"
#include "platform/serverconnection.h"
#include "platform/settingsstore.h"
#include "platform/shellservice.h"
#include "platform/translations.h"
#include "platform/ui/qtdialogservice.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
    tallimar::settleLocalTimeZone();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimar"));
    // The desktop matches the windows to the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallimar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tallimar.svg")));
    tallimar::installTranslations(QLocale(), tallimar::translationFolders());

    // The project document lives as long as the program; the windows are
    // handed it and follow its signals.
    const auto document = std::make_shared<tallimar::ProjectDocument>();
    tallimar::ProgramState& program = tallimar::state();
    program.useDocument(document);
    program.dialogs = std::make_shared<tallimar::QtDialogService>();
    program.settings = std::make_shared<tallimar::SettingsStore>();
    program.forms = std::make_shared<tallimar::FormRegistry>();
    program.shell = std::make_shared<tallimar::ShellService>();
    program.programFolder = QCoreApplication::applicationDirPath();
    // A server project whose password is in none of the client library's
    // places asks for it; what is typed is used for this session only.
    tallimar::askServerPasswordsThrough(program.dialogs);

    // Run after installing: checks the program finds its files and can keep
    // its settings, then ends.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--check-installation")) {
        return tallimar::checkInstallation(tallimar::joinCommandLine(arguments.mid(1)));
    }

    // Set when the program is started only to take a picture of it.
    const QString screenshot = qEnvironmentVariable("TALLIMAR_SCREENSHOT");
    if (!screenshot.isEmpty()) tallimar::scheduleScreenshot(screenshot);

    // The lobby screen shows a project's plans instead of the main window.
    if (const std::optional<QString> lobby = tallimar::lobbyCommandLine(arguments)) {
        if (!tallimar::startLobby(*lobby)) return EXIT_FAILURE;
        return QApplication::exec();
    }

    if (!tallimar::startProgram(tallimar::joinCommandLine(arguments))) return EXIT_FAILURE;
    return QApplication::exec();
}
