#include "floors/ui/panelfont.h"
#include "floors/ui/paneltextlayout.h"
#include "floors/ui/planthreads.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace tallimar {
namespace {

// A panel's text laid out once must measure and draw pixel for pixel as the
// painter's own centred text does, at the sizes zoom steps lead to.
TEST(PanelTextLayoutTest, MeasuresAndDrawsAsThePaintersCentredText) {
    const char* const texts[] = {
        "Smith, Anna\n4711",
        "Müller123, Jia\n 1234",
        "Lee, Kim",
        "Trail, Sp \n ",
        "x\n\n\ny",
        "",
        "\n",
        "A && B, C&D\n9",
        "  lead, x  \n  \n",
        "Ümlaut, Ça va\nfi ffl",
        "Tab\tbed, x\n1",
        "Cr\rlf, x\r\ny",
    };
    for (const double points : {1.0, 2.7, 3.6, 4.5, 6.3, 7.2, 9.0, 10.8, 12.6, 18.0, 45.0}) {
        const QFont font = panelFont(points);
        const QFontMetricsF metrics(font);
        for (const char* text : texts) {
            const QString caption = QString::fromUtf8(text);
            SCOPED_TRACE(testing::Message() << points << " points, \"" << text << "\"");
            const QRectF expected = metrics.boundingRect(QRectF(), Qt::AlignHCenter | Qt::TextExpandTabs, caption);
            const PanelTextLayout layout(caption, font);
            EXPECT_EQ(layout.size(), expected.size());
            // Panels are wider than their text, by a part of a pixel or more;
            // on the plan they are drawn moved to their place, whole pixels
            // from the corner.
            for (const QSizeF room : {QSizeF(4, 4), QSizeF(5.5, 7), QSizeF(0, 0)}) {
                for (const QPoint place : {QPoint(0, 0), QPoint(3, 2)}) {
                    const QRectF panel(0, 0, std::ceil(expected.width() * 1.04) + room.width(),
                                       std::ceil(expected.height()) + room.height());
                    const QSize picture = panel.size().toSize() + QSize(place.x(), place.y());
                    QImage painted(picture.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
                    painted.fill(Qt::white);
                    QImage laidOut = painted;
                    {
                        QPainter painter(&painted);
                        painter.translate(place);
                        painter.setRenderHint(QPainter::TextAntialiasing);
                        painter.setFont(font);
                        painter.drawText(panel, Qt::AlignCenter | Qt::TextExpandTabs, caption);
                    }
                    {
                        QPainter painter(&laidOut);
                        painter.translate(place);
                        painter.setRenderHint(QPainter::TextAntialiasing);
                        layout.draw(painter, panel);
                    }
                    EXPECT_TRUE(laidOut == painted)
                        << panel.width() << " x " << panel.height() << " at " << place.x() << ", " << place.y();
                }
            }
        }
    }
}

TEST(PanelTextLayoutTest, IsSharedForTheSameTextAndFontOnly) {
    const QString text = QStringLiteral("Smith, Anna\n4711");
    const auto first = PanelTextLayout::shared(text, panelFont(9));
    EXPECT_EQ(PanelTextLayout::shared(text, panelFont(9)), first);
    EXPECT_NE(PanelTextLayout::shared(text, panelFont(4.5)), first);
    EXPECT_NE(PanelTextLayout::shared(QStringLiteral("Smith, Anna\n4712"), panelFont(9)), first);
    EXPECT_EQ(PanelTextLayout::shared(text, panelFont(4.5))->font(), panelFont(4.5));
}

// Texts laid out on the plan's threads, each in that thread's copy of the
// font, measure and draw pixel for pixel as texts laid out here; a text
// the painter lays out itself, or one laid out already, is left as it is.
TEST(PanelTextLayoutTest, TextsLaidOutOnThreadsMeasureAndDrawAsLaidOutHere) {
    const QFont font = panelFont(6.5);
    QStringList texts;
    for (int i = 0; i < 400; ++i) {
        texts << QStringLiteral("Müller%1, Ümit\n%2").arg(i).arg(1000 + i) << QStringLiteral("Lee%1, Kim").arg(i);
    }
    texts << QStringLiteral("王小明%1, Li").arg(7) << QStringLiteral("  lead, x  \n  \n") << QStringLiteral("x\n\n\ny");
    const QString tabbed = QStringLiteral("Tab\tbed, x\n1");
    const QString before = QStringLiteral("Lee3, Kim");
    texts << tabbed;
    const std::shared_ptr<const PanelTextLayout> laidOutBefore = PanelTextLayout::shared(before, font);
    PlanThreads threads(4);
    PanelTextLayout::layOutShared(texts, font, threads);
    EXPECT_GE(PanelTextLayout::sharedCount(font), texts.size() - 1);
    EXPECT_EQ(PanelTextLayout::shared(before, font), laidOutBefore);
    const auto drawn = [](const PanelTextLayout& layout) {
        QImage picture(160, 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::black);
        layout.draw(painter, QRectF(3.5, 2, 150, 50));
        return picture;
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const std::shared_ptr<const PanelTextLayout> shared = PanelTextLayout::shared(text, font);
        const PanelTextLayout here(text, font);
        EXPECT_EQ(shared->size(), here.size());
        EXPECT_EQ(shared->lineHeight(), here.lineHeight());
        EXPECT_EQ(shared->batchable(), here.batchable());
        EXPECT_EQ(shared->inItsOwnFontOnly(), here.inItsOwnFontOnly());
        EXPECT_EQ(drawn(*shared), drawn(here));
    }
}

}  // namespace
}  // namespace tallimar
