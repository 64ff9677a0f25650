#include "floors/ui/floorplanevents.h"

#include "app/commands.h"
#include "app/programstate.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/mainframe.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/zoom.h"
#include "platform/conversions.h"
#include "platform/messages.h"
#include "platform/twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>

namespace tallimar {

namespace {

const QString PlanStatusText = QStringLiteral("Click and drag floorplan to reposition.");
const QString NewMemberText = QStringLiteral("New Staff Member ");
// The plan's own font, in which a new member's name is measured.
constexpr double PlanFontPoints = 9;

}  // namespace

void FloorplanEvents::Picfloor_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF& at,
                                         const QPoint& global) {
    ProgramState& s = state();
    if (button != Qt::RightButton) {
        s.MouseDownX = float(at.x());
        s.MouseDownY = float(at.y());
        if (button == Qt::LeftButton) form_.Picfloor->showPlanPointer(true);
        return;
    }
    showFloorplanMenu(at, global);
}

// A new member added from the menu lands with the middle of its name at the
// point pressed.
void FloorplanEvents::showFloorplanMenu(const QPointF& at, const QPoint& global) {
    ProgramState& s = state();
    const QFontMetricsF metrics(panelFont(PlanFontPoints));
    const double textWidth = pixelsToTwips(metrics.horizontalAdvance(NewMemberText));
    const double textHeight = pixelsToTwips(metrics.height());
    s.MouseDownX = float(at.x() - roundToInt(textWidth / 2));
    s.MouseDownY = float(at.y() - roundToInt(textHeight));
    if (QMenu* menu = mainPopupMenu(QStringLiteral("POPFloorplan"))) menu->popup(global);
}

void FloorplanEvents::Picfloor_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, const QPointF& at,
                                         const QPoint&) {
    if (buttons & Qt::LeftButton) {
        dragWindow(at);
    } else if (buttons == Qt::NoButton) {
        SetStatusText(PlanStatusText);
    }
}

void FloorplanEvents::Picfloor_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {
    // Where the plan was let go it stays.
    if (button == Qt::LeftButton) form_.Picfloor->showPlanPointer(false);
}

void FloorplanEvents::Picfloor_KeyDown(int key, Qt::KeyboardModifiers shift) {
    // Plus and minus zoom only on the numeric keypad; the main keyboard's
    // keys are left alone.
    const bool keypad = shift.testFlag(Qt::KeypadModifier);
    if (key == Qt::Key_Plus && keypad) {
        ZoomIn();
    } else if (key == Qt::Key_Minus && keypad) {
        ZoomOut(state().CurrentOptions.ZoomEntire);
    } else if (key == Qt::Key_Delete && state().CurrentStaffSlot != -1) {
        // Deleting the selected staff member belongs to the staff records;
        // it is connected here when they are.
    }
}

void FloorplanEvents::dragWindow(const QPointF& at) {
    const ProgramState& s = state();
    const QPointF position = form_.positionTwips();
    form_.moveToTwips(QPointF(position.x() + at.x() - s.MouseDownX, position.y() + at.y() - s.MouseDownY));
}

// Panels and pictures: selecting, relocating and editing names hook in here.

void FloorplanEvents::PnlName_MouseDown(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::PnlName_MouseMove(int, Qt::MouseButtons, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::PnlName_MouseUp(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::PnlName_DblClick(int) {}

void FloorplanEvents::ImgOpt1_MouseDown(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt1_MouseMove(int, Qt::MouseButtons, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt1_MouseUp(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt1_DblClick(int) {}
void FloorplanEvents::ImgOpt2_MouseDown(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt2_MouseMove(int, Qt::MouseButtons, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt2_MouseUp(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt2_DblClick(int) {}

void FloorplanEvents::Form_MouseDown(Qt::MouseButton button, const QPointF& at) {
    if (button != Qt::LeftButton) return;
    ProgramState& s = state();
    s.MouseDownX = float(at.x());
    s.MouseDownY = float(at.y());
    form_.setCursor(Qt::SizeAllCursor);
}

void FloorplanEvents::Form_MouseMove(Qt::MouseButtons buttons, const QPointF& at) {
    if (buttons & Qt::LeftButton) dragWindow(at);
}

void FloorplanEvents::Form_MouseUp(Qt::MouseButton, const QPointF&) { form_.unsetCursor(); }

}  // namespace tallimar
