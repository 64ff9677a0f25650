#pragma once

#include <QPointF>
#include <QRect>

#include <array>
#include <optional>

namespace tallimar {

// The arithmetic of arranging fields with the mouse in design mode, in twips
// of the field area: dragging a field with its caption, and pulling one of
// the eight anchors around the selected field to size it. Anchors are
// numbered 1 to 8 clockwise from the top-left corner.
class FieldResize {
public:
    static constexpr int AnchorSize = 90;
    static constexpr int AnchorCount = 8;

    using AnchorPlaces = std::array<QPointF, AnchorCount>;  // element 0 is anchor 1

    // Whole twips, halves to the even neighbour.
    static int wholeTwips(double twips);

    // The top-left corners of the anchors around a field: corners outside
    // it, edge anchors centred on their edge.
    static AnchorPlaces anchorPlaces(const QRectF& field);

    // The measures pulling an anchor gives the field, taken from the
    // anchors' places before the step; a measure the anchor does not
    // change is empty.
    struct Measures {
        std::optional<int> left;
        std::optional<int> top;
        std::optional<int> width;
        std::optional<int> height;
    };
    static Measures measuresFor(int anchor, const AnchorPlaces& anchorsBefore);

    // Where the pulled anchor goes when the mouse, pressed at pressedAt in
    // the anchor, stands at mouse in it: corners both ways, anchors 2 and 6
    // only up or down, 4 and 8 only left or right.
    static QPointF movedAnchor(int anchor, const QPointF& place, const QPointF& mouse, const QPointF& pressedAt);

    // The field with the measures applied; a negative width or height is
    // left unapplied, so the field keeps its last valid size.
    static QRectF resized(const QRectF& field, const Measures& measures);

    // One step of dragging a field: it moves by the mouse's movement from
    // where it was pressed in it, and its caption keeps its distance
    // (offset = field's top-left minus caption's top-left when pressed).
    struct DragStep {
        QPointF field;
        QPointF caption;
    };
    static DragStep dragStep(const QPointF& fieldTopLeft, const QPointF& mouse, const QPointF& pressedAt,
                             const QPointF& captionOffset);
    // A caption dragged alone, or any control dragged by itself.
    static QPointF dragged(const QPointF& topLeft, const QPointF& mouse, const QPointF& pressedAt);

    // A place in whole twips, as it is stored.
    static QRect stored(const QRectF& place);
};

}  // namespace tallimar
