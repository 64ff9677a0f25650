#include "floors/ui/locationwriting.h"

#include "app/programstate.h"
#include "floors/location.h"
#include "platform/messages.h"

namespace tallimar {

void writeLocationReporting(float x, float y, int slot) {
    reportingStep(QStringLiteral("Write_Location_ERR: "), [&] {
        try {
            storeMemberPlace(state().document(), x, y, slot);
        } catch (const EngineError& e) {
            if (e.number() != EngineErrorCode::RecordLocked) throw;
            showMessage(QStringLiteral("The location of this name will not be saved! ") + e.description(),
                        MessageButtons::Ok, MessageIcon::Critical);
        }
    });
}

}  // namespace tallimar
