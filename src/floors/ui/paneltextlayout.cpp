/*
 * Lays out the centred text of panels and keeps the results by font and text, so that drawing only
 * places finished glyphs. Layouts are made on demand by shared(), or ahead by layOutShared(),
 * which spreads missing texts over threads and stores their results in the same cache. The lines
 * go to a painter through draw(), or through addTo() into a GlyphBatch, which draws glyphs of like
 * font, flags and colour in one call. Texts with tabs or carriage returns are left to the
 * painter's own text drawing.
 */
#include "floors/ui/paneltextlayout.h"

#include "floors/ui/planthreads.h"
#include "floors/ui/recentlyused.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tallimar {

namespace {

constexpr int CenteredText = Qt::AlignCenter | Qt::TextExpandTabs;
// A zoom step changes the font of every panel; the layouts of the sizes
// stepped through last are kept, so stepping back shapes nothing again.
constexpr size_t KeptFonts = 3;
// Fewer texts to a thread cost more in handing out than they spare.
constexpr qsizetype TextsForThreads = 100;

bool drawnByPainter(const QString& text) {
    return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\r'));
}

using LayoutsOfTexts = QHash<QString, std::shared_ptr<const PanelTextLayout>>;

RecentlyUsed<QFont, LayoutsOfTexts>& keptLayouts() {
    static RecentlyUsed<QFont, LayoutsOfTexts> kept(KeptFonts);
    // Fonts go with the application; the layouts go before them.
    static const bool cleared = [] {
        qAddPostRoutine([] { keptLayouts().clear(); });
        return true;
    }();
    (void)cleared;
    return kept;
}

}  // namespace

PanelTextLayout::PanelTextLayout(const QString& text, const QFont& font)
    : text_(text), font_(font), drawnByPainter_(drawnByPainter(text)) {
    const QFontMetricsF metrics(font);
    lineHeight_ = metrics.height();
    if (drawnByPainter_) {
        size_ = metrics.boundingRect(QRectF(), CenteredText, text).size();
        return;
    }
    size_ = layOut(layout_, text, font, metrics);
}

// Takes over lines made by layOutElsewhere(). Since lines_ is set, lines() never reads the empty
// layout_, and ownFontOnly_ can be true at once because a text needing another font is refused
// there.
PanelTextLayout::PanelTextLayout(const QString& text, const QFont& font, LaidOut laidOut)
    : text_(text),
      font_(font),
      lines_(std::move(laidOut.lines)),
      ownFontOnly_(true),
      size_(laidOut.size),
      lineHeight_(laidOut.lineHeight) {}

QSizeF PanelTextLayout::layOut(QTextLayout& layout, const QString& text, const QFont& font,
                               const QFontMetricsF& metrics) {
    QString lines = text;
    // QTextLayout breaks a line at a line separator, not at a newline character.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(lines);
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    // Lines start on whole pixels, one font leading apart.
    const qreal leading = metrics.leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // With manual wrapping a line ends only at a separator, whatever its width; the true width
        // is read below.
        line.setLineWidth(0);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSizeF(width, height);
}

std::optional<PanelTextLayout::LaidOut> PanelTextLayout::layOutElsewhere(const QString& text, const QFont& copy,
                                                                         const QRawFont& copyRaw, const QRawFont& raw) {
    const QFontMetricsF metrics(copy);
    QTextLayout layout;
    LaidOut laidOut;
    laidOut.lineHeight = metrics.height();
    laidOut.size = layOut(layout, text, copy, metrics);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        Line glyphs{line.glyphRuns(), line.horizontalAdvance()};
        for (QGlyphRun& run : glyphs.glyphs) {
            // A run in another font than the copy has no counterpart to swap in, so the whole text
            // is given up here and shared() lays it out when asked.
            if (run.rawFont() != copyRaw) return std::nullopt;
            run.setRawFont(raw);
        }
        laidOut.lines.push_back(std::move(glyphs));
    }
    return laidOut;
}

std::shared_ptr<const PanelTextLayout> PanelTextLayout::shared(const QString& text, const QFont& font) {
    RecentlyUsed<QFont, LayoutsOfTexts>& kept = keptLayouts();
    LayoutsOfTexts* forFont = kept.find(font);
    if (!forFont) forFont = &kept.insert(font, {});
    std::shared_ptr<const PanelTextLayout>& layout = (*forFont)[text];
    if (!layout) layout = std::make_shared<const PanelTextLayout>(text, font);
    return layout;
}

// Reads the glyphs out of layout_ on first use and notes whether they are all in the text's own
// font. That first call writes members without a lock, so it must be over before several threads
// use the layout.
const std::vector<PanelTextLayout::Line>& PanelTextLayout::lines() const {
    if (!lines_) {
        std::vector<Line> lines;
        lines.reserve(size_t(layout_.lineCount()));
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            lines.push_back({line.glyphRuns(), line.horizontalAdvance()});
        }
        const QRawFont own = QRawFont::fromFont(font_);
        ownFontOnly_ = std::all_of(lines.begin(), lines.end(), [&](const Line& line) {
            return std::all_of(line.glyphs.begin(), line.glyphs.end(),
                               [&](const QGlyphRun& run) { return run.rawFont() == own; });
        });
        lines_ = std::move(lines);
    }
    return *lines_;
}

bool PanelTextLayout::inItsOwnFontOnly() const {
    if (drawnByPainter_) return false;
    lines();
    return ownFontOnly_;
}

// Centres a line by its own advance but the block by its whole height, as the glyph positions
// already hold the line's offset within the block. In a rectangle 100 wide and 40 high, a line of
// 60 in a block 30 high starts 20 right and 5 down.
QPointF PanelTextLayout::lineStart(const Line& line, const QRectF& rect) const {
    return QPointF(rect.left() + (rect.width() - line.advance) / 2, rect.top() + (rect.height() - size_.height()) / 2);
}

qsizetype PanelTextLayout::sharedCount(const QFont& font) {
    const LayoutsOfTexts* forFont = keptLayouts().find(font);
    return forFont ? forFont->size() : 0;
}

void PanelTextLayout::layOutShared(const QStringList& texts, const QFont& font, PlanThreads& threads) {
    RecentlyUsed<QFont, LayoutsOfTexts>& kept = keptLayouts();
    LayoutsOfTexts* forFont = kept.find(font);
    if (!forFont) forFont = &kept.insert(font, {});
    QStringList missing;
    for (const QString& text : texts) {
        if (!drawnByPainter(text) && !forFont->contains(text)) missing << text;
    }
    missing.removeDuplicates();
    // With 250 texts missing and four threads there are min(4, 2) = 2 parts, texts 0 to 124 and
    // 125 to 249. Below 200 nothing is laid out here, and shared() does it text by text.
    const int parts = std::min(threads.count(), int(missing.size() / TextsForThreads));
    if (parts < 2) return;
    const FontForThreads needed = FontForThreads::of(font);
    // Each part writes only the slots of its own texts, so no lock is needed; a slot left empty is
    // a text not laid out.
    std::vector<std::optional<LaidOut>> laidOut(size_t(missing.size()));
    threads.run(parts, [&](int part, ThreadFonts& fonts) {
        QFont copy;
        if (!fonts.copyOf(needed, copy)) return;
        const QRawFont copyRaw = fonts.rawCopyOf(needed);
        const qsizetype first = missing.size() * part / parts;
        const qsizetype last = missing.size() * (part + 1) / parts;
        // Indexing through a const reference keeps the list from detaching, which would be a write
        // made from several threads.
        const QStringList& toLayOut = missing;
        for (qsizetype i = first; i < last; ++i) {
            laidOut[size_t(i)] = layOutElsewhere(toLayOut[i], copy, copyRaw, needed.raw);
        }
    });
    for (qsizetype i = 0; i < missing.size(); ++i) {
        if (!laidOut[size_t(i)]) continue;
        (*forFont)[missing[i]] = std::shared_ptr<const PanelTextLayout>(
            new PanelTextLayout(missing[i], font, std::move(*laidOut[size_t(i)])));
    }
}

void PanelTextLayout::draw(QPainter& painter, const QRectF& rect) const {
    if (drawnByPainter_) {
        painter.setFont(font_);
        painter.drawText(rect, CenteredText, text_);
        return;
    }
    for (const Line& line : lines()) {
        const QPointF at = lineStart(line, rect);
        for (const QGlyphRun& glyphs : line.glyphs) painter.drawGlyphRun(at, glyphs);
    }
}

// A text left to the painter has no lines and adds nothing here, so it needs draw() instead.
void PanelTextLayout::addTo(GlyphBatch& batch, const QRectF& rect, const QColor& colour) const {
    for (const Line& line : lines()) {
        const QPointF at = lineStart(line, rect);
        for (const QGlyphRun& glyphs : line.glyphs) batch.add(glyphs, at, colour);
    }
}

void GlyphBatch::add(const QGlyphRun& run, const QPointF& at, const QColor& colour) {
    const QList<quint32> glyphs = run.glyphIndexes();
    if (glyphs.isEmpty()) return;
    const QList<QPointF> positions = run.positions();
    QRawFont font = run.rawFont();
    if (swaps_) {
        const auto swap = std::find_if(swaps_->begin(), swaps_->end(), [&](const auto& s) { return s.first == font; });
        if (swap != swaps_->end()) font = swap->second;
    }
    // Only the first used_ groups belong to the current batch; those after them are emptied ones
    // kept for their room.
    auto group = std::find_if(groups_.begin(), groups_.begin() + std::ptrdiff_t(used_), [&](const Group& g) {
        return g.colour == colour && g.flags == run.flags() && g.font == font;
    });
    if (group == groups_.begin() + std::ptrdiff_t(used_)) {
        if (used_ == groups_.size()) groups_.emplace_back();
        group = groups_.begin() + std::ptrdiff_t(used_++);
        group->font = font;
        group->flags = run.flags();
        group->colour = colour;
    }
    group->glyphs.insert(group->glyphs.end(), glyphs.begin(), glyphs.end());
    // Placed exactly as the painter places a run's glyphs drawn at `at`.
    for (const QPointF& position : positions) group->positions.push_back(at + position);
}

// Draws group by group, not in the order runs were added, so texts gathered together must not
// overlap where their stacking matters. The painter's pen is left changed.
void GlyphBatch::draw(QPainter& painter) {
    for (size_t i = 0; i < used_; ++i) {
        Group& group = groups_[i];
        QGlyphRun run;
        run.setRawFont(group.font);
        run.setFlags(group.flags);
        // The run only points at the group's vectors, so they may be cleared only after it is
        // drawn.
        run.setRawData(group.glyphs.data(), group.positions.data(), int(group.glyphs.size()));
        painter.setPen(group.colour);
        painter.drawGlyphRun(QPointF(0, 0), run);
        group.glyphs.clear();
        group.positions.clear();
    }
    used_ = 0;
}

}  // namespace tallimar
