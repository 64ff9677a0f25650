#include "floors/ui/floorplanevents.h"

#include "floors/panellook.h"
#include "floors/relocation.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/highlight.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/panelpicture.h"
#include "floors/ui/zoom.h"
#include "platform/conversions.h"
#include "platform/dates.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace tallimar {

namespace {

QString PlanStatusText() {
    return QCoreApplication::translate("FloorplanEvents", "Click and drag floorplan to reposition.");
}
const QString NewMemberText = QStringLiteral("New Staff Member ");
// The plan's own font, in which a new member's name is measured.
constexpr double PlanFontPoints = 9;

}  // namespace

void FloorplanEvents::planPressed(Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF& at,
                                  const QPoint& global) {
    if (button != Qt::RightButton) {
        form_.mouseDownPoint = QPointF(float(at.x()), float(at.y()));
        if (button == Qt::LeftButton) form_.planView->showPlanPointer(true);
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
    Q_EMIT form_.popupRequested(PopupMenuId::Floorplan, global);
}

void FloorplanEvents::planMouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers, const QPointF& at,
                                     const QPoint&) {
    if (buttons & Qt::LeftButton) {
        dragWindow(at);
    } else if (buttons == Qt::NoButton) {
        form_.document().showStatus(PlanStatusText());
    }
}

void FloorplanEvents::planReleased(Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {
    // Where the plan was let go it stays.
    if (button == Qt::LeftButton) form_.planView->showPlanPointer(false);
}

void FloorplanEvents::planKeyPressed(int key, Qt::KeyboardModifiers shift) {
    // Plus and minus zoom only on the numeric keypad; the main keyboard's
    // keys are left alone.
    const bool keypad = shift.testFlag(Qt::KeypadModifier);
    if (key == Qt::Key_Plus && keypad) {
        zoomIn(form_);
    } else if (key == Qt::Key_Minus && keypad) {
        zoomOut(form_, form_.document().project().options.ZoomEntire);
    } else if (key == Qt::Key_Delete && form_.document().selection().slot() != -1) {
        // As the list's key and the toolbar do: the same question, and the
        // operation itself checks the right to delete.
        Q_EMIT form_.deletionRequested(form_.document().selection().slot());
    }
}

void FloorplanEvents::planWheelZoomed(bool in) {
    // As the zoom commands do, and bounded as they are.
    if (in) {
        zoomIn(form_);
    } else {
        zoomOut(form_, form_.document().project().options.ZoomEntire);
    }
}

void FloorplanEvents::dragWindow(const QPointF& at) {
    const QPointF position = form_.positionTwips();
    form_.moveToTwips(
        QPointF(position.x() + at.x() - form_.mouseDownPoint.x(), position.y() + at.y() - form_.mouseDownPoint.y()));
}

// Panels and pictures: selecting, relocating and editing names.

namespace {

// The panel as it looks, to travel with the mouse; a transparent panel
// takes its light background, so its name shows over any window.
QPixmap panelPicture(const NamePanel& panel) {
    const QSize size = panel.pixelRect().size().toSize().expandedTo(QSize(1, 1));
    QPixmap picture(size);
    picture.fill(panel.look().opaque ? QColor(Qt::transparent) : colourFromBgr(PanelColour::LightYellow));
    QPainter painter(&picture);
    painter.translate(-panel.pixelRect().topLeft());
    panel.paint(painter);
    return picture;
}

}  // namespace

// A picture double-clicked selects its member and opens the information form.
void FloorplanEvents::pictureDoubleClicked(int slot) {
    if (form_.document().selection().slot() != slot) highlightName(form_, slot);
    Q_EMIT form_.chosenMemberInformationRequested();
}

void FloorplanEvents::namePanelPressed(int slot, Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF& at,
                                       const QPoint&) {
    ProjectDocument& document = form_.document();
    pressedPanel_ = 0;
    releaseIgnored_ = false;
    if (!form_.namePanel(slot)) return;
    if (reportIfDeleted(form_.document(), slot)) {
        releaseIgnored_ = true;
        return;
    }
    reportingStep(QStringLiteral("PnlName_MouseDown_ERR: "), [&] { document.showMemberDetails(slot); });
    document.staffList().setListIndex(-1);
    // The grab point, which stays under the mouse while the panel travels.
    form_.mouseDownPoint = QPointF(float(at.x()), float(at.y()));
    if (button == Qt::LeftButton) {
        pressedPanel_ = slot;
        pressedAt_ = at;
    }
}

void FloorplanEvents::namePanelMouseMoved(int slot, Qt::MouseButtons buttons, Qt::KeyboardModifiers, const QPointF& at,
                                          const QPoint& global) {
    if (panelDrag_.started()) {
        panelDrag_.follow(global);
        return;
    }
    if (!(buttons & Qt::LeftButton) || pressedPanel_ != slot || !form_.document().session().user.Relocate) return;
    // A hand that trembles while clicking does not move the panel.
    if (!dragThresholdPassed(pressedAt_, at)) return;
    beginPanelDrag(slot, global);
}

void FloorplanEvents::beginPanelDrag(int slot, const QPoint& global) {
    try {
        NamePanel* panel = form_.namePanel(slot);
        if (!panel) return;
        endNameEditing(form_, slot);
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
    if (panelDrag_.finish() == ManualDrag::End::Drop) dropPanel(form_, slot, global);
    return true;
}

void FloorplanEvents::namePanelReleased(int slot, Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF&,
                                        const QPoint& global) {
    if (endPanelDrag(slot, global)) return;
    if (button == Qt::LeftButton) pressedPanel_ = 0;
    if (releaseIgnored_) {
        releaseIgnored_ = false;
        return;
    }
    if (!form_.namePanel(slot)) return;
    const ProjectDocument& document = form_.document();
    // The first click selects, the second opens the edit boxes, the third
    // closes them.
    const bool wasSelected = document.selection().slot() == slot;
    if (!wasSelected) highlightName(form_, slot);
    if (!form_.informationFormShown() && button == Qt::LeftButton && document.session().user.ModifyInfo) {
        if (!wasSelected) return;
        if (nameEditingActive(form_)) {
            endNameEditing(form_, slot);
        } else {
            startNameEditing(form_, slot);
        }
    } else if (button == Qt::RightButton) {
        Q_EMIT form_.popupRequested(PopupMenuId::NameBox, global);
    }
}

void FloorplanEvents::namePanelDoubleClicked(int slot) {
    if (form_.informationFormShown() || !form_.namePanel(slot)) return;
    // The second press of a double click drags nothing.
    panelDrag_.cancel();
    pressedPanel_ = 0;
    endNameEditing(form_, slot);
    Q_EMIT form_.informationRequested(form_.document().project().loadIndexAt(slot));
}

QPointF FloorplanEvents::inPanelFrame(int field, int slot, const QPointF& at) const {
    const PanelPicture* picture = form_.displayPicture(field, slot);
    const NamePanel* panel = form_.namePanel(slot);
    if (!picture || !panel) return at;
    return at + picture->geometryTwips().topLeft() - panel->geometryTwips().topLeft();
}

// Picture #1 leaves the mouse alone; picture #2 is pressed and dragged as
// its panel.
void FloorplanEvents::picture1Pressed(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::picture1MouseMoved(int, Qt::MouseButtons, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::picture1Released(int, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&, const QPoint&) {}
void FloorplanEvents::picture1DoubleClicked(int slot) { pictureDoubleClicked(slot); }

void FloorplanEvents::picture2Pressed(int slot, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& at,
                                      const QPoint& global) {
    namePanelPressed(slot, button, shift, inPanelFrame(2, slot, at), global);
}

void FloorplanEvents::picture2MouseMoved(int slot, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                                         const QPointF& at, const QPoint& global) {
    namePanelMouseMoved(slot, buttons, shift, inPanelFrame(2, slot, at), global);
}

// Releasing the picture does nothing, unless it ends its panel's drag.
void FloorplanEvents::picture2Released(int slot, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&,
                                       const QPoint& global) {
    endPanelDrag(slot, global);
}

void FloorplanEvents::picture2DoubleClicked(int slot) { pictureDoubleClicked(slot); }

void FloorplanEvents::facePressed(Qt::MouseButton button, const QPointF& at) {
    if (button != Qt::LeftButton) return;
    form_.mouseDownPoint = QPointF(float(at.x()), float(at.y()));
    form_.setCursor(Qt::SizeAllCursor);
}

void FloorplanEvents::faceMouseMoved(Qt::MouseButtons buttons, const QPointF& at) {
    if (buttons & Qt::LeftButton) dragWindow(at);
}

void FloorplanEvents::faceReleased(Qt::MouseButton, const QPointF&) { form_.unsetCursor(); }

}  // namespace tallimar
