#pragma once

#include "print/reportdefinitions.h"
#include "print/reportsample.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

class QScrollBar;

namespace tallimar {

class Database;

// The live sample of a report inside the Report Writer: the column headings
// with their grips and the first five rows of the staff list, each cell
// showing the member's real value. Dragging a grip or a row's line and
// letting go tells the width or height dropped; the owner stores it and has
// the sample drawn again from the project.
class ReportSampleView : public QWidget {
    Q_OBJECT

public:
    explicit ReportSampleView(QWidget* parent = nullptr);

    // Draws the report for the members of these LoadIndex numbers (at most
    // five are shown). The values are read from the project now.
    void showReport(Database& db, const ReportDefinition& report, const std::vector<int>& staff);
    // Shows nothing.
    void clear();

    const ReportSample& sample() const { return sample_; }
    bool hasReport() const { return shown_; }
    // The text shown in a cell (slot from 1, row from 0), "" for none.
    QString cellText(int slot, int row) const;
    QWidget* area() const { return area_; }
    QScrollBar* verticalBar() const { return vertical_; }
    QScrollBar* horizontalBar() const { return horizontal_; }

    // Where a point of the area lies in the sample, twips: the headings stay
    // at the top as the rows scroll under them.
    QPointF headingPoint(const QPoint& areaPixels) const;
    QPointF rowPoint(const QPoint& areaPixels) const;
    // The area's pixel over a point of the sample's headings or rows.
    QPoint headingPixel(const QPointF& twips) const;
    QPoint rowPixel(const QPointF& twips) const;

Q_SIGNALS:
    void columnWidthDropped(int slot, int width);
    void rowHeightDropped(int height);

private:
    friend class ReportSampleArea;
    void updateScrollBars();

    QWidget* area_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    ReportSample sample_;
    bool shown_ = false;
    std::map<std::pair<int, int>, QString> texts_;    // by slot and row
    std::map<std::pair<int, int>, QImage> pictures_;  // by slot and row
};

}  // namespace tallimar
