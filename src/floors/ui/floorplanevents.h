#pragma once

#include "floors/ui/manualdrag.h"

#include <QPoint>
#include <QPointF>
#include <Qt>

namespace tallimar {

class FrmFloors;

// The mouse and key events of the floorplan window, one entry point per
// part of the window (the plan, a name panel, its pictures, the window's
// bare face) and event. The plan's view
// and the window turn Qt's events into these calls: it finds what lies
// under the mouse (the bare plan, a name panel or one of its pictures) and
// sends every move and the release of a press to the control that was
// pressed, as long as a button is held.
//
// Positions are twips in the frame of the part named: for the plan the
// plan at the current zoom, for a panel or a picture its own top-left
// corner (where it was when the button was pressed, while one is held), for
// the face the window's. `global` is the screen point in pixels,
// for pop-up menus and for finding where a drag ends (FrmFloors::hitTest
// and the other windows' own tests).
class FloorplanEvents {
public:
    explicit FloorplanEvents(FrmFloors& form) : form_(form) {}

    // The bare plan.
    void planPressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at, const QPoint& global);
    void planMouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, const QPointF& at, const QPoint& global);
    void planReleased(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at, const QPoint& global);
    // key: Qt's key code; the keypad keys carry Qt::KeypadModifier.
    void planKeyPressed(int key, Qt::KeyboardModifiers shift);
    // The wheel turned a notch with Ctrl held: one zoom step in or out.
    void planWheelZoomed(bool in);

    // A name panel, by the member's staff slot.
    void namePanelPressed(int slot, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at,
                          const QPoint& global);
    void namePanelMouseMoved(int slot, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, const QPointF& at,
                             const QPoint& global);
    void namePanelReleased(int slot, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at,
                           const QPoint& global);
    void namePanelDoubleClicked(int slot);

    // The pictures of display fields #1 and #2 below a panel.
    void picture1Pressed(int slot, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at,
                         const QPoint& global);
    void picture1MouseMoved(int slot, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, const QPointF& at,
                            const QPoint& global);
    void picture1Released(int slot, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at,
                          const QPoint& global);
    void picture1DoubleClicked(int slot);
    void picture2Pressed(int slot, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at,
                         const QPoint& global);
    void picture2MouseMoved(int slot, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, const QPointF& at,
                            const QPoint& global);
    void picture2Released(int slot, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at,
                          const QPoint& global);
    void picture2DoubleClicked(int slot);

    // The window's own face, where the picture does not cover it.
    void facePressed(Qt::MouseButton button, const QPointF& at);
    void faceMouseMoved(Qt::MouseButtons buttons, const QPointF& at);
    void faceReleased(Qt::MouseButton button, const QPointF& at);

    // Whether a panel is being dragged, for tests and for the window.
    bool draggingPanel() const { return panelDrag_.active(); }

private:
    // Moves the window so that the point pressed stays under the mouse.
    void dragWindow(const QPointF& at);
    void showFloorplanMenu(const QPointF& at, const QPoint& global);
    void pictureDoubleClicked(int slot);
    // A position on a slot's picture, in the frame of its panel.
    QPointF inPanelFrame(int field, int slot, const QPointF& at) const;
    void beginPanelDrag(int slot, const QPoint& global);
    // The release that ends a panel's drag: true when there was one.
    bool endPanelDrag(int slot, const QPoint& global);

    FrmFloors& form_;
    // The panel pressed with the left button, and where in it.
    int pressedPanel_ = 0;
    QPointF pressedAt_;
    // A press that found its member deleted listed all staff again; its
    // release belongs to no panel now.
    bool releaseIgnored_ = false;
    ManualDrag panelDrag_;
};

}  // namespace tallimar
