/*
 * Paints the picture from a ready-made copy while one exists, and otherwise draws it stretched
 * from the source, in both cases only where exposed.
 */
#include "floors/ui/planpictureitem.h"

#include "floors/ui/floorpicture.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace tallimar {

PlanPictureItem::PlanPictureItem(std::shared_ptr<const FloorPicture> picture, const QSize& zoomedSize)
    : picture_(std::move(picture)), size_(zoomedSize) {
    // Without this flag exposedRect would be the whole bounding rectangle.
    setFlag(ItemUsesExtendedStyleOption);
    makeCopy();
}

void PlanPictureItem::setZoomedSize(const QSize& zoomedSize) {
    if (zoomedSize == size_) return;
    // The scene must hear of the change while boundingRect() still gives the old size.
    prepareGeometryChange();
    size_ = zoomedSize;
    makeCopy();
    update();
}

void PlanPictureItem::makeCopy() {
    // An empty copy is what sends paint() to the stretched drawing.
    copy_ = QImage();
    const QSize full = picture_->size();
    if (size_.width() <= full.width() && size_.height() <= full.height()) copy_ = picture_->rendered(size_);
}

QRectF PlanPictureItem::boundingRect() const { return QRectF(QPointF(0, 0), QSizeF(size_)); }

void PlanPictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QRectF exposed = option->exposedRect.intersected(boundingRect());
    if (exposed.isEmpty()) return;
    if (!copy_.isNull()) {
        const QRect pixels = exposed.toAlignedRect().intersected(copy_.rect());
        painter->drawImage(pixels.topLeft(), copy_, pixels);
        return;
    }
    picture_->draw(*painter, boundingRect(), exposed);
}

}  // namespace tallimar
