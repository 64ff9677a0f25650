#include "app/programstate.h"

namespace tallimar {

ProgramState& state() {
    static ProgramState instance;
    return instance;
}

void resetProjectState() {
    ProgramState& s = state();
    ProgramState fresh;
    fresh.dialogs = s.dialogs;
    fresh.settings = s.settings;
    fresh.forms = s.forms;
    fresh.shell = s.shell;
    fresh.programFolder = s.programFolder;
    fresh.showStatus = s.showStatus;
    s = std::move(fresh);
}

}  // namespace tallimar
