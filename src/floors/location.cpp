/*
 * Moves a member to a new place on the floor it already has, ignoring slots without a member.
 */
#include "floors/location.h"

#include "project/projectdocument.h"

namespace tallimar {

void storeMemberPlace(ProjectDocument& document, float x, float y, int slot) {
    const StaffMember* member = document.project().member(slot);
    if (!member) return;
    document.moveMember(slot, member->floor, QPointF(x, y));
}

}  // namespace tallimar
