// Benchmarks of the work users wait for, printed as a table. Each benchmark
// builds its own project in a temporary folder and runs in a process of its
// own, so that the peak memory it reports is its own.
//
//   tallimar_bench            every benchmark, one process each
//   tallimar_bench NAME...    those benchmarks only, in this process
#include "benchsupport.h"
#include "platform/dates.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace tallimar::bench {
void runOpenProjectBenchmark(const QString& folder);
void runOpenFloorBenchmark(const QString& folder);
void runUserInfoBenchmark(const QString& folder);
void runFloorsBenchmark(const QString& folder);
void runHugeValuesBenchmark(const QString& folder);
void runCriteriaBenchmark();
void runImportBenchmark(const QString& folder);
void runExportBenchmark(const QString& folder);
void runSearchBenchmark(const QString& folder);
void runPrintBenchmark(const QString& folder);
void runDesignerBenchmark(const QString& folder);
void runCliBenchmark(const QString& folder);
void runPictureReplacementBenchmark(const QString& folder);
void runDirectoryBenchmark(const QString& folder);
}  // namespace tallimar::bench

namespace {

struct Benchmark {
    const char* name;
    std::function<void(const QString& folder)> run;
};

const std::vector<Benchmark>& benchmarks() {
    using namespace tallimar::bench;
    static const std::vector<Benchmark> all{
        {"open", runOpenProjectBenchmark},
        {"openfloor", runOpenFloorBenchmark},
        {"userinfo", runUserInfoBenchmark},
        {"floors", runFloorsBenchmark},
        {"hugevalues", runHugeValuesBenchmark},
        {"criteria", [](const QString&) { runCriteriaBenchmark(); }},
        {"import", runImportBenchmark},
        {"export", runExportBenchmark},
        {"search", runSearchBenchmark},
        {"print", runPrintBenchmark},
        {"designer", runDesignerBenchmark},
        {"cli", runCliBenchmark},
        {"replacepicture", runPictureReplacementBenchmark},
        {"directory", runDirectoryBenchmark},
    };
    return all;
}

void printHeader() {
    std::printf("%-58s %12s %12s %10s\n", "benchmark", "tallimar ms", "sqlite3 ms", "peak MB");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    tallimar::settleLocalTimeZone();
    if (argc <= 1) {
        // Every benchmark in a fresh copy of this program, one after another.
        QCoreApplication app(argc, argv);
        printHeader();
        int failed = 0;
        for (const Benchmark& benchmark : benchmarks()) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--no-header"), QString::fromLatin1(benchmark.name)});
            if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
                std::printf("%s: the benchmark failed\n", benchmark.name);
                ++failed;
            }
            std::fputs(child.readAllStandardOutput().constData(), stdout);
            std::fflush(stdout);
        }
        return failed == 0 ? 0 : 1;
    }

    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    // Settings written by the benchmarks stay in the temporary folder.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    QStringList wanted = app.arguments().mid(1);
    if (!wanted.removeAll(QStringLiteral("--no-header"))) printHeader();
    // TALLIMAR_BENCH_FOLDER keeps the generated projects for a closer look.
    const QString folder = qEnvironmentVariableIsSet("TALLIMAR_BENCH_FOLDER")
                               ? qEnvironmentVariable("TALLIMAR_BENCH_FOLDER")
                               : home.path();
    QDir().mkpath(folder);
    for (const QString& name : wanted) {
        const auto found = std::find_if(benchmarks().begin(), benchmarks().end(),
                                        [&](const Benchmark& b) { return name == QLatin1String(b.name); });
        if (found == benchmarks().end()) {
            std::fprintf(stderr, "no benchmark named %s; the benchmarks are:", qPrintable(name));
            for (const Benchmark& b : benchmarks()) std::fprintf(stderr, " %s", b.name);
            std::fprintf(stderr, "\n");
            return 2;
        }
        found->run(folder);
        std::fflush(stdout);
    }
    return 0;
}
