#include "floors/location.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"

namespace tallimar {

void Write_Location(float x, float y, int slot) {
    ProjectDocument& document = state().document();
    const StaffMember* member = document.project().member(slot);
    if (!member) return;
    try {
        document.moveMember(slot, member->floor, QPointF(x, y));
    } catch (const EngineError& e) {
        if (e.number() == EngineErrorCode::RecordLocked) {
            showMessage(QStringLiteral("The location of this name will not be saved! ") + e.description(),
                        MessageButtons::Ok, MessageIcon::Critical);
            return;
        }
        showStandardError(QStringLiteral("Write_Location_ERR: "), e);
    } catch (...) {
        showStandardError(QStringLiteral("Write_Location_ERR: "), std::current_exception());
    }
}

}  // namespace tallimar
