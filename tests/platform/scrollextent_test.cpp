#include "platform/scrollextent.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(ScrollExtentTest, TheThumbFollowsThePartOfTheWindowShown) {
    const struct {
        const char* what;
        int start;
        int length;
        ScrollExtent expected;
    } cases[] = {
        // A window of 2000 in a view of 800.
        {"its start shows: the thumb at the top", 0, 2000, {0, 1200, 0}},
        {"its end shows: the thumb at the bottom", -1200, 2000, {0, 1200, 1200}},
        {"halfway", -600, 2000, {0, 1200, 600}},
        {"dragged down past its start", 150, 2000, {-150, 1200, -150}},
        {"dragged up past its end", -1500, 2000, {0, 1500, 1500}},
        // A window of 500 that fits the view.
        {"at the corner: no bar", 0, 500, {0, 0, 0}},
        {"anywhere within the view: no bar", 200, 500, {-200, -200, -200}},
        {"partly beyond the far edge", 450, 500, {-450, -300, -450}},
        {"partly before the near edge", -100, 500, {0, 100, 100}},
        {"exactly as long as the view", 0, 800, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScrollExtent extent = scrollExtent(c.start, c.length, 800);
        EXPECT_EQ(extent.minimum, c.expected.minimum);
        EXPECT_EQ(extent.maximum, c.expected.maximum);
        EXPECT_EQ(extent.value, c.expected.value);
        EXPECT_EQ(extent.needed(), c.expected.maximum > c.expected.minimum);
    }
}

TEST(ScrollExtentTest, AWindowIsKeptWhereItLeavesNoGapItCouldFill) {
    const struct {
        double start;
        double length;
        double expected;
    } cases[] = {
        {300, 2000, 0},        // a gap before it
        {-400, 2000, -400},    // covers the view already
        {-1500, 2000, -1200},  // a gap after it
        {-50, 500, 0},         // fits: wholly in the view
        {100, 500, 100},      {450, 500, 300},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(keptInView(c.start, c.length, 800), c.expected) << c.start << " " << c.length;
    }
}

}  // namespace
}  // namespace tallimar
