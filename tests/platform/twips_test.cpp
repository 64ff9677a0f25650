#include "platform/twips.h"

#include <gtest/gtest.h>

using namespace tallimar;

TEST(TwipsTest, FifteenTwipsMakeOnePixel) {
    EXPECT_DOUBLE_EQ(twipsToPixels(7704.0), 513.6);
    EXPECT_DOUBLE_EQ(pixelsToTwips(513.6), 7704.0);
    const std::pair<int, int> whole[] = {{0, 0}, {15, 1}, {7, 0}, {8, 1}, {22, 1}, {23, 2}, {7704, 514}, {-8, -1}};
    for (const auto& [twips, pixels] : whole) EXPECT_EQ(twipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(pixelsToTwips(514), 7710);
}

TEST(TwipsTest, ConvertsPointsSizesAndRectangles) {
    EXPECT_EQ(twipsToPixels(QRect(150, 300, 1500, 15)), QRect(10, 20, 100, 1));
    EXPECT_EQ(pixelsToTwips(QRect(10, 20, 100, 1)), QRect(150, 300, 1500, 15));
    EXPECT_EQ(pixelsToTwips(QSize(100, 50)), QSize(1500, 750));
    EXPECT_EQ(twipsToPixels(QPoint(900, 1100)), QPoint(60, 73));
    EXPECT_EQ(twipsToPixels(QSizeF(900, 1100)), QSizeF(60, 1100.0 / 15));
    EXPECT_EQ(pixelsToTwips(QRectF(0.5, 1, 2, 3)), QRectF(7.5, 15, 30, 45));
}
