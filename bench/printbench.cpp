// A report of 32000 staff members in six columns, among them a number column
// with its total and a memo, printed to a PDF file; and the three floorplans
// of the sample project, each printed to a PDF file of its own with the
// names of everyone placed on it.
#include "benchsupport.h"

#include "platform/database.h"
#include "platform/pictures.h"
#include "platform/recordset.h"
#include "print/floorplanprinter.h"
#include "print/pageprinter.h"
#include "print/reportdefinitions.h"
#include "print/reportprinter.h"

#include <QFile>
#include <QPdfWriter>

#include <cstdio>

namespace tallimar::bench {

namespace {

// Gives the rows written, the members handed to the report and the number in the printed label.
constexpr int ReportRows = 32000;
constexpr int Rounds = 3;

// Starts from no file at that path and hands the writer to the caller, who has to keep it alive as
// long as the PagePrinter built on it.
std::unique_ptr<QPdfWriter> pdfWriter(const QString& path) {
    QFile::remove(path);
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(1200);
    // Margins are in points, so 36 is half an inch. Letter paper then leaves 7.5 by 10 inches,
    // which is 9000 by 12000 dots at the resolution of 1200.
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                                      QPageLayout::Point));
    return writer;
}

// Adds the two extra columns before the recordset is opened, so that they can be set by name, and
// returns the LoadIndex values in the order written, which becomes the staff list of the report
// job.
std::vector<int> makeReportProject(Database& db) {
    db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single));
    db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo));
    static const char* const last[] = {"Smith", "Nguyen",   "Garcia", "Müller", "Okafor",
                                       "Rossi", "Kowalski", "Tanaka", "Singh",  "Dubois"};
    static const char* const first[] = {"Anna",   "Ben",   "Chen", "Dara", "Emil",
                                        "Fatima", "Goran", "Hana", "Ivan", "Jia"};
    std::vector<int> staff;
    db.beginTransaction();
    {
        auto records = db.openRecordset(QStringLiteral("Tallimar"));
        // All values follow from i without random numbers. Member 12345 becomes Emil Rossi12345
        // with extension 7345, on Level 0, with a salary of 1381.
        for (int i = 1; i <= ReportRows; ++i) {
            records->addNew();
            records->setValue(QStringLiteral("LoadIndex"), i);
            records->setValue(QStringLiteral("LastName"),
                              QString(QString::fromUtf8(last[i % 10]) + QString::number(i)));
            records->setValue(QStringLiteral("FirstName"), QString::fromUtf8(first[(i / 10) % 10]));
            records->setValue(QStringLiteral("Extension"), QString::number(2000 + i % 7000));
            records->setValue(QStringLiteral("Floor"), QStringLiteral("Level %1").arg(i % 5));
            records->setValue(QStringLiteral("Salary"), 1000.0 + i % 997);
            records->setValue(QStringLiteral("Notes"),
                              QStringLiteral("Desk by the window, shares the printer with the team next door"));
            records->update();
            staff.push_back(i);
        }
    }
    db.commitTransaction();
    // The report record is created before its columns are written, both under the name Everyone,
    // which the job in runReport uses to find them. Columns are named by tab and field, as in
    // General/Salary.
    createReportRecord(db, allRights(), QStringLiteral("Everyone"));
    reWriteColumns(
        db, allRights(), QStringLiteral("Everyone"),
        {QStringLiteral("General/LastName"), QStringLiteral("General/FirstName"), QStringLiteral("General/Extension"),
         QStringLiteral("General/Floor"), QStringLiteral("General/Salary"), QStringLiteral("General/Notes")});
    return staff;
}

// The project is built once, outside the timing. Each round prints the same report to the same
// path, where pdfWriter has removed the file of the round before.
void runReport(const QString& folder) {
    auto db = createBenchProject(folder + QStringLiteral("/Report.tlm"));
    const std::vector<int> staff = makeReportProject(*db);
    int pages = 0;
    bool failed = false;
    const Timings timings = timingsOf(Rounds, [&] {
        // The writer is declared before the printer that refers to it, so it is also destroyed
        // after it.
        auto pdf = pdfWriter(folder + QStringLiteral("/report.pdf"));
        PagePrinter printer(*pdf);
        ReportJob job{QStringLiteral("Everyone"), QStringLiteral("Staff"), true, {}, staff, {}};
        const ReportOutcome outcome = printReport(*db, printer, job);
        // One bad round marks the whole benchmark as failed, and a mere message from the report
        // counts as bad even when no failure is set.
        failed = failed || outcome.failure.has_value() || !outcome.messages.isEmpty();
        pages = outcome.pages;
        // Ending the print job is inside the timed part, so its cost is counted too.
        printer.end();
    });
    if (failed) std::printf("print: THE REPORT DID NOT PRINT\n");
    printTimings(QStringLiteral("print: report of %1 rows, 6 columns, %2 pages to PDF").arg(ReportRows).arg(pages),
                 timings);
    std::printf("%-58s %12s\n", "  goal: under 10000 ms and 300 MB", "");
    db->close();
}

void runSampleFloorplans(const QString& folder) {
    const QString sample = QStringLiteral(TALLIMAR_SAMPLE_DIR);
    const QString copy = folder + QStringLiteral("/Sample.tlm");
    // QFile::copy does not overwrite, so a copy left in a kept folder by an earlier run has to go
    // first.
    QFile::remove(copy);
    QFile::copy(sample + QStringLiteral("/Sample.tlm"), copy);
    // A copy can take over the permissions of its source, and a read-only sample would otherwise
    // give a project that cannot be written.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    auto db = Database::open(copy);
    // Floors and members are read into memory before the timing, which leaves the loading of
    // pictures and the printing as the work measured.
    std::vector<std::pair<QString, QString>> floors;
    {
        auto records = db->openRecordset(QStringLiteral("Floorplans"));
        for (records->moveFirst(); !records->eof(); records->moveNext())
            floors.emplace_back(records->value(0).toString(), records->value(1).toString());
    }
    std::vector<PlanMember> staff;
    {
        auto records = db->openRecordset(QStringLiteral("Tallimar"));
        for (records->moveFirst(); !records->eof(); records->moveNext()) {
            PlanMember member;
            member.loadIndex = records->value(QStringLiteral("LoadIndex")).toInt();
            // Gives the last name first, as in Smith, Anna.
            member.nameLine = records->value(QStringLiteral("LastName")).toString() + QStringLiteral(", ") +
                              records->value(QStringLiteral("FirstName")).toString();
            member.floor = records->value(QStringLiteral("Floor")).toString();
            member.x = records->value(QStringLiteral("LocationX")).toDouble();
            member.y = records->value(QStringLiteral("LocationY")).toDouble();
            member.text1 = records->value(QStringLiteral("Extension")).toString();
            staff.push_back(member);
        }
    }
    int names = 0;
    bool failed = false;
    const Timings timings = timingsOf(Rounds, [&] {
        // Set back each round, so the label shows the names of one round and not the sum of three.
        names = 0;
        for (const auto& [name, file] : floors) {
            FloorplanJob job;
            job.floorName = name;
            // The picture is loaded from the sample folder, as only the project file was copied.
            // Loading it anew for each floor keeps the decoding in the timing.
            job.picture = loadPictureFile(sample + u'/' + file);
            job.title = QStringLiteral("Sample Office");
            job.panelFontSize = 8;
            job.field1.FieldType = FieldType::Text;
            // Each job receives the members of all floors; the floor stored in each member tells
            // which plan it belongs to.
            job.staff = staff;
            auto pdf = pdfWriter(folder + u'/' + name + QStringLiteral(".pdf"));
            // pdfWriter sets portrait, so the page is turned before the PagePrinter is built on
            // it. The four margins are equal and suit both orientations.
            pdf->setPageOrientation(QPageLayout::Landscape);
            PagePrinter printer(*pdf);
            const FloorplanOutcome outcome = printFloorplan(printer, job);
            failed = failed || outcome.failure.has_value();
            names += outcome.namesPrinted;
        }
    });
    if (failed) std::printf("print: A FLOORPLAN DID NOT PRINT\n");
    printTimings(QStringLiteral("print: the %1 sample floorplans, %2 names, to PDF").arg(floors.size()).arg(names),
                 timings);
    db->close();
}

}  // namespace

// Both parts share one process, so a peak of memory reached by the floorplans still stands when
// the report is measured.
void runPrintBenchmark(const QString& folder) {
    runSampleFloorplans(folder);
    runReport(folder);
}

}  // namespace tallimar::bench
