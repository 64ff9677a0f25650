#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace tallimar {

// The lines of a name panel's text laid out once in a font, measured and
// drawn from that one layout: centred in a rectangle exactly as a painter's
// centred text of several lines is, so panels look as they always have
// while their text is shaped once instead of at every measure and paint.
// Texts with tabs or carriage returns, which that way treats apart, are
// measured and drawn by the painter itself.
class PanelTextLayout {
public:
    PanelTextLayout(const QString& text, const QFont& font);
    PanelTextLayout(const PanelTextLayout&) = delete;
    PanelTextLayout& operator=(const PanelTextLayout&) = delete;

    // The layout of a text in a font, shared with whoever asked for it
    // before. The layouts of the few fonts used last are kept.
    static std::shared_ptr<const PanelTextLayout> shared(const QString& text, const QFont& font);

    const QString& text() const { return text_; }
    const QFont& font() const { return font_; }
    // The size the lines take, in pixels, not rounded.
    QSizeF size() const { return size_; }
    // Draws the lines centred in `rect` with the painter's pen.
    void draw(QPainter& painter, const QRectF& rect) const;

private:
    QString text_;
    QFont font_;
    bool drawnByPainter_ = false;
    QTextLayout layout_;
    // Each line's glyphs as shaped and placed, taken from the layout when
    // first drawn and drawn as they are from then on: thousands of panels
    // are painted at every zoom step, and most are never drawn at all.
    struct Line {
        QList<QGlyphRun> glyphs;
        qreal advance = 0;
    };
    mutable std::optional<std::vector<Line>> lines_;
    QSizeF size_;
};

}  // namespace tallimar
