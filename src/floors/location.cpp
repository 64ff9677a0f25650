#include "floors/location.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"

namespace tallimar {

void Write_Location(float x, float y, int slot) {
    ProjectDocument& document = state().document();
    const StaffMember* member = document.project().member(slot);
    if (!member) return;
    document.moveMember(slot, member->floor, QPointF(x, y));
}

}  // namespace tallimar
