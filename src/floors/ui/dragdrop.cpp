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
#include "search/ui/findallusers.h"

#include <QApplication>
#include <QListView>
#include <QWidget>

namespace tallimar {

namespace {

int loadIndexOf(int slot) {
    const std::vector<int>& loadIndexes = state().StaffLoadIndex;
    return slot >= 0 && size_t(slot) < loadIndexes.size() ? loadIndexes[size_t(slot)] : 0;
}

// The value a display field adds to a panel: none for a picture field.
QString shownValue(const DisplayFieldRef& field, int slot) {
    if (isPictureDisplayField(field) || slot < 0 || size_t(slot) >= field.Values.size()) return QString();
    return field.Values[size_t(slot)];
}

// Points the record sources of the picture display fields at their tables
// again, so that a member placed now shows the pictures stored meanwhile.
void rebindPictureFields(FrmFloors& form) {
    const ProgramState& s = state();
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = field == 1 ? s.DisplayField1 : s.DisplayField2;
        if (!isPictureDisplayField(ref)) continue;
        if (!s.ProjectDb) return;
        std::unique_ptr<Recordset>& records = field == 1 ? form.DataOpt1 : form.DataOpt2;
        records.reset();
        records = s.ProjectDb->openRecordset(ref.TableName, Database::RecordsetType::Dynaset);
        (field == 1 ? form.ImgOpt1DataField : form.ImgOpt2DataField) = ref.FieldName;
    }
}

}  // namespace

bool reportIfDeleted(int slot) {
    if (!UserDeleted(loadIndexOf(slot))) return false;
    showMessage(QStringLiteral("This staff member has been deleted."), MessageButtons::Ok, MessageIcon::Critical);
    Find_AllUsers();
    return true;
}

void NameToFloor(float x, float y) {
    const QString label = QStringLiteral("NameToFloor_ERR: ");
    ProgramState& s = state();
    // Moving names is the Relocate right's, whoever asks.
    if (!s.CurrentUser.Relocate) return;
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
    if (slot < 0 || size_t(slot) >= s.StaffFloor.size()) return;
    const QString text = list.text(row);
    if (!hasUnplacedMark(text)) {
        const MessageResult answer =
            showMessage(text + QStringLiteral(" has already been placed on '") + s.StaffFloor[size_t(slot)] +
                            QStringLiteral("'. Do you want to move this name to this floor?"),
                        MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Name Placement"));
        if (answer != MessageResult::Yes) return;
    }

    BusyCursor busy;
    QString value1 = shownValue(s.DisplayField1, slot);
    QString value2 = shownValue(s.DisplayField2, slot);
    QString name = text;
    reportingStep(label, [&] {
        if (!hasUnplacedMark(text)) return;
        name = withoutUnplacedMark(text);
        list.removeItem(row);
        // The entry moves to its sorted place and stays the one selected.
        list.setListIndex(list.addItem(name, slot));
    });
    const QPointF place = droppedNamePlace(QPointF(x, y), s.ZoomFactor);
    reportingStep(label, [&] { Place_Name(name, float(place.x()), float(place.y()), slot, value1, value2); });
    reportingStep(label, [&] { s.StaffFloor.at(size_t(slot)) = s.floorTabs->selectedCaption(); });
    // The place saved is the place shown.
    reportingStep(label, [&] { writeLocationReporting(float(place.x()), float(place.y()), slot); });
    reportingStep(label, [&] {
        s.CurrentStaffSlot = slot;
        form->highlightPanel(slot, FrmFloors::HighlightWay::Locate);
    });
}

void NametoList(int slot) {
    const QString label = QStringLiteral("NametoList_ERR: ");
    ProgramState& s = state();
    if (!s.CurrentUser.Relocate) return;
    reportingStep(label, [&] {
        FrmFloors* form = FrmFloors::loaded();
        if (!form) return;
        // Whatever was typed into the panel is kept before the panel goes.
        EditNotPnlName(slot);
        form->unloadPanel(slot);
        if (form->ImgOpt1(slot) && isPictureDisplayField(s.DisplayField1)) form->unloadPicture(1, slot);
        if (form->ImgOpt2(slot) && isPictureDisplayField(s.DisplayField2)) form->unloadPicture(2, slot);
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
        s.StaffFloor.at(size_t(slot)) = QStringLiteral("X");
        s.StaffX.at(size_t(slot)) = 0;
        s.StaffY.at(size_t(slot)) = 0;
    });
    reportingStep(label, [&] { writeLocationReporting(0, 0, slot); });
}

void movePanel(int slot, const QPointF& at, bool onPlan) {
    const QString label = onPlan ? QStringLiteral("Picfloor_DragDrop_ERR: ") : QStringLiteral("PnlName_DragDrop_ERR: ");
    ProgramState& s = state();
    FrmFloors* form = FrmFloors::loaded();
    if (!form) return;
    NamePanelItem* panel = form->PnlName(slot);
    if (!panel) return;
    reportingStep(label, [&] {
        panel->moveToTwips(droppedPanelPlace(at, QPointF(s.MouseDownX, s.MouseDownY)));
        form->bringToFront(panel);
    });
    reportingStep(label, [&] { highlightName(slot); });
    // Pictures hang below the panel, centred on it, the second below the first.
    double top = panel->top() + panel->height();
    if (onPlan) top = roundToInt(top);
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = field == 1 ? s.DisplayField1 : s.DisplayField2;
        reportingStep(label, [&] {
            PanelPictureItem* picture = form->ImgOpt(field, slot);
            if (!picture || !isPictureDisplayField(ref)) return;
            QRectF place = picture->geometryTwips();
            place.moveTopLeft(QPointF(panel->left() + panel->width() / 2 - place.width() / 2, top));
            picture->setGeometryTwips(place);
            form->bringToFront(picture);
            if (field == 1) top = roundToInt(top + place.height() + PanelPictureGapTwips);
        });
    }
    reportingStep(label, [&] {
        const float zoom = s.ZoomFactor > 0 ? s.ZoomFactor : 1.0f;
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
    if (!form || widget != form->Picfloor->viewport()) return target;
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
        NameToFloor(float(target.plan.x()), float(target.plan.y()));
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
            NametoList(slot);
            break;
        case DropTarget::Kind::Nothing:
            break;
    }
}

}  // namespace tallimar
