/*
 * Carries out the moves of staff between the staff list and the plan. A drag ends in dropListName
 * or dropPanel, which ask dropTargetAt what lies under the mouse and pass on to
 * moveChosenNameToPlan, movePanel or moveNameToList. Those keep several things in step: the panel
 * and its pictures, the list entry with its mark, the member in the project and the member's
 * record, which is written only after the panel has been placed, moved or removed. The work is cut
 * into steps run by reportingStep, so an error in one is reported and the next still runs. A
 * return inside a step leaves only that step.
 */
#include "floors/ui/dragdrop.h"

#include "floors/panellayout.h"
#include "floors/relocation.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/frmstafflist.h"
#include "floors/ui/highlight.h"
#include "floors/ui/locationwriting.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/panelpicture.h"
#include "floors/ui/stafflistevents.h"
#include "platform/busycursor.h"
#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListView>
#include <QWidget>

namespace tallimar {

namespace {

// The value a display field adds to a panel: none for a picture field.
QString shownValue(const Project& project, int field, int slot) {
    if (isPictureDisplayField(project.displayField(field))) return QString();
    return project.displayValue(field, slot);
}

// Points the record sources of the picture display fields at their tables
// again, so that a member placed now shows the pictures stored meanwhile.
void rebindPictureFields(FrmFloors& form) {
    const Project& project = form.document().project();
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = field == 1 ? project.displayField1 : project.displayField2;
        if (!isPictureDisplayField(ref)) continue;
        // Without a database neither field can be bound, so the whole function ends here, while a
        // field that shows text is only passed over.
        if (!project.database) return;
        std::unique_ptr<Recordset>& records = field == 1 ? form.displayField1Records : form.displayField2Records;
        // The old records are let go before the new ones are opened, so when opening fails the
        // field is left with no records rather than stale ones.
        records.reset();
        records = project.database->openRecordset(ref.TableName, Database::RecordsetType::Dynaset);
        (field == 1 ? form.picture1Column : form.picture2Column) = ref.FieldName;
    }
}

// The widget or its nearest container of that kind.
template <typename Window>
Window* windowAround(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* window = qobject_cast<Window*>(widget)) return window;
    }
    return nullptr;
}

}  // namespace

bool memberIsGone(const Project& project, int loadIndex) {
    bool gone = true;
    reportingStep(QStringLiteral("UserDeleted_ERR: "), [&] {
        Database* db = project.database.get();
        if (!db) throw objectInvalidError();
        gone = isMemberGone(*db, loadIndex);
    });
    return gone;
}

bool reportIfDeleted(ProjectDocument& document, int slot) {
    if (!memberIsGone(document.project(), document.project().loadIndexAt(slot))) return false;
    showMessage(QCoreApplication::translate("DragDrop", "This staff member has been deleted."), MessageButtons::Ok,
                MessageIcon::Critical);
    document.reloadMembers();
    return true;
}

void moveChosenNameToPlan(ProjectDocument& document, FrmFloors* plan, float x, float y) {
    const QString label = QStringLiteral("NameToFloor_ERR: ");
    // Moving names is the Relocate right's, whoever asks.
    if (!document.session().user.Relocate) return;
    StaffListModel& list = document.staffList();
    FrmFloors* form = plan;
    // A step of its own, so pictures that cannot be bound do not stop the name from being placed.
    if (form) reportingStep(label, [&] { rebindPictureFields(*form); });
    if (list.listIndex() < 0) {
        showMessage(QCoreApplication::translate("DragDrop", "Select a name in the list."), MessageButtons::Ok,
                    MessageIcon::Information, QCoreApplication::translate("DragDrop", "Move Name to Floor"));
        return;
    }
    // A name is placed on the floor shown; with none shown there is nowhere to put it.
    if (!form) return;
    const int row = list.listIndex();
    const int slot = list.itemData(row);
    StaffMember* member = document.project().member(slot);
    if (!member) return;
    const QString text = list.text(row);
    // An entry without the mark belongs to a member who already has a place, so moving him needs a
    // yes; a marked one is placed without asking.
    if (!hasUnplacedMark(text)) {
        const MessageResult answer = showMessage(
            QCoreApplication::translate("DragDrop",
                                        "%1 has already been placed on '%2'. Do you want to "
                                        "move this name to this floor?")
                .arg(text, member->floor),
            MessageButtons::YesNo, MessageIcon::Question, QCoreApplication::translate("DragDrop", "Name Placement"));
        if (answer != MessageResult::Yes) return;
    }

    BusyCursor busy;
    QString value1 = shownValue(document.project(), 1, slot);
    QString value2 = shownValue(document.project(), 2, slot);
    QString name = text;
    reportingStep(label, [&] {
        if (!hasUnplacedMark(text)) return;
        name = withoutUnplacedMark(text);
        // The entry is taken out and added anew because its text changes; row no longer points at
        // it afterwards, so the selection uses the row addItem returns.
        list.removeItem(row);
        // The entry moves to its sorted place and stays the one selected.
        list.setListIndex(list.addItem(name, slot));
    });
    // With a template of 1755 x 690 twips, a drop at (2000, 1500) at zoom 0.5 has its corner at
    // (1122.5, 1155) on the plan shown, which becomes (2245, 2310) at full size.
    const QPointF place = droppedNamePlace(QPointF(x, y), form->zoomFactor());
    reportingStep(label,
                  [&] { placeNamePanel(*form, name, float(place.x()), float(place.y()), slot, value1, value2); });
    // Set before the record is written, since writeLocationReporting is given the place and the
    // slot but no floor.
    reportingStep(label, [&] { member->floor = document.floorTabs().selectedCaption(); });
    // The place saved is the place shown.
    reportingStep(label, [&] { writeLocationReporting(document, float(place.x()), float(place.y()), slot); });
    reportingStep(label, [&] {
        document.selection().choose(slot);
        form->highlightPanel(slot, FrmFloors::HighlightWay::Locate);
    });
}

void moveNameToList(FrmFloors& plan, int slot) {
    const QString label = QStringLiteral("NametoList_ERR: ");
    ProjectDocument& document = plan.document();
    Project& project = document.project();
    if (!document.session().user.Relocate) return;
    reportingStep(label, [&] {
        // Whatever was typed into the panel is kept before the panel goes.
        endNameEditing(plan, slot);
        plan.unloadPanel(slot);
        if (plan.picture1(slot) && isPictureDisplayField(project.displayField1)) plan.unloadPicture(1, slot);
        if (plan.picture2(slot) && isPictureDisplayField(project.displayField2)) plan.unloadPicture(2, slot);
    });
    reportingStep(label, [&] {
        StaffListModel& list = document.staffList();
        const int row = list.rowOfSlot(slot);
        // A member who is not listed has no entry to mark; the steps after this one still take him
        // off the floor.
        if (row < 0) return;
        const QString text = withUnplacedMark(list.text(row));
        list.removeItem(row);
        list.setListIndex(list.addItem(text, slot));
        chooseListedMember(document);
    });
    reportingStep(label, [&] {
        StaffMember& member = project.staff.at(size_t(slot));
        member.floor = notPlacedFloor();
        member.x = 0;
        member.y = 0;
    });
    reportingStep(label, [&] { writeLocationReporting(document, 0, 0, slot); });
}

void movePanel(FrmFloors& plan, int slot, const QPointF& at, bool onPlan) {
    const QString label = onPlan ? QStringLiteral("Picfloor_DragDrop_ERR: ") : QStringLiteral("PnlName_DragDrop_ERR: ");
    const Project& project = plan.document().project();
    FrmFloors* form = &plan;
    NamePanel* panel = form->namePanel(slot);
    // Nothing has been changed yet, so a slot without a panel on this plan leaves the record alone
    // too.
    if (!panel) return;
    reportingStep(label, [&] {
        // A panel grabbed 200 twips right of and 100 below its corner, dropped at (1500, 900),
        // gets its corner at (1300, 800).
        panel->moveToTwips(droppedPanelPlace(at, form->mouseDownPoint));
        form->bringToFront(panel);
    });
    reportingStep(label, [&] { highlightName(plan, slot); });
    // Pictures hang below the panel, centred on it, the second below the first.
    double top = panel->top() + panel->height();
    if (onPlan) top = roundToInt(top);
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = field == 1 ? project.displayField1 : project.displayField2;
        reportingStep(label, [&] {
            PanelPicture* picture = form->displayPicture(field, slot);
            // Leaves only this step with top unchanged, so when field 1 shows no picture, that of
            // field 2 hangs directly below the panel.
            if (!picture || !isPictureDisplayField(ref)) return;
            QRectF place = picture->geometryTwips();
            place.moveTopLeft(QPointF(panel->left() + panel->width() / 2 - place.width() / 2, top));
            picture->setGeometryTwips(place);
            form->bringToFront(picture);
            // Only the first picture pushes the next one down: with its top at 1690 and a height
            // of 600, the second starts at 1690 + 600 + 30 = 2320.
            if (field == 1) top = roundToInt(top + place.height() + PanelPictureGapTwips);
        });
    }
    reportingStep(label, [&] {
        // Panels lie at zoomed twips but records hold full-size ones, so a panel at 3000 at zoom 2
        // is stored as 1500; a zoom of 0 or less counts as 1 to avoid dividing by it.
        const float zoom = form->zoomFactor() > 0 ? form->zoomFactor() : 1.0f;
        writeLocationReporting(plan.document(), float(panel->left() / zoom), float(panel->top() / zoom), slot);
    });
}

DropTarget dropTargetAt(const QPoint& global) {
    DropTarget target;
    QWidget* widget = QApplication::widgetAt(global);
    if (!widget) return target;
    if (FrmStaffList* staffList = windowAround<FrmStaffList>(widget)) {
        QListView* names = staffList->LstNames;
        // Only the list of names takes a drop here; the rest of the staff list window goes on to
        // the check below and ends as Nothing.
        if (widget == names || names->isAncestorOf(widget)) {
            target.kind = DropTarget::Kind::StaffList;
            return target;
        }
    }
    FrmFloors* form = windowAround<FrmFloors>(widget);
    // The plan's edit boxes and everything else take no drop.
    if (!form || widget != form->planView->viewport()) return target;
    const FrmFloors::Hit hit = form->hitTest(global);
    // Point and window are filled in whatever was hit, so a target of kind Nothing can carry a
    // form; callers have to test the kind.
    target.plan = hit.plan;
    target.form = form;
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

void dropListName(ProjectDocument& document, const QPoint& global) {
    const DropTarget target = dropTargetAt(global);
    if (target.form && (target.kind == DropTarget::Kind::Plan || target.kind == DropTarget::Kind::Panel)) {
        moveChosenNameToPlan(document, target.form, float(target.plan.x()), float(target.plan.y()));
    }
}

void dropPanel(FrmFloors& plan, int slot, const QPoint& global) {
    const DropTarget target = dropTargetAt(global);
    switch (target.kind) {
        case DropTarget::Kind::Plan:
            movePanel(plan, slot, target.plan, true);
            break;
        // A panel dropped on another lands as if dropped on the plan at that point.
        case DropTarget::Kind::Panel:
            movePanel(plan, slot, target.plan, false);
            break;
        case DropTarget::Kind::StaffList:
            moveNameToList(plan, slot);
            break;
        case DropTarget::Kind::Nothing:
            break;
    }
}

}  // namespace tallimar
