#pragma once

#include <QPointer>

class QWidget;

namespace tallimar {

class FrmUserInfo;
class ProjectDocument;

// Adding and deleting staff members, with everything that shows them: the
// staff row, the member's record in the document, the staff list, the name
// panel on the plan and the information form. Both work on the document's
// project, which tells the plan and the list.

// Adds a staff member. x and y are twips on the floorplan at full size
// (the plan divides its zoom out): with both above 0 (and a floorplan shown) the new member is placed
// there on the shown floor, otherwise he is only listed, with the "- " mark.
// The information form a window keeps in `form` shows him, or (for 0, 0) is
// made over `owner` for him. Nothing happens without the permission to add
// staff.
void addMember(ProjectDocument& document, float x, float y, QPointer<FrmUserInfo>& form, QWidget* owner);

// Deletes the staff member of a staff slot after asking, with his rows in
// every tab table, his list entry and his panel; the information form a
// window keeps (or null) lets go of what was typed for him. Nothing happens
// without the permission to remove staff.
void deleteMember(ProjectDocument& document, int staffSlot, FrmUserInfo* form);

}  // namespace tallimar
