#include "floors/ui/namepanel.h"

#include "floors/ui/fillbatch.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/paneltextlayout.h"
#include "platform/dates.h"
#include "platform/displaytext.h"
#include "platform/twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tallimar {

namespace {

// Most layouts a panel kept are of another font size, which tells them
// apart at once; fonts are compared in full only for one of the same size.
bool sameFont(const QFont& a, const QFont& b) {
    return a.pointSizeF() == b.pointSizeF() && a.pixelSize() == b.pixelSize() && a == b;
}

// Whether a text is the very copy of one kept: the same characters in the
// same place. A kept copy shares its characters, so they cannot change
// under it; whoever changes them gets characters of his own.
bool sameCopy(const QString& text, const QString& kept) {
    return text.constData() == kept.constData() && text.size() == kept.size();
}

// A layout made of the panel's own caption shares its characters, which
// spares reading them again.
bool sameText(const QString& a, const QString& b) { return sameCopy(a, b) || a == b; }

const QColor EdgeLight(255, 255, 255);
const QColor EdgeShadow(128, 128, 128);

}  // namespace

NamePanel::NamePanel(int slot, float points, const QFont& font)
    : PlanElement(Kind::NamePanel, slot), fontSize_(points), font_(font) {}

void NamePanel::setCaption(const QString& caption) {
    sources_ = {};
    const QString shown = displayLines(caption);
    if (shown == caption_) return;
    caption_ = shown;
    text_.reset();
    for (auto& earlier : earlierTexts_) earlier.reset();
    update();
}

void NamePanel::setCaption(const QString& caption, CaptionSources sources) {
    setCaption(caption);
    sources_ = std::move(sources);
    sources_.made = true;
}

const NamePanel::CaptionSources* NamePanel::captionMadeOf(const QString& name, const QString& value1,
                                                          const QString& value2, int lines) const {
    const bool same = sources_.made && lines == sources_.lines && sameCopy(name, sources_.name) &&
                      sameCopy(value1, sources_.value1) && sameCopy(value2, sources_.value2);
    return same ? &sources_ : nullptr;
}

void NamePanel::setGeometryTwips(const QRectF& geometry) {
    geometry_ = geometry;
    placeOnScreen();
}

void NamePanel::moveToTwips(const QPointF& topLeft) {
    geometry_.moveTopLeft(topLeft);
    placeOnScreen();
}

void NamePanel::resizeTwips(const QSizeF& size) {
    geometry_.setSize(size);
    placeOnScreen();
}

void NamePanel::setFontSize(float points) {
    if (points == fontSize_) return;
    setFont(points, panelFont(points));
}

void NamePanel::setFont(float points, const QFont& font) {
    if (points == fontSize_ && font == font_) return;
    fontSize_ = points;
    font_ = font;
    keepEarlierText();
    update();
}

void NamePanel::keepEarlierText() {
    if (!text_) return;
    if (text_ != earlierTexts_[0]) {
        std::move_backward(std::begin(earlierTexts_), std::end(earlierTexts_) - 1, std::end(earlierTexts_));
        earlierTexts_[0] = std::move(text_);
    }
    text_.reset();
}

std::shared_ptr<const PanelTextLayout> NamePanel::textLayout() {
    if (text_) return text_;
    for (const auto& earlier : earlierTexts_) {
        if (earlier && sameFont(earlier->font(), font_) && sameText(earlier->text(), caption_)) {
            text_ = earlier;
            return text_;
        }
    }
    return nullptr;
}

void NamePanel::setTextLayout(std::shared_ptr<const PanelTextLayout> text) {
    if (!text || text == text_ || text->text() != caption_ || text->font() != font_) return;
    text_ = std::move(text);
}

void NamePanel::setLook(const PanelLook& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void NamePanel::showHighlightedByClick(bool transparentPanels) {
    setLook(highlightedByClick(look_, transparentPanels));
}
void NamePanel::showUnhighlightedByClick(bool transparentPanels) {
    setLook(unhighlightedByClick(look_, transparentPanels));
}
void NamePanel::showHighlightedByLocate(bool transparentPanels) {
    setLook(highlightedByLocate(look_, transparentPanels));
}
void NamePanel::showUnhighlightedByLocate(bool transparentPanels) {
    setLook(unhighlightedByLocate(look_, transparentPanels));
}
void NamePanel::showHighlightedAsNew(bool transparentPanels) { setLook(highlightedAsNew(look_, transparentPanels)); }
void NamePanel::showEditing(bool transparentPanels) { setLook(editingLook(look_, transparentPanels)); }
void NamePanel::showNotEditing(bool transparentPanels) { setLook(notEditingLook(look_, transparentPanels)); }

// Edges fall on whole pixels, so panels look crisp at every factor.
void NamePanel::placeOnScreen() { setPixelRect(twipsToWholePixels(geometry_)); }

void NamePanel::paintBackground(QPainter& painter, FillBatch* batch) const {
    const QRectF& pixels = pixelRect();
    if (pixels.isEmpty()) return;
    // Fills of a later pass go over those of earlier ones.
    const auto fill = [&](int pass, const QRectF& area, const QColor& colour) {
        if (batch) {
            batch->add(pass, area.toRect(), colour);
        } else {
            painter.fillRect(area, colour);
        }
    };
    const bool edged = look_.raisedEdge && pixels.width() >= 2 && pixels.height() >= 2;
    if (look_.opaque && edged) {
        // Each pixel filled once: the shadow along the bottom and right, the
        // light along the top and left short of the shadow, the background
        // inside.
        const double l = pixels.left();
        const double t = pixels.top();
        const double w = pixels.width();
        const double h = pixels.height();
        fill(0, QRectF(l, t + h - 1, w, 1), EdgeShadow);
        fill(0, QRectF(l + w - 1, t, 1, h - 1), EdgeShadow);
        fill(0, QRectF(l, t, w - 1, 1), EdgeLight);
        fill(0, QRectF(l, t + 1, 1, h - 2), EdgeLight);
        fill(0, pixels.adjusted(1, 1, -1, -1), colourFromBgr(look_.backColour));
    } else if (look_.opaque) {
        fill(0, pixels, colourFromBgr(look_.backColour));
    }
    if (edged && !look_.opaque) {
        // A raised edge: light along the top and left, shadow along the
        // bottom and right, each one pixel wide.
        const double l = pixels.left();
        const double t = pixels.top();
        const double r = pixels.right() - 1;
        const double b = pixels.bottom() - 1;
        fill(0, QRectF(l, t, pixels.width(), 1), EdgeLight);
        fill(0, QRectF(l, t, 1, pixels.height()), EdgeLight);
        fill(1, QRectF(l, b, pixels.width(), 1), EdgeShadow);
        fill(1, QRectF(r, t, 1, pixels.height()), EdgeShadow);
    }
}

const PanelTextLayout& NamePanel::text() const {
    if (!text_) text_ = PanelTextLayout::shared(caption_, font_);
    return *text_;
}

void NamePanel::paintText(QPainter& painter, GlyphBatch* batch) const {
    const QRectF& pixels = pixelRect();
    if (pixels.isEmpty()) return;
    const QColor colour = colourFromBgr(look_.textColour);
    if (batch && text().batchable()) {
        text().addTo(*batch, pixels, colour);
        return;
    }
    painter.setPen(colour);
    text().draw(painter, pixels);
}

// Glyphs of a font standing in for missing characters would need that
// font copied too, and texts the painter lays out its font as well: such
// panels are drawn here.
bool NamePanel::drawableElsewhere(const QFont** font) const {
    *font = &font_;
    return text().inItsOwnFontOnly();
}

// The text is centred on the panel and may stand out of it where the panel
// is narrower; glyphs reach a little beyond their lines.
QRectF NamePanel::drawnRect() const {
    const QRectF& pixels = pixelRect();
    if (pixels.isEmpty()) return pixels;
    const PanelTextLayout& layout = text();
    if (text_ != drawnLayout_ || pixels != drawnPixels_) {
        const QSizeF size = layout.size();
        const double margin = std::ceil(layout.lineHeight() / 2) + 2;
        const QRectF lines(pixels.center() - QPointF(size.width() / 2, size.height() / 2), size);
        drawn_ = pixels.united(lines.adjusted(-margin, -margin, margin, margin));
        drawnLayout_ = text_;
        drawnPixels_ = pixels;
    }
    return drawn_;
}

}  // namespace tallimar
