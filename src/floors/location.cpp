#include "floors/location.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"

namespace tallimar {

void Write_Location(float x, float y, int slot) {
    ProgramState& s = state();
    if (!s.CurrentUser.Relocate) return;
    if (slot < 0 || size_t(slot) >= s.StaffX.size()) return;
    s.StaffX[size_t(slot)] = x;
    s.StaffY[size_t(slot)] = y;
    const float scale = s.FontScale > 0 ? s.FontScale : 1.0f;
    if (!s.ProjectDb) throw objectInvalidError();
    auto staff = s.ProjectDb->openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
    staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(s.StaffLoadIndex[size_t(slot)]));
    // Editing whatever record the search left current would move someone
    // else: a member no longer in the table is reported as deleted.
    if (staff->noMatch()) throw EngineError(EngineErrorCode::RecordDeleted, QStringLiteral("Record is deleted."));
    staff->edit();
    staff->setValue(QStringLiteral("Floor"), s.StaffFloor[size_t(slot)]);
    staff->setValue(QStringLiteral("LocationX"), double(x) / scale);
    staff->setValue(QStringLiteral("LocationY"), double(y) / scale);
    staff->update();
}

}  // namespace tallimar
