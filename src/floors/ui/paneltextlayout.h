#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace tallimar {

class PlanThreads;

// Glyphs of many texts gathered to be drawn together, one run for each font
// and colour: thousands of panels drawn one text at a time would spend more
// on starting each run than on its glyphs. Drawn in one go, each glyph lands
// on exactly the pixels it would have alone.
class GlyphBatch {
public:
    // Fonts to draw in place of the runs' own: a thread draws in fonts of
    // its own, each the same font as the one it replaces. Runs of fonts not
    // named keep theirs.
    using FontSwaps = std::vector<std::pair<QRawFont, QRawFont>>;
    void setFontSwaps(const FontSwaps* swaps) { swaps_ = swaps; }

    // Adds the glyphs of a run, placed as the run drawn at `at` places them.
    void add(const QGlyphRun& run, const QPointF& at, const QColor& colour);
    // Draws the glyphs gathered and forgets them.
    void draw(QPainter& painter);

private:
    struct Group {
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
        QColor colour;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
    };
    // Groups stay for the next texts, their room kept; only the first
    // `used_` are in use.
    std::vector<Group> groups_;
    size_t used_ = 0;
    const FontSwaps* swaps_ = nullptr;
};

// The lines of a name panel's text laid out once in a font, measured and
// drawn from that one layout: centred in a rectangle exactly as a painter's
// centred text of several lines is, so panels look as they always have
// while their text is shaped once instead of at every measure and paint.
// Texts with tabs or carriage returns, which that way treats apart, are
// measured and drawn by the painter itself.
class PanelTextLayout {
    struct Line {
        QList<QGlyphRun> glyphs;
        qreal advance = 0;
    };

public:
    PanelTextLayout(const QString& text, const QFont& font);
    PanelTextLayout(const PanelTextLayout&) = delete;
    PanelTextLayout& operator=(const PanelTextLayout&) = delete;

    // The layout of a text in a font, shared with whoever asked for it
    // before. The layouts of the few fonts used last are kept.
    static std::shared_ptr<const PanelTextLayout> shared(const QString& text, const QFont& font);
    // How many texts have a shared layout in the font.
    static qsizetype sharedCount(const QFont& font);
    // Lays out the texts that have no shared layout in the font yet, shared
    // out among the plan's threads: the first zoom step to a size lays out
    // every panel's text anew. Each thread lays its texts out in its own
    // copy of the font, with the same glyphs; what a thread cannot lay out
    // so is laid out here when it is asked for.
    static void layOutShared(const QStringList& texts, const QFont& font, PlanThreads& threads);

    const QString& text() const { return text_; }
    const QFont& font() const { return font_; }
    // The size the lines take, in pixels, not rounded.
    QSizeF size() const { return size_; }
    // The height of one line of the font, in pixels.
    qreal lineHeight() const { return lineHeight_; }
    // Draws the lines centred in `rect` with the painter's pen.
    void draw(QPainter& painter, const QRectF& rect) const;
    // Whether the lines can be gathered into a batch rather than drawn.
    bool batchable() const { return !drawnByPainter_; }
    // Whether every glyph is of the font itself, none of a font standing in
    // for characters it lacks.
    bool inItsOwnFontOnly() const;
    // Adds the lines centred in `rect` to a batch, in a colour.
    void addTo(GlyphBatch& batch, const QRectF& rect, const QColor& colour) const;

private:
    // The lines of a text laid out on another thread, their glyphs in the
    // font here.
    struct LaidOut {
        std::vector<Line> lines;
        QSizeF size;
        qreal lineHeight = 0;
    };
    PanelTextLayout(const QString& text, const QFont& font, LaidOut laidOut);
    // Sets the layout's text, font and options and lays out its lines,
    // starting on whole pixels one font leading apart; the size they take.
    static QSizeF layOut(QTextLayout& layout, const QString& text, const QFont& font, const QFontMetricsF& metrics);
    // Lays a text out in a thread's copy `copy` of `font`; nothing when
    // it needs glyphs of another font than the copy.
    static std::optional<LaidOut> layOutElsewhere(const QString& text, const QFont& copy, const QRawFont& copyRaw,
                                                  const QRawFont& raw);

    QString text_;
    QFont font_;
    bool drawnByPainter_ = false;
    QTextLayout layout_;
    // Each line's glyphs as shaped and placed, taken from the layout when
    // first drawn and drawn as they are from then on: thousands of panels
    // are painted at every zoom step, and most are never drawn at all.
    mutable std::optional<std::vector<Line>> lines_;
    mutable bool ownFontOnly_ = false;
    const std::vector<Line>& lines() const;
    // Where the line starts when the lines are centred in `rect`.
    QPointF lineStart(const Line& line, const QRectF& rect) const;
    QSizeF size_;
    qreal lineHeight_ = 0;
};

}  // namespace tallimar
