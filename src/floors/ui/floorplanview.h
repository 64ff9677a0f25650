#pragma once

#include <QGraphicsView>

namespace tallimar {

class FloorplanEvents;
class PanelLayer;
class PlanElement;

// The plan of the floorplan window (`planView`): the floor's picture with
// the name panels and their pictures on it, drawn by the panel layer over
// the picture's item, the scene in pixels of the plan at the current zoom. The view is exactly as large as
// the plan and never scrolls: the window itself is moved. It turns Qt's
// mouse and key events into the entry points of FloorplanEvents.
class FloorplanView : public QGraphicsView {
    Q_OBJECT

public:
    FloorplanView(QGraphicsScene* scene, QWidget* parent);

    void setEvents(FloorplanEvents* events) { events_ = events; }
    // The layer of the panels and pictures on the plan.
    void setPanelLayer(const PanelLayer* layer) { layer_ = layer; }
    // The panel or picture under a point of the viewport, or null for the
    // bare plan.
    const PlanElement* controlAt(const QPoint& viewportPoint) const;
    // The pointer shown over the bare plan.
    void showPlanPointer(bool dragging);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Target { Plan, Panel, Picture1, Picture2 };
    struct Control {
        Target target = Target::Plan;
        int slot = 0;
        QPointF origin;  // the control's top-left corner, pixels of the plan
    };

    static Control controlFor(const PlanElement* element);
    static QPointF twipsFrom(const QPointF& pixels, const Control& control);

    FloorplanEvents* events_ = nullptr;
    const PanelLayer* layer_ = nullptr;
    // The control a button was pressed on receives the moves and the
    // release while a button is held.
    bool pressed_ = false;
    Control pressedControl_;
    // Eighths of a degree the wheel turned with Ctrl held, not yet a zoom step.
    int zoomWheel_ = 0;
};

}  // namespace tallimar
