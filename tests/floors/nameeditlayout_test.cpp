/*
 * Checks the geometry of the boxes for editing a name in its panel: their tops and the panel's
 * height, the panel's width, and the left edges that centre them. Lengths go in as plain numbers
 * and a display field that is not shown as std::nullopt, so no widget is needed.
 */
#include "floors/nameeditlayout.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(NameEditLayoutTest, BoxesStackBelowThePanelTopAndThePanelFramesThem) {
    const EditBoxTops names = editBoxTops(1000, 300, std::nullopt, std::nullopt);
    EXPECT_EQ(names.names, 1075);
    EXPECT_FALSE(names.first.has_value());
    EXPECT_FALSE(names.second.has_value());
    EXPECT_EQ(names.panelHeight, 75 + 300 + 30 + 60);

    const EditBoxTops both = editBoxTops(1000, 300, 240, 210);
    // The names end at 1075 + 300 = 1375, and a gap of 30 puts the next box at 1405.
    EXPECT_EQ(both.first, 1405);
    EXPECT_EQ(both.second, 1405 + 240 + 30);
    EXPECT_EQ(both.panelHeight, 1675 + 210 + 30 + 60 - 1000);

    // Only the second field shown: it takes the first one's place.
    const EditBoxTops second = editBoxTops(1000, 300, std::nullopt, 210);
    EXPECT_EQ(second.second, 1405);
}

TEST(NameEditLayoutTest, ThePanelIsAsWideAsItsWidestRowOfBoxes) {
    const struct {
        const char* what;
        double last, first, field1, field2;
        int width;
    } cases[] = {
        {"the names", 700, 500, 300, 0, 30 + 700 + 30 + 500 + 160},
        {"the first field", 300, 200, 1500, 0, 30 + 1500 + 80},
        {"the second field", 300, 200, 0, 1600, 30 + 1600 + 80},
        {"a half rounds to the even neighbour", 700.5, 500, 0, 0, 1420},
        {"and up from an odd one", 701.5, 500, 0, 0, 1422},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(editingPanelWidth(c.last, c.first, c.field1, c.field2), c.width);
    }
}

TEST(NameEditLayoutTest, BoxesAreCentredOnThePanelTheNamesAsAPair) {
    // 1000 + (2000 - 800) / 2 = 1600.
    EXPECT_EQ(centredBoxLeft(1000, 2000, 800), 1600);
    const NameBoxLefts lefts = nameBoxLefts(1000, 2000, 700, 500);
    // The pair is 1230 wide, so it starts at 2030 - 615 = 1415 and the first name follows at 2145.
    EXPECT_EQ(lefts.lastName, 30 + 1000 + 1000 - (700 + 30 + 500) / 2.0);
    EXPECT_EQ(lefts.firstName, lefts.lastName + 700 + 30);
}

}  // namespace
}  // namespace tallimar
