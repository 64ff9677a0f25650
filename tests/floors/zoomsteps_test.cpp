#include "floors/zoomsteps.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

ProjectOptions zoomOptions(bool zoomEntire, int percent, bool maxZoom100) {
    ProjectOptions options;
    options.ZoomEntire = zoomEntire;
    options.ZoomPercent = percent;
    options.MaxZoom100 = maxZoom100;
    return options;
}

TEST(ZoomStepsTest, StepsInStopAtTheCeilingAndStepsOutNeverReachZero) {
    // In by 20 percent from 1 without the 100 percent limit: 1.2 ... 5, then nothing.
    const ProjectOptions stepping = zoomOptions(false, 20, false);
    // Each walk is bounded, so a ceiling or floor that no longer stops it
    // fails the test instead of running on.
    constexpr int MaxSteps = 100;
    float factor = 1;
    std::vector<float> seen;
    for (int step = 0; step < MaxSteps; ++step) {
        const std::optional<float> next = zoomInFactor(factor, stepping);
        if (!next) break;
        factor = *next;
        seen.push_back(factor);
    }
    ASSERT_EQ(seen.size(), 20u);
    EXPECT_FLOAT_EQ(seen.front(), 1.2f);
    EXPECT_FLOAT_EQ(seen[1], 1.4f);
    EXPECT_FLOAT_EQ(seen.back(), 5.0f);

    EXPECT_FLOAT_EQ(*zoomInFactor(4.9f, zoomOptions(false, 25, false)), 5.0f);
    EXPECT_FALSE(zoomInFactor(1.0f, zoomOptions(true, 20, true)));
    EXPECT_FLOAT_EQ(*zoomInFactor(0.37f, zoomOptions(true, 20, true)), 1.0f);
    EXPECT_FLOAT_EQ(*zoomInFactor(0.8f, zoomOptions(false, 0, true)), 0.8f);

    // Out by 25 percent: 0.75, 0.5, 0.25 and then the factor stays.
    float out = 1;
    std::vector<float> outs;
    for (int step = 0; step < MaxSteps; ++step) {
        const std::optional<float> next = zoomOutStepFactor(out, 25, false);
        if (!next) break;
        out = *next;
        outs.push_back(out);
    }
    EXPECT_EQ(outs, std::vector<float>({0.75f, 0.5f, 0.25f}));
    EXPECT_FLOAT_EQ(*zoomOutStepFactor(0.4f, 20, false), 0.2f);
    EXPECT_FALSE(zoomOutStepFactor(0.2f, 20, false));
    EXPECT_FALSE(zoomOutStepFactor(1.0f, 20, true));
    EXPECT_FLOAT_EQ(*zoomOutStepFactor(0.6f, 0, false), 0.6f);
}

TEST(ZoomStepsTest, TheFittedFactorLeavesRoomForTheMainWindowsBarsAndIsTheSmallerOfBothDirections) {
    // 19200 x 15360 twips main window with bars of 735 and 915 twips.
    const MainWindowMeasures main{19200, 15360, 735, 915};
    // A plan of 21000 x 13500 twips at full size, shown at 0.5.
    EXPECT_FLOAT_EQ(fitZoomFactor(main, QSizeF(10500, 6750), 0.5f), float(18600.0 / 21000.0));
    // A tall plan is bound by the height.
    EXPECT_FLOAT_EQ(fitZoomFactor(main, QSizeF(3000, 30000), 1.0f), float(12910.0 / 30000.0));
    // A small picture is enlarged.
    EXPECT_GT(fitZoomFactor(main, QSizeF(3000, 3000), 1.0f), 1.0f);

    EXPECT_TRUE(isSmallPlan(QSizeF(800, 800), QSizeF(1000, 1000)));
    EXPECT_FALSE(isSmallPlan(QSizeF(801, 100), QSizeF(1000, 1000)));
    EXPECT_FALSE(isSmallPlan(QSizeF(100, 801), QSizeF(1000, 1000)));
}

}  // namespace
}  // namespace tallimar
