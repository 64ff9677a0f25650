/*
 * Draws a report as a sample of a limited number of rows and turns drags on it into new sizes.
 * showReport lays the report out and reads its cells once into maps keyed by slot and row;
 * painting and scrolling then work from those without the database. The inner area paints and
 * follows the mouse, using the view's state directly, and the view's point helpers turn pixels
 * into twips and add the scroll position. A drag moves just the drawn grip or line; on release a
 * signal carries the new size out, and the layout changes when showReport is called again.
 */
#include "print/ui/reportsampleview.h"

#include "platform/busycursor.h"
#include "platform/fielddef.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "print/pageprinter.h"
#include "print/reportcells.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <optional>

namespace tallimar {

namespace {

const QColor DarkGrey(128, 128, 128);

}  // namespace

// The visible part of the sample; it paints the headings over the rows and
// carries the drags of the grips and row lines.
class ReportSampleArea : public QWidget {
public:
    explicit ReportSampleArea(ReportSampleView& view) : QWidget(&view), view_(view) {
        setObjectName(QStringLiteral("BehindAll"));
        // Without tracking, moves arrive only while a button is held, and the cursor could not
        // change over a grip.
        setMouseTracking(true);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, DarkGrey);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drag {
        bool grip = true;
        int index = 0;      // heading or row line, from 0
        double offset = 0;  // of the mouse within the grip or line, twips
        double place = 0;   // the grip's left or the line's top now, twips
    };
    std::optional<int> gripAt(const QPoint& pixels) const;
    std::optional<int> lineAt(const QPoint& pixels) const;
    double clamped(double twips, bool horizontal) const;

    ReportSampleView& view_;
    std::optional<Drag> drag_;
};

// Gives the place in the list of headings, not the slot. The vertical scroll is left out, as the
// headings do not move with the rows.
std::optional<int> ReportSampleArea::gripAt(const QPoint& pixels) const {
    const QPointF at = view_.headingPoint(pixels);
    const auto& headings = view_.sample_.headings;
    for (size_t j = 0; j < headings.size(); ++j)
        if (QRectF(headings[j].grip).contains(at)) return int(j);
    return std::nullopt;
}

std::optional<int> ReportSampleArea::lineAt(const QPoint& pixels) const {
    // Rows scroll up behind the headings, so a line hidden there must not be caught.
    if (view_.headingPoint(pixels).y() < SampleHeadingHeight) return std::nullopt;
    const QPointF at = view_.rowPoint(pixels);
    const auto& lines = view_.sample_.rowLines;
    for (size_t r = 0; r < lines.size(); ++r) {
        // A line is two pixels high; a pixel either side is easier to catch.
        if (QRectF(lines[r]).adjusted(0, -TwipsPerPixel, 0, TwipsPerPixel).contains(at)) return int(r);
    }
    return std::nullopt;
}

// Works in scrolled twips: with the horizontal bar at 600, the left edge gives 600, not 0, and the
// right edge 600 plus the distance to the last pixel.
double ReportSampleArea::clamped(double twips, bool horizontal) const {
    // The grip and the line stay within the visible area, so a dropped size
    // always fits the stored number.
    const double low = horizontal ? view_.headingPoint(QPoint(0, 0)).x() : view_.rowPoint(QPoint(0, 0)).y();
    const double high =
        horizontal ? view_.headingPoint(QPoint(width() - 1, 0)).x() : view_.rowPoint(QPoint(0, height() - 1)).y();
    return std::clamp(twips, low, high);
}

// Paints in layers: cells, row lines over them, then the headings, which hide what has scrolled up
// behind them.
void ReportSampleArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!view_.shown_) return;
    const ReportSample& sample = view_.sample_;
    const QFont cellFont = printFont(QStringLiteral("Times New Roman"), 9.75);
    // A hidden bar counts as 0, here as in the point helpers, so that drawing and mouse agree on
    // where things are.
    const double h = view_.horizontal_->isVisible() ? view_.horizontal_->value() : 0;
    const double v = view_.vertical_->isVisible() ? view_.vertical_->value() : 0;

    painter.save();
    // The scale goes first, so that the scroll offset after it counts in twips.
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    painter.translate(-h, -v);
    painter.setFont(cellFont);
    for (const ReportSample::Cell& cell : sample.cells) {
        const auto key = std::make_pair(cell.slot, cell.row);
        // A cell found in neither map is skipped and leaves the grey background.
        if (const auto picture = view_.pictures_.find(key); picture != view_.pictures_.end()) {
            painter.drawImage(QRectF(cell.rect), picture->second);
            continue;
        }
        const auto text = view_.texts_.find(key);
        if (text == view_.texts_.end()) continue;
        painter.fillRect(cell.rect, Qt::white);
        // Saved for each text cell, so that its clip does not cut off the next one.
        painter.save();
        // A memo wraps to the cell; only the lines that fit the row show.
        painter.setClipRect(cell.rect);
        painter.setPen(Qt::black);
        // The margins are in twips: a cell 1000 wide gives its text 940.
        painter.drawText(QRectF(cell.rect).adjusted(30, 15, -30, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         text->second);
        painter.restore();
    }
    for (size_t r = 0; r < sample.rowLines.size(); ++r) {
        QRectF line = sample.rowLines[r];
        // The dragged line shows at its new place while the cells keep their heights until the
        // sample is laid out again.
        if (drag_ && !drag_->grip && drag_->index == int(r)) line.moveTop(drag_->place);
        painter.fillRect(line, Qt::black);
    }
    painter.restore();

    painter.save();
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    // No vertical offset here, which keeps the headings at the top.
    painter.translate(-h, 0);
    // Starts at h to undo the shift: at 600 the strip begins at 600 and lands on the area's left
    // edge. It also covers rows to the right of the last heading.
    painter.fillRect(QRectF(h, 0, width() * double(TwipsPerPixel), SampleHeadingHeight), DarkGrey);
    painter.setFont(printFont(QStringLiteral("Arial"), 8));
    for (size_t j = 0; j < sample.headings.size(); ++j) {
        const ReportSample::Heading& heading = sample.headings[j];
        const QRectF face = heading.heading;
        painter.fillRect(face, palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(face.topLeft(), face.topRight());
        painter.drawLine(face.topLeft(), face.bottomLeft());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(face.bottomLeft(), face.bottomRight());
        painter.drawLine(face.topRight(), face.bottomRight());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(face.adjusted(30, 0, -30, 0), Qt::AlignCenter | Qt::TextSingleLine, heading.caption);
        QRectF grip = heading.grip;
        if (drag_ && drag_->grip && drag_->index == int(j)) grip.moveLeft(drag_->place);
        painter.fillRect(grip, palette().color(QPalette::Mid));
    }
    painter.restore();
}

void ReportSampleArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // Grips are tried before lines. The offset keeps the item from jumping to the pointer: a grip
    // at 1000 pressed at 1020 gives 20, and moving to 1320 within the area puts it at 1300.
    if (const auto grip = gripAt(at)) {
        const double left = view_.sample_.headings[size_t(*grip)].grip.left();
        drag_ = Drag{true, *grip, view_.headingPoint(at).x() - left, left};
    } else if (const auto line = lineAt(at)) {
        const double top = view_.sample_.rowLines[size_t(*line)].top();
        drag_ = Drag{false, *line, view_.rowPoint(at).y() - top, top};
    }
}

void ReportSampleArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!drag_) {
        if (gripAt(at))
            setCursor(Qt::SizeHorCursor);
        else if (lineAt(at))
            setCursor(Qt::SizeVerCursor);
        else
            unsetCursor();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) return;
    if (drag_->grip)
        drag_->place = clamped(view_.headingPoint(at).x(), true) - drag_->offset;
    else
        drag_->place = clamped(view_.rowPoint(at).y(), false) - drag_->offset;
    update();
}

void ReportSampleArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !drag_) return;
    // Copied and reset before the signal goes out, since its receiver may call showReport and
    // replace the sample. For the same reason the headings and lines are read while the arguments
    // are made, not after.
    const Drag drag = *drag_;
    drag_.reset();
    update();
    const ReportSample& sample = view_.sample_;
    if (drag.grip) {
        const ReportSample::Heading& heading = sample.headings[size_t(drag.index)];
        Q_EMIT view_.columnWidthDropped(heading.slot, droppedColumnWidth(drag.place, heading.heading.left()));
    } else {
        // The line above is still where the layout put it; the first line has none above and takes
        // 0.
        const double previous = drag.index > 0 ? sample.rowLines[size_t(drag.index - 1)].top() : 0;
        Q_EMIT view_.rowHeightDropped(droppedRowHeight(drag.index, drag.place, previous));
    }
}

ReportSampleView::ReportSampleView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmReportDisplay"));
    resize(twipsToPixels(QSize(7065, 2940)));
    area_ = new ReportSampleArea(*this);
    area_->setGeometry(twipsToPixels(QRect(30, 45, 6810, 2640)));
    vertical_ = new QScrollBar(Qt::Vertical, this);
    vertical_->setObjectName(QStringLiteral("VScroll1"));
    vertical_->setGeometry(twipsToPixels(QRect(6825, 60, 210, 2565)));
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    horizontal_->setObjectName(QStringLiteral("HScroll1"));
    horizontal_->setGeometry(twipsToPixels(QRect(30, 2685, 6810, 210)));
    // The bars count in twips like the layout, so the steps are twips too. A new value repaints
    // the area and reads nothing again; qOverload picks the update() without arguments.
    for (QScrollBar* bar : {vertical_, horizontal_}) {
        bar->setSingleStep(200);
        bar->setPageStep(400);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, area_, qOverload<>(&QWidget::update));
    }
}

// shown_ decides what is seen: updateScrollBars hides both bars by it, and paintEvent stops on it
// after the background.
void ReportSampleView::clear() {
    shown_ = false;
    sample_ = {};
    texts_.clear();
    pictures_.clear();
    updateScrollBars();
    area_->update();
}

void ReportSampleView::showReport(Database& db, const ReportDefinition& report, const std::vector<int>& staff) {
    BusyCursor busy;
    clear();
    // Each row takes one load index from staff. Fewer entries than SampleRowCount give fewer rows,
    // and an empty staff asks for none, so that cell.row does not run past the end of staff.
    const int rows = std::min<int>(int(staff.size()), SampleRowCount);
    sample_ = layoutReportSample(report, rows);
    ReportCells cells(db, report);
    for (const ReportSample::Cell& cell : sample_.cells) {
        const int loadIndex = staff[size_t(cell.row)];
        const int type = cells.typeOf(cell.slot);
        const auto key = std::make_pair(cell.slot, cell.row);
        if (type == FieldType::Binary) {
            const QVariant bytes = cells.value(cell.slot, loadIndex);
            // An entry is made even when the data is missing or no picture; the cell then holds an
            // empty image. A type in neither branch gets no entry at all.
            pictures_[key] = bytes.isValid() && isPictureData(bytes.toByteArray())
                                 ? loadPictureBytes(bytes.toByteArray())
                                 : QImage();
        } else if (type == FieldType::Text || type == FieldType::Memo || type == FieldType::DateTime ||
                   type == FieldType::Single || type == FieldType::YesNo) {
            texts_[key] = cells.text(cell.slot, loadIndex);
        }
    }
    // Set after the last read: if one throws, the view stays blank instead of showing half a
    // report.
    shown_ = true;
    updateScrollBars();
    area_->update();
}

QString ReportSampleView::cellText(int slot, int row) const {
    const auto text = texts_.find({slot, row});
    return text == texts_.end() ? QString() : text->second;
}

void ReportSampleView::updateScrollBars() {
    // The bars scroll as far as the last column and the last row show.
    const QSize visible = pixelsToTwips(area_->size());
    // Columns of 9000 twips in a view 6800 wide give a bar from 0 to 2200. A sample that fits
    // would give a negative range, which is held at 0.
    horizontal_->setVisible(shown_ && sample_.width > visible.width());
    horizontal_->setRange(0, std::max(0, sample_.width - visible.width()));
    vertical_->setVisible(shown_ && sample_.height > visible.height());
    vertical_->setRange(0, std::max(0, sample_.height - visible.height()));
}

// Adds the horizontal scroll alone; rowPoint adds the vertical one too. With the bars at 600 and
// 400, the top left pixel is (600, 0) for headings and (600, 400) for rows.
QPointF ReportSampleView::headingPoint(const QPoint& pixels) const {
    const double h = horizontal_->isVisible() ? horizontal_->value() : 0;
    return QPointF(pixelsToTwips(double(pixels.x())) + h, pixelsToTwips(double(pixels.y())));
}

QPointF ReportSampleView::rowPoint(const QPoint& pixels) const {
    const double v = vertical_->isVisible() ? vertical_->value() : 0;
    return headingPoint(pixels) + QPointF(0, v);
}

// The way back from headingPoint. Floor keeps points just left of or above the view outside it:
// -0.4 becomes -1, where a plain cast would give 0.
QPoint ReportSampleView::headingPixel(const QPointF& twips) const {
    const double h = horizontal_->isVisible() ? horizontal_->value() : 0;
    return QPoint(int(std::floor(twipsToPixels(twips.x() - h))), int(std::floor(twipsToPixels(twips.y()))));
}

QPoint ReportSampleView::rowPixel(const QPointF& twips) const {
    const double v = vertical_->isVisible() ? vertical_->value() : 0;
    return headingPixel(twips - QPointF(0, v));
}

}  // namespace tallimar
