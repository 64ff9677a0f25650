/*
 * Renders a single panel into an image and compares each pixel with a colour worked out from the
 * panel's place, size and look. Opaque and transparent, raised and flat are each combined with
 * four sizes, the small ones chosen where the edge fills the panel or no longer fits.
 */
#include "floors/panellook.h"
#include "floors/ui/namepanelitem.h"
#include "floors/ui/panelfont.h"
#include "platform/dates.h"
#include "platform/twips.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// A panel without text shows, pixel for pixel, its background (when
// opaque) and its raised edge (when it has one): light along the top and
// left, shadow along the bottom and right, the shadow's row and column
// over the light's; the plan shows wherever it draws nothing.
TEST(NamePanelItemTest, DrawsItsBackgroundAndRaisedEdgeExactly) {
    const QColor plan(10, 200, 30);
    const QColor light(255, 255, 255);
    const QColor shadow(128, 128, 128);
    const QPoint place(3, 2);
    for (const bool opaque : {true, false}) {
        for (const bool raised : {true, false}) {
            // At 2 x 5 and 5 x 2 light and shadow cover the whole panel and no background is left;
            // 1 x 4 is too narrow for an edge and is drawn flat even when raised.
            for (const QSize size : {QSize(40, 17), QSize(2, 5), QSize(5, 2), QSize(1, 4)}) {
                SCOPED_TRACE(testing::Message()
                             << (opaque ? "opaque " : "transparent ") << (raised ? "raised " : "flat ") << size.width()
                             << " x " << size.height());
                PanelLook look;
                look.opaque = opaque;
                look.raisedEdge = raised;
                look.backColour = PanelColour::LightYellow;
                QGraphicsScene scene;
                auto* panel = new NamePanelItem(1, 9, panelFont(9));
                panel->setLook(look);
                panel->setGeometryTwips(QRectF(pixelsToTwips(QPointF(place)), pixelsToTwips(QSizeF(size))));
                // The scene owns the panel from here on and deletes it at the end of each pass.
                scene.addItem(panel);
                // The margin of 6 leaves 3 columns on either side, 2 rows above and 4 below, so
                // anything drawn outside the panel is caught.
                const QRectF area(0, 0, size.width() + 6, size.height() + 6);
                QImage shown(area.size().toSize(), QImage::Format_RGB32);
                shown.fill(plan);
                {
                    QPainter painter(&shown);
                    // Source and target are the same rectangle, so one scene unit is one pixel and
                    // nothing is scaled.
                    scene.render(&painter, area, area);
                }
                const QColor back = colourFromBgr(look.backColour);
                const bool edged = raised && size.width() >= 2 && size.height() >= 2;
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        const int px = x - place.x();
                        const int py = y - place.y();
                        QColor expected = plan;
                        if (px >= 0 && py >= 0 && px < size.width() && py < size.height()) {
                            if (opaque) expected = back;
                            if (edged && (px == 0 || py == 0)) expected = light;
                            // Set after the light, so the two shared corners are shadow: at 40 x
                            // 17 these are (39, 0) and (0, 16).
                            if (edged && (px == size.width() - 1 || py == size.height() - 1)) expected = shadow;
                        }
                        ASSERT_EQ(QColor(shown.pixel(x, y)), expected) << x << ", " << y;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tallimar
