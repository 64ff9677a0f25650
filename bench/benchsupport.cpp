/*
 * Builds the projects and staff files that benchmarks work on, puts services and a main window in
 * place for them, and measures and prints how long an action takes. Projects start in
 * createBenchProject, and makeHrProject adds its columns to what that returns. The window
 * functions work through the one ProgramState that state() hands out: services go in first, the
 * window is then built on its document, and closeBenchMainWindow takes away both the window and
 * the open database. Wall times come from QElapsedTimer, processor times from the system's own
 * counters.
 */
#include "benchsupport.h"

#include "app/programstate.h"
#include "app/ui/frmmain.h"
#include "options/options.h"
#include "platform/database.h"
#include "platform/dialogservice.h"
#include "platform/fielddef.h"
#include "platform/formregistry.h"
#include "platform/settingsstore.h"
#include "project/newproject.h"

#include <QCoreApplication>
#include <QFile>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <sys/resource.h>
#include <time.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace tallimar::bench {

std::shared_ptr<Database> createBenchProject(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".lck"));
    // The tables a new project without a template has, and a permissions
    // table whose one row lets the benchmark's user do everything.
    createBasicProjectFile(path);
    auto db = Database::open(path);
    db->execute(
        QStringLiteral("CREATE TABLE \"Permissions\" (\"AddUsers\" BOOLEAN, \"RemoveUsers\" BOOLEAN, "
                       "\"AddFloors\" BOOLEAN, \"RemoveFloors\" BOOLEAN, \"Relocate\" BOOLEAN, \"ModifyInfo\" BOOLEAN, "
                       "\"ModifyFields\" BOOLEAN, \"EditFloors\" BOOLEAN, \"ChangeOptions\" BOOLEAN, "
                       "\"ModifyReports\" BOOLEAN, \"Password\" VARCHAR(255), \"UserName\" NONEMPTY VARCHAR(20))"));
    // The row names no columns, so its values follow the order of the CREATE TABLE above: ten
    // rights set to 1, no password, then the user name. A column added there needs a value at the
    // same place here.
    db->execute(QStringLiteral("INSERT INTO \"Permissions\" VALUES (1,1,1,1,1,1,1,1,1,1,NULL,'Default')"));
    return db;
}

namespace {

class AnsweringDialogs : public DialogService {
public:
    explicit AnsweringDialogs(const char* benchmark) : benchmark_(benchmark) {}
    // The text goes to stderr, cut at 200 characters, which keeps it out of the table of figures
    // on stdout. Both kinds of yes/no question get Yes, the other button sets Ok.
    MessageResult message(const QString& text, MessageButtons buttons, MessageIcon, const QString&) override {
        std::fprintf(stderr, "%s: message \"%s\"\n", benchmark_, qPrintable(text.left(200)));
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::Yes
                                                                                          : MessageResult::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return QString(); }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool printerSetup() override { return false; }
    std::optional<QColor> chooseColour(const QColor&) override { return std::nullopt; }

private:
    // Only the pointer is kept, so the text must outlive the dialogs, as a string literal does.
    const char* benchmark_;
};

}  // namespace

std::shared_ptr<DialogService> answeringDialogs(const char* benchmark) {
    return std::make_shared<AnsweringDialogs>(benchmark);
}

void installBenchServices(const QString& folder, std::shared_ptr<DialogService> dialogs) {
    ProgramState& s = state();
    s.dialogs = std::move(dialogs);
    s.settings = std::make_shared<SettingsStore>(folder + QStringLiteral("/settings"));
    s.forms = std::make_shared<FormRegistry>();
    s.programFolder = folder;
}

FrmMain* showBenchMainWindow(const QString& folder, const char* benchmark, const QString& project,
                             const QString& floorplan) {
    ProgramState& s = state();
    installBenchServices(folder, answeringDialogs(benchmark));
    s.document().setFontScale(1.0f);
    // This has to follow installBenchServices, which puts a new settings object in place, and to
    // precede the window, so that the floor is already set when FrmMain is built.
    s.settings->setValue(OptionsStore::Application, project, ProjectKey::DefaultFloorplan, floorplan);
    auto* main = new FrmMain(state().document());
    main->setGeometry(0, 0, 1280, 1024);
    main->show();
    // Handles the events that showing the window has queued, so that they don't fall into the
    // first action a benchmark times.
    QCoreApplication::processEvents();
    return main;
}

void closeBenchMainWindow(FrmMain* main) {
    ProgramState& s = state();
    // The order matters: the window goes first, then the objects that deleteLater has left
    // waiting, which no event loop may come round to here, and the database last, so that none of
    // them outlives it.
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (s.project().database) s.project().database->close();
    s.project().database.reset();
}

double millisecondsOf(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

double bestMillisecondsOf(int runs, const std::function<void()>& action) {
    // Any real time is below this start value, so the first run replaces it; with runs at 0 it
    // would come back as it is.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) best = std::min(best, millisecondsOf(action));
    return best;
}

Timings timingsOf(int runs, const std::function<void()>& action) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(millisecondsOf(action));
    std::sort(times.begin(), times.end());
    // At least one run is needed, as an empty list has no front. With 9 runs the median is index
    // 4, the fifth; with 4 runs it is index 2, the upper of the middle two.
    return {times.front(), times[times.size() / 2], times.back()};
}

void printTimings(const QString& what, const Timings& timings, double sqliteMs) {
    // A negative time means there is nothing to compare with and leaves the column blank. The
    // memory printed beside it is the peak at the moment of printing, not that of the timed action
    // alone.
    const QByteArray sqlite = sqliteMs < 0 ? QByteArray() : QByteArray::number(sqliteMs, 'f', 1);
    std::printf("%-58s %12.1f %12s %10.1f\n", qPrintable(what), timings.best, sqlite.constData(),
                peakMemoryMegabytes());
    std::printf("%-58s %12.1f\n", "  median", timings.median);
    std::printf("%-58s %12.1f\n", "  slowest", timings.slowest);
}

double peakMemoryMegabytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.0.
    return double(usage.ru_maxrss) / 1024.0;
}

namespace {

// Counts only children that have ended and been waited for. Seconds and microseconds both turn
// into milliseconds: 1 s and 500000 µs give 1000 + 500 = 1500.
double childrenCpuMilliseconds() {
    struct rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

}  // namespace

double millisecondsOfProgram(const QString& program, const QStringList& arguments, double* cpuMs) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    const double cpuBefore = childrenCpuMilliseconds();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // The limit is ten minutes. A program that can't start, runs past it or exits with a code
    // other than 0 gives -1, and cpuMs is then left untouched.
    if (!process.waitForFinished(600000) || process.exitCode() != 0) return -1;
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // Must come after waitForFinished, which collects the program and so brings its time into the
    // children's total.
    if (cpuMs) *cpuMs = childrenCpuMilliseconds() - cpuBefore;
    return ms;
}

double cpuMillisecondsOf(const std::function<void()>& action) {
    timespec before{};
    timespec after{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    action();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    // The nanosecond part may be negative and still comes out right: from 1.9 s to 2.1 s is 1000 -
    // 800 = 200 ms. The clock adds up all threads, so the result can exceed the wall time.
    return (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6;
}

// The order is a contract: makeHrFile writes its values in it, and a column's number in the file
// is its index here plus one.
const QStringList& hrColumnNames() {
    static const QStringList names{"LastName", "FirstName", "Extension", "Title",  "Department",
                                   "Office",   "Notes",     "Start",     "Salary", "Parking"};
    return names;
}

QString makeHrProject(const QString& path) {
    auto db = createBenchProject(path);
    for (const char* name : {"Title", "Department", "Office"}) {
        db->appendField(QStringLiteral("Tallimar"), FieldDef::text(QLatin1String(name), 50, true));
    }
    db->appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo));
    db->appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime));
    db->appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single));
    db->appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Parking"), FieldType::YesNo));
    // Closed before the path is returned, so that the caller can copy the file or hand it to
    // another program.
    db->close();
    return path;
}

QString makeHrFile(const QString& path, int lines, quint32 seed, bool numberedNames) {
    static const char* const last[] = {"Smith", "Nguyen",   "Garcia", "Müller", "Okafor",
                                       "Rossi", "Kowalski", "Tanaka", "Singh",  "Dubois"};
    static const char* const first[] = {"Anna",   "Ben",   "Chen", "Dara", "Emil",
                                        "Fatima", "Goran", "Hana", "Ivan", "Jia"};
    QRandomGenerator random(seed);
    QByteArray bytes;
    for (int i = 0; i < lines; ++i) {
        // Days stop at 28, so every month drawn gives a valid date, and month and day are padded
        // to two digits, 3 becoming 03. With numberedNames one draw per line falls away, so the
        // same seed then gives other values in the later fields too.
        bytes += QStringLiteral(
                     "%1%2,%3,%4,Engineer,\"Research, Development\",R%5,\"Joined from the %6 office\","
                     "2019-%7-%8,%9.5,%10\r\n")
                     .arg(QString::fromUtf8(last[random.bounded(10)]))
                     .arg(numberedNames ? i : int(random.bounded(1000)))
                     .arg(QString::fromUtf8(first[random.bounded(10)]))
                     .arg(100 + random.bounded(900))
                     .arg(random.bounded(500))
                     .arg(random.bounded(2) ? QStringLiteral("north") : QStringLiteral("south"))
                     .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                     .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'))
                     .arg(30000 + random.bounded(50000))
                     .arg(random.bounded(2) ? QStringLiteral("True") : QStringLiteral("False"))
                     .toUtf8();
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

}  // namespace tallimar::bench
