#include "floors/locating.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(LocatingTest, TheLocatedPlaceComesToTheMiddleOfTheMainWindowAboveItsCentre) {
    const struct {
        double width;
        double height;
        float x;
        float y;
        float zoom;
        QPointF window;
    } cases[] = {
        {19200, 15360, 3000, 1500, 1.0f, {9600 - 3000, 6180 - 1500}},
        {19200, 15360, 3000, 1500, 0.5f, {9600 - 1500, 6180 - 750}},
        // Halves of the main window round to the even neighbour.
        {19201, 15361, 0, 0, 1.0f, {9600, 6180}},
        {19203, 15363, 0, 0, 1.0f, {9602, 6182}},
        // A place far right and low takes the plan far up and left.
        {12000, 9000, 20000, 12000, 2.0f, {6000 - 40000, 3000 - 24000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.zoom);
        EXPECT_EQ(locatedFloorplanPlace(c.width, c.height, c.x, c.y, c.zoom), c.window);
    }
}

}  // namespace
}  // namespace tallimar
