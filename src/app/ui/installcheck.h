#pragma once

#include <QString>

namespace tallimar {

// Checks that the program finds what it ships and can keep its settings,
// without a person at the screen: starts as usual on commandLine (a project
// and a login), then draws the window icon, shows the manual in its own help
// window, makes a project from the first template, reads the tab templates,
// asks the desktop's file types what the project is and ends as a user
// would, which writes the settings. Any message the program would have shown
// is a failure. Prints one line per check and returns the process's exit
// status: 0 when every check passed.
int checkInstallation(const QString& commandLine);

}  // namespace tallimar
