#pragma once

#include <QGraphicsItem>
#include <QImage>
#include <QRectF>

namespace tallimar {

// A display field's picture hung below a staff member's name panel, the
// stored picture stretched to the field's picture size at the zoom factor.
// Place and size are twips of the plan at the current zoom.
class PanelPictureItem : public QGraphicsItem {
public:
    enum { Type = UserType + 2 };

    // field: 1 or 2, the display field the picture belongs to.
    PanelPictureItem(int field, int slot);

    int type() const override { return Type; }
    int field() const { return field_; }
    int slot() const { return slot_; }

    const QRectF& geometryTwips() const { return geometry_; }
    void setGeometryTwips(const QRectF& geometry);
    // The stored picture, stretched to the item's size; set the place first.
    void setPicture(const QImage& picture);
    const QImage& shownPicture() const { return shown_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void placeOnScreen();

    int field_;
    int slot_;
    QRectF geometry_;
    QImage shown_;
    QRectF pixels_;
};

}  // namespace tallimar
