#include "floors/location.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"

namespace tallimar {

void Write_Location(float x, float y, int slot) {
    ProgramState& s = state();
    if (!s.session().user.Relocate) return;
    StaffMember* member = s.project().member(slot);
    if (!member) return;
    member->x = x;
    member->y = y;
    const float scale = s.FontScale > 0 ? s.FontScale : 1.0f;
    try {
        if (!s.project().database) throw objectInvalidError();
        auto staff = s.project().database->openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(member->loadIndex));
        // Editing whatever record the search left current would move someone
        // else: a member no longer in the table is reported as deleted.
        if (staff->noMatch()) throw EngineError(EngineErrorCode::RecordDeleted, QStringLiteral("Record is deleted."));
        staff->edit();
        staff->setValue(QStringLiteral("Floor"), member->floor);
        staff->setValue(QStringLiteral("LocationX"), double(x) / scale);
        staff->setValue(QStringLiteral("LocationY"), double(y) / scale);
        staff->update();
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
