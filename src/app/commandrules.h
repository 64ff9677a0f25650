#pragma once

#include "app/programstate.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tallimar {

// One command of the main window (a menu item, a toolbar button, a pop-up
// menu entry, or the staff list "LstNames") and whether it becomes enabled.
struct CommandChange {
    QString command;
    bool enabled = false;

    bool operator==(const CommandChange&) const = default;
};
using CommandChanges = std::vector<CommandChange>;

// A permission flag and the commands that are usable exactly when it is set.
struct PermissionCommands {
    bool UserPermissions::*flag;
    const char* flagName;
    QStringList commands;
};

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
CommandChanges locateCommandChanges(const ProgramState& s);
// Zoom, placing names and floorplan editing need a shown floorplan; only
// enabling depends on a flag here, disabling by flag is the permissions' work.
CommandChanges floorplanCommandChanges(const ProgramState& s, bool floorplanShown);
// The commands any open project allows, some of them by flag.
CommandChanges projectCommandChanges(const ProgramState& s);

}  // namespace tallimar
