// tallimar-cli: the project's import, export and printing from a shell or a
// scheduled job, with no window and no display.
#include "cli/batchcommands.h"
#include "cli/batchfailure.h"
#include "cli/batchrequest.h"
#include "platform/settingsstore.h"
#include "platform/translations.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// Qt's own notes (a runtime folder cron does not set, fonts it looked for)
// are no message for the user of a scheduled job, whose mail they would
// fill every night; only failures that end the program are passed on.
void dropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        const QByteArray line = message.toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    }
}

void writeText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(dropQtNotes);
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    using namespace tallimar::batch;
    // The command line is read once before the application is made, to know
    // whether it paints; its help and its refusals are written after, once
    // the translations are installed, so they speak the user's language.
    BatchRequest request;
    bool understood = false;
    try {
        request = parseArguments(arguments);
        understood = true;
    } catch (const BatchFailure&) {
    }

    // Pages are painted with Qt's painting, which needs a platform; the
    // offscreen one needs no display, so the program runs from cron. The
    // commands that paint nothing start without one, which is quicker.
    const bool paints = understood && !request.help && !request.version &&
                        (request.command == QLatin1String("report") || request.command == QLatin1String("floorplan") ||
                         request.command == QLatin1String("badge"));
    std::unique_ptr<QCoreApplication> application;
    if (paints) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Tallimar"));
    tallimar::installTranslations(QLocale(), tallimar::translationFolders());

    if (!understood) {
        try {
            request = parseArguments(arguments);
        } catch (const BatchFailure& failure) {
            writeText(stderr, QStringLiteral("tallimar-cli: ") + failure.message() + u'\n');
            return failure.code();
        }
    }
    if (request.version) {
        writeText(stdout, versionText() + u'\n');
        return ExitDone;
    }
    if (request.help) {
        writeText(stdout, request.command.isEmpty() ? programHelp() : commandHelp(request.command));
        return ExitDone;
    }

    // The settings the windows keep, so the print settings and options are
    // the ones this user has for the project.
    tallimar::SettingsStore settings;
    // The program ends with the command, so what it holds is left to the system.
    return runCommand(request, settings, stdout, stderr, true);
}
