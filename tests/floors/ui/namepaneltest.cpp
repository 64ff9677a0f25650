#include "floors/panellook.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/panellayer.h"
#include "floors/ui/paneltextlayout.h"
#include "platform/dates.h"
#include "platform/twips.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>

namespace tallimar {
namespace {

// A panel without text shows, pixel for pixel, its background (when
// opaque) and its raised edge (when it has one): light along the top and
// left, shadow along the bottom and right, the shadow's row and column
// over the light's; the plan shows wherever it draws nothing.
TEST(NamePanelTest, DrawsItsBackgroundAndRaisedEdgeExactly) {
    const QColor plan(10, 200, 30);
    const QColor light(255, 255, 255);
    const QColor shadow(128, 128, 128);
    const QPoint place(3, 2);
    for (const bool opaque : {true, false}) {
        for (const bool raised : {true, false}) {
            for (const QSize size : {QSize(40, 17), QSize(2, 5), QSize(5, 2), QSize(1, 4)}) {
                SCOPED_TRACE(testing::Message()
                             << (opaque ? "opaque " : "transparent ") << (raised ? "raised " : "flat ") << size.width()
                             << " x " << size.height());
                PanelLook look;
                look.opaque = opaque;
                look.raisedEdge = raised;
                look.backColour = PanelColour::LightYellow;
                NamePanel panel(1, 9, panelFont(9));
                panel.setLook(look);
                panel.setGeometryTwips(QRectF(pixelsToTwips(QPointF(place)), pixelsToTwips(QSizeF(size))));
                const QRectF area(0, 0, size.width() + 6, size.height() + 6);
                QGraphicsScene scene;
                auto* layer = new PanelLayer;
                layer->setPlanSize(area.size());
                scene.addItem(layer);
                layer->add(&panel);
                QImage shown(area.size().toSize(), QImage::Format_RGB32);
                shown.fill(plan);
                {
                    QPainter painter(&shown);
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
                            if (edged && (px == size.width() - 1 || py == size.height() - 1)) expected = shadow;
                        }
                        ASSERT_EQ(QColor(shown.pixel(x, y)), expected) << x << ", " << y;
                    }
                }
            }
        }
    }
}

// A panel handed the layout its caption was measured by draws with it; a
// layout of another text or font, handed too late or by mistake, leaves
// the panel showing its own caption in its own font.
TEST(NamePanelTest, DrawsItsOwnCaptionWhateverLayoutItIsHanded) {
    const QString caption = QStringLiteral("Smith, Anna\n4711");
    const QFont font = panelFont(9);
    const auto shown = [&](const std::shared_ptr<const PanelTextLayout>& handed) {
        NamePanel panel(1, 9, font);
        panel.setCaption(caption);
        panel.setGeometryTwips(QRectF(QPointF(0, 0), pixelsToTwips(QSizeF(90, 40))));
        panel.setTextLayout(handed);
        QGraphicsScene scene;
        auto* layer = new PanelLayer;
        layer->setPlanSize(QSizeF(90, 40));
        scene.addItem(layer);
        layer->add(&panel);
        QImage picture(90, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        scene.render(&painter, QRectF(0, 0, 90, 40), QRectF(0, 0, 90, 40));
        return picture;
    };
    const QImage own = shown(nullptr);
    QImage blank(own.size(), own.format());
    blank.fill(Qt::white);
    ASSERT_NE(own, blank);
    const std::pair<const char*, std::shared_ptr<const PanelTextLayout>> handed[] = {
        {"its own", std::make_shared<const PanelTextLayout>(caption, font)},
        {"another text", std::make_shared<const PanelTextLayout>(QStringLiteral("Jones, Ben\n1234"), font)},
        {"another font", std::make_shared<const PanelTextLayout>(caption, panelFont(18))},
    };
    for (const auto& [what, layout] : handed) {
        SCOPED_TRACE(what);
        EXPECT_EQ(shown(layout), own);
    }
}

// Back at a font size it had, a panel has the layout it was handed there
// again; never one of another size or of a caption it no longer shows.
TEST(NamePanelTest, FindsTheLayoutsOfTheFontSizesItHad) {
    const QString caption = QStringLiteral("Smith, Anna\n4711");
    NamePanel panel(1, 9, panelFont(9));
    panel.setCaption(caption);
    EXPECT_EQ(panel.textLayout(), nullptr);
    std::map<float, std::shared_ptr<const PanelTextLayout>> handed;
    // Zoom steps out, further out, back in, out again and far in.
    for (const float points : {9.0f, 7.2f, 5.4f, 7.2f, 9.0f, 5.4f, 18.0f, 9.0f}) {
        SCOPED_TRACE(points);
        panel.setFont(points, panelFont(points));
        const std::shared_ptr<const PanelTextLayout> found = panel.textLayout();
        if (found) {
            EXPECT_EQ(found->font(), panelFont(points));
            EXPECT_EQ(found->text(), caption);
        } else {
            handed[points] = std::make_shared<const PanelTextLayout>(caption, panelFont(points));
            panel.setTextLayout(handed[points]);
        }
        EXPECT_EQ(panel.textLayout(), handed[points]);
    }
    // The sizes of the last steps are found without a layout handed again.
    panel.setFont(18, panelFont(18));
    EXPECT_EQ(panel.textLayout(), handed[18]);

    panel.setCaption(QStringLiteral("Jones, Ben\n1234"));
    for (const float points : {9.0f, 18.0f}) {
        panel.setFont(points, panelFont(points));
        EXPECT_EQ(panel.textLayout(), nullptr) << points;
    }
}

// A caption is known as made of its texts only while they are the very
// copies it was made of, in the same way; any other text, the same words
// read afresh included, or another way of making lines, has it made again.
TEST(NamePanelTest, KnowsItsCaptionOnlyFromTheVeryTextsItWasMadeOf) {
    const QString name = QStringLiteral("Smith, Anna");
    const QString extension = QStringLiteral("4711");
    const QString room;
    NamePanel panel(1, 9, panelFont(9));
    EXPECT_EQ(panel.captionMadeOf(name, extension, room, 0), nullptr);
    // A new panel's caption was made of nothing, not even of no texts.
    EXPECT_EQ(panel.captionMadeOf(QString(), QString(), QString(), 0), nullptr);
    panel.setCaption(name + QStringLiteral("\n") + extension, {name, extension, room, 1, QStringLiteral("\n4711"), {}});
    const NamePanel::CaptionSources* made = panel.captionMadeOf(name, extension, room, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->line1, QStringLiteral("\n4711"));
    const QString readAfresh = QString::fromUtf8("4711");
    const struct {
        const char* what;
        QString name;
        QString value1;
        int lines;
    } others[] = {
        {"another name", QStringLiteral("Smith, Annie"), extension, 1},
        {"another value", name, QStringLiteral("4712"), 1},
        {"the same value read afresh", name, readAfresh, 1},
        {"lines made another way", name, extension, 3},
    };
    for (const auto& other : others) {
        EXPECT_EQ(panel.captionMadeOf(other.name, other.value1, room, other.lines), nullptr) << other.what;
    }
    panel.setCaption(QStringLiteral("Jones, Ben"));
    EXPECT_EQ(panel.captionMadeOf(name, extension, room, 1), nullptr);
}

}  // namespace
}  // namespace tallimar
