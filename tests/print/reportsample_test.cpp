#include "print/reportsample.h"

#include "platform/database.h"
#include "projectfile.h"
#include "testfolder.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

ReportDefinition reportOf(std::vector<std::pair<QString, std::optional<int>>> columns, std::optional<int> rowHeight) {
    ReportDefinition report;
    report.name = QStringLiteral("Sample");
    report.rowHeight = rowHeight;
    for (size_t i = 0; i < columns.size(); ++i) {
        report.slots[i].column = columns[i].first;
        report.slots[i].table = QStringLiteral("Tallimar");
        report.slots[i].width = columns[i].second;
    }
    return report;
}

TEST(ReportSample, ShowsStoredWidthsWithinTheirBounds) {
    const ReportDefinition report =
        reportOf({{QStringLiteral("LastName"), 100}, {QString(), 1000}, {QStringLiteral("Floor"), -5}}, 7000);
    EXPECT_EQ(report.slots[0].printedWidth(), 100);  // printing keeps what is stored
    EXPECT_EQ(report.slots[2].printedWidth(), 200);
    const ReportSample sample = layoutReportSample(report, 7);
    ASSERT_EQ(sample.headings.size(), 3u);
    EXPECT_EQ(sample.headings[0].heading, QRect(0, 0, 140, 285));
    EXPECT_EQ(sample.headings[0].grip, QRect(140, 0, 60, 285));
    EXPECT_EQ(sample.headings[1].caption, QString());  // a gap is shown narrowest
    EXPECT_EQ(sample.headings[2].heading.left(), 400);
    EXPECT_EQ(sample.width, 600);
    EXPECT_EQ(sample.rowLines.size(), 5u);
    EXPECT_EQ(sample.cells.size(), 10u);  // the gap has no cells
    EXPECT_EQ(sample.cells[0].rect, QRect(0, 285, 215, 6000));
    EXPECT_EQ(sample.rowLines[0], QRect(0, 6255, 600, 30));
    EXPECT_EQ(sample.height, 285 + 5 * 6000);
    EXPECT_EQ(layoutReportSample(report, 0).height, 285);
}

TEST(ReportSample, StoresWhatADropSets) {
    EXPECT_EQ(droppedColumnWidth(1340, 0), 1340);
    EXPECT_EQ(droppedColumnWidth(-10, 1400), 200);
    EXPECT_EQ(droppedRowHeight(0, 600, 0), 315);
    EXPECT_EQ(droppedRowHeight(2, 1400, 900), 500);
    EXPECT_EQ(droppedRowHeight(1, 100, 400), 200);
}

TEST(ReportSample, TellsOfDeletedTabsAndFields) {
    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    ReportDefinition report = reportOf({{QStringLiteral("LastName"), 1400}}, {});
    EXPECT_FALSE(reportSampleProblem(project.db(), report));
    report.slots[1] = {QStringLiteral("Desk"), QStringLiteral("Rooms"), 1400};
    auto problem = reportSampleProblem(project.db(), report);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->text,
              QStringLiteral("The Tab: 'ROOMS' has been deleted.\nReselect the fields for this report."));
    EXPECT_EQ(problem->title, QStringLiteral("tab Deleted"));
    report.slots[1] = {QStringLiteral("Desk"), QStringLiteral("TALLIMAR"), 1400};
    problem = reportSampleProblem(project.db(), report);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->text,
              QStringLiteral("The field: 'Desk' has been deleted.\nReselect the fields for this report."));
    EXPECT_EQ(problem->title, QStringLiteral("Field Deleted"));
    EXPECT_EQ(reportSampleProblem(project.db(), ReportDefinition())->text,
              QStringLiteral("The field: '' has been deleted.\nReselect the fields for this report."));
}

}  // namespace
}  // namespace tallimar
