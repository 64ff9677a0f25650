#include "benchsupport.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <sys/resource.h>

namespace tallimar::bench {

double millisecondsOf(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

double bestMillisecondsOf(int runs, const std::function<void()>& action) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) best = std::min(best, millisecondsOf(action));
    return best;
}

double peakMemoryMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double millisecondsOfProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0) return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace tallimar::bench
