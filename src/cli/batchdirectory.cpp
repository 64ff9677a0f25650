/*
 * Brings a project's staff in line with a directory from the command line. Stored settings are
 * overlaid with the request's, a password is found, the directory is read, a plan is made from
 * what was read, and the plan is applied or tried as a dry run. The report goes to out, while
 * progress, prompts and messages go to err. Errors of the settings, the directory or the database
 * engine inside that sequence become a one-line refusal, and the settings are saved last, after a
 * successful sync.
 */
#include "cli/batchdirectory.h"

#include "cli/batchfailure.h"
#include "cli/batchprogress.h"
#include "cli/batchproject.h"
#include "cli/batchtext.h"
#include "directory/directorysync.h"
#include "platform/engineerror.h"
#include "platform/serverconnection.h"
#include "project/missingright.h"

#include <QCoreApplication>
#include <QFile>

#include <termios.h>
#include <unistd.h>

namespace tallimar::batch {

namespace {

// Written as UTF-8 with a line end added, whatever the locale.
void writeText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// Asked on the terminal without echo, as a login prompt does.
QString promptedPassword(const QString& bindDn, std::FILE* err) {
    // Echo goes off before the prompt shows, so nothing typed after it is echoed.
    termios saved{};
    // This fails when standard input is no terminal. The settings are then neither changed nor put
    // back.
    const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards input typed ahead but not yet read, so stray keys do not become
        // part of the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::fprintf(err, "Password for %s: ", bindDn.toLocal8Bit().constData());
    std::fflush(err);
    QByteArray line;
    for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) line += char(c);
    if (terminal) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    // The user's Enter was not echoed, so the line has to be ended here.
    std::fputc('\n', err);
    if (line.endsWith('\r')) line.chop(1);
    QString password = QString::fromUtf8(line);
    // The raw bytes are overwritten before the buffer is released.
    line.fill('\0');
    return password;
}

// The first source that applies wins: the password file, then the environment variable, which
// counts even when set to nothing. Without a bind DN the password is empty and nobody is asked.
// The prompt comes last and needs a terminal, so a scheduled job gets a refusal instead of waiting
// for input.
QString bindPassword(const BatchRequest& request, const QString& bindDn, std::FILE* err) {
    if (!request.bindPasswordFile.isEmpty()) {
        QFile file(request.bindPasswordFile);
        if (!file.open(QIODevice::ReadOnly)) {
            throw refusal(request.bindPasswordFile +
                          QCoreApplication::translate("BatchDirectory", ": the password file cannot be read: ") +
                          file.errorString());
        }
        // One line is read, and just its line end is cut off; blanks at either end stay part of
        // the password.
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
        return line;
    }
    if (qEnvironmentVariableIsSet("TALLIMAR_DIRECTORY_PASSWORD")) {
        return qEnvironmentVariable("TALLIMAR_DIRECTORY_PASSWORD");
    }
    if (bindDn.isEmpty()) return {};
    if (isatty(STDIN_FILENO) == 1) return promptedPassword(bindDn, err);
    throw refusal(
        QStringLiteral("--bind-dn ") + bindDn +
        QCoreApplication::translate("BatchDirectory",
                                    ": no password; give --bind-password-file FILE or TALLIMAR_DIRECTORY_PASSWORD"));
}

}  // namespace

int runSyncDirectory(BatchProject& project, const BatchRequest& request, std::FILE* out, std::FILE* err) {
    DirectorySettings settings = loadDirectorySettings(project.db());
    // Each option given replaces the stored value for this run, even with an empty text. StartTLS
    // differs: the request can switch it on but not off.
    if (request.directoryUri) settings.uri = request.directoryUri->trimmed();
    if (request.startTls) settings.startTls = true;
    if (request.bindDn) settings.bindDn = request.bindDn->trimmed();
    if (request.baseDn) settings.baseDn = request.baseDn->trimmed();
    if (request.filter) settings.filter = request.filter->trimmed();
    try {
        if (!request.directoryMap.isEmpty()) settings.mapping = parseDirectoryMapping(request.directoryMap);
        const QString password = bindPassword(request, settings.bindDn, err);

        DirectoryRead read;
        {
            // The number of entries is not known yet, so LongWork itself is passed as the total.
            // That meets the threshold exactly and shows the count on any terminal. The block ends
            // before planning starts, which clears the progress line.
            BatchProgress reading(QCoreApplication::translate("BatchDirectory", "Reading the directory"),
                                  BatchProgress::LongWork, err);
            read = readDirectory(settings, password,
                                 [&](const QString&, qint64 done, qint64) { return reading.showCount(done); });
        }
        const DirectorySyncPlan plan = planDirectorySync(project.db(), settings, read);
        DirectorySyncOptions options;
        options.dryRun = request.dryRun;
        options.removeLeft = request.removeLeft;
        options.deleteLeft = request.deleteLeft;
        DirectorySyncReport report;
        {
            // This sum decides whether a bar is drawn: 600 added, 300 updated and 100 left make
            // 1000 and draw one, 999 in all would not. The percentage itself comes from the total
            // handed to the callback.
            const qint64 writes = qint64(plan.added.size()) + qint64(plan.updated.size()) + qint64(plan.left.size());
            BatchProgress writing(QStringLiteral("Writing"), writes, err);
            report = applyDirectorySync(
                project.db(), project.session(), plan, options,
                [&](const QString&, qint64 done, qint64 total) { return writing.show(done, total); });
        }
        // The progress object is gone by now, so the report starts on a clean line. It is written
        // before the outcome is judged, so a refused sync still shows what was found.
        writeText(out, report.text());
        switch (report.outcome) {
            case DirectorySyncReport::Outcome::Done:
                break;
            case DirectorySyncReport::Outcome::DryRun:
                writeText(out, QCoreApplication::translate("BatchDirectory", "Dry run: nothing was changed."));
                break;
            default:
                // The report says what was found; why nothing was written is a message like the others.
                writeText(err, locationWithoutPassword(project.path()) + QStringLiteral(": ") + oneLine(report.why) +
                                   QCoreApplication::translate("BatchDirectory", "; nothing was changed"));
                // The message is already written, so the code is returned instead of raising a
                // failure that would print a second one.
                return ExitRefused;
        }
        // Kept only once the settings have served a sync, and never by a dry run.
        if (request.saveDirectory && !request.dryRun) {
            // The sync is written by now, so a failure here must not say that nothing changed.
            try {
                saveDirectorySettings(project.db(), project.session(), settings);
            } catch (const EngineError& e) {
                // The failure raised here is a BatchFailure, which none of the outer handlers
                // catches, so their "nothing was changed" is not added to it.
                throw refusal(
                    QCoreApplication::translate(
                        "BatchDirectory", "The sync was written, but the directory settings could not be kept: ") +
                    oneLine(isMissingRight(e) ? e.description() : standardErrorText(QString(), e)));
            }
            // Sent to err, so that out holds just the report and the dry run's note.
            writeText(err,
                      QCoreApplication::translate("BatchDirectory", "The directory settings are kept in the project."));
        }
        return ExitDone;
    } catch (const DirectorySettingsError& e) {
        throw refusal(oneLine(e.message()));
    } catch (const DirectoryError& e) {
        throw refusal(oneLine(e.message()) + QCoreApplication::translate("BatchDirectory", "; nothing was changed"));
    } catch (const EngineError& e) {
        if (isMissingRight(e)) throw refusal(QStringLiteral("--save: ") + oneLine(e.description()));
        throw refusal(locationWithoutPassword(project.path()) + QStringLiteral(": ") +
                      oneLine(directorySyncFailureText(e)) +
                      QCoreApplication::translate("BatchDirectory", "; nothing was changed"));
    }
}

}  // namespace tallimar::batch
