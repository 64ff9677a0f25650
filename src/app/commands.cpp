#include "app/commands.h"

#include "app/programstate.h"

namespace tallimar {

void EnableProjectCommands() {
    if (state().enableProjectCommands) state().enableProjectCommands();
}

void ApplyUserPermissions() {
    if (state().applyUserPermissions) state().applyUserPermissions();
}

void DisableProjectCommands() {
    if (state().disableProjectCommands) state().disableProjectCommands();
}

void SetStatusText(const QString& text) {
    if (state().showStatus) state().showStatus(text);
}

}  // namespace tallimar
