/*
 * Runs undo and redo on the open project and tells the user when a change cannot be replayed. Both
 * entry points share replayChange, where the direction flag picks the document call and the
 * wording. Failures are answered at two levels: a refused change inside the step itself, a locked
 * record in the handler passed to reportingStep.
 */
#include "history/ui/undoing.h"

#include "platform/messages.h"
#include "project/projectdocument.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

void replayChange(ProjectDocument& document, bool backwards) {
    const QString title =
        backwards ? QCoreApplication::translate("Undoing", "Undo") : QCoreApplication::translate("Undoing", "Redo");
    const QString label = backwards ? QStringLiteral("Undo_ERR: ") : QStringLiteral("Redo_ERR: ");
    // A name being typed on the plan is stored first, so that what is taken
    // back is the last change the user sees.
    document.requestNameEditingEnd(false);
    reportingStep(
        label,
        [&] {
            // Caught within the step, a refusal does not leave it as an error, so reportingStep
            // sees a step that ended normally and the user gets just this message.
            try {
                if (backwards) {
                    document.undo();
                } else {
                    document.redo();
                }
            } catch (const ChangeRefused& refused) {
                showMessage(refused.message() + QLatin1Char(' ') +
                                (backwards ? QCoreApplication::translate("Undoing", "The change cannot be undone.")
                                           : QCoreApplication::translate("Undoing", "The change cannot be redone.")),
                            MessageButtons::Ok, MessageIcon::Exclamation, title);
            }
        },
        [&](const EngineError& e) {
            // Returning false leaves every other error number to reportingStep and its label; true
            // below marks the lock as already told.
            if (e.number() != EngineErrorCode::RecordLocked) return false;
            showMessage((backwards ? QCoreApplication::translate("Undoing", "The change will not be undone! %1")
                                   : QCoreApplication::translate("Undoing", "The change will not be redone! %1"))
                            .arg(e.description()),
                        MessageButtons::Ok, MessageIcon::Critical, title);
            return true;
        });
}

}  // namespace

void undoLastChange(ProjectDocument& document) { replayChange(document, true); }
void redoLastChange(ProjectDocument& document) { replayChange(document, false); }

}  // namespace tallimar
