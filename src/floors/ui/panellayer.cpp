#include "floors/ui/panellayer.h"

#include "floors/ui/planelement.h"
#include "floors/ui/planthreads.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace tallimar {

namespace {

// A plan of fewer elements is drawn quicker on one thread than handed out.
constexpr size_t ElementsForBands = 1000;
// Bands of fewer rows cost more in starting than they spare.
constexpr int RowsPerBand = 32;

std::atomic<int> bandedDrawings{0};

}  // namespace

bool PanelLayer::stackedBelow(const PlanElement* a, const PlanElement* b) {
    return a->stackOrder_ != b->stackOrder_ ? a->stackOrder_ < b->stackOrder_ : a->arrival_ < b->arrival_;
}

PanelLayer::PanelLayer() { setFlag(ItemUsesExtendedStyleOption); }

PanelLayer::~PanelLayer() { removeAll(); }

void PanelLayer::add(PlanElement* element) {
    if (!element || element->layer_ == this) return;
    if (element->layer_) element->layer_->remove(element);
    element->layer_ = this;
    element->index_ = elements_.size();
    element->arrival_ = ++arrivals_;
    // Arriving at the height of the elements on top keeps the list in order.
    if (!elements_.empty() && stackedBelow(element, elements_.back())) sorted_ = false;
    elements_.push_back(element);
    if (element->visible_) redraw(element->pixels_);
}

void PanelLayer::remove(PlanElement* element) {
    if (!element || element->layer_ != this) return;
    if (element->visible_) redraw(element->pixels_);
    // The last element takes its place in the list; the order is mended
    // when it is next needed.
    const size_t index = element->index_;
    if (index + 1 != elements_.size()) {
        elements_[index] = elements_.back();
        elements_[index]->index_ = index;
        sorted_ = false;
    }
    elements_.pop_back();
    element->layer_ = nullptr;
}

void PanelLayer::removeAll() {
    for (PlanElement* element : elements_) element->layer_ = nullptr;
    elements_.clear();
    sorted_ = true;
    redrawAll();
}

void PanelLayer::bringToFront(PlanElement* element) {
    if (!element || element->layer_ != this) return;
    element->stackOrder_ = ++topOrder_;
    if (element->index_ + 1 != elements_.size()) sorted_ = false;
    if (element->visible_) redraw(element->pixels_);
}

void PanelLayer::sortIfNeeded() const {
    if (sorted_) return;
    // Panels placed again one after the other are mostly in order already.
    if (!std::is_sorted(elements_.begin(), elements_.end(), stackedBelow)) {
        std::sort(elements_.begin(), elements_.end(), stackedBelow);
    }
    for (size_t i = 0; i < elements_.size(); ++i) elements_[i]->index_ = i;
    sorted_ = true;
}

const std::vector<PlanElement*>& PanelLayer::stackingOrder() const {
    sortIfNeeded();
    return elements_;
}

PlanElement* PanelLayer::elementAt(const QPointF& point) const {
    sortIfNeeded();
    // The pixel whose top-left corner is the point.
    const QRectF pixel(point, QSizeF(1, 1));
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
        if ((*element)->visible_ && (*element)->pixels_.intersects(pixel)) return *element;
    }
    return nullptr;
}

void PanelLayer::setPlanSize(const QSizeF& size) {
    const QRectF plan(QPointF(0, 0), size);
    if (plan == plan_) return;
    prepareGeometryChange();
    plan_ = plan;
}

void PanelLayer::redraw(const QRectF& pixels) {
    if (wholePlanPending_ || pixels.isEmpty() || !scene()) return;
    update(pixels);
}

void PanelLayer::redrawAll() {
    if (!scene()) return;
    wholePlanPending_ = true;
    update();
}

QRectF PanelLayer::boundingRect() const { return plan_; }

// Drawing each of thousands of elements in turn spends more on starting each
// text than on its glyphs. So elements are drawn in levels instead: an
// element goes one level above the highest of the elements below it that
// it may draw over, so elements of one level never touch each other. Each
// level is drawn at once, backgrounds first, then all its texts together;
// every element still covers all below it that it covers, and is covered
// by all above it that cover it, exactly as drawn one after the other.
void PanelLayer::levelShown(const QRectF& exposed) {
    // The highest level on each cell of a grid over the pixels drawn;
    // elements sharing a cell are taken to touch, which leaves the levels
    // right however coarse the cells. What lies outside the grid counts
    // on its edge.
    constexpr int CellPixels = 16;
    const QRect area = exposed.toAlignedRect();
    const int columns = std::max(1, (area.width() + CellPixels - 1) / CellPixels);
    const int rows = std::max(1, (area.height() + CellPixels - 1) / CellPixels);
    cellLevels_.assign(size_t(columns) * size_t(rows), 0);
    const auto cellsOf = [&](const QRectF& pixels) {
        const auto column = [&](double x) {
            return std::clamp(int(std::floor((x - area.left()) / CellPixels)), 0, columns - 1);
        };
        const auto row = [&](double y) {
            return std::clamp(int(std::floor((y - area.top()) / CellPixels)), 0, rows - 1);
        };
        return QRect(QPoint(column(pixels.left()), row(pixels.top())),
                     QPoint(column(pixels.right()), row(pixels.bottom())));
    };
    shown_.clear();
    for (const PlanElement* element : elements_) {
        if (!element->visible_ || !element->pixels_.intersects(exposed)) continue;
        const QRectF drawn = element->drawnRect();
        const QRect cells = cellsOf(drawn);
        int level = 0;
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            const int* line = cellLevels_.data() + size_t(y) * size_t(columns);
            for (int x = cells.left(); x <= cells.right(); ++x) level = std::max(level, line[x]);
        }
        ++level;
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            int* line = cellLevels_.data() + size_t(y) * size_t(columns);
            std::fill(line + cells.left(), line + cells.right() + 1, level);
        }
        shown_.push_back({level, element, drawn});
    }
    std::stable_sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) { return a.level < b.level; });
}

void PanelLayer::setDrawingThreads(int threads) { PlanThreads::setWanted(threads); }

int PanelLayer::drawingsInBands() { return bandedDrawings; }

PlanThreads& PanelLayer::threads(int atLeast) {
    if (!threads_ || threads_->count() < atLeast) threads_ = std::make_unique<PlanThreads>(atLeast);
    return *threads_;
}

void PanelLayer::paintLevels(QPainter& painter, FillBatch* fills, GlyphBatch& glyphs, const QRectF& band) const {
    // An element's text may reach out of it into the band.
    const auto inBand = [&](const Shown& shown) { return band.isNull() || shown.drawn.intersects(band); };
    for (auto level = shown_.begin(); level != shown_.end();) {
        const auto next = std::find_if(level, shown_.end(), [&](const Shown& s) { return s.level != level->level; });
        for (auto shown = level; shown != next; ++shown) {
            if (inBand(*shown)) shown->element->paintBackground(painter, fills);
        }
        if (fills) fills->draw(painter);
        for (auto shown = level; shown != next; ++shown) {
            if (inBand(*shown)) shown->element->paintText(painter, &glyphs);
        }
        glyphs.draw(painter);
        level = next;
    }
}

// The painter's pixels are an image's, reached at whole pixels: the bands
// are that image's rows, each drawn by a painter of its own, clipped as the
// painter is and to its band. Elements reaching over a band's edge are
// drawn in both bands, each part clipped, which gives the same pixels.
bool PanelLayer::paintInBands(QPainter& painter, bool batchFills) {
    if (shown_.size() < ElementsForBands) return false;
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    const auto* image = static_cast<const QImage*>(device);
    const QTransform toDevice = painter.deviceTransform();
    if (image->devicePixelRatio() != 1 || toDevice.type() > QTransform::TxTranslate ||
        toDevice.dx() != std::round(toDevice.dx()) || toDevice.dy() != std::round(toDevice.dy())) {
        return false;
    }
    const QPoint offset(int(toDevice.dx()), int(toDevice.dy()));
    QRegion clip = engine->systemClip();
    if (clip.isEmpty()) clip = QRegion(image->rect());
    if (painter.hasClipping()) clip &= toDevice.map(painter.clipRegion());
    // The bands share out the rows the elements shown draw on.
    QRectF drawn;
    for (const Shown& shown : shown_) drawn |= shown.drawn;
    clip &= QRegion(toDevice.mapRect(drawn).toAlignedRect()) & QRegion(image->rect());
    const QRect area = clip.boundingRect();
    const int bands = std::min(PlanThreads::wanted(), area.height() / RowsPerBand);
    if (bands < 2) return false;

    // The fonts of the texts, each laid out in its font alone.
    std::vector<FontForThreads> fonts;
    std::vector<const QFont*> seen;
    for (const Shown& shown : shown_) {
        const QFont* font = nullptr;
        if (!shown.element->drawableElsewhere(&font)) return false;
        if (!font || std::any_of(seen.begin(), seen.end(), [&](const QFont* f) { return *f == *font; })) continue;
        seen.push_back(font);
        fonts.push_back(FontForThreads::of(*font));
    }
    // Each thread makes its copies first; when any is not the same font,
    // nothing is drawn there.
    PlanThreads& threads = this->threads(bands);
    std::vector<GlyphBatch::FontSwaps> swaps(static_cast<size_t>(bands));
    std::atomic<bool> copied{true};
    threads.run(bands, [&](int band, ThreadFonts& made) {
        for (const FontForThreads& font : fonts) {
            const QRawFont copy = made.rawCopyOf(font);
            if (!copy.isValid()) copied = false;
            swaps[size_t(band)].emplace_back(font.raw, copy);
        }
    });
    if (!copied) return false;

    uchar* pixels = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    const QPainter::RenderHints hints = painter.renderHints();
    threads.run(bands, [&](int band, ThreadFonts&) {
        const int top = area.top() + area.height() * band / bands;
        const int bottom = area.top() + area.height() * (band + 1) / bands;
        QImage rows(pixels + qsizetype(top) * stride, image->width(), bottom - top, stride, image->format());
        QPainter bandPainter(&rows);
        bandPainter.setRenderHints(hints);
        bandPainter.setClipRegion((clip & QRect(area.left(), top, area.width(), bottom - top)).translated(0, -top));
        bandPainter.translate(offset.x(), offset.y() - top);
        const QRectF inPlan = QRectF(QRect(area.left(), top, area.width(), bottom - top)).translated(-offset);
        FillBatch fills;
        GlyphBatch glyphs;
        glyphs.setFontSwaps(&swaps[size_t(band)]);
        paintLevels(bandPainter, batchFills ? &fills : nullptr, glyphs, inPlan);
    });
    ++bandedDrawings;
    return true;
}

void PanelLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    wholePlanPending_ = false;
    sortIfNeeded();
    const QRectF exposed = option ? option->exposedRect : plan_;
    levelShown(exposed);
    // Gathered fills are drawn as rectangles, whose edges only match a
    // fill's without antialiasing.
    const bool batchFills = !painter->testRenderHint(QPainter::Antialiasing);
    if (paintInBands(*painter, batchFills)) return;
    paintLevels(*painter, batchFills ? &fills_ : nullptr, glyphs_, QRectF());
}

}  // namespace tallimar
