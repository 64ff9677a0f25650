#pragma once

#include "floors/ui/planelement.h"

#include <QImage>
#include <QRectF>

namespace tallimar {

// A display field's picture hung below a staff member's name panel, the
// stored picture stretched to the field's picture size at the zoom factor.
// Place and size are twips of the plan at the current zoom.
class PanelPicture : public PlanElement {
public:
    // field: 1 or 2, the display field the picture belongs to.
    PanelPicture(int field, int slot);

    int field() const { return field_; }

    const QRectF& geometryTwips() const { return geometry_; }
    void setGeometryTwips(const QRectF& geometry);
    // The stored picture, stretched to the element's size; set the place first.
    void setPicture(const QImage& picture);
    const QImage& shownPicture() const { return shown_; }

    void paintBackground(QPainter& painter, FillBatch* batch) const override;

private:
    void placeOnScreen();

    int field_;
    QRectF geometry_;
    QImage shown_;
};

// The element as a panel's picture, or null when it is none.
inline const PanelPicture* asPanelPicture(const PlanElement* element) {
    return element && element->kind() == PlanElement::Kind::Picture ? static_cast<const PanelPicture*>(element)
                                                                    : nullptr;
}

}  // namespace tallimar
