#include "app/programstate.h"

#include "project/floortabs.h"
#include "project/stafflistmodel.h"

namespace tallimar {

ProgramState& state() {
    static ProgramState& instance = []() -> ProgramState& {
        static ProgramState s;
        s.staffList = std::make_shared<StaffListModel>();
        s.floorTabs = std::make_shared<FloorTabs>();
        installPlatformServices(s);
        return s;
    }();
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
    fresh.enableProjectCommands = s.enableProjectCommands;
    fresh.applyUserPermissions = s.applyUserPermissions;
    fresh.disableProjectCommands = s.disableProjectCommands;
    // The windows stay bound to the same list and tabs; only their contents go.
    fresh.staffList = s.staffList;
    fresh.floorTabs = s.floorTabs;
    s = std::move(fresh);
    s.staffList->clear();
    s.staffList->setCaption(QString());
    s.staffList->setEnabled(false);
    s.floorTabs->clear();
    s.floorTabs->setVisible(false);
    s.floorTabs->setEnabled(true);
}

}  // namespace tallimar
