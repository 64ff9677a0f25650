#pragma once

#include <QString>

namespace tallimar {

// Starts the program: shows the start-up window, measures the system font
// size, reads the command line, brings up the main window and the staff list
// and opens the project named on the command line or the one used last.
// Returns false when the program cannot go on and the process must end (it
// ran out of memory); the user has been told.
bool startProgram(const QString& commandLine);

}  // namespace tallimar
