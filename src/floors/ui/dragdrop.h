#pragma once

#include <QPoint>
#include <QPointF>

namespace tallimar {

class FrmFloors;
class Project;
class ProjectDocument;

// Moving staff between the staff list and the plan: the drops at the end of
// a drag, the two pop-up commands that do the same without dragging, and
// the check on pressing a panel. Every change of place is written into the
// member's record at once (storeMemberPlace) when the user may relocate staff.

// Places the member selected in the staff list on the floor the plan shows,
// the name centred on a point of the plan (twips at the current zoom). A
// member placed already is moved after the user agrees. Nothing without the
// right to relocate staff; without a plan shown, only the missing choice in
// the list is told.
void moveChosenNameToPlan(ProjectDocument& document, FrmFloors* plan, float x, float y);
// Takes the member of a staff slot off the floor, back to the list only;
// nothing without the right to relocate staff.
void moveNameToList(FrmFloors& plan, int slot);
// Moves a panel dropped on the plan at a point of it (twips at the current
// zoom), keeping the point it was grabbed at (the plan's mouseDownPoint) under
// the mouse; its pictures follow. `onPlan`: dropped on the bare plan rather
// than on another panel.
void movePanel(FrmFloors& plan, int slot, const QPointF& at, bool onPlan);

// True when another copy of the program deleted the member with that
// LoadIndex. A check that fails is reported and counts as deleted, so
// nothing is shown of a member that cannot be read.
bool memberIsGone(const Project& project, int loadIndex);

// True, after telling the user and listing all staff again, when another
// copy of the program deleted the member of that slot.
bool reportIfDeleted(ProjectDocument& document, int slot);

// What lies under a point of the screen where a drag ends.
struct DropTarget {
    enum class Kind { Nothing, Plan, Panel, StaffList };
    Kind kind = Kind::Nothing;
    int slot = 0;               // the panel's, for a panel
    QPointF plan;               // the point of the plan, twips at the current zoom
    FrmFloors* form = nullptr;  // the plan window, for the plan or a panel
};
DropTarget dropTargetAt(const QPoint& global);

// The ends of the two kinds of drag, at a point of the screen.
// A list name dropped on a plan goes to the document's project; a panel
// dropped anywhere comes from that plan.
void dropListName(ProjectDocument& document, const QPoint& global);
void dropPanel(FrmFloors& plan, int slot, const QPoint& global);

}  // namespace tallimar
