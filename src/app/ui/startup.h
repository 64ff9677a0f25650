#pragma once

#include <QString>

namespace tallimar {

// Starts the program: shows the start-up window, measures the system font
// size, reads the command line, brings up the main window and the staff list
// and opens the project named on the command line or the one used last.
// Returns false when the program cannot go on and the process must end (it
// ran out of memory); the user has been told.
bool startProgram(const QString& commandLine);

// Starts the lobby screen instead of the main window: opens the project the
// command line names, logged in as its command line, the automatic login or
// "Default" say, with no right to change anything, and shows its plans full
// screen. Returns false when there is nothing to show (no project, or it
// could not be opened); the user has been told why.
bool startLobby(const QString& commandLine);

}  // namespace tallimar
