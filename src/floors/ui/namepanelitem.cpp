#include "floors/ui/namepanelitem.h"

#include "floors/ui/frmfloors.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/paneltextlayout.h"
#include "platform/dates.h"
#include "platform/displaytext.h"
#include "platform/twips.h"
#include "project/projectdocument.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QGraphicsScene>

namespace tallimar {

namespace {

// Whether the project of the plan showing the panel has transparent panels.
bool transparentPanels(const QGraphicsItem& panel) {
    const auto* plan = panel.scene() ? qobject_cast<const FrmFloors*>(panel.scene()->parent()) : nullptr;
    return plan && plan->document().project().options.TransparentBackground;
}

// Most layouts a panel kept are of another font size, which tells them
// apart at once; fonts are compared in full only for one of the same size.
bool sameFont(const QFont& a, const QFont& b) {
    return a.pointSizeF() == b.pointSizeF() && a.pixelSize() == b.pixelSize() && a == b;
}

// A layout made of the panel's own caption shares its characters, which
// spares reading them again.
bool sameText(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

const QColor EdgeLight(255, 255, 255);
const QColor EdgeShadow(128, 128, 128);

}  // namespace

NamePanelItem::NamePanelItem(int slot, float points, const QFont& font) : slot_(slot), fontSize_(points), font_(font) {}

void NamePanelItem::setCaption(const QString& caption) {
    const QString shown = displayLines(caption);
    if (shown == caption_) return;
    caption_ = shown;
    text_.reset();
    for (auto& earlier : earlierTexts_) earlier.reset();
    update();
}

void NamePanelItem::setGeometryTwips(const QRectF& geometry) {
    geometry_ = geometry;
    placeOnScreen();
}

void NamePanelItem::moveToTwips(const QPointF& topLeft) {
    geometry_.moveTopLeft(topLeft);
    placeOnScreen();
}

void NamePanelItem::resizeTwips(const QSizeF& size) {
    geometry_.setSize(size);
    placeOnScreen();
}

void NamePanelItem::setFontSize(float points) {
    if (points == fontSize_) return;
    setFont(points, panelFont(points));
}

void NamePanelItem::setFont(float points, const QFont& font) {
    if (points == fontSize_ && font == font_) return;
    fontSize_ = points;
    font_ = font;
    keepEarlierText();
    update();
}

void NamePanelItem::keepEarlierText() {
    if (!text_) return;
    if (text_ != earlierTexts_[0]) {
        std::move_backward(std::begin(earlierTexts_), std::end(earlierTexts_) - 1, std::end(earlierTexts_));
        earlierTexts_[0] = std::move(text_);
    }
    text_.reset();
}

std::shared_ptr<const PanelTextLayout> NamePanelItem::textLayout() {
    if (text_) return text_;
    for (const auto& earlier : earlierTexts_) {
        if (earlier && sameFont(earlier->font(), font_) && sameText(earlier->text(), caption_)) {
            text_ = earlier;
            return text_;
        }
    }
    return nullptr;
}

void NamePanelItem::setTextLayout(std::shared_ptr<const PanelTextLayout> text) {
    if (!text || text == text_ || text->text() != caption_ || text->font() != font_) return;
    text_ = std::move(text);
}

void NamePanelItem::setLook(const PanelLook& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void NamePanelItem::showHighlightedByClick() { setLook(highlightedByClick(look_, transparentPanels(*this))); }
void NamePanelItem::showUnhighlightedByClick() { setLook(unhighlightedByClick(look_, transparentPanels(*this))); }
void NamePanelItem::showHighlightedByLocate() { setLook(highlightedByLocate(look_, transparentPanels(*this))); }
void NamePanelItem::showUnhighlightedByLocate() { setLook(unhighlightedByLocate(look_, transparentPanels(*this))); }
void NamePanelItem::showHighlightedAsNew() { setLook(highlightedAsNew(look_, transparentPanels(*this))); }
void NamePanelItem::showEditing() { setLook(editingLook(look_, transparentPanels(*this))); }
void NamePanelItem::showNotEditing() { setLook(notEditingLook(look_, transparentPanels(*this))); }

// Edges fall on whole pixels, so panels look crisp at every factor.
void NamePanelItem::placeOnScreen() {
    const QRectF onScreen = twipsToWholePixels(geometry_);
    const QRectF pixels(QPointF(0, 0), onScreen.size());
    if (pixels != pixels_) {
        prepareGeometryChange();
        pixels_ = pixels;
    }
    setPos(onScreen.topLeft());
}

QRectF NamePanelItem::boundingRect() const { return pixels_; }

void NamePanelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (pixels_.isEmpty()) return;
    const bool edged = look_.raisedEdge && pixels_.width() >= 2 && pixels_.height() >= 2;
    if (look_.opaque && edged) {
        // The pixels of the background and the edges drawn over it, in three
        // fills instead of five: the shadow under everything, the light
        // under all but the shadow's row and column, the background inside.
        painter->fillRect(pixels_, EdgeShadow);
        painter->fillRect(QRectF(0, 0, pixels_.width() - 1, pixels_.height() - 1), EdgeLight);
        painter->fillRect(pixels_.adjusted(1, 1, -1, -1), colourFromBgr(look_.backColour));
    } else if (look_.opaque) {
        painter->fillRect(pixels_, colourFromBgr(look_.backColour));
    }
    if (edged && !look_.opaque) {
        // A raised edge: light along the top and left, shadow along the
        // bottom and right, each one pixel wide.
        const double r = pixels_.right() - 1;
        const double b = pixels_.bottom() - 1;
        painter->fillRect(QRectF(0, 0, pixels_.width(), 1), EdgeLight);
        painter->fillRect(QRectF(0, 0, 1, pixels_.height()), EdgeLight);
        painter->fillRect(QRectF(0, b, pixels_.width(), 1), EdgeShadow);
        painter->fillRect(QRectF(r, 0, 1, pixels_.height()), EdgeShadow);
    }
    painter->setPen(colourFromBgr(look_.textColour));
    if (!text_) text_ = PanelTextLayout::shared(caption_, font_);
    text_->draw(*painter, pixels_);
}

}  // namespace tallimar
