/*
 * Keeps an element's state and tells its layer, when it has one, which pixels to draw again after
 * a change.
 */
#include "floors/ui/planelement.h"

#include "floors/ui/panellayer.h"

namespace tallimar {

PlanElement::PlanElement(Kind kind, int slot) : kind_(kind), slot_(slot) {}

PlanElement::~PlanElement() {
    if (layer_) layer_->remove(this);
}

void PlanElement::paint(QPainter& painter) const {
    paintBackground(painter, nullptr);
    paintText(painter, nullptr);
}

void PlanElement::paintText(QPainter&, GlyphBatch*) const {}

bool PlanElement::drawableElsewhere(const QFont** font) const {
    *font = nullptr;
    return true;
}

void PlanElement::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // A hidden element's pixels are redrawn too, to show what lies beneath.
    if (layer_) layer_->redraw(pixels_);
}

void PlanElement::setPixelRect(const QRectF& pixels) {
    if (pixels == pixels_) return;
    // The place left behind must be redrawn before pixels_ is overwritten, or the element would
    // still show there.
    if (layer_ && visible_) layer_->redraw(pixels_);
    pixels_ = pixels;
    if (layer_ && visible_) layer_->redraw(pixels_);
}

void PlanElement::update() {
    if (layer_ && visible_) layer_->redraw(pixels_);
}

}  // namespace tallimar
