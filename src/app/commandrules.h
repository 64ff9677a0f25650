#pragma once

#include "app/commandid.h"
#include "project/projectdocument.h"

#include <QString>

#include <vector>

namespace tallimar {

// One command of the main window, wherever it is shown, and whether it
// becomes enabled.
struct CommandChange {
    CommandId command;
    bool enabled = false;

    bool operator==(const CommandChange&) const = default;
};
using CommandChanges = std::vector<CommandChange>;

// A permission flag and the commands that are usable exactly when it is set.
struct PermissionCommands {
    bool UserPermissions::*flag;
    const char* flagName;
    std::vector<CommandId> commands;
};

// Whether the information form offers its "&Form Designer" box to this user:
// exactly to those who may change fields and tabs.
bool designerBoxVisible(const UserPermissions& user);

// The commands governed by the user's flags. ModifyInfo and ModifyFields act
// on the information form's controls instead, so they list no command here.
const std::vector<PermissionCommands>& permissionCommandTable();

// Every command of the table, enabled exactly when the user holds its flag.
CommandChanges userPermissionChanges(const UserPermissions& user);

// The steps of enabling the project's commands that do not depend on the
// windows themselves, in the order they are made: the first before the
// user's permissions are applied, the other two after them.
//
// Locating needs floor tabs to locate on.
CommandChanges locateCommandChanges(const ProjectDocument& s);
// Zoom, placing names and floorplan editing need a shown floorplan, zooming
// in also the factor it is shown at; only enabling depends on a flag here,
// disabling by flag is the permissions' work.
CommandChanges floorplanCommandChanges(const ProjectDocument& s, bool floorplanShown, float zoomFactor);
// The commands any open project allows, some of them by flag. The staff
// list is usable in any open project as well; it is no command, so the
// window enables it beside these.
CommandChanges projectCommandChanges(const ProjectDocument& s);

}  // namespace tallimar
