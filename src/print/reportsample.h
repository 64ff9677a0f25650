#pragma once

#include "print/printnotices.h"
#include "print/reportdefinitions.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tallimar {

class Database;

// The live sample of a report: a strip of headings, each with a grip at its
// right end that sets the column's width, and the first rows of the staff
// list, each closed by a line that sets the row height. Positions are twips
// in the sample's own area; the headings lie over the top of the rows.
constexpr int SampleHeadingHeight = 285;
constexpr int SampleGripWidth = 60;
constexpr int SampleRowLineHeight = 30;
constexpr int SampleRowCount = 5;

struct ReportSample {
    struct Heading {
        int slot = 0;  // from 1
        QString caption;
        QRect heading;
        QRect grip;
    };
    struct Cell {
        int slot = 0;
        int row = 0;  // from 0
        QRect rect;
    };
    std::vector<Heading> headings;
    std::vector<Cell> cells;  // slots in use only
    std::vector<QRect> rowLines;
    int width = 0;   // of the headings and of every row
    int height = 0;  // of the rows, from the top of the headings
};

// Lays out the sample for that many rows (at most five are shown).
ReportSample layoutReportSample(const ReportDefinition& report, int rows);

// What a drop stores: the width from the heading's left to the grip's, the
// height from the line above (the headings' bottom for the first row) to
// the dropped line; 200 when that is negative.
int droppedColumnWidth(double gripLeft, double headingLeft);
int droppedRowHeight(int row, double lineTop, double previousLineTop);

// Why a report cannot be drawn: a column's tab or field deleted since, or no
// column at all; the columns then have to be chosen again.
std::optional<UserNotice> reportSampleProblem(Database& db, const ReportDefinition& report);

}  // namespace tallimar
