#include "floors/ui/floorplanevents.h"

#include "app/commands.h"
#include "app/programstate.h"
#include "app/ui/maincommands.h"
#include "app/ui/mainroutes.h"
#include "floors/panellook.h"
#include "floors/relocation.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/highlight.h"
#include "floors/ui/mainframe.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanelitem.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/panelpictureitem.h"
#include "floors/ui/zoom.h"
#include "platform/conversions.h"
#include "platform/dates.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "platform/ui/forms.h"
#include "project/stafflistmodel.h"
#include "userinfo/ui/userinfo.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace tallimar {

namespace {

const QString PlanStatusText = QStringLiteral("Click and drag floorplan to reposition.");
const QString NewMemberText = QStringLiteral("New Staff Member ");
// The plan's own font, in which a new member's name is measured.
constexpr double PlanFontPoints = 9;

}  // namespace

void FloorplanEvents::Picfloor_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF& at,
                                         const QPoint& global) {
    if (button != Qt::RightButton) {
        form_.mouseDownPoint = QPointF(float(at.x()), float(at.y()));
        if (button == Qt::LeftButton) form_.Picfloor->showPlanPointer(true);
        return;
    }
    showFloorplanMenu(at, global);
}

// A new member added from the menu lands with the middle of its name at the
// point pressed.
void FloorplanEvents::showFloorplanMenu(const QPointF& at, const QPoint& global) {
    const QFontMetricsF metrics(panelFont(PlanFontPoints));
    const double textWidth = pixelsToTwips(metrics.horizontalAdvance(NewMemberText));
    const double textHeight = pixelsToTwips(metrics.height());
    form_.mouseDownPoint = QPointF(float(at.x() - roundToInt(textWidth / 2)), float(at.y() - roundToInt(textHeight)));
    if (QMenu* menu = mainPopupMenu(PopupMenuId::Floorplan)) menu->popup(global);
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
        ZoomOut(state().project().options.ZoomEntire);
    } else if (key == Qt::Key_Delete && state().selection().slot() != -1) {
        // As the list's key and the toolbar do: the same question, and the
        // operation itself checks the right to delete.
        route::DeleteUser(state().selection().slot());
    }
}

void FloorplanEvents::dragWindow(const QPointF& at) {
    const QPointF position = form_.positionTwips();
    form_.moveToTwips(
        QPointF(position.x() + at.x() - form_.mouseDownPoint.x(), position.y() + at.y() - form_.mouseDownPoint.y()));
}

// Panels and pictures: selecting, relocating and editing names.

namespace {

int loadIndexOf(int slot) { return state().project().loadIndexAt(slot); }

bool informationFormOpen() { return state().document().memberDetailsOpen(); }

// The panel as it looks, to travel with the mouse; a transparent panel
// takes its light background, so its name shows over any window.
QPixmap panelPicture(NamePanelItem& panel) {
    const QSize size = panel.boundingRect().size().toSize().expandedTo(QSize(1, 1));
    QPixmap picture(size);
    picture.fill(panel.look().opaque ? QColor(Qt::transparent) : colourFromBgr(PanelColour::LightYellow));
    QPainter painter(&picture);
    panel.paint(&painter, nullptr, nullptr);
    return picture;
}

// A picture double-clicked selects its member and opens the information form.
void pictureDoubleClicked(int slot) {
    if (state().selection().slot() != slot) highlightName(slot);
    showMemberInformation();
}

}  // namespace

void FloorplanEvents::PnlName_MouseDown(int slot, Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF& at,
                                        const QPoint&) {
    ProgramState& s = state();
    pressedPanel_ = 0;
    releaseIgnored_ = false;
    if (!form_.PnlName(slot)) return;
    if (reportIfDeleted(slot)) {
        releaseIgnored_ = true;
        return;
    }
    reportingStep(QStringLiteral("PnlName_MouseDown_ERR: "), [&] { s.document().showMemberDetails(slot); });
    s.staffList->setListIndex(-1);
    // The grab point, which stays under the mouse while the panel travels.
    form_.mouseDownPoint = QPointF(float(at.x()), float(at.y()));
    if (button == Qt::LeftButton) {
        pressedPanel_ = slot;
        pressedAt_ = at;
    }
}

void FloorplanEvents::PnlName_MouseMove(int slot, Qt::MouseButtons buttons, Qt::KeyboardModifiers, const QPointF& at,
                                        const QPoint& global) {
    if (panelDrag_.started()) {
        panelDrag_.follow(global);
        return;
    }
    if (!(buttons & Qt::LeftButton) || pressedPanel_ != slot || !state().session().user.Relocate) return;
    // A hand that trembles while clicking does not move the panel.
    if (!dragThresholdPassed(pressedAt_, at)) return;
    beginPanelDrag(slot, global);
}

void FloorplanEvents::beginPanelDrag(int slot, const QPoint& global) {
    try {
        NamePanelItem* panel = form_.PnlName(slot);
        if (!panel) return;
        EditNotPnlName(slot);
        const QPoint hotSpot = twipsToPixels(form_.mouseDownPoint).toPoint();
        panelDrag_.begin(panelPicture(*panel), hotSpot, global);
    } catch (const EngineError& error) {
        showMessage(QStringLiteral("PnlName_Mousemove_ERR: ") + QString::number(error.number()) + error.description());
    } catch (const std::exception& error) {
        showMessage(QStringLiteral("PnlName_Mousemove_ERR: ") + QString::number(ProgramErrorCode::Internal) +
                    QString::fromLocal8Bit(error.what()));
    }
}

bool FloorplanEvents::endPanelDrag(int slot, const QPoint& global) {
    if (!panelDrag_.started()) return false;
    pressedPanel_ = 0;
    if (panelDrag_.finish() == ManualDrag::End::Drop) dropPanel(slot, global);
    return true;
}

void FloorplanEvents::PnlName_MouseUp(int slot, Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF&,
                                      const QPoint& global) {
    if (endPanelDrag(slot, global)) return;
    if (button == Qt::LeftButton) pressedPanel_ = 0;
    if (releaseIgnored_) {
        releaseIgnored_ = false;
        return;
    }
    if (!form_.PnlName(slot)) return;
    const ProgramState& s = state();
    // The first click selects, the second opens the edit boxes, the third
    // closes them.
    const bool wasSelected = s.selection().slot() == slot;
    if (!wasSelected) highlightName(slot);
    if (!informationFormOpen() && button == Qt::LeftButton && s.session().user.ModifyInfo) {
        if (!wasSelected) return;
        if (nameEditingActive()) {
            EditNotPnlName(slot);
        } else {
            EditPnlName(slot);
        }
    } else if (button == Qt::RightButton) {
        if (QMenu* menu = mainPopupMenu(PopupMenuId::NameBox)) menu->popup(global);
    }
}

void FloorplanEvents::PnlName_DblClick(int slot) {
    if (informationFormOpen() || !form_.PnlName(slot)) return;
    // The second press of a double click drags nothing.
    panelDrag_.cancel();
    pressedPanel_ = 0;
    EditNotPnlName(slot);
    LoadUserForm(loadIndexOf(slot));
}

QPointF FloorplanEvents::inPanelFrame(int field, int slot, const QPointF& at) const {
    const PanelPictureItem* picture = form_.ImgOpt(field, slot);
    const NamePanelItem* panel = form_.PnlName(slot);
    if (!picture || !panel) return at;
    return at + picture->geometryTwips().topLeft() - panel->geometryTwips().topLeft();
}

// Picture #1 leaves the mouse alone; picture #2 is pressed and dragged as
// its panel.
void FloorplanEvents::ImgOpt1_MouseDown(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt1_MouseMove(int, Qt::MouseButtons, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt1_MouseUp(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::ImgOpt1_DblClick(int slot) { pictureDoubleClicked(slot); }

void FloorplanEvents::ImgOpt2_MouseDown(int slot, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                        const QPointF& at, const QPoint& global) {
    PnlName_MouseDown(slot, button, shift, inPanelFrame(2, slot, at), global);
}

void FloorplanEvents::ImgOpt2_MouseMove(int slot, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                                        const QPointF& at, const QPoint& global) {
    PnlName_MouseMove(slot, buttons, shift, inPanelFrame(2, slot, at), global);
}

// Releasing the picture does nothing, unless it ends its panel's drag.
void FloorplanEvents::ImgOpt2_MouseUp(int slot, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&,
                                      const QPoint& global) {
    endPanelDrag(slot, global);
}

void FloorplanEvents::ImgOpt2_DblClick(int slot) { pictureDoubleClicked(slot); }

void FloorplanEvents::Form_MouseDown(Qt::MouseButton button, const QPointF& at) {
    if (button != Qt::LeftButton) return;
    form_.mouseDownPoint = QPointF(float(at.x()), float(at.y()));
    form_.setCursor(Qt::SizeAllCursor);
}

void FloorplanEvents::Form_MouseMove(Qt::MouseButtons buttons, const QPointF& at) {
    if (buttons & Qt::LeftButton) dragWindow(at);
}

void FloorplanEvents::Form_MouseUp(Qt::MouseButton, const QPointF&) { form_.unsetCursor(); }

}  // namespace tallimar
