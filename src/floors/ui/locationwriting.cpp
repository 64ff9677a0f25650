/*
 * Stores a place through storeMemberPlace inside a reportingStep, and answers a locked record
 * itself with a message that the place will not be saved.
 */
#include "floors/ui/locationwriting.h"

#include "floors/location.h"
#include "platform/messages.h"
#include "project/projectdocument.h"

#include <QCoreApplication>

namespace tallimar {

void writeLocationReporting(ProjectDocument& document, float x, float y, int slot) {
    reportingStep(QStringLiteral("Write_Location_ERR: "), [&] {
        try {
            storeMemberPlace(document, x, y, slot);
        } catch (const EngineError& e) {
            // Any other error goes on to the enclosing reportingStep, which has the label.
            if (e.number() != EngineErrorCode::RecordLocked) throw;
            showMessage(
                QCoreApplication::translate("LocationWriting", "The location of this name will not be saved! ") +
                    e.description(),
                MessageButtons::Ok, MessageIcon::Critical);
        }
    });
}

}  // namespace tallimar
