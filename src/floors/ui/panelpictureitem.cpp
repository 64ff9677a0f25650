/*
 * Shows a picture as a scene item of its own, keeping a copy stretched to the whole pixels its
 * place in twips covers. The rectangle drawn starts at the origin and the item's position carries
 * the place, so a move that keeps the size in pixels leaves rectangle and copy untouched.
 */
#include "floors/ui/panelpictureitem.h"

#include "platform/twips.h"

#include <QPainter>

#include <cmath>

namespace tallimar {

PanelPictureItem::PanelPictureItem(int field, int slot) : field_(field), slot_(slot) {}

void PanelPictureItem::setGeometryTwips(const QRectF& geometry) {
    geometry_ = geometry;
    placeOnScreen();
}

// Photographs are often far larger than their place; only the stretched
// copy is kept.
void PanelPictureItem::setPicture(const QImage& picture) {
    const QSize size = pixels_.size().toSize();
    shown_ = size.isEmpty() || picture.isNull() ? picture
                                                : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void PanelPictureItem::placeOnScreen() {
    const QRectF onScreen = twipsToWholePixels(geometry_);
    const QRectF pixels(QPointF(0, 0), onScreen.size());
    // The scene must hear of a new bounding rectangle before boundingRect() returns it, or its
    // index goes stale.
    if (pixels != pixels_) {
        prepareGeometryChange();
        pixels_ = pixels;
    }
    setPos(onScreen.topLeft());
    const QSize size = pixels_.size().toSize();
    if (!shown_.isNull() && !size.isEmpty() && shown_.size() != size) {
        shown_ = shown_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
}

QRectF PanelPictureItem::boundingRect() const { return pixels_; }

void PanelPictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!shown_.isNull()) painter->drawImage(pixels_, shown_);
}

}  // namespace tallimar
