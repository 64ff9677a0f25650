/*
 * Works out where a field, its caption and its eight sizing anchors go while the mouse moves or
 * resizes them. For sizing, anchorPlaces() surrounds the field, movedAnchor() shifts the pulled
 * anchor, measuresFor() turns anchor places into edges and lengths, and resized() applies them.
 * The functions keep no state, so the caller holds the places between steps.
 */
#include "userinfo/fieldresize.h"

#include <cmath>

namespace tallimar {

// nearbyint() follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives 4,
// where std::round() would give 3 and 4.
int FieldResize::wholeTwips(double twips) { return int(std::nearbyint(twips)); }

// A field at 1000, 500 sized 2000 by 300 has anchor 1 at 910, 410, anchor 3 at 3000, 410 and
// anchor 8 at 910, 605.
FieldResize::AnchorPlaces FieldResize::anchorPlaces(const QRectF& field) {
    const double a = AnchorSize;
    const double l = field.left();
    const double t = field.top();
    const double w = field.width();
    const double h = field.height();
    return {QPointF(l - a, t - a), QPointF(l + w / 2 - a / 2, t - a),
            QPointF(l + w, t - a), QPointF(l + w, t + h / 2 - a / 2),
            QPointF(l + w, t + h), QPointF(l + w / 2 - a / 2, t + h),
            QPointF(l - a, t + h), QPointF(l - a, t + h / 2 - a / 2)};
}

// Anchors on the left and top lie one anchor size outside the field, so adding AnchorSize to their
// place gives the field's edge. With anchor 1 at left 910 and anchor 3 at 3000, left is 1000 and
// width 2000; with anchor 1 at 700 they are 790 and 2210, and the right edge stays at 3000.
FieldResize::Measures FieldResize::measuresFor(int anchor, const AnchorPlaces& anchors) {
    const double a = AnchorSize;
    auto left = [&](int n) { return anchors[size_t(n - 1)].x(); };
    auto top = [&](int n) { return anchors[size_t(n - 1)].y(); };
    auto whole = [](double v) { return std::optional<int>(wholeTwips(v)); };
    Measures m;
    switch (anchor) {
        case 1:
            m.left = whole(left(1) + a);
            m.top = whole(top(1) + a);
            m.width = whole(left(3) - (left(1) + a));
            m.height = whole(top(7) - (top(1) + a));
            break;
        case 2:
            m.top = whole(top(2) + a);
            m.height = whole(top(6) - (top(2) + a));
            break;
        case 3:
            m.top = whole(top(3) + a);
            m.width = whole(left(3) - (left(1) + a));
            m.height = whole(top(5) - (top(3) + a));
            break;
        case 4:
            m.width = whole(left(4) - (left(8) + a));
            break;
        case 5:
            m.width = whole(left(5) - (left(8) + a));
            m.height = whole(top(5) - (top(2) + a));
            break;
        case 6:
            m.height = whole(top(6) - (top(2) + a));
            break;
        case 7:
            m.left = whole(left(7) + a);
            m.width = whole(left(5) - (left(7) + a));
            m.height = whole(top(7) - (top(1) + a));
            break;
        case 8:
            m.left = whole(left(8) + a);
            m.width = whole(left(4) - (left(8) + a));
            break;
        default:
            break;
    }
    return m;
}

QPointF FieldResize::movedAnchor(int anchor, const QPointF& place, const QPointF& mouse, const QPointF& pressedAt) {
    // Both mouse points are relative to the control, so their difference is the movement to add to
    // its place.
    const QPointF moved = place + mouse - pressedAt;
    switch (anchor) {
        case 2:
        case 6:
            return QPointF(place.x(), moved.y());
        case 4:
        case 8:
            return QPointF(moved.x(), place.y());
        default:
            return moved;
    }
}

QRectF FieldResize::resized(const QRectF& field, const Measures& m) {
    QRectF r = field;
    // moveLeft() and moveTop() keep the size, unlike setLeft() and setTop(), so the widths and
    // heights set below are not counted twice.
    if (m.left) r.moveLeft(*m.left);
    if (m.top) r.moveTop(*m.top);
    if (m.width && *m.width >= 0) r.setWidth(*m.width);
    if (m.height && *m.height >= 0) r.setHeight(*m.height);
    return r;
}

FieldResize::DragStep FieldResize::dragStep(const QPointF& fieldTopLeft, const QPointF& mouse, const QPointF& pressedAt,
                                            const QPointF& captionOffset) {
    const QPointF field = dragged(fieldTopLeft, mouse, pressedAt);
    // A field at 1000 with its caption at 400 has offset 600; dragged to 1100, it puts the caption
    // at 500.
    return {field, field - captionOffset};
}

QPointF FieldResize::dragged(const QPointF& topLeft, const QPointF& mouse, const QPointF& pressedAt) {
    return topLeft + mouse - pressedAt;
}

QRect FieldResize::stored(const QRectF& place) {
    // Position and size are rounded separately: left 10.4 and width 20.4 are stored as 10 and 20,
    // though the right edge was at 30.8.
    return QRect(wholeTwips(place.left()), wholeTwips(place.top()), wholeTwips(place.width()),
                 wholeTwips(place.height()));
}

}  // namespace tallimar
