#include "project/staffrecords.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"

namespace tallimar {

bool UserDeleted(int loadIndex) {
    try {
        if (!state().ProjectDb) throw EngineError(3420, QStringLiteral("Object invalid or no longer set."));
        auto staff = state().ProjectDb->openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
        return staff->noMatch();
    } catch (...) {
        showStandardError(QStringLiteral("UserDeleted_ERR: "), std::current_exception());
        return true;
    }
}

}  // namespace tallimar
