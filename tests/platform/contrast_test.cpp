/*
 * Checks the contrast measure against known values, then readableOn over pairs of text and
 * background. A colour that already reaches ReadableContrast has to come back unchanged; any other
 * must reach it with little to spare.
 */
#include "platform/contrast.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(Contrast, RatiosFollowTheRelativeLuminanceOfBothColours) {
    // Each luminance gets 0.05 added before dividing, so white over black gives 1.05 / 0.05 = 21,
    // whichever of the two is the text.
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99)), 1.0);
    // Published reference values of the guidelines' measure.
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
    EXPECT_NEAR(relativeLuminance(QColor(0x80, 0x80, 0x80)), 0.2159, 0.0001);
}

TEST(Contrast, TextColoursAreKeptWhenReadableAndMovedJustFarEnoughWhenNot) {
    const struct {
        const char* what;
        QColor text;
        QColor background;
        bool kept;
    } cases[] = {
        {"blue on a light window", QColor(0, 0, 255), QColor(0xEF, 0xEF, 0xEF), true},
        {"blue on a dark window", QColor(0, 0, 255), QColor(53, 53, 53), false},
        {"a link blue on a dark window", QColor(42, 130, 218), QColor(53, 53, 53), false},
        {"white on a light grey", Qt::white, QColor(0xF6, 0xF6, 0xF6), false},
        {"black on a dark grey", Qt::black, QColor(53, 53, 53), false},
        {"white on a middle grey", Qt::white, QColor(0x80, 0x80, 0x80), false},
        {"black on a middle grey", Qt::black, QColor(0x80, 0x80, 0x80), true},
        {"white on a selection blue", Qt::white, QColor(42, 130, 218), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QColor readable = readableOn(c.text, c.background);
        EXPECT_GE(contrastRatio(readable, c.background), ReadableContrast);
        // Guards both directions: a readable colour must not be touched, and an unreadable one
        // must not be returned as it was.
        EXPECT_EQ(readable == c.text, c.kept);
        if (!c.kept) {
            // Only just readable: a step back toward the colour asked for is not.
            EXPECT_LT(contrastRatio(blend(readable, c.text, 0.1), c.background), ReadableContrast);
        }
    }
    // A blue made readable on a dark window is still a blue.
    const QColor blue = readableOn(QColor(0, 0, 255), QColor(53, 53, 53));
    // A grey or white has equal red and blue parts, so the margin of 40 shows that the hue was
    // kept while lightening.
    EXPECT_GT(blue.blue(), blue.red() + 40);
}

}  // namespace
}  // namespace tallimar
