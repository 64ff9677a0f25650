#pragma once

#include <QGraphicsItem>
#include <QImage>

#include <memory>

namespace tallimar {

class FloorPicture;

// The floorplan's picture on the plan, at the zoom factor. Up to full size
// it shows a copy made once at the zoomed size; beyond full size it draws
// the picture stretched as it is painted, so that a large zoom costs no
// memory for a copy many times the picture's size.
class PlanPictureItem : public QGraphicsItem {
public:
    PlanPictureItem(std::shared_ptr<const FloorPicture> picture, const QSize& zoomedSize);

    const std::shared_ptr<const FloorPicture>& picture() const { return picture_; }
    QSize zoomedSize() const { return size_; }
    // The same picture at another factor.
    void setZoomedSize(const QSize& zoomedSize);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void makeCopy();

    std::shared_ptr<const FloorPicture> picture_;
    QSize size_;
    QImage copy_;
};

}  // namespace tallimar
