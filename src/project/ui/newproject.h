#pragma once

#include <QString>

class QWidget;

namespace tallimar {

// File, New Project: closes the information form and the floorplan window
// (they stay closed when the dialog is cancelled) and shows the New Project
// dialog modal over the owner (the main window).
void showNewProjectDialog(QWidget* owner);

// Builds a project without a template under a name the user chooses and
// opens it: the staff table, "Tab Defs" and "Floorplans", then, once it is
// open and the user logged in, the staff table's field definitions.
void newProject();

// Asks for the new project file's name with the save dialog: the full path,
// or "" when cancelled. The name is taken as typed; no extension is added.
QString askNewProjectName();

// Copies the template of that entry of the template list to a name the user
// chooses and opens the copy. A failure to replace an old file or to copy is
// reported and leaves the open project as it was.
void newProjectFromTemplate(const QString& entry);

}  // namespace tallimar
