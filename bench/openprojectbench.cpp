// Opening a project of 32000 staff members whose second display field is a
// text column of an information tab, from the file to a filled staff list,
// beside the sqlite3 command reading the same rows.
#include "benchsupport.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/settingsstore.h"
#include "platform/ui/qtdialogservice.h"
#include "project/stafflistmodel.h"
#include "project/ui/project.h"

#include <QCoreApplication>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

namespace tallimar::bench {

namespace {

// Sets the members written, the rows in Contact and the count the list must reach. The printed
// label states 32000 in words of its own and has to follow a change here.
constexpr int StaffCount = 32000;

// Writes one Tallimar row and one Contact row per member, tied by the same LoadIndex, so the join
// has exactly one match for each member.
QString makeProject(const QString& folder) {
    const QString path = folder + QStringLiteral("/Big.tlm");
    auto db = createBenchProject(path);
    db->createTable({QStringLiteral("Contact"),
                     {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                      FieldDef::text(QStringLiteral("Mobile"), 100, true)}});
    static const char* const last[] = {"Smith", "Nguyen",   "Garcia", "Müller", "Okafor",
                                       "Rossi", "Kowalski", "Tanaka", "Singh",  "Dubois"};
    static const char* const first[] = {"Anna",   "Ben",   "Chen", "Dara", "Emil",
                                        "Fatima", "Goran", "Hana", "Ivan", "Jia"};
    // The fixed seed makes the rows repeatable from run to run. The names come out unsorted, which
    // leaves real sorting work for the opening and for the query beside it.
    QRandomGenerator random(42);
    db->beginTransaction();
    {
        // The recordsets end with this block, before the transaction is committed and the database
        // closed.
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        auto contact = db->openRecordset(QStringLiteral("Contact"));
        for (int i = 1; i <= StaffCount; ++i) {
            staff->addNew();
            staff->setValue(0, i);
            staff->setValue(
                1, QString(QString::fromUtf8(last[random.bounded(10)]) + QString::number(random.bounded(1000))));
            staff->setValue(2, QString::fromUtf8(first[random.bounded(10)]));
            staff->setValue(3, QString::number(100 + random.bounded(900)));
            staff->setValue(4, QStringLiteral("X"));
            // Places are all zero because nothing is drawn on a floor here; the list is what gets
            // measured.
            staff->setValue(5, 0);
            staff->setValue(6, 0);
            staff->update();
            contact->addNew();
            contact->setValue(0, i);
            // The number is padded with zeros to eight digits after the 04, so 1234 becomes
            // 0400001234 and the values all have ten characters.
            contact->setValue(1, QStringLiteral("04%1").arg(random.bounded(100000000), 8, 10, QLatin1Char('0')));
            contact->update();
        }
    }
    db->commitTransaction();
    db->close();
    return path;
}

}  // namespace

void runOpenProjectBenchmark(const QString& folder) {
    const QString path = makeProject(folder);
    ProgramState& s = state();
    installBenchServices(folder, std::make_shared<QtDialogService>());
    s.document().setFontScale(1.0f);
    // The section name Big matches the base name of the project file Big.tlm. These two entries
    // must be in place before the first opening, as they choose the Contact column that the check
    // below expects in the second display field.
    s.settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("Big"), QStringLiteral("OptionalFieldTable2"),
                         QStringLiteral("Contact"));
    s.settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("Big"), QStringLiteral("OptionalFieldName2"),
                         QStringLiteral("Mobile"));

    // A visible view is attached to the model, so the layout and drawing that a filled list causes
    // are part of the cost. Uniform item sizes let the view skip measuring each of the 32000
    // entries.
    QListView list;
    list.setModel(s.staffList.get());
    list.setUniformItemSizes(true);
    list.resize(200, 600);
    list.show();

    // Starts far above any real time, so the first run replaces it.
    double openCpuMs = 1e300;
    // The processor time is taken inside the wall clock timing, so both describe the same three
    // runs. Each keeps its own best, which may come from different runs.
    const Timings open = timingsOf(3, [&] {
        openCpuMs = std::min(openCpuMs, cpuMillisecondsOf([&] {
                                 s.session().user.UserName = QStringLiteral("Default");
                                 s.session().user.Password.clear();
                                 openProject(state().document(), state().settings.get(), path);
                                 // Runs the events the opening has queued, among them those of the
                                 // list view, before the clock stops.
                                 QCoreApplication::processEvents();
                             }));
    });
    // The count alone would not show that the tab column was read, so the second display field of
    // the member in slot 1 is looked at too. On failure no times or ratios are printed.
    if (s.staffList->count() != StaffCount || s.project().staff[1].displayValues[1].isEmpty()) {
        std::printf("open project: the list was not filled (%d entries)\n", s.staffList->count());
        return;
    }
    double sqliteMs = 1e300;
    double sqliteCpuMs = 1e300;
    for (int i = 0; i < 3; ++i) {
        double cpuMs = 0;
        // The query reads the same file and does the matching work: the same join to Contact, and
        // a sort by last and first name.
        const double ms = millisecondsOfProgram(
            QStringLiteral("sqlite3"),
            {path,
             QStringLiteral("SELECT t.LoadIndex, t.LastName, t.FirstName, t.Extension, t.Floor, t.LocationX, "
                            "t.LocationY, c.Mobile FROM Tallimar t LEFT JOIN Contact c ON c.LoadIndex = t.LoadIndex "
                            "ORDER BY t.LastName, t.FirstName")},
            &cpuMs);
        // A negative time marks a run without a usable result, which is kept out of both minimums.
        if (ms >= 0) sqliteMs = std::min(sqliteMs, ms);
        if (ms >= 0) sqliteCpuMs = std::min(sqliteCpuMs, cpuMs);
    }
    printTimings(QStringLiteral("open 32000 staff to a filled list, tab field (best of 3)"), open, sqliteMs);
    // An opening of 90 ms beside a query of 60 ms prints 1.50, just within the goal. The goal is
    // for the reader; nothing fails when it is missed.
    std::printf("%-58s %12.2f\n", "  ratio to sqlite3, best of each (goal: at most 1.5)", open.best / sqliteMs);
    std::printf("%-58s %12.1f %12.1f\n", "  processor time, best of 3", openCpuMs, sqliteCpuMs);
    std::printf("%-58s %12.2f\n", "  ratio of processor times", openCpuMs / sqliteCpuMs);
    if (s.project().database) s.project().database->close();
    s.project().database.reset();
}

}  // namespace tallimar::bench
