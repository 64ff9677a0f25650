/*
 * Runs the command-line program as a child process for tests and collects its exit code and both
 * output streams. The environment is the test's own, stripped of display and password settings and
 * then adjusted by the caller.
 */
#include "support/batchrun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace tallimar {

// Lets a failed assertion print the whole run, including the error output.
std::ostream& operator<<(std::ostream& os, const BatchOutcome& run) {
    return os << "exit " << run.code << "\nout: " << run.out.toStdString() << "\nerr: " << run.err.toStdString();
}

BatchOutcome runBatchProgram(const QStringList& arguments, const QString& folder, const QStringList& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "TALLIMAR_PASSWORD", "TALLIMAR_DIRECTORY_PASSWORD"}) {
        env.remove(QLatin1String(name));
    }
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // Applied after the removals and the locale, so a test can put back a password or override
    // LANG.
    for (const QString& setting : environment) {
        if (setting.startsWith(u'-')) {
            env.remove(setting.mid(1));
        } else {
            // Only the first equals sign separates name from value: "A=b=c" sets A to "b=c".
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        }
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(TALLIMAR_PROGRAM_DIR "/tallimar-cli"), arguments);
    process.waitForFinished(120000);
    BatchOutcome result;
    // After a crash the exit code means nothing, so -1 takes its place.
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

}  // namespace tallimar
