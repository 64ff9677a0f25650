#pragma once

#include <QString>

#include <memory>

namespace tallimar {

class DialogService;
class FormRegistry;

// What the lowest layer needs from the running program: where messages and
// file dialogs go, the open windows by name and the program's own folder.
// The program installs its holder once at start; tests put doubles in it.
struct PlatformServices {
    std::shared_ptr<DialogService> dialogs;
    std::shared_ptr<FormRegistry> forms;
    // The program's own folder, where a build keeps the data files.
    QString programFolder;
};

// The installed holder; before one is installed, an empty one, so messages
// answer as if their first button was pressed and no form is loaded.
PlatformServices& platformServices();
// Makes services the holder the lowest layer uses from now on.
void installPlatformServices(PlatformServices& services);

}  // namespace tallimar
