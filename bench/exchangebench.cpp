// Importing and exporting 32000 staff members of ten columns, beside the
// sqlite3 command doing the same with a table of the same shape, and a
// search over three fields of as many members.
#include "benchsupport.h"

#include "exchange/importfile.h"
#include "exchange/staffexport.h"
#include "exchange/staffimport.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "search/searchablecolumns.h"
#include "search/staffsearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace tallimar::bench {

namespace {

// All three benchmarks create this many members and give up when the import reports another count.
// The printed labels spell out 32000 themselves, so a new value here must be carried into them as
// well.
constexpr int Members = 32000;

// QFile::copy refuses to overwrite an existing file, so without the removal every run after the
// first would go on with the project the run before it had filled.
void freshCopy(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::copy(from, to);
}

// Every import here starts from this request: each HR column is its own target, in the order of
// hrColumnNames(), and the rights cover adding only. The replacing import has to change the mode
// and add the right to modify.
ImportRequest addNewRequest() {
    ImportRequest request;
    request.mode = ImportMode::AddNew;
    request.visibleTabs = {QStringLiteral("Tallimar")};
    request.rights.addUsers = true;
    // One flag more than MaxImportRecords, so that MaxImportRecords itself is still a valid index.
    request.loadIndexUsed.assign(size_t(MaxImportRecords) + 1, false);
    for (const QString& name : hrColumnNames()) request.targets.push_back({name, 0});
    return request;
}

// Takes the fastest of three runs and passes over negative times. If no run gives a usable time,
// the starting value 1e300 comes back, and a ratio built on it prints as 0.00.
double bestSqliteMs(const QStringList& arguments) {
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        const double ms = millisecondsOfProgram(QStringLiteral("sqlite3"), arguments);
        if (ms >= 0) best = std::min(best, ms);
    }
    return best;
}

// The columns carry no type, so SQLite keeps the imported text without converting it. The names
// are quoted: two columns A and B give CREATE TABLE Staff ("A", "B").
QString sqliteTableShape() {
    QStringList columns;
    for (const QString& name : hrColumnNames()) columns << QLatin1Char('"') + name + QLatin1Char('"');
    return QStringLiteral("CREATE TABLE Staff (%1)").arg(columns.join(QStringLiteral(", ")));
}

}  // namespace

// Times three imports, each into a fresh copy of the empty project, then three by sqlite3 from the
// same CSV file, and last one replacing import over the members already made.
void runImportBenchmark(const QString& folder) {
    const QString empty = makeHrProject(folder + QStringLiteral("/Empty.tlm"));
    const QString csv = makeHrFile(folder + QStringLiteral("/staff.csv"), Members, 7, false);
    const QString target = folder + QStringLiteral("/Import.tlm");
    int added = 0;
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        freshCopy(empty, target);
        // freshCopy replaces the project file alone, so a lock file left beside it by an earlier
        // run has to go separately, before the project is opened.
        QFile::remove(target + QStringLiteral(".lock"));
        auto db = Database::open(target);
        // Built before the clock starts, so that filling the large flag vector doesn't count as
        // import time.
        const ImportRequest request = addNewRequest();
        // Reading the file belongs to the measured time, because sqlite3's .import has to read and
        // parse it too.
        const double ms = millisecondsOf([&] {
            const ImportFileRead read = readImportFile(csv, 0);
            added = importStaff(*db, read.data, request).added;
        });
        times.push_back(ms);
        db->close();
    }
    // With three sorted times, front() is the best, [1] the median and back() the slowest, which
    // is the order they are printed in below.
    std::sort(times.begin(), times.end());
    if (added != Members) {
        std::printf("import: %d members were added instead of %d\n", added, Members);
        return;
    }
    const QString sqliteDb = folder + QStringLiteral("/sqlite-import.db");
    double sqliteMs = 1e300;
    for (int run = 0; run < 3; ++run) {
        // The command creates the Staff table each time, which would fail on a database that
        // already has one.
        QFile::remove(sqliteDb);
        const double ms = millisecondsOfProgram(
            QStringLiteral("sqlite3"),
            {QStringLiteral("-cmd"), sqliteTableShape(), sqliteDb, QStringLiteral(".import --csv %1 Staff").arg(csv)});
        if (ms >= 0) sqliteMs = std::min(sqliteMs, ms);
    }
    // The same file again over the members it made, matched on their names.
    double replaceMs = -1;
    int updated = 0;
    {
        // There is no freshCopy here: the replacement needs the members that the third run left in
        // the target.
        auto db = Database::open(target);
        ImportRequest replace = addNewRequest();
        replace.mode = ImportMode::ReplaceMatching;
        replace.rights.modifyInfo = true;
        // Read outside the clock this time, so replaceMs covers importStaff alone and can't be
        // compared directly with the import times above.
        const ImportData data = readImportFile(csv, 0).data;
        replaceMs = millisecondsOf([&] { updated = importStaff(*db, data, replace).updated; });
        db->close();
    }
    printTimings(QStringLiteral("import 32000 lines of 10 columns as new members (best of 3)"),
                 {times.front(), times[1], times.back()}, sqliteMs);
    // Best against best: 600 ms here and 300 ms for sqlite3 would print 2.00 and meet the goal.
    std::printf("%-58s %12.2f\n", "  ratio to sqlite3 .import (goal: at most 3)", times.front() / sqliteMs);
    std::printf("%-58s %12.1f\n", "  replacing the same lines in matching members (once)", replaceMs);
    std::printf("%-58s %12d\n", "  lines that matched a member", updated);
}

void runExportBenchmark(const QString& folder) {
    const QString project = makeHrProject(folder + QStringLiteral("/Export.tlm"));
    const QString csv = makeHrFile(folder + QStringLiteral("/staff.csv"), Members, 7, false);
    auto db = Database::open(project);
    // Fills the project outside the measured time. The result also hands over the load indexes of
    // the new members, which become the list to export.
    const ImportResult imported = importStaff(*db, readImportFile(csv, 0).data, addNewRequest());
    if (imported.added != Members) {
        std::printf("export: the project could not be filled\n");
        return;
    }
    std::vector<ExportMember> members;
    for (const int loadIndex : imported.newLoadIndexes) members.push_back({loadIndex, QString::number(loadIndex)});
    QStringList chosen;
    for (const QString& name : hrColumnNames()) chosen << QStringLiteral("General/") + name;
    const QString out = folder + QStringLiteral("/export.csv");
    const Timings timings = timingsOf(3, [&] { exportToFile(*db, out, chosen, members); });
    // QFileInfo gives size 0 for a missing file as well as for an empty one, so this catches both.
    if (QFileInfo(out).size() == 0) {
        std::printf("export: nothing was written\n");
        return;
    }
    // The sqlite3 command opens the same project file next, so this program's own connection is
    // closed first.
    db->close();
    // The .output command sends the rows to a file, so sqlite3 has to write its result to disk as
    // exportToFile does.
    const double sqliteMs = bestSqliteMs(
        {QStringLiteral("-csv"), QStringLiteral("-cmd"), QStringLiteral(".output %1/sqlite-export.csv").arg(folder),
         project, QStringLiteral("SELECT %1 FROM Tallimar").arg(hrColumnNames().join(QStringLiteral(", ")))});
    printTimings(QStringLiteral("export 32000 members of 10 columns (best of 3)"), timings, sqliteMs);
    std::printf("%-58s %12.2f\n", "  ratio to sqlite3 -csv (goal: at most 3)", timings.best / sqliteMs);
}

// Fills a project by the same import as the other benchmarks, untimed, then times five identical
// searches over all the members it added.
void runSearchBenchmark(const QString& folder) {
    const QString project = makeHrProject(folder + QStringLiteral("/Search.tlm"));
    const QString csv = makeHrFile(folder + QStringLiteral("/staff.csv"), Members, 7, false);
    auto db = Database::open(project);
    const ImportResult imported = importStaff(*db, readImportFile(csv, 0).data, addNewRequest());
    if (imported.added != Members) {
        std::printf("search: the project could not be filled\n");
        return;
    }
    StaffSearch search;
    search.text = QStringLiteral("ta");
    search.visibleTabs = {QStringLiteral("Tallimar")};
    search.listedLoadIndexes = imported.newLoadIndexes;
    // The columns are picked from what the project itself offers as searchable, so each entry
    // arrives complete and only its name has to be compared.
    for (const SearchableColumn& c : searchableColumns(*db, search.visibleTabs)) {
        if (c.column == QLatin1String("LastName") || c.column == QLatin1String("FirstName") ||
            c.column == QLatin1String("Extension"))
            search.columns.push_back(c);
    }
    size_t found = 0;
    // Each run overwrites found with its own number of matching rows; the check and the printed
    // count below use the last one.
    const Timings timings = timingsOf(5, [&] { found = findStaff(*db, search).matchingRows.size(); });
    if (found == 0) {
        std::printf("search: nobody was found\n");
        return;
    }
    printTimings(QStringLiteral("search 32000 members in 3 fields (best of 5; goal < 100)"), timings);
    std::printf("%-58s %12zu\n", "  members found", found);
    db->close();
}

}  // namespace tallimar::bench
