// Benchmarks of the work users wait for, printed as a table. Each benchmark
// builds its own project in a temporary folder.
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace tallimar::bench {
void runOpenProjectBenchmark(const QString& folder);
void runUserInfoBenchmark(const QString& folder);
void runFloorsBenchmark(const QString& folder);
void runHugeValuesBenchmark(const QString& folder);
void runCriteriaBenchmark();
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    // Settings written by the benchmarks stay in the temporary folder.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    std::printf("%-58s %12s %12s %10s\n", "benchmark", "tallimar ms", "sqlite3 ms", "peak MB");
    // TALLIMAR_BENCH_FOLDER keeps the generated projects for a closer look.
    const QString folder = qEnvironmentVariableIsSet("TALLIMAR_BENCH_FOLDER") ? qEnvironmentVariable("TALLIMAR_BENCH_FOLDER")
                                                                              : home.path();
    QDir().mkpath(folder);
    // Names on the command line (openproject, userinfo, floors, hugevalues,
    // criteria) run only those benchmarks.
    const QStringList chosen = app.arguments().mid(1);
    const auto runs = [&](const char* name) { return chosen.isEmpty() || chosen.contains(QLatin1String(name)); };
    if (runs("openproject")) tallimar::bench::runOpenProjectBenchmark(folder);
    if (runs("userinfo")) tallimar::bench::runUserInfoBenchmark(folder);
    if (runs("floors")) tallimar::bench::runFloorsBenchmark(folder);
    if (runs("hugevalues")) tallimar::bench::runHugeValuesBenchmark(folder);
    if (runs("criteria")) tallimar::bench::runCriteriaBenchmark();
    return 0;
}
