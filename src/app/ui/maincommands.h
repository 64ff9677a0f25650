#pragma once

#include "app/commandid.h"

#include <functional>

namespace tallimar {

class FrmMain;

// Runs a command of a window. A command that finds the program cannot go on
// has the user told why, and the event loop ends with the exit status.
void runCommand(const std::function<void()>& command);

// What a command of the main window does. Every command has its handler:
// the compiler warns of one missing from the switch that gives them.
std::function<void()> commandHandler(CommandId command, FrmMain& window);
// Connects each command's action to its handler, so every menu item,
// toolbar button and pop-up menu entry that shows it runs it. All the
// routing of the window is here.
void routeMainCommands(FrmMain& window);

// Commands other windows run as well.

// Shows the information form for the selected staff member (the first one
// when none is selected), offering to add one when the list is empty.
void showMemberInformation(FrmMain& window);
// The floor tab the user chose: shows its floorplan.
void showChosenFloor(FrmMain& window);

}  // namespace tallimar
