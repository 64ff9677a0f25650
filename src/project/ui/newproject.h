#pragma once

#include <QString>

class QWidget;

namespace tallimar {

class ProjectDocument;
class SettingsStore;

// File, New Project: closes the information form and the floorplan window
// (they stay closed when the dialog is cancelled) and shows the New Project
// dialog modal over the owner (the main window). The project made opens in
// the document, its options read from the settings store.
void showNewProjectDialog(ProjectDocument& document, SettingsStore* settings, QWidget* owner);

// Builds a project without a template under a name the user chooses and
// opens it: the staff table, "Tab Defs" and "Floorplans", then, once it is
// open and the user logged in, the staff table's field definitions.
void newProject(ProjectDocument& document, SettingsStore* settings);

// Asks for the new project file's name with the save dialog: the full path,
// or "" when cancelled, starting in a folder ("" for the dialog's own
// choice). The name is taken as typed; no extension is added.
QString askNewProjectName(const QString& startFolder = {});

// Copies the template of that entry of the template list to a name the user
// chooses and opens the copy. A failure to replace an old file or to copy is
// reported and leaves the open project as it was.
void newProjectFromTemplate(ProjectDocument& document, SettingsStore* settings, const QString& entry);

}  // namespace tallimar
