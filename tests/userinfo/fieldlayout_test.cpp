/*
 * Checks the geometry of a form in twips: where a field and its caption go, how stored measures
 * are bounded, where buttons stand against a field, and which inner rectangles a form's size
 * yields. For a placement, captionRect has to run first, because fieldRect takes the width of its
 * result and uses it as the left of a field without a usable place.
 */
#include "userinfo/fieldlayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace tallimar {
namespace {

// Returns an optional so that a case can pass {} for no row at all, which differs from a row whose
// width and height are empty.
std::optional<PlacementRow> row(int left, int top, std::optional<int> width = {}, std::optional<int> height = {}) {
    return PlacementRow{left, top, width, height};
}

// Every field below has a caption 1000 twips wide (a text of 700 twips).
constexpr int TextWidth = 700;
// The cases use this sum rather than 1000, so they follow TextWidth; the 300 has to match the
// margin that captionRect adds to the text.
constexpr int CaptionWidth = TextWidth + 300;

// The two rectangles are the expected results, given as left, top, width and height.
struct LayoutCase {
    const char* what;
    FieldKind kind;
    std::optional<PlacementRow> fieldRow;
    std::optional<PlacementRow> captionRow;
    QRect field;
    QRect caption;
};

TEST(FieldLayout, PlacesFieldsAndCaptionsByTheirRows) {
    const LayoutCase cases[] = {
        {"stored place and size",
         FieldKind::Text,
         row(1560, 600, 1440, 285),
         row(750, 630, 705, 195),
         {1560, 600, 1440, 285},
         {750, 630, CaptionWidth, 225}},
        {"no rows: top-left corner, field after its caption",
         FieldKind::Text,
         {},
         {},
         {CaptionWidth, 0, 2025, 315},
         {0, 0, CaptionWidth, 225}},
        {"zero left: stored top, left at the caption's width, template size",
         FieldKind::Text,
         row(0, 500, 3000, 400),
         row(100, 510),
         {CaptionWidth, 500, 2025, 315},
         {100, 510, CaptionWidth, 225}},
        {"zero top: the same",
         FieldKind::Memo,
         row(900, 0, 3000, 900),
         {},
         {CaptionWidth, 0, 1425, 765},
         {0, 0, CaptionWidth, 225}},
        {"number without a place stands 200 further left",
         FieldKind::Number,
         {},
         {},
         {CaptionWidth - 200, 0, 2010, 315},
         {0, 0, CaptionWidth, 225}},
        {"number with a place keeps it",
         FieldKind::Number,
         row(2000, 900, 800, 300),
         {},
         {2000, 900, 800, 300},
         {0, 0, CaptionWidth, 225}},
        {"empty stored size keeps the template's",
         FieldKind::Date,
         row(2000, 900),
         {},
         {2000, 900, 2055, 315},
         {0, 0, CaptionWidth, 225}},
        {"checkbox keeps its place, never its stored size; caption just right of the box",
         FieldKind::Checkbox,
         row(3000, 1200, 900, 900),
         {},
         {3000, 1200, 255, 255},
         {3255, 1200, CaptionWidth, 225}},
        {"checkbox with zero left but a top keeps that place",
         FieldKind::Checkbox,
         row(0, 1200),
         {},
         {0, 1200, 255, 255},
         {0, 0, CaptionWidth, 225}},
        {"checkbox without any place: both in the corner",
         FieldKind::Checkbox,
         {},
         {},
         {CaptionWidth, 0, 255, 255},
         {0, 0, CaptionWidth, 225}},
        {"checkbox caption row wins over the box's place",
         FieldKind::Checkbox,
         row(3000, 1200),
         row(1500, 1210),
         {3000, 1200, 255, 255},
         {1500, 1210, CaptionWidth, 225}},
        {"picture",
         FieldKind::Picture,
         {},
         row(60, 2000),
         {CaptionWidth, 0, 1368, 1428},
         {60, 2000, CaptionWidth, 225}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The field's row matters here only for a checkbox without a caption row: its caption
        // starts where the box ends, 3000 + 255 = 3255, at the box's top of 1200.
        const QRect caption = captionRect(c.kind, c.captionRow, c.fieldRow, TextWidth);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(fieldRect(c.kind, c.fieldRow, caption.width()), c.field);
    }
}

// Rows written by other tools may hold any number; the layout keeps within
// the columns' 16-bit range so its arithmetic stays whole.
TEST(FieldLayout, StoredMeasuresFarOutsideAreHeldWithinTheColumnsRange) {
    // Numbers beyond either end stop at 32767 or -32768, even infinity, while a null, a text or
    // NaN gives no value at all rather than 0.
    const struct {
        QVariant stored;
        std::optional<int> twips;
    } measures[] = {
        {1e12, 32767},
        {-1e12, -32768},
        {std::numeric_limits<double>::infinity(), 32767},
        {QVariant(qint64(2147483647)), 32767},
        {1500.4, 1500},
        {QVariant(), std::nullopt},
        {QStringLiteral("wide"), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& m : measures) {
        SCOPED_TRACE(m.stored.toString().toStdString());
        EXPECT_EQ(storedTwips(m.stored), m.twips);
    }

    // The null height stays empty while the other three are held, so fieldRect below takes the
    // template's 315 for the height alone.
    const PlacementRow far = placementRowOf(1e12, 9e18, QVariant(qint64(2147483647)), QVariant());
    EXPECT_EQ(far.left, 32767);
    EXPECT_EQ(far.top, 32767);
    EXPECT_EQ(far.width, 32767);
    EXPECT_EQ(far.height, std::nullopt);
    const QRect field = fieldRect(FieldKind::Text, far, 1000);
    EXPECT_EQ(field, QRect(32767, 32767, 32767, 315));
    // Left plus width is at most 32767 + 32767 = 65534, which an int holds, so the button cannot
    // wrap round to the left of its field.
    EXPECT_GT(dateButtonRect(field).left(), field.left());
    // A missing place becomes 0, unlike a missing size, which stays empty.
    EXPECT_EQ(placementRowOf(QVariant(), QVariant(), QVariant(), QVariant()).left, 0);
}

TEST(FieldLayout, DateButtonAndPictureButtonsSitAgainstTheirField) {
    // The button starts at 1000 + 2055 = 3055 and takes over the field's top and height.
    EXPECT_EQ(dateButtonRect({1000, 600, 2055, 315}), QRect(3055, 600, 330, 315));
    const QRect picture(1000, 2000, 1368, 1428);
    // Both buttons stand 30 above the picture's lower edge. The second follows the first without a
    // gap: 1030 + 375 = 1405.
    EXPECT_EQ(addPictureButtonRect(picture), QRect(1030, 2000 + 1428 - 375 - 30, 375, 375));
    EXPECT_EQ(removePictureButtonRect(picture), QRect(1405, 2000 + 1428 - 375 - 30, 375, 375));
}

TEST(FieldLayout, ACaptionTypedOverKeepsItsRightEdge) {
    // The new size is the text's 1000 by 200 plus 300 and 50. With the right edge at 1000 + 900 =
    // 1900, the left becomes 1900 - 1300 = 600.
    const QRect grown = captionResized({1000, 300, 900, 225}, QSize(1000, 200));
    EXPECT_EQ(grown, QRect(600, 300, 1300, 250));
    // Added up by hand because QRect::right() is left + width - 1, here 1899.
    EXPECT_EQ(grown.left() + grown.width(), 1900);
}

TEST(FormLayout, SizeRules) {
    // One side that is too small discards both: 3399 by 7000 does not keep its height.
    EXPECT_EQ(initialFormSize(9000, 7000), QSize(9000, 7000));
    EXPECT_EQ(initialFormSize(3399, 7000), QSize(7704, 5724));
    EXPECT_EQ(initialFormSize(9000, 2899), QSize(7704, 5724));
    EXPECT_EQ(initialFormSize(0, 0), QSize(7704, 5724));

    const std::optional<FormLayout> layout = formLayoutFor({9000, 7000});
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->tabStrip, QRect(105, 495, 9000 - 105 - 250, 7000 - 495 - 525));
    // The field area lies inside the tab strip, 200 narrower and 425 lower in height: 8445 by 5555
    // within 8645 by 5980.
    EXPECT_EQ(layout->fieldArea, QRect(180, 840, 9000 - 105 - 250 - 200, 7000 - 495 - 525 - 425));
    EXPECT_EQ(layout->designBoxLeft, 9000 - 1590);
    // 3000 is the smallest side that still gives a layout, so callers must test the optional
    // before using it.
    EXPECT_TRUE(formLayoutFor({3000, 3000}));
    EXPECT_FALSE(formLayoutFor({2999, 7000}));
    EXPECT_FALSE(formLayoutFor({9000, 2999}));

    EXPECT_EQ(formSizeOf(clientSizeOf({7704, 5724})), QSize(7704, 5724));
    // Centres the form over the other rectangle: 100 + 500 - 200 = 400 across and 50 + 400 - 150 =
    // 300 down.
    EXPECT_EQ(formPositionOver({100, 50, 1000, 800}, {400, 300}), QPoint(100 + 500 - 200, 50 + 400 - 150));
}

}  // namespace
}  // namespace tallimar
