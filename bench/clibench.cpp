// The batch program as a scheduled job runs it, a whole process each time:
// importing 32000 lines of ten fields into an empty project and exporting
// the 32000 members again, beside the sqlite3 command doing the same with
// the same file and columns.
#include "benchsupport.h"

#include "platform/database.h"
#include "platform/fielddef.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tallimar::bench {

namespace {

// The titles printed further down spell out 32000 and 9, so a change to either constant needs the
// same change there. An odd number of rounds makes the median a true middle run.
constexpr int Lines = 32000;
constexpr int Rounds = 9;

// QFile::copy refuses to overwrite, so the old target has to go first; otherwise a round would
// import into the project the round before had filled.
void freshCopy(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::remove(to + QStringLiteral(".lock"));
    QFile::copy(from, to);
}

QString cliProgram() { return QStringLiteral(TALLIMAR_CLI_PROGRAM); }

// Pairs the file's column numbers, counted from 1, with field names: 1=LastName,2=FirstName and so
// on to 10=Parking.
QString mapping() {
    QStringList map;
    for (int i = 0; i < hrColumnNames().size(); ++i)
        map << QStringLiteral("%1=%2").arg(i + 1).arg(hrColumnNames().at(i));
    return map.join(u',');
}

// The same quoted list serves to create the sqlite3 table and to select from the project, so both
// use one column order.
QString sqliteColumns() {
    QStringList columns;
    for (const QString& name : hrColumnNames()) columns << QLatin1Char('"') + name + QLatin1Char('"');
    return columns.join(QStringLiteral(", "));
}

void printRatio(const char* what, double ms, double sqliteMs) {
    std::printf("%-58s %12.1f %12.1f\n", what, ms, sqliteMs);
    // 300 ms against 150 ms prints 2.00. Without a usable sqlite3 time the ratio is printed as
    // -1.00, which also avoids a division by zero.
    std::printf("%-58s %12.2f\n", "  ratio to sqlite3 (goal: at most 3)", sqliteMs > 0 ? ms / sqliteMs : -1.0);
}

double best(const std::vector<double>& runs) {
    return runs.empty() ? -1.0 : *std::min_element(runs.begin(), runs.end());
}

// Takes its list by value, so sorting leaves the caller's runs in the order they were made.
double median(std::vector<double> runs) {
    if (runs.empty()) return -1.0;
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

}  // namespace

void runCliBenchmark(const QString& folder) {
    const QString empty = makeHrProject(folder + QStringLiteral("/CliEmpty.tlm"));
    const QString csv = makeHrFile(folder + QStringLiteral("/hr.csv"), Lines, 11, true);
    const QString project = folder + QStringLiteral("/Cli.tlm");

    // The two programs take turns, so a load on the machine falls on both alike;
    // the best and the median of the rounds are told.
    const QString sqliteDb = folder + QStringLiteral("/cli-sqlite.db");
    std::vector<double> importRuns;
    std::vector<double> sqliteImportRuns;
    for (int run = 0; run < Rounds; ++run) {
        // Done before the timer starts, so copying the project is no part of the import's time.
        freshCopy(empty, project);
        const double ms = millisecondsOfProgram(
            cliProgram(),
            {QStringLiteral("import"), project, csv, QStringLiteral("--add"), QStringLiteral("--map"), mapping()});
        // A failed import ends the benchmark, since the export needs the project it fills. A
        // failed sqlite3 run is merely left out of its list.
        if (ms < 0) {
            std::printf("cli: THE IMPORT FAILED\n");
            return;
        }
        importRuns.push_back(ms);
        // With the old database still there, CREATE TABLE would fail on the existing table. As
        // that table exists before .import runs, sqlite3 takes the file's first line as data,
        // which suits a file without a header.
        QFile::remove(sqliteDb);
        const double sqliteMs = millisecondsOfProgram(
            QStringLiteral("sqlite3"),
            {QStringLiteral("-cmd"), QStringLiteral("CREATE TABLE Staff (%1)").arg(sqliteColumns()), sqliteDb,
             QStringLiteral(".import --csv %1 Staff").arg(csv)});
        if (sqliteMs >= 0) sqliteImportRuns.push_back(sqliteMs);
    }
    printRatio("cli: tallimar-cli import of 32000 lines, 10 fields (best of 9)", best(importRuns),
               best(sqliteImportRuns));
    printRatio("cli: tallimar-cli import of 32000 lines, 10 fields (median of 9)", median(importRuns),
               median(sqliteImportRuns));

    // The project the last import filled, exported whole.
    QStringList fields;
    for (const QString& name : hrColumnNames()) fields << QStringLiteral("General/") + name;
    const QString out = folder + QStringLiteral("/cli-export.csv");
    std::vector<double> exportRuns;
    std::vector<double> sqliteExportRuns;
    for (int run = 0; run < Rounds; ++run) {
        const double ms =
            millisecondsOfProgram(cliProgram(), {QStringLiteral("export"), project, QStringLiteral("--fields"),
                                                 fields.join(u','), QStringLiteral("-o"), out});
        // An exit code of 0 is not enough: an export file that is absent or empty has size 0 and
        // counts as a failure too.
        if (ms < 0 || QFileInfo(out).size() == 0) {
            std::printf("cli: THE EXPORT FAILED\n");
            return;
        }
        exportRuns.push_back(ms);
        // sqlite3 opens the project file itself and also writes its result to a file, so both
        // programs read the same rows and both pay for the writing.
        const double sqliteMs = millisecondsOfProgram(
            QStringLiteral("sqlite3"), {QStringLiteral("-csv"), QStringLiteral("-cmd"),
                                        QStringLiteral(".output %1/cli-sqlite-export.csv").arg(folder), project,
                                        QStringLiteral("SELECT %1 FROM Tallimar").arg(sqliteColumns())});
        if (sqliteMs >= 0) sqliteExportRuns.push_back(sqliteMs);
    }
    printRatio("cli: tallimar-cli export of 32000 members, 10 fields (best of 9)", best(exportRuns),
               best(sqliteExportRuns));
    printRatio("cli: tallimar-cli export of 32000 members, 10 fields (median of 9)", median(exportRuns),
               median(sqliteExportRuns));
}

}  // namespace tallimar::bench
