#pragma once

#include "floors/ui/fillbatch.h"
#include "floors/ui/paneltextlayout.h"

#include <QGraphicsItem>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <vector>

namespace tallimar {

class PlanThreads;
class PlanElement;

// The name panels and panel pictures of a plan, drawn by one scene item
// over the floor's picture. A floor has thousands of panels, and every
// zoom step places and draws each of them again: as plain elements in one
// list they are placed and drawn without the bookkeeping a scene keeps for
// every item of its own. Elements are drawn as if one after the other in
// the order they are stacked, and found under the mouse from the top.
class PanelLayer : public QGraphicsItem {
public:
    PanelLayer();
    ~PanelLayer() override;

    // Takes an element in, stacked over the elements that came before it at
    // the same height; an element belongs to one layer at most.
    void add(PlanElement* element);
    void remove(PlanElement* element);
    // Lets go of every element at once.
    void removeAll();
    // Stacks an element over all others.
    void bringToFront(PlanElement* element);

    // The topmost element shown that covers the pixel at a point of the
    // plan, or null.
    PlanElement* elementAt(const QPointF& point) const;
    // Every element, the lowest first.
    const std::vector<PlanElement*>& stackingOrder() const;

    // The layer covers the plan.
    void setPlanSize(const QSizeF& size);

    // Asks for pixels of the plan to be drawn again.
    void redraw(const QRectF& pixels);
    // Asks for the whole plan to be drawn again; until it is drawn, changes
    // of single elements ask for nothing more.
    void redrawAll();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // How many threads draw a plan of many elements: 0 for as many as the
    // machine has cores (up to a few), 1 to draw on the calling thread only.
    static void setDrawingThreads(int threads);
    // How many drawings so far were drawn in bands on several threads.
    static int drawingsInBands();

    // The plan's threads, at least that many of them.
    PlanThreads& threads(int atLeast);

private:
    // Lower in the stacking: a lower height, or at the same height, earlier.
    static bool stackedBelow(const PlanElement* a, const PlanElement* b);
    void sortIfNeeded() const;

    // The elements to draw, each with the level it is drawn at.
    struct Shown {
        int level;
        const PlanElement* element;
        QRectF drawn;
    };
    void levelShown(const QRectF& exposed);
    // Draws the levels of the elements shown that reach into `band` (all
    // when it is null), each level's fills and glyphs gathered in the
    // batches given.
    void paintLevels(QPainter& painter, FillBatch* fills, GlyphBatch& glyphs, const QRectF& band) const;
    // Draws the elements shown in bands, each on a thread of its own, into
    // the very pixels the painter paints; false, having drawn nothing, when
    // they cannot be drawn so.
    bool paintInBands(QPainter& painter, bool batchFills);

    mutable std::vector<PlanElement*> elements_;
    // Kept from one drawing to the next for their room.
    std::vector<Shown> shown_;
    std::vector<int> cellLevels_;
    FillBatch fills_;
    GlyphBatch glyphs_;
    std::unique_ptr<PlanThreads> threads_;
    mutable bool sorted_ = true;
    std::uint64_t topOrder_ = 0;
    std::uint64_t arrivals_ = 0;
    QRectF plan_;
    bool wholePlanPending_ = false;
};

}  // namespace tallimar
