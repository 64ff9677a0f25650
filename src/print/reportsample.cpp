/*
 * Computes where the on-screen sample of a report puts its headings, grips, cells and row lines,
 * and turns the places where grips and lines are dropped back into a column width or a row height.
 * Nothing is drawn or stored here: the results are plain rectangles and numbers in twips.
 * reportSampleProblem() stands apart from the layout and checks a definition against the project's
 * tables.
 */
#include "print/reportsample.h"

#include "platform/conversions.h"
#include "platform/database.h"

#include <QCoreApplication>

namespace tallimar {

ReportSample layoutReportSample(const ReportDefinition& report, int rows) {
    ReportSample sample;
    const int slots = report.slotCount();
    std::vector<int> widths;
    int left = 0;
    for (int s = 1; s <= slots; ++s) {
        const ReportSlot& slot = report.slots[size_t(s - 1)];
        // Only the widths of slots in use are read; a gap shows the narrowest width.
        const int width = slot.inUse() ? slot.shownWidth() : SmallestColumnWidth;
        widths.push_back(width);
        ReportSample::Heading heading;
        heading.slot = s;
        heading.caption = slot.inUse() ? slot.column : QString();
        // The grip is cut from the column's own width: at 1400 from 0 the heading covers 0 to 1339
        // and the grip 1340 to 1399, as QRect::right() is the last unit inside. The next column
        // starts at 1400.
        heading.heading = QRect(left, 0, width - SampleGripWidth, SampleHeadingHeight);
        heading.grip = QRect(heading.heading.right() + 1, 0, SampleGripWidth, SampleHeadingHeight);
        sample.headings.push_back(heading);
        left += width;
    }
    sample.width = left;
    const int rowHeight = report.shownRowHeight();
    int top = SampleHeadingHeight;
    for (int r = 0; r < std::min(rows, SampleRowCount); ++r) {
        int cellLeft = 0;
        for (int s = 1; s <= slots; ++s) {
            if (report.slots[size_t(s - 1)].inUse())
                sample.cells.push_back({s, r, QRect(cellLeft, top, widths[size_t(s - 1)] + 15, rowHeight)});
            cellLeft += widths[size_t(s - 1)];
        }
        top += rowHeight;
        // The line lies over the bottom 30 of its row, not below it: a first row of 270 runs from
        // 285 to 555 and its line starts at 525.
        sample.rowLines.push_back(QRect(0, top - SampleRowLineHeight, cellLeft, SampleRowLineHeight));
    }
    sample.height = top;
    return sample;
}

int droppedColumnWidth(double gripLeft, double headingLeft) {
    const int width = roundToInt(gripLeft - headingLeft);
    // Only a negative width is replaced: -50 gives 200, but 150 stays 150.
    return width < 0 ? SmallestColumnWidth : width;
}

int droppedRowHeight(int row, double lineTop, double previousLineTop) {
    const int height = roundToInt(lineTop - (row == 0 ? SampleHeadingHeight : previousLineTop));
    return height < 0 ? SmallestColumnWidth : height;
}

std::optional<UserNotice> reportSampleProblem(Database& db, const ReportDefinition& report) {
    const QString reselect = QCoreApplication::translate("ReportSample", "\nReselect the fields for this report.");
    auto deletedField = [&](const QString& name) {
        return UserNotice{
            QCoreApplication::translate("ReportSample", "The field: '%1' has been deleted.").arg(name) + reselect,
            MessageIcon::Exclamation, QCoreApplication::translate("ReportSample", "Field Deleted")};
    };
    if (report.slotCount() == 0) return deletedField({});
    for (const ReportSlot& slot : report.slots) {
        if (!slot.inUse()) continue;
        // The table has to exist before its definition is read. The first slot that fails ends the
        // check, so one problem is reported at a time.
        if (!db.hasTable(slot.table))
            return UserNotice{QCoreApplication::translate("ReportSample", "The Tab: '%1' has been deleted.")
                                      .arg(slot.table.toUpper()) +
                                  reselect,
                              MessageIcon::Exclamation, QCoreApplication::translate("ReportSample", "tab Deleted")};
        const TableDef table = db.tableDef(slot.table);
        if (table.indexOf(slot.column) < 0) return deletedField(slot.column);
    }
    return std::nullopt;
}

}  // namespace tallimar
