#pragma once

#include <QRectF>

#include <cstdint>

class QFont;
class QPainter;

namespace tallimar {

class FillBatch;
class GlyphBatch;
class PanelLayer;

// One thing shown over the floor's picture: a member's name panel or a
// display field's picture below it. Elements are drawn and found under the
// mouse by the plan's panel layer, which holds them in the order they are
// stacked; the plan that made them owns them. Places are whole pixels of
// the plan at the current zoom.
class PlanElement {
public:
    enum class Kind { NamePanel, Picture };

    PlanElement(const PlanElement&) = delete;
    PlanElement& operator=(const PlanElement&) = delete;
    virtual ~PlanElement();

    Kind kind() const { return kind_; }
    int slot() const { return slot_; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    // The pixels of the plan the element covers.
    const QRectF& pixelRect() const { return pixels_; }

    // Draws the element where it lies on the plan, in pixels of the plan.
    void paint(QPainter& painter) const;
    // The same in two parts, for drawing many elements together: what lies
    // under the text, whose solid fills a batch may gather, and the text,
    // whose glyphs a batch may gather, to be drawn with those of other
    // elements.
    virtual void paintBackground(QPainter& painter, FillBatch* batch) const = 0;
    virtual void paintText(QPainter& painter, GlyphBatch* batch) const;
    // The pixels the element may draw on, its text included.
    virtual QRectF drawnRect() const { return pixels_; }
    // Whether the element, asked here, can then be drawn on another thread
    // (its text in that thread's own copy of `font`, which is null for an
    // element without text).
    virtual bool drawableElsewhere(const QFont** font) const;

protected:
    PlanElement(Kind kind, int slot);
    // Moves or resizes the element on the plan.
    void setPixelRect(const QRectF& pixels);
    // Asks for the element to be drawn again as it is now.
    void update();

private:
    friend class PanelLayer;

    Kind kind_;
    int slot_;
    bool visible_ = true;
    QRectF pixels_;
    // Kept by the layer: the element's place in its list, and its place in
    // the stacking, higher ones over lower ones, equal ones by their coming.
    PanelLayer* layer_ = nullptr;
    size_t index_ = 0;
    std::uint64_t stackOrder_ = 0;
    std::uint64_t arrival_ = 0;
};

}  // namespace tallimar
