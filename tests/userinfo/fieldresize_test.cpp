#include "userinfo/fieldresize.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

const QRectF Field(1000, 500, 1440, 285);

TEST(FieldResize, AnchorsStandAroundTheField) {
    const FieldResize::AnchorPlaces expected{QPointF(910, 410),    QPointF(1675, 410), QPointF(2440, 410),
                                             QPointF(2440, 597.5), QPointF(2440, 785), QPointF(1675, 785),
                                             QPointF(910, 785),    QPointF(910, 597.5)};
    EXPECT_EQ(FieldResize::anchorPlaces(Field), expected);
}

// Pulling each anchor by (60, 30): the anchor moves (edge anchors only
// across their edge), and the next step sizes the field from the anchors'
// places. The opposite edges stay where they were.
TEST(FieldResize, PullingEachAnchorSizesTheFieldFromTheOppositeEdges) {
    struct Case {
        int anchor;
        QPointF movedTo;
        QRectF field;
    };
    const Case cases[] = {
        {1, {970, 440}, {1060, 530, 1380, 255}},  {2, {1675, 440}, {1000, 530, 1440, 255}},
        {3, {2500, 440}, {1000, 530, 1500, 255}}, {4, {2500, 597.5}, {1000, 500, 1500, 285}},
        {5, {2500, 815}, {1000, 500, 1500, 315}}, {6, {1675, 815}, {1000, 500, 1440, 315}},
        {7, {970, 815}, {1060, 500, 1380, 315}},  {8, {970, 597.5}, {1060, 500, 1380, 285}},
    };
    const QPointF pressedAt(45, 45);
    for (const Case& c : cases) {
        FieldResize::AnchorPlaces anchors = FieldResize::anchorPlaces(Field);
        // The first step takes the measures from the anchors as they were:
        // the field follows one step behind.
        EXPECT_EQ(FieldResize::resized(Field, FieldResize::measuresFor(c.anchor, anchors)), Field) << c.anchor;
        QPointF& pulled = anchors[size_t(c.anchor - 1)];
        pulled = FieldResize::movedAnchor(c.anchor, pulled, pressedAt + QPointF(60, 30), pressedAt);
        EXPECT_EQ(pulled, c.movedTo) << c.anchor;
        EXPECT_EQ(FieldResize::resized(Field, FieldResize::measuresFor(c.anchor, anchors)), c.field) << c.anchor;
    }
}

TEST(FieldResize, PullingPastTheOppositeEdgeKeepsTheLastSize) {
    FieldResize::AnchorPlaces anchors = FieldResize::anchorPlaces(Field);
    anchors[3] = FieldResize::movedAnchor(4, anchors[3], QPointF(0, 0), QPointF(2000, 0));
    EXPECT_EQ(FieldResize::resized(Field, FieldResize::measuresFor(4, anchors)), Field);
    // Measures are whole twips, halves to the even neighbour.
    anchors = FieldResize::anchorPlaces(QRectF(1000, 500, 1441, 285));
    anchors[1].ry() += 0.5;
    EXPECT_EQ(*FieldResize::measuresFor(2, anchors).top, 500);
    EXPECT_EQ(*FieldResize::measuresFor(2, anchors).height, 284);
}

TEST(FieldResize, ADraggedFieldTakesItsCaptionAlong) {
    const QPointF field(1560, 240);
    const QPointF caption(735, 255);
    const QPointF pressedAt(100, 50);
    const auto step = FieldResize::dragStep(field, pressedAt + QPointF(300, 0), pressedAt, field - caption);
    EXPECT_EQ(step.field, QPointF(1860, 240));
    EXPECT_EQ(step.caption, QPointF(1035, 255));
    EXPECT_EQ(FieldResize::dragged(caption, QPointF(10, 80), QPointF(20, 20)), QPointF(725, 315));
    EXPECT_EQ(FieldResize::stored(QRectF(1860.5, 239.5, 1440.4, 284.6)), QRect(1860, 240, 1440, 285));
}

}  // namespace
}  // namespace tallimar
