/*
 * Checks the small functions behind dragging names on a plan: where a dropped name or panel comes
 * to lie, when a press turns into a drag, and the mark put before the name of a member without a
 * place. They work on points and strings alone, with distances in twips.
 */
#include "floors/relocation.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(RelocationTest, ANameFromTheListLandsCentredOnTheDropPointAndIsStoredUnzoomed) {
    const struct {
        float zoom;
        QPointF stored;
    } cases[] = {
        {1.0f, {2122.5, 1655}},
        // The same point of the screen on a plan half the size is twice as
        // far from the plan's corner.
        {0.5f, {4245, 3310}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        // From the drop point go 877.5 and 345, half the size of the panel, before the zoom is
        // divided out: (3000 - 877.5) / 0.5 = 4245.
        EXPECT_EQ(droppedNamePlace(QPointF(3000, 2000), c.zoom), c.stored);
    }
}

TEST(RelocationTest, APanelKeepsThePointItWasGrabbedAtUnderTheMouse) {
    EXPECT_EQ(droppedPanelPlace(QPointF(4000, 2500), QPointF(300, 150)), QPointF(3700, 2350));
}

TEST(RelocationTest, ADragBeginsOnlyBeyondTwentyFiveTwipsInEitherDirection) {
    const QPointF pressed(400, 300);
    const struct {
        QPointF now;
        bool passed;
    } cases[] = {
        {{400, 300}, false}, {{425, 325}, false}, {{375, 275}, false},
        {{426, 300}, true},  {{400, 274}, true},  {{374, 326}, true},
    };
    // Each direction is judged alone: (425, 325) is some 35 twips away and still no drag, while 26
    // in one direction is enough.
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.now.x()).arg(c.now.y()).toStdString());
        EXPECT_EQ(dragThresholdPassed(pressed, c.now), c.passed);
    }
}

TEST(RelocationTest, TheUnplacedMarkIsAddedAndStrippedOnce) {
    EXPECT_EQ(withUnplacedMark(QStringLiteral("Smith, Anna")), QStringLiteral("- Smith, Anna"));
    EXPECT_EQ(withUnplacedMark(QStringLiteral("- Smith, Anna")), QStringLiteral("- Smith, Anna"));
    EXPECT_EQ(withoutUnplacedMark(QStringLiteral("- Smith, Anna")), QStringLiteral("Smith, Anna"));
    EXPECT_EQ(withoutUnplacedMark(QStringLiteral("Smith, Anna")), QStringLiteral("Smith, Anna"));
    // A name that merely begins with a dash is no mark.
    EXPECT_FALSE(hasUnplacedMark(QStringLiteral("-Smith, Anna")));
    EXPECT_EQ(withoutUnplacedMark(QStringLiteral("-Smith, Anna")), QStringLiteral("-Smith, Anna"));
}

}  // namespace
}  // namespace tallimar
