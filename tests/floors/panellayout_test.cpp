/*
 * Checks the pure calculations behind a name panel: the caption lines its two display fields add,
 * its width, its place at a zoom and the rectangle of a picture below it. A field's type decides
 * its part in them: a text field can add a caption line, while a binary one adds none and bears on
 * the panel's width and the picture's rectangle instead. The fields are made by one helper and no
 * widget is built.
 */
#include "floors/panellayout.h"

#include "platform/fielddef.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

DisplayFieldRef field(int type, int pictureWidth = 0, int pictureHeight = 0) {
    DisplayFieldRef ref;
    ref.TableName = QStringLiteral("Tallimar");
    ref.FieldName = QStringLiteral("Field");
    ref.FieldType = type;
    ref.PictureWidth = pictureWidth;
    ref.PictureHeight = pictureHeight;
    return ref;
}

TEST(PanelLayoutTest, TheDisplayFieldsAddTheirLinesBelowTheName) {
    const DisplayFieldRef none = field(0);
    const DisplayFieldRef text = field(FieldType::Text);
    const DisplayFieldRef picture = field(FieldType::Binary, 900, 1100);
    // The rows refer to the fields declared above, which must therefore outlive the table.
    const struct {
        const char* what;
        const DisplayFieldRef& first;
        const char* value1;
        const DisplayFieldRef& second;
        const char* value2;
        const char* caption;
    } cases[] = {
        {"extension shown", text, " 4711 ", none, "", "Smith, Anna\n4711"},
        {"no extension keeps a blank line", text, "", none, "", "Smith, Anna\n "},
        {"blanks count as no extension", text, "   ", none, "", "Smith, Anna\n "},
        {"first none, second empty: one line", none, "ignored", text, "", "Smith, Anna"},
        {"second blanks add no line", none, "", text, "  ", "Smith, Anna  "},
        {"both text fields", text, "4711", text, " Sales ", "Smith, Anna\n4711\nSales"},
        {"pictures add no line", picture, "x", picture, "y", "Smith, Anna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each function brings its own line break, so the parts join without a separator; the
        // second takes blanks as they are, hence the two trailing spaces in that case.
        const QString caption = QStringLiteral("Smith, Anna") +
                                firstDisplayLine(c.first, QString::fromLatin1(c.value1)) +
                                secondDisplayLine(c.second, QString::fromLatin1(c.value2));
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
    }
}

TEST(PanelLayoutTest, WidthIsTheTextWidthWithRoomOrThePictureWidthWithMore) {
    const DisplayFieldRef none = field(0);
    const DisplayFieldRef picture = field(FieldType::Binary, 900, 1100);
    // The widths fit 1.04 times the text and 1.15 times the zoomed picture, the larger winning:
    // for 600 beside a picture of 900 these are 624 and 1035.
    const struct {
        double measured;
        const DisplayFieldRef& second;
        float zoom;
        int width;
    } cases[] = {
        {1500, none, 1.0f, 1560},    {1507.5, none, 1.0f, 1568},  // 1567.8 rounds up
        {600, picture, 1.0f, 1035},                               // a short name gets the picture's room
        {1500, picture, 1.0f, 1560},                              // a long one keeps its own
        {300, picture, 0.5f, 518},                                // 517.5 rounds to the even neighbour
    };
    for (const auto& c : cases) {
        EXPECT_EQ(panelWidth(c.measured, none, c.second, c.zoom), c.width) << c.measured << " at " << c.zoom;
    }
}

TEST(PanelLayoutTest, PlacesScaleWithTheZoomAndPicturesHangCentredBelowThePanel) {
    const QPointF place = zoomedPlace(3000, 1500, 0.6f);
    // 0.6f is not exactly 0.6, so the products are compared within a tolerance.
    EXPECT_NEAR(place.x(), 1800, 0.01);
    EXPECT_NEAR(place.y(), 900, 0.01);

    const DisplayFieldRef picture = field(FieldType::Binary, 900, 1100);
    const QRectF panel(2000, 1000, 1035, 480);
    const QRectF full = panelPictureRect(panel, panel.bottom(), picture, 1.0f);
    // 2000 + (1035 - 900) / 2 = 2067.5; the top is the panel's bottom, 1000 + 480.
    EXPECT_EQ(full, QRectF(2067.5, 1480, 900, 1100));
    const QRectF half = panelPictureRect(QRectF(1000, 500, 518, 240), 740, picture, 0.5f);
    EXPECT_EQ(half, QRectF(1034, 740, 450, 550));
    EXPECT_DOUBLE_EQ(half.center().x(), 1000 + 518 / 2.0);
}

}  // namespace
}  // namespace tallimar
