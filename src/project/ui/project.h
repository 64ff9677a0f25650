#pragma once

#include <QString>

namespace tallimar {

// Opens the project file at path from end to end: checks it, closes the
// previous project's windows, opens the database, loads the options, logs
// the user in and fills the windows. An empty path asks the user with the
// open dialog.
void openProject(const QString& path);

// The open dialog for a project file; "" when cancelled.
QString chooseProjectFile();

// Unloads the floorplan window and empties the staff list.
void clearProjectViews();

}  // namespace tallimar
