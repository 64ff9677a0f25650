#include "floors/ui/panellayer.h"

#include "floors/ui/planelement.h"

#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace tallimar {

bool PanelLayer::stackedBelow(const PlanElement* a, const PlanElement* b) {
    return a->stackOrder_ != b->stackOrder_ ? a->stackOrder_ < b->stackOrder_ : a->arrival_ < b->arrival_;
}

PanelLayer::PanelLayer() { setFlag(ItemUsesExtendedStyleOption); }

PanelLayer::~PanelLayer() { removeAll(); }

void PanelLayer::add(PlanElement* element) {
    if (!element || element->layer_ == this) return;
    if (element->layer_) element->layer_->remove(element);
    element->layer_ = this;
    element->index_ = elements_.size();
    element->arrival_ = ++arrivals_;
    // Arriving at the height of the elements on top keeps the list in order.
    if (!elements_.empty() && stackedBelow(element, elements_.back())) sorted_ = false;
    elements_.push_back(element);
    if (element->visible_) redraw(element->pixels_);
}

void PanelLayer::remove(PlanElement* element) {
    if (!element || element->layer_ != this) return;
    if (element->visible_) redraw(element->pixels_);
    // The last element takes its place in the list; the order is mended
    // when it is next needed.
    const size_t index = element->index_;
    if (index + 1 != elements_.size()) {
        elements_[index] = elements_.back();
        elements_[index]->index_ = index;
        sorted_ = false;
    }
    elements_.pop_back();
    element->layer_ = nullptr;
}

void PanelLayer::removeAll() {
    for (PlanElement* element : elements_) element->layer_ = nullptr;
    elements_.clear();
    sorted_ = true;
    redrawAll();
}

void PanelLayer::bringToFront(PlanElement* element) {
    if (!element || element->layer_ != this) return;
    element->stackOrder_ = ++topOrder_;
    if (element->index_ + 1 != elements_.size()) sorted_ = false;
    if (element->visible_) redraw(element->pixels_);
}

void PanelLayer::sortIfNeeded() const {
    if (sorted_) return;
    // Panels placed again one after the other are mostly in order already.
    if (!std::is_sorted(elements_.begin(), elements_.end(), stackedBelow)) {
        std::sort(elements_.begin(), elements_.end(), stackedBelow);
    }
    for (size_t i = 0; i < elements_.size(); ++i) elements_[i]->index_ = i;
    sorted_ = true;
}

const std::vector<PlanElement*>& PanelLayer::stackingOrder() const {
    sortIfNeeded();
    return elements_;
}

PlanElement* PanelLayer::elementAt(const QPointF& point) const {
    sortIfNeeded();
    // The pixel whose top-left corner is the point.
    const QRectF pixel(point, QSizeF(1, 1));
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
        if ((*element)->visible_ && (*element)->pixels_.intersects(pixel)) return *element;
    }
    return nullptr;
}

void PanelLayer::setPlanSize(const QSizeF& size) {
    const QRectF plan(QPointF(0, 0), size);
    if (plan == plan_) return;
    prepareGeometryChange();
    plan_ = plan;
}

void PanelLayer::redraw(const QRectF& pixels) {
    if (wholePlanPending_ || pixels.isEmpty() || !scene()) return;
    update(pixels);
}

void PanelLayer::redrawAll() {
    if (!scene()) return;
    wholePlanPending_ = true;
    update();
}

QRectF PanelLayer::boundingRect() const { return plan_; }

void PanelLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    wholePlanPending_ = false;
    sortIfNeeded();
    const QRectF exposed = option ? option->exposedRect : plan_;
    for (const PlanElement* element : elements_) {
        if (element->visible_ && element->pixels_.intersects(exposed)) element->paint(*painter);
    }
}

}  // namespace tallimar
