/*
 * Turns the mouse, key and wheel events over the plan into calls on FloorplanEvents. Each mouse
 * handler finds the control under the pointer, converts the position to twips from that control's
 * corner and passes it on with the global position. A press stores its control in pressedControl_,
 * and moves and releases go to that one until no button is held, even when the pointer has left
 * it. Without an events receiver the press state and the pointer shape are still kept up to date;
 * only the calls are left out.
 */
#include "floors/ui/floorplanview.h"

#include "floors/ui/floorplanevents.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/panellayer.h"
#include "floors/ui/panelpicture.h"
#include "platform/twips.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace tallimar {

// The frame, the scroll bars, the top-left alignment and the two NoAnchor settings together keep a
// viewport pixel equal to a pixel of the plan. twipsFrom relies on that: it subtracts an origin in
// plan pixels from a viewport position without mapping either.
FloorplanView::FloorplanView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setObjectName(QStringLiteral("Picfloor"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setDragMode(QGraphicsView::NoDrag);
    // Items of the scene get no mouse events from Qt; the handlers below ask the panel layer what
    // was hit instead.
    setInteractive(false);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundBrush(palette().window());
    // Qt does not save the painter around each item, so anything drawn here must put back a pen,
    // clip or transform it changes, or the next item inherits it.
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    // A rebuilt plan changes thousands of panels at once; one rectangle
    // around all changes is drawn far quicker than the region of each.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setRenderHint(QPainter::TextAntialiasing);
    // Without tracking, moves arrive only while a button is held, and the pointer would not change
    // over panels.
    viewport()->setMouseTracking(true);
    showPlanPointer(false);
}

void FloorplanView::showPlanPointer(bool dragging) {
    viewport()->setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

const PlanElement* FloorplanView::controlAt(const QPoint& viewportPoint) const {
    // The topmost panel or picture; the plan's own picture is no control.
    return layer_ ? layer_->elementAt(mapToScene(viewportPoint)) : nullptr;
}

// Anything that is neither a panel nor a picture keeps the defaults: the plan as target, slot 0
// and origin (0, 0), so positions on the bare plan count from its own corner. The origin is a copy
// taken now; a control moved during a drag is still measured from where it stood at the press.
FloorplanView::Control FloorplanView::controlFor(const PlanElement* element) {
    Control control;
    if (const NamePanel* panel = asNamePanel(element)) {
        control.target = Target::Panel;
        control.slot = panel->slot();
        control.origin = twipsToPixels(panel->geometryTwips().topLeft());
    } else if (const PanelPicture* picture = asPanelPicture(element)) {
        control.target = picture->field() == 1 ? Target::Picture1 : Target::Picture2;
        control.slot = picture->slot();
        control.origin = twipsToPixels(picture->geometryTwips().topLeft());
    }
    return control;
}

// With a control at pixel (40, 20) and the pointer at (50, 25) the result is (10, 5) pixels in
// twips. It turns negative once a drag passes left of or above the control's corner.
QPointF FloorplanView::twipsFrom(const QPointF& pixels, const Control& control) {
    return pixelsToTwips(pixels - control.origin);
}

void FloorplanView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    // Stored before the receiver is called, so the state is complete whatever the call leads to. A
    // second button pressed while the first is down looks the control up again, and later moves
    // and releases go to that one.
    pressedControl_ = controlFor(controlAt(at.toPoint()));
    pressed_ = true;
    if (!events_) return;
    const QPointF local = twipsFrom(at, pressedControl_);
    const QPoint global = event->globalPosition().toPoint();
    const int slot = pressedControl_.slot;
    switch (pressedControl_.target) {
        case Target::Plan:
            events_->planPressed(event->button(), event->modifiers(), local, global);
            break;
        case Target::Panel:
            events_->namePanelPressed(slot, event->button(), event->modifiers(), local, global);
            break;
        case Target::Picture1:
            events_->picture1Pressed(slot, event->button(), event->modifiers(), local, global);
            break;
        case Target::Picture2:
            events_->picture2Pressed(slot, event->button(), event->modifiers(), local, global);
            break;
    }
}

void FloorplanView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    Control control = pressedControl_;
    // No button down although pressed_ is set means the release did not arrive here, so the stale
    // press is dropped. The pointer shape changes only in this branch; during a drag the closed
    // hand set through showPlanPointer stays.
    if (!pressed_ || event->buttons() == Qt::NoButton) {
        pressed_ = false;
        control = controlFor(controlAt(at.toPoint()));
        if (control.target == Target::Plan) {
            showPlanPointer(false);
        } else {
            viewport()->setCursor(Qt::ArrowCursor);
        }
    }
    if (!events_) return;
    const QPointF local = twipsFrom(at, control);
    const QPoint global = event->globalPosition().toPoint();
    const Qt::MouseButtons buttons = event->buttons();
    const Qt::KeyboardModifiers shift = event->modifiers();
    switch (control.target) {
        case Target::Plan:
            events_->planMouseMoved(buttons, shift, local, global);
            break;
        case Target::Panel:
            events_->namePanelMouseMoved(control.slot, buttons, shift, local, global);
            break;
        case Target::Picture1:
            events_->picture1MouseMoved(control.slot, buttons, shift, local, global);
            break;
        case Target::Picture2:
            events_->picture2MouseMoved(control.slot, buttons, shift, local, global);
            break;
    }
}

void FloorplanView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Read before pressed_ is cleared below, so the last release still reaches the pressed
    // control. buttons() holds what is still down after this release: with two buttons held,
    // letting one go keeps the press alive.
    const Control control = pressed_ ? pressedControl_ : controlFor(controlAt(at.toPoint()));
    if (event->buttons() == Qt::NoButton) pressed_ = false;
    if (!events_) return;
    const QPointF local = twipsFrom(at, control);
    const QPoint global = event->globalPosition().toPoint();
    const Qt::MouseButton button = event->button();
    const Qt::KeyboardModifiers shift = event->modifiers();
    switch (control.target) {
        case Target::Plan:
            events_->planReleased(button, shift, local, global);
            break;
        case Target::Panel:
            events_->namePanelReleased(control.slot, button, shift, local, global);
            break;
        case Target::Picture1:
            events_->picture1Released(control.slot, button, shift, local, global);
            break;
        case Target::Picture2:
            events_->picture2Released(control.slot, button, shift, local, global);
            break;
    }
}

void FloorplanView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a press as well, as the platform has always sent it:
    // press, release, double click, release.
    const Control control = controlFor(controlAt(event->position().toPoint()));
    // Remembered so that the release after the double click reaches the same control.
    pressedControl_ = control;
    pressed_ = true;
    if (!events_) return;
    switch (control.target) {
        // The bare plan has no double click entry point, yet its release is still reported through
        // planReleased.
        case Target::Plan:
            break;
        case Target::Panel:
            events_->namePanelDoubleClicked(control.slot);
            break;
        case Target::Picture1:
            events_->picture1DoubleClicked(control.slot);
            break;
        case Target::Picture2:
            events_->picture2DoubleClicked(control.slot);
            break;
    }
}

void FloorplanView::keyPressEvent(QKeyEvent* event) {
    // The base class is not called, so arrow and page keys do not scroll the view, and the event
    // stays accepted and does not pass on to the parent.
    if (events_) events_->planKeyPressed(event->key(), event->modifiers());
}

// The wheel scrolls the main window's workspace, which holds the plan; the
// plan's own view never scrolls. With Ctrl held it zooms the plan instead,
// a step for each notch (fine-grained wheels add up to a notch first).
void FloorplanView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        event->accept();
        // Turns add up with their sign: three of 40 reach 120 and zoom in once, while 80 followed
        // by -80 is back at 0. The sum starts again from 0 after a step.
        zoomWheel_ += event->angleDelta().y();
        constexpr int Notch = 120;
        if (std::abs(zoomWheel_) < Notch) return;
        const bool in = zoomWheel_ > 0;
        zoomWheel_ = 0;
        if (events_) events_->planWheelZoomed(in);
        return;
    }
    // Turning the wheel without Ctrl drops a part of a notch gathered before, so it cannot count
    // towards a later zoom.
    zoomWheel_ = 0;
    // The nearest scroll area among the parents gets the event through its viewport, which is
    // where a scroll area takes wheel events. Without one the event is ignored and Qt offers it to
    // the parent.
    for (QWidget* outer = parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* workspace = qobject_cast<QAbstractScrollArea*>(outer)) {
            QCoreApplication::sendEvent(workspace->viewport(), event);
            return;
        }
    }
    event->ignore();
}

// The right button's press opens the floorplan's menu itself.
void FloorplanView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace tallimar
