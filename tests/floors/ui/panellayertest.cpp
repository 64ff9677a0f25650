#include "floors/ui/panellayer.h"
#include "floors/ui/planelement.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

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
    void paint(QPainter& painter) const override { painter.fillRect(pixelRect(), colour_); }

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

}  // namespace
}  // namespace tallimar
