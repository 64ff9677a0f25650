#include "floors/ui/dragdrop.h"

#include "app/programstate.h"
#include "floors/panellayout.h"
#include "floors/relocation.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/frmstafflist.h"
#include "floors/ui/highlight.h"
#include "floors/ui/locationwriting.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanelitem.h"
#include "floors/ui/panelpictureitem.h"
#include "floors/ui/stafflistevents.h"
#include "platform/busycursor.h"
#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"

#include <QApplication>
#include <QListView>
#include <QWidget>

namespace tallimar {

namespace {

int loadIndexOf(int slot) { return state().project().loadIndexAt(slot); }

// The value a display field adds to a panel: none for a picture field.
QString shownValue(int field, int slot) {
    const Project& project = state().project();
    if (isPictureDisplayField(project.displayField(field))) return QString();
    return project.displayValue(field, slot);
}

// Points the record sources of the picture display fields at their tables
// again, so that a member placed now shows the pictures stored meanwhile.
void rebindPictureFields(FrmFloors& form) {
    const ProgramState& s = state();
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = field == 1 ? s.project().displayField1 : s.project().displayField2;
        if (!isPictureDisplayField(ref)) continue;
        if (!s.project().database) return;
        std::unique_ptr<Recordset>& records = field == 1 ? form.displayField1Records : form.displayField2Records;
        records.reset();
        records = s.project().database->openRecordset(ref.TableName, Database::RecordsetType::Dynaset);
        (field == 1 ? form.picture1Column : form.picture2Column) = ref.FieldName;
    }
}

}  // namespace

bool memberIsGone(int loadIndex) {
    bool gone = true;
    reportingStep(QStringLiteral("UserDeleted_ERR: "), [&] {
        Database* db = state().project().database.get();
        if (!db) throw objectInvalidError();
        gone = isMemberGone(*db, loadIndex);
    });
    return gone;
}

bool reportIfDeleted(int slot) {
    if (!memberIsGone(loadIndexOf(slot))) return false;
    showMessage(QStringLiteral("This staff member has been deleted."), MessageButtons::Ok, MessageIcon::Critical);
    state().document().reloadMembers();
    return true;
}

void moveChosenNameToPlan(float x, float y) {
    const QString label = QStringLiteral("NameToFloor_ERR: ");
    ProgramState& s = state();
    // Moving names is the Relocate right's, whoever asks.
    if (!s.session().user.Relocate) return;
    StaffListModel& list = *s.staffList;
    FrmFloors* form = FrmFloors::loaded();
    if (form) reportingStep(label, [&] { rebindPictureFields(*form); });
    if (list.listIndex() < 0) {
        showMessage(QStringLiteral("Select a name in the list."), MessageButtons::Ok, MessageIcon::Information,
                    QStringLiteral("Move Name to Floor"));
        return;
    }
    // A name is placed on the floor shown; with none shown there is nowhere to put it.
    if (!form) return;
    const int row = list.listIndex();
    const int slot = list.itemData(row);
    StaffMember* member = s.project().member(slot);
    if (!member) return;
    const QString text = list.text(row);
    if (!hasUnplacedMark(text)) {
        const MessageResult answer =
            showMessage(text + QStringLiteral(" has already been placed on '") + member->floor +
                            QStringLiteral("'. Do you want to move this name to this floor?"),
                        MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Name Placement"));
        if (answer != MessageResult::Yes) return;
    }

    BusyCursor busy;
    QString value1 = shownValue(1, slot);
    QString value2 = shownValue(2, slot);
    QString name = text;
    reportingStep(label, [&] {
        if (!hasUnplacedMark(text)) return;
        name = withoutUnplacedMark(text);
        list.removeItem(row);
        // The entry moves to its sorted place and stays the one selected.
        list.setListIndex(list.addItem(name, slot));
    });
    const QPointF place = droppedNamePlace(QPointF(x, y), form ? form->zoomFactor() : 1.0f);
    reportingStep(label, [&] { placeNamePanel(name, float(place.x()), float(place.y()), slot, value1, value2); });
    reportingStep(label, [&] { member->floor = s.floorTabs->selectedCaption(); });
    // The place saved is the place shown.
    reportingStep(label, [&] { writeLocationReporting(float(place.x()), float(place.y()), slot); });
    reportingStep(label, [&] {
        s.selection().choose(slot);
        form->highlightPanel(slot, FrmFloors::HighlightWay::Locate);
    });
}

void moveNameToList(int slot) {
    const QString label = QStringLiteral("NametoList_ERR: ");
    ProgramState& s = state();
    if (!s.session().user.Relocate) return;
    reportingStep(label, [&] {
        FrmFloors* form = FrmFloors::loaded();
        if (!form) return;
        // Whatever was typed into the panel is kept before the panel goes.
        endNameEditing(slot);
        form->unloadPanel(slot);
        if (form->picture1(slot) && isPictureDisplayField(s.project().displayField1)) form->unloadPicture(1, slot);
        if (form->picture2(slot) && isPictureDisplayField(s.project().displayField2)) form->unloadPicture(2, slot);
    });
    reportingStep(label, [&] {
        StaffListModel& list = *s.staffList;
        const int row = list.rowOfSlot(slot);
        if (row < 0) return;
        const QString text = withUnplacedMark(list.text(row));
        list.removeItem(row);
        list.setListIndex(list.addItem(text, slot));
        LstNames_Click();
    });
    reportingStep(label, [&] {
        StaffMember& member = s.project().staff.at(size_t(slot));
        member.floor = notPlacedFloor();
        member.x = 0;
        member.y = 0;
    });
    reportingStep(label, [&] { writeLocationReporting(0, 0, slot); });
}

void movePanel(int slot, const QPointF& at, bool onPlan) {
    const QString label = onPlan ? QStringLiteral("Picfloor_DragDrop_ERR: ") : QStringLiteral("PnlName_DragDrop_ERR: ");
    ProgramState& s = state();
    FrmFloors* form = FrmFloors::loaded();
    if (!form) return;
    NamePanelItem* panel = form->namePanel(slot);
    if (!panel) return;
    reportingStep(label, [&] {
        panel->moveToTwips(droppedPanelPlace(at, form->mouseDownPoint));
        form->bringToFront(panel);
    });
    reportingStep(label, [&] { highlightName(slot); });
    // Pictures hang below the panel, centred on it, the second below the first.
    double top = panel->top() + panel->height();
    if (onPlan) top = roundToInt(top);
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = field == 1 ? s.project().displayField1 : s.project().displayField2;
        reportingStep(label, [&] {
            PanelPictureItem* picture = form->displayPicture(field, slot);
            if (!picture || !isPictureDisplayField(ref)) return;
            QRectF place = picture->geometryTwips();
            place.moveTopLeft(QPointF(panel->left() + panel->width() / 2 - place.width() / 2, top));
            picture->setGeometryTwips(place);
            form->bringToFront(picture);
            if (field == 1) top = roundToInt(top + place.height() + PanelPictureGapTwips);
        });
    }
    reportingStep(label, [&] {
        const float zoom = form->zoomFactor() > 0 ? form->zoomFactor() : 1.0f;
        writeLocationReporting(float(panel->left() / zoom), float(panel->top() / zoom), slot);
    });
}

DropTarget dropTargetAt(const QPoint& global) {
    DropTarget target;
    QWidget* widget = QApplication::widgetAt(global);
    if (!widget) return target;
    if (FrmStaffList* staffList = FrmStaffList::loaded()) {
        QListView* names = staffList->LstNames;
        if (widget == names || names->isAncestorOf(widget)) {
            target.kind = DropTarget::Kind::StaffList;
            return target;
        }
    }
    FrmFloors* form = FrmFloors::loaded();
    // The plan's edit boxes and everything else take no drop.
    if (!form || widget != form->planView->viewport()) return target;
    const FrmFloors::Hit hit = form->hitTest(global);
    target.plan = hit.plan;
    switch (hit.kind) {
        case FrmFloors::Hit::Kind::Plan:
            target.kind = DropTarget::Kind::Plan;
            break;
        case FrmFloors::Hit::Kind::Panel:
            target.kind = DropTarget::Kind::Panel;
            target.slot = hit.slot;
            break;
        default:
            break;
    }
    return target;
}

void dropListName(const QPoint& global) {
    const DropTarget target = dropTargetAt(global);
    if (target.kind == DropTarget::Kind::Plan || target.kind == DropTarget::Kind::Panel) {
        moveChosenNameToPlan(float(target.plan.x()), float(target.plan.y()));
    }
}

void dropPanel(int slot, const QPoint& global) {
    const DropTarget target = dropTargetAt(global);
    switch (target.kind) {
        case DropTarget::Kind::Plan:
            movePanel(slot, target.plan, true);
            break;
        // A panel dropped on another lands as if dropped on the plan at that point.
        case DropTarget::Kind::Panel:
            movePanel(slot, target.plan, false);
            break;
        case DropTarget::Kind::StaffList:
            moveNameToList(slot);
            break;
        case DropTarget::Kind::Nothing:
            break;
    }
}

}  // namespace tallimar
