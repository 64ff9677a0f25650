#pragma once

#include <QString>

namespace tallimar {

class ProjectDocument;
class SettingsStore;

// Logs a user in to the open project: first with the name and password
// already in the session's user (command line, automatic login or the previous
// project), then with the login dialog for as long as a name or password is
// refused. Returns the user's name, with the session's user holding the name,
// password and flags; "" when the dialog was cancelled or the login failed.
// An engine that cannot start raises a ProgramEnding.
QString logIn(ProjectDocument& document, SettingsStore* settings);

}  // namespace tallimar
