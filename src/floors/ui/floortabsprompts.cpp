/*
 * Turns the notices returned by loading the floor tabs into message boxes, one after another, and
 * has a floorplan forgotten when the user answers No to loading it in future.
 */
#include "floors/ui/floortabsprompts.h"

#include "floors/floortabsloader.h"
#include "platform/messages.h"
#include "project/projectdocument.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

void showFailure(const EngineError& e) { showMessage(numberText(e.number()) + e.description()); }

}  // namespace

void loadFloorTabsAsking(ProjectDocument& document) {
    const QString title = QCoreApplication::translate("FloorTabsPrompts", "Load Floorplan");
    for (const FloorTabsNotice& notice : loadFloorTabs(document, document.floorTabs())) {
        // A notice carrying a failure is only shown; its picture and record are not looked at.
        if (notice.failure) {
            showFailure(*notice.failure);
            continue;
        }
        if (!notice.mayForget) {
            showMessage(QCoreApplication::translate("FloorTabsPrompts", "%1 was not found.").arg(notice.missingPicture),
                        MessageButtons::Ok, MessageIcon::Information, title);
            continue;
        }
        const MessageResult keep =
            showMessage(QCoreApplication::translate(
                            "FloorTabsPrompts", "%1 was not found. Do you want to load this floorplan in the future?")
                            .arg(notice.missingPicture),
                        MessageButtons::YesNo, MessageIcon::Question, title);
        // The question is whether to keep the floorplan, so only No goes on to forget it.
        if (keep != MessageResult::No) continue;
        // Caught inside the loop, so an EngineError here still lets the remaining notices be
        // shown.
        try {
            forgetFloorplan(document.project(), notice.record);
        } catch (const EngineError& e) {
            showFailure(e);
        }
    }
}

}  // namespace tallimar
