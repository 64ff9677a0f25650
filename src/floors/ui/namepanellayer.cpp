#include "floors/ui/namepanellayer.h"

#include "floors/ui/namepanelitem.h"
#include "floors/ui/paneltextlayout.h"
#include "floors/ui/recentlyused.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace tallimar {

namespace {

// Fewer panels are drawn quicker by one thread than handed out to many.
constexpr size_t FewestPanels = 200;
constexpr int MostBands = 8;
constexpr int FewestRowsPerBand = 32;
// A zoom step changes the font of every panel; the layouts of the sizes
// stepped through last are kept, so stepping back shapes nothing again.
constexpr size_t KeptFonts = 4;
// The world far beyond any plan, which the layer covers.
constexpr qreal Everywhere = 1e7;

// The layouts one band's thread drew its panels' texts with. A font and the
// glyphs shaped in it belong to the thread that made them (each thread has a
// font cache of its own), so every band is always drawn by the same thread,
// with fonts made for it.
class BandTexts {
public:
    const PanelTextLayout& layout(const QString& text, const QFont& font) {
        // The panels of a plan share one font, which is found at once as the
        // same one; comparing fonts field by field is slow.
        if (!last_ || !(font == lastFont_)) {
            last_ = fonts_.find(font);
            if (!last_) {
                const QFont own = ownCopy(font);
                last_ = &fonts_.insert(own, Texts{own, {}});
            }
            lastFont_ = font;
        }
        std::unique_ptr<PanelTextLayout>& layout = last_->layouts[text];
        if (!layout) layout = std::make_unique<PanelTextLayout>(text, last_->font);
        return *layout;
    }
    void clear() {
        last_ = nullptr;
        lastFont_ = QFont();
        fonts_.clear();
    }

private:
    struct Texts {
        QFont font;  // the thread's own
        std::unordered_map<QString, std::unique_ptr<PanelTextLayout>> layouts;
    };

    // A font of the same request that shares nothing with the one given,
    // which the window's thread uses: a font notes the engine it found.
    static QFont ownCopy(const QFont& font) {
        QFont own(font);
        if (font.pointSizeF() > 0) {
            own.setPointSizeF(font.pointSizeF() + 1);
            own.setPointSizeF(font.pointSizeF());
        } else {
            own.setPixelSize(font.pixelSize() + 1);
            own.setPixelSize(font.pixelSize());
        }
        return own;
    }

    RecentlyUsed<QFont, Texts> fonts_{KeptFonts};
    // The font asked for last, as the window's thread has it, and its layouts.
    Texts* last_ = nullptr;
    QFont lastFont_;
};

// Threads that stay, one per band, each drawing its band when asked and
// keeping the layouts of the texts it drew.
class BandThreads {
public:
    static BandThreads& instance() {
        static BandThreads* threads = [] {
            auto* made = new BandThreads(std::clamp(QThread::idealThreadCount(), 1, MostBands));
            // Fonts go with the application; the threads and their layouts
            // go before them.
            qAddPostRoutine([] { BandThreads::instance().stop(); });
            return made;
        }();
        return *threads;
    }

    int count() const { return int(workers_.size()); }

    // Runs each job on its band's thread, with that band's layouts, and
    // returns when all are done; false when the threads are gone already.
    bool run(const std::vector<std::function<void(BandTexts&)>>& jobs) {
        std::unique_lock lock(mutex_);
        if (stopped_) return false;
        jobs_ = &jobs;
        pending_ = int(std::min(jobs.size(), workers_.size()));
        ++round_;
        wake_.notify_all();
        done_.wait(lock, [&] { return pending_ == 0; });
        jobs_ = nullptr;
        return true;
    }

private:
    struct Worker {
        std::thread thread;
        BandTexts texts;
    };

    explicit BandThreads(int count) : workers_(size_t(count)) {
        for (size_t i = 0; i < workers_.size(); ++i) workers_[i].thread = std::thread([this, i] { work(i); });
    }

    void work(size_t band) {
        unsigned long seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopped_ || round_ != seen; });
            if (stopped_) break;
            seen = round_;
            const auto* jobs = jobs_;
            if (!jobs || band >= jobs->size()) continue;
            lock.unlock();
            (*jobs)[band](workers_[band].texts);
            lock.lock();
            if (--pending_ == 0) done_.notify_all();
        }
        lock.unlock();
        workers_[band].texts.clear();
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        for (Worker& worker : workers_) {
            if (worker.thread.joinable()) worker.thread.join();
        }
    }

    std::vector<Worker> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::vector<std::function<void(BandTexts&)>>* jobs_ = nullptr;
    int pending_ = 0;
    unsigned long round_ = 0;
    bool stopped_ = false;
};

// The image the painter draws on, when it is one and the painter moves its
// drawing there by whole pixels only.
QImage* plainImageOf(const QPainter& painter, QPoint& offset) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->isNull() || image->devicePixelRatio() != 1) return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate) return nullptr;
    if (transform.dx() != std::round(transform.dx()) || transform.dy() != std::round(transform.dy())) return nullptr;
    if (painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) return nullptr;
    offset = QPoint(int(transform.dx()), int(transform.dy()));
    return image;
}

// Where a panel may draw, in pixels of the plan: its own rectangle and its
// text's, which may stand out of a small panel, with room for the glyphs'
// edges.
QRectF inkOf(const NamePanelItem& panel, const QSizeF& textSize) {
    const QRectF pixels = panel.pixels().translated(panel.pos());
    QRectF text(QPointF(0, 0), textSize);
    text.moveCenter(pixels.center());
    const qreal edge = 4 + textSize.height() / 8;
    return pixels.united(text).adjusted(-edge, -edge, edge, edge);
}

}  // namespace

NamePanelLayer::NamePanelLayer(std::function<void(std::vector<NamePanelItem*>&)> panels,
                               std::function<bool()> showsPictures)
    : panels_(std::move(panels)), showsPictures_(std::move(showsPictures)) {
    setFlag(ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::NoButton);
    // Above the plan's picture, beneath every panel and picture.
    setZValue(-0.5);
}

QRectF NamePanelLayer::boundingRect() const { return QRectF(0, 0, Everywhere, Everywhere); }

bool NamePanelLayer::drew(const NamePanelItem& panel, const QPainter* painter) const {
    return drewOn_ && painter == drewOn_ && drawnHere(panel, exposed_);
}

// Whether the scene draws the panel when the rectangle is exposed.
bool NamePanelLayer::drawnHere(const NamePanelItem& panel, const QRectF& exposed) {
    return panel.isVisible() && !panel.pixels().isEmpty() && panel.pixels().translated(panel.pos()).intersects(exposed);
}

void NamePanelLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    drewOn_ = nullptr;
    if (!enabled_ || !panels_ || (showsPictures_ && showsPictures_())) return;
    QPoint offset;
    QImage* image = plainImageOf(*painter, offset);
    if (!image) return;
    const QRectF exposed = option ? option->exposedRect : boundingRect();

    std::vector<NamePanelItem*> panels;
    panels_(panels);
    if (panels.size() < FewestPanels) return;

    // Where the painter may draw, in pixels of the image.
    QRegion allowed(image->rect());
    const QRegion system = painter->paintEngine()->systemClip();
    if (!system.isEmpty()) allowed &= system;
    if (painter->hasClipping()) allowed &= painter->deviceTransform().map(painter->clipRegion());
    allowed &= exposed.translated(offset).toAlignedRect();
    const QRect area = allowed.boundingRect();
    BandThreads& threads = BandThreads::instance();
    const int bands = std::clamp(area.height() / FewestRowsPerBand, 1, threads.count());
    // A small part of the plan drawn again is drawn quicker by its panels.
    if (bands < 2) return;
    const int rows = (area.height() + bands - 1) / bands;

    uchar* const bits = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    const QSize imageSize = image->size();
    const QImage::Format format = image->format();
    const QPainter::RenderHints hints = painter->renderHints();
    const auto below = [](const NamePanelItem* a, const NamePanelItem* b) {
        if (a->zValue() != b->zValue()) return a->zValue() < b->zValue();
        return a->order() < b->order();
    };
    // Each thread reads the panels themselves, which the window's thread
    // leaves alone while it waits for them.
    std::vector<std::function<void(BandTexts&)>> jobs;
    for (int band = 0; band < bands; ++band) {
        const QRect rect(area.left(), area.top() + band * rows, area.width(),
                         std::min(rows, area.bottom() + 1 - (area.top() + band * rows)));
        if (rect.height() <= 0) break;
        jobs.push_back([&, rect](BandTexts& texts) {
            // The panels the scene would draw that may draw in the band, in
            // the order the scene stacks them.
            const QRectF within(rect);
            std::vector<const NamePanelItem*> drawn;
            for (const NamePanelItem* panel : panels) {
                if (!drawnHere(*panel, exposed)) continue;
                const PanelTextLayout* text = panel->textLayoutIfAny();
                const QSizeF textSize = text ? text->size() : texts.layout(panel->caption(), panel->font()).size();
                if (inkOf(*panel, textSize).translated(offset).intersects(within)) drawn.push_back(panel);
            }
            // Panels placed in the order of their slots are stacked in it already.
            if (!std::is_sorted(drawn.begin(), drawn.end(), below)) std::sort(drawn.begin(), drawn.end(), below);

            // The band's rows of the image itself, drawn on by this thread alone.
            QImage rowsOfBand(bits + qsizetype(rect.top()) * bytesPerLine, imageSize.width(), rect.height(),
                              bytesPerLine, format);
            QPainter drawing(&rowsOfBand);
            drawing.setRenderHints(hints);
            drawing.setClipRegion((allowed & rect).translated(0, -rect.top()));
            for (const NamePanelItem* panel : drawn) {
                const QPoint at = panel->pos().toPoint() + offset;
                drawing.setTransform(QTransform::fromTranslate(at.x(), at.y() - rect.top()));
                NamePanelItem::drawLook(drawing, panel->pixels(), panel->look(),
                                        texts.layout(panel->caption(), panel->font()));
            }
        });
    }
    if (!threads.run(jobs)) return;
    exposed_ = exposed;
    drewOn_ = painter;
}

}  // namespace tallimar
