#pragma once

namespace tallimar {

class FrmMain;

// The command enabling the project document asks for; the main window
// calls these when it hears the document's requests.

// Enables what the open project, the floor tabs and a shown floorplan make
// possible, applies the user's permissions, and empties the tooltips when
// the options say so.
void enableProjectCommands(FrmMain& window);
// Each command governed by a permission flag usable exactly when the user
// holds the flag; on an open information form the flags also decide whether
// its fields can be changed and whether its designer can be reached.
void applyUserPermissions(FrmMain& window);
// Every command back to its state before any project was open.
void disableProjectCommands(FrmMain& window);
// Empties the tooltips of the toolbar buttons and of the staff list.
void clearToolTips(FrmMain& window);

}  // namespace tallimar
