#pragma once

#include <functional>

namespace tallimar {

class FrmMain;

// Runs a command of a window. A command that finds the program cannot go on
// has the user told why, and the event loop ends with the exit status.
void runCommand(const std::function<void()>& command);

// Connects every menu item, toolbar button and pop-up menu entry of the main
// window to what it does. All the routing of the window is here.
void routeMainCommands(FrmMain& window);

// Commands other windows run as well.

// Shows the information form for the selected staff member (the first one
// when none is selected), offering to add one when the list is empty.
void CmdUserInfo_Click();
// Deletes the selected staff member after asking, or says to select one.
void DeleteSelectedMember();
// Opens the program's manual with the program the desktop associates with it.
void MnuContents_Click();
void MnuPrintSetup_Click();
// The start-up window shown modal as the About box.
void MnuAbout_Click();
// Opens the picture of the shown floor in the program that edits it.
void EditCurrentFloorplan();
// The floor tab the user chose: shows its floorplan.
void TabFloors_Click();

}  // namespace tallimar
