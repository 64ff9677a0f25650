/*
 * Turns each free function into a request on the one shared project document, so callers need no
 * window at hand.
 */
#include "app/commands.h"

#include "app/programstate.h"

namespace tallimar {

void EnableProjectCommands() { state().document().requestCommandEnabling(); }

void ApplyUserPermissions() { state().document().requestPermissionsApplied(); }

void DisableProjectCommands() { state().document().requestCommandsReset(); }

void SetStatusText(const QString& text) { state().document().showStatus(text); }

}  // namespace tallimar
