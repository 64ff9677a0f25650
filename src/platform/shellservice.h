#pragma once

#include <QString>

namespace tallimar {

// Opens files with the program the desktop associates with their type (the
// help manual, a floorplan to redraw). Tests install a double.
class ShellService {
public:
    virtual ~ShellService() = default;

    // False when no program could be started for the file, which callers
    // report as "no associated program".
    virtual bool openWithAssociatedProgram(const QString& path);
};

}  // namespace tallimar
