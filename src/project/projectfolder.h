#pragma once

#include <QString>

namespace tallimar {

class Project;

// The folder of the open project's file, where the file dialogs start;
// "" when no project is open or the project is on a server.
QString projectFolder(const Project& project);

}  // namespace tallimar
