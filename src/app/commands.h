#pragma once

#include <QString>

namespace tallimar {

// Enables the commands an open project and a shown floorplan make possible,
// then those the logged-in user's permissions allow. Without a main window
// (tests of logic) there is nothing to enable.
void EnableProjectCommands();
// Enables exactly the commands the logged-in user's flags allow.
void ApplyUserPermissions();
// Puts the commands back as they are before any project is open.
void DisableProjectCommands();
// Writes the main window's status line.
void SetStatusText(const QString& text);

}  // namespace tallimar
