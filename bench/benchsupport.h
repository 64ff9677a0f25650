#pragma once

#include "project/session.h"

#include <QString>

#include <memory>

#include <chrono>
#include <functional>

namespace tallimar {
class Database;
class DialogService;
class FrmMain;
}  // namespace tallimar

namespace tallimar::bench {

// The rights a benchmark works with: all ten.
inline const Session& allRights() {
    static const Session everything = [] {
        Session session;
        UserPermissions& u = session.user;
        u.AddUsers = u.RemoveUsers = u.AddFloors = u.RemoveFloors = u.Relocate = true;
        u.ModifyInfo = u.ModifyFields = u.EditFloors = u.ChangeOptions = u.ModifyReports = true;
        return session;
    }();
    return everything;
}

// A new project file at path (any old one and its lock file removed first)
// with the staff table, "Tab Defs", "Floorplans", and the user "Default"
// holding every permission and no password.
std::shared_ptr<Database> createBenchProject(const QString& path);
// The ten staff columns of an HR system's nightly file, in the file's order.
const QStringList& hrColumnNames();
// An empty project (createBenchProject) whose staff table has those columns.
QString makeHrProject(const QString& path);
// An HR system's file of lines members: names, a quoted department with a
// comma, ISO dates, numbers and yes/no values, drawn from seed. With
// numberedNames every last name ends in its line's number, so none repeats.
QString makeHrFile(const QString& path, int lines, quint32 seed, bool numberedNames);
// The services a benchmark runs with; its settings stay in folder.
void installBenchServices(const QString& folder, std::shared_ptr<DialogService> dialogs);
// Dialogs for a benchmark, which must never wait for someone to press OK:
// every message is printed, after the benchmark's name, and answered Yes
// or OK at once; no file, printer or colour is ever chosen.
std::shared_ptr<DialogService> answeringDialogs(const char* benchmark);
// The main window of a benchmark, shown at a fixed size with answering
// dialogs and, for the project named project, floorplan as its default floor.
FrmMain* showBenchMainWindow(const QString& folder, const char* benchmark, const QString& project,
                             const QString& floorplan);
// Deletes the main window and closes the project it had open.
void closeBenchMainWindow(FrmMain* main);

// Wall time of one run of an action, in milliseconds.
double millisecondsOf(const std::function<void()>& action);
// The best of several runs, which is the figure least disturbed by the machine.
double bestMillisecondsOf(int runs, const std::function<void()>& action);
// Several runs of an action: the best is the figure least disturbed by the
// machine, the median and the slowest what a user may meet.
struct Timings {
    double best = 0;
    double median = 0;
    double slowest = 0;
};
Timings timingsOf(int runs, const std::function<void()>& action);
// Prints the best of the runs as a row of the table, the median and the
// slowest below it.
void printTimings(const QString& what, const Timings& timings, double sqliteMs = -1);
// The process's peak resident memory so far, in megabytes.
double peakMemoryMegabytes();
// Runs a program and returns its wall time in milliseconds, -1 when it failed;
// cpuMs, when given, receives the processor time the program used, the
// figure a busy machine disturbs least.
double millisecondsOfProgram(const QString& program, const QStringList& arguments, double* cpuMs = nullptr);
// The processor time this process used for an action, in milliseconds.
double cpuMillisecondsOf(const std::function<void()>& action);

}  // namespace tallimar::bench
