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
    shown_ = size.isEmpty() || picture.isNull()
                 ? picture
                 : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void PanelPictureItem::placeOnScreen() {
    const double left = std::round(twipsToPixels(geometry_.left()));
    const double top = std::round(twipsToPixels(geometry_.top()));
    const double right = std::round(twipsToPixels(geometry_.right()));
    const double bottom = std::round(twipsToPixels(geometry_.bottom()));
    const QRectF pixels(0, 0, std::max(0.0, right - left), std::max(0.0, bottom - top));
    if (pixels != pixels_) {
        prepareGeometryChange();
        pixels_ = pixels;
    }
    setPos(left, top);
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
