/*
 * Keeps a plan element's picture stretched to the whole pixels its place in twips covers, and
 * draws it as the element's background. Placing it sets the pixel rectangle first, then brings the
 * kept copy to that size.
 */
#include "floors/ui/panelpicture.h"

#include "platform/twips.h"

#include <QPainter>

namespace tallimar {

PanelPicture::PanelPicture(int field, int slot) : PlanElement(Kind::Picture, slot), field_(field) {}

void PanelPicture::setGeometryTwips(const QRectF& geometry) {
    geometry_ = geometry;
    placeOnScreen();
}

// Photographs are often far larger than their place; only the stretched
// copy is kept.
void PanelPicture::setPicture(const QImage& picture) {
    const QSize size = pixelRect().size().toSize();
    // With no size yet, the picture is kept as it came, and placeOnScreen() stretches it once the
    // place has one.
    shown_ = size.isEmpty() || picture.isNull() ? picture
                                                : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void PanelPicture::placeOnScreen() {
    setPixelRect(twipsToWholePixels(geometry_));
    const QSize size = pixelRect().size().toSize();
    if (!shown_.isNull() && !size.isEmpty() && shown_.size() != size) {
        shown_ = shown_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        update();
    }
}

void PanelPicture::paintBackground(QPainter& painter, FillBatch*) const {
    if (!shown_.isNull()) painter.drawImage(pixelRect(), shown_);
}

}  // namespace tallimar
