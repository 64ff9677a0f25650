#include "floors/panellook.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/panellayer.h"
#include "floors/ui/panelpicture.h"
#include "floors/ui/planelement.h"
#include "platform/twips.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tallimar {
namespace {

// An element that fills its pixels with one colour.
class Patch : public PlanElement {
public:
    Patch(int slot, const QRectF& pixels, QColor colour) : PlanElement(Kind::NamePanel, slot), colour_(colour) {
        setPixelRect(pixels);
    }
    void paintBackground(QPainter& painter, FillBatch*) const override { painter.fillRect(pixelRect(), colour_); }

private:
    QColor colour_;
};

struct Plan {
    Plan() {
        layer = new PanelLayer;
        layer->setPlanSize(QSizeF(40, 30));
        scene.addItem(layer);
    }
    Patch* add(int slot, const QRectF& pixels, QColor colour) {
        patches.push_back(std::make_unique<Patch>(slot, pixels, colour));
        layer->add(patches.back().get());
        return patches.back().get();
    }
    int slotAt(const QPointF& point) const {
        const PlanElement* element = layer->elementAt(point);
        return element ? element->slot() : -1;
    }
    QColor shownAt(const QPoint& point) {
        QImage shown(40, 30, QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        scene.render(&painter, QRectF(0, 0, 40, 30), QRectF(0, 0, 40, 30));
        painter.end();
        return shown.pixelColor(point);
    }
    std::vector<int> stackedSlots() const {
        std::vector<int> slots;
        for (const PlanElement* element : layer->stackingOrder()) slots.push_back(element->slot());
        return slots;
    }

    // The elements outlive the scene here, as a plan's outlive its layer.
    std::vector<std::unique_ptr<Patch>> patches;
    QGraphicsScene scene;
    PanelLayer* layer = nullptr;
};

// Elements are stacked in the order they came, the one brought to front
// over all; the mouse finds the topmost shown one and the drawing shows it,
// whatever was hidden, removed or stacked again in between.
TEST(PanelLayerTest, FindsAndDrawsTheTopmostShownElement) {
    Plan plan;
    Patch* red = plan.add(1, QRectF(0, 0, 20, 20), Qt::red);
    plan.add(2, QRectF(10, 10, 20, 10), Qt::green);
    Patch* blue = plan.add(3, QRectF(15, 5, 10, 10), Qt::blue);
    const QPoint overlap(17, 12);
    EXPECT_EQ(plan.stackedSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(plan.slotAt(overlap), 3);
    EXPECT_EQ(plan.shownAt(overlap), QColor(Qt::blue));

    plan.layer->bringToFront(red);
    EXPECT_EQ(plan.stackedSlots(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(plan.slotAt(overlap), 1);
    EXPECT_EQ(plan.shownAt(overlap), QColor(Qt::red));

    red->setVisible(false);
    EXPECT_EQ(plan.slotAt(overlap), 3);
    EXPECT_EQ(plan.shownAt(overlap), QColor(Qt::blue));

    // Taken out of the middle of the list, the rest keep their order.
    plan.layer->remove(blue);
    EXPECT_EQ(plan.stackedSlots(), (std::vector<int>{2, 1}));
    EXPECT_EQ(plan.slotAt(overlap), 2);
    EXPECT_EQ(plan.shownAt(overlap), QColor(Qt::green));
    plan.patches.erase(plan.patches.begin() + 1);
    EXPECT_EQ(plan.stackedSlots(), (std::vector<int>{1}));
    EXPECT_EQ(plan.slotAt(overlap), -1);
    EXPECT_EQ(plan.shownAt(overlap), QColor(Qt::white));
}

// An element covers its whole pixels and no more: the mouse on the pixel
// just right of or below it finds what lies under it.
TEST(PanelLayerTest, AnElementIsFoundOnItsOwnPixelsOnly) {
    Plan plan;
    plan.add(1, QRectF(0, 0, 40, 30), Qt::red);
    plan.add(2, QRectF(10, 10, 5, 4), Qt::green);
    const struct {
        QPointF point;
        int slot;
    } cases[] = {
        {{10, 10}, 2}, {{14, 13}, 2}, {{14.9, 13.9}, 2}, {{15, 12}, 1}, {{12, 14}, 1}, {{9, 12}, 1}, {{12, 9}, 1},
    };
    for (const auto& [point, slot] : cases) EXPECT_EQ(plan.slotAt(point), slot) << point.x() << ", " << point.y();
}

// Many panels heaped over each other, in every look, with texts of one
// line, two lines, a tab (drawn by the painter) and texts wider than their
// panel, pictures among them and some hidden, at a font size.
struct Heap {
    Heap(const QSize& size, int count, float points, bool withTab = true) : planSize(size) {
        const QString captions[] = {
            QStringLiteral("Smith, Anna\n4711"),
            QStringLiteral("Nguyen, Ben"),
            QStringLiteral("Garcia, Chen\n12\nRoom 4"),
            QStringLiteral("Tab\there, Dara"),
            QStringLiteral("Wi"),
            QStringLiteral("Müller, Émil\nÅsa ß"),
        };
        const PanelLook looks[] = {
            {true, PanelColour::LightYellow, 0, true},
            {true, PanelColour::Red, 0x00FFFFFF, true},
            {false, PanelColour::LightYellow, PanelColour::Red, false},
            {false, PanelColour::LightYellow, 0, true},
            {true, PanelColour::PureBlue, 0x00FFFFFF, false},
        };
        QImage photo(16, 20, QImage::Format_RGB32);
        photo.fill(QColor(20, 120, 200));
        QRandomGenerator random(11);
        layer = new PanelLayer;
        layer->setPlanSize(QSizeF(planSize));
        scene.addItem(layer);
        for (int i = 0; i < count; ++i) {
            const QPointF at(random.bounded(planSize.width() + 20) - 20, random.bounded(planSize.height() + 10) - 10);
            if (i % 9 == 4) {
                auto picture = std::make_unique<PanelPicture>(1, i);
                picture->setGeometryTwips(QRectF(pixelsToTwips(at), pixelsToTwips(QSizeF(16, 20))));
                picture->setPicture(photo);
                elements.push_back(std::move(picture));
            } else {
                auto panel = std::make_unique<NamePanel>(i, points, panelFont(points));
                // Tabs only where wanted: a text the painter lays out keeps
                // the plan on one thread.
                const size_t caption = i % std::size(captions);
                panel->setCaption(withTab || caption != 3 ? captions[caption] : captions[0]);
                panel->setLook(looks[i % std::size(looks)]);
                // Most panels as wide as their text, some narrower.
                const double width = i % 7 == 0 ? 8 : 20 + random.bounded(60);
                panel->setGeometryTwips(
                    QRectF(pixelsToTwips(at), pixelsToTwips(QSizeF(width, 10 + random.bounded(20)))));
                elements.push_back(std::move(panel));
            }
            layer->add(elements.back().get());
            elements.back()->setVisible(i % 13 != 0);
            if (i % 5 == 0) layer->bringToFront(elements[size_t(random.bounded(i + 1))].get());
        }
    }

    // The plan's picture the elements lie on.
    QImage plan() const {
        QImage picture(planSize, QImage::Format_RGB32);
        picture.fill(QColor(240, 236, 228));
        QPainter painter(&picture);
        painter.setPen(QColor(60, 60, 60));
        for (int x = 0; x < planSize.width(); x += 23) painter.drawLine(x, 0, x, planSize.height());
        return picture;
    }

    // The plan drawn by the layer, or with each element drawn in turn, the
    // part given exposed, through a painter placing the plan at `offset`
    // on a larger picture and clipped to `clip` (in the plan's pixels).
    QImage drawn(const QRect& part, const QRegion& clip, const QPoint& offset, bool inTurn) const {
        QImage picture(planSize + QSize(offset.x() * 2, offset.y() * 2), QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.translate(offset);
        painter.drawImage(0, 0, plan());
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setClipRegion(clip);
        if (inTurn) {
            for (const PlanElement* element : layer->stackingOrder()) {
                if (element->isVisible() && element->pixelRect().intersects(part)) element->paint(painter);
            }
        } else {
            QStyleOptionGraphicsItem option;
            option.exposedRect = part;
            layer->paint(&painter, &option, nullptr);
        }
        return picture;
    }

    QSize planSize;
    std::vector<std::unique_ptr<PlanElement>> elements;
    QGraphicsScene scene;
    PanelLayer* layer = nullptr;
};

// Drawn together by the layer, elements show exactly the pixels of each
// drawn in turn, lowest first, at every zoom's font size and for the whole
// plan as for a part of it.
TEST(PanelLayerTest, DrawsElementsTogetherExactlyAsEachInTurn) {
    for (const float points : {9.0f, 4.0f, 2.5f, 14.0f}) {
        SCOPED_TRACE(points);
        const Heap heap(QSize(320, 200), 160, points);
        for (const QRect part : {QRect(QPoint(0, 0), heap.planSize), QRect(37, 21, 130, 90)}) {
            SCOPED_TRACE(testing::Message() << "part " << part.x() << ", " << part.y());
            const QImage together = heap.drawn(part, part, QPoint(), false);
            ASSERT_NE(together, heap.plan());
            EXPECT_EQ(together, heap.drawn(part, part, QPoint(), true));
        }
    }
}

// A plan of many elements is drawn in bands on several threads into the
// painter's own pixels, placed and clipped as the painter is: the same
// pixels as on one thread and as each element drawn in turn. A text the
// painter lays out itself keeps the drawing on one thread, as right.
TEST(PanelLayerTest, DrawsManyElementsInBandsOnThreadsExactlyAsOnOne) {
    struct ThreadsAsBefore {
        ~ThreadsAsBefore() { PanelLayer::setDrawingThreads(0); }
    } restore;
    const QRect whole(0, 0, 420, 300);
    const QRegion clip = QRegion(0, 0, 300, 180) + QRegion(250, 150, 170, 150);
    const QPoint offset(17, 9);
    for (const bool withTab : {false, true}) {
        for (const float points : {9.0f, 3.5f}) {
            SCOPED_TRACE(testing::Message() << points << (withTab ? " with a tab" : ""));
            const Heap heap(whole.size(), 2600, points, withTab);
            for (const QRect part : {whole, QRect(40, 30, 300, 200)}) {
                PanelLayer::setDrawingThreads(1);
                const int before = PanelLayer::drawingsInBands();
                const QImage onOne = heap.drawn(part, clip, offset, false);
                EXPECT_EQ(PanelLayer::drawingsInBands(), before);
                PanelLayer::setDrawingThreads(4);
                const QImage inBands = heap.drawn(part, clip, offset, false);
                EXPECT_EQ(PanelLayer::drawingsInBands(), withTab ? before : before + 1);
                EXPECT_EQ(inBands, onOne);
                EXPECT_EQ(inBands, heap.drawn(part, clip, offset, true));
            }
        }
    }
}

}  // namespace
}  // namespace tallimar
