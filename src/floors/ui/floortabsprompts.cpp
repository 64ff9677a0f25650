#include "floors/ui/floortabsprompts.h"

#include "floors/floortabsloader.h"
#include "platform/messages.h"
#include "project/projectdocument.h"

namespace tallimar {

namespace {

void showFailure(const EngineError& e) { showMessage(numberText(e.number()) + e.description()); }

}  // namespace

void loadFloorTabsAsking(ProjectDocument& document) {
    const QString title = QStringLiteral("Load Floorplan");
    for (const FloorTabsNotice& notice : loadFloorTabs(document, document.floorTabs())) {
        if (notice.failure) {
            showFailure(*notice.failure);
            continue;
        }
        if (!notice.mayForget) {
            showMessage(notice.missingPicture + QStringLiteral(" was not found."), MessageButtons::Ok,
                        MessageIcon::Information, title);
            continue;
        }
        const MessageResult keep = showMessage(
            notice.missingPicture + QStringLiteral(" was not found. Do you want to load this floorplan in the future?"),
            MessageButtons::YesNo, MessageIcon::Question, title);
        if (keep != MessageResult::No) continue;
        try {
            forgetFloorplan(document.project(), notice.record);
        } catch (const EngineError& e) {
            showFailure(e);
        }
    }
}

}  // namespace tallimar
