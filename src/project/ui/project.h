#pragma once

#include <QString>

namespace tallimar {

class ProjectDocument;
class SettingsStore;

// Opens the project file at path from end to end: checks it, closes the
// previous project's windows, opens the database, loads the options, logs
// the user in and fills the windows. An empty path asks the user with the
// open dialog. The options are read from the settings store, the opened
// project becomes the document's.
void openProject(ProjectDocument& document, SettingsStore* settings, const QString& path);

// Asks for the location of a project on a server
// ("postgresql://user@host:port/dbname") and opens it as openProject does;
// a password is never part of what is asked or remembered here.
void openServerProject(ProjectDocument& document, SettingsStore* settings);

// The open dialog for a project file, starting in a folder ("" for the
// dialog's own choice); "" when cancelled.
QString chooseProjectFile(const QString& startFolder = {});

// Unloads the floorplan window and empties the staff list.
void clearProjectViews(ProjectDocument& document);

}  // namespace tallimar
