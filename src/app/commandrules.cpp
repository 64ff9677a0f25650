#include "app/commandrules.h"

#include "project/floortabs.h"

namespace tallimar {

const std::vector<PermissionCommands>& permissionCommandTable() {
    using enum CommandId;
    static const std::vector<PermissionCommands> table{
        {&UserPermissions::AddUsers, "AddUsers", {AddUser, PlanAddUser, ListAddMember}},
        {&UserPermissions::RemoveUsers, "RemoveUsers", {DeleteSelectedMember, RemoveUser, ListDeleteMember}},
        {&UserPermissions::AddFloors, "AddFloors", {AddFloorplan, PlanAddFloorplan}},
        {&UserPermissions::RemoveFloors, "RemoveFloors", {RemoveFloorplan}},
        {&UserPermissions::Relocate, "Relocate", {PanelMoveToList, ListMoveToFloorplan, MoveToFloor}},
        {&UserPermissions::EditFloors, "EditFloors", {EditFloorplan, ReplaceFloorplanPicture}},
        {&UserPermissions::ModifyReports, "ModifyReports", {ReportWriter}},
        {&UserPermissions::ChangeOptions, "ChangeOptions", {Permissions}},
    };
    return table;
}

bool designerBoxVisible(const UserPermissions& user) { return user.ModifyFields; }

CommandChanges userPermissionChanges(const UserPermissions& user) {
    CommandChanges changes;
    for (const PermissionCommands& entry : permissionCommandTable()) {
        for (const CommandId command : entry.commands) changes.push_back({command, user.*entry.flag});
    }
    // Import either adds members or changes their data: it follows either right.
    changes.push_back({CommandId::Import, user.AddUsers || user.ModifyInfo});
    // So does a sync with the company directory, which adds members and changes their data.
    changes.push_back({CommandId::SyncDirectory, user.AddUsers || user.ModifyInfo});
    return changes;
}

CommandChanges locateCommandChanges(const ProjectDocument& s) {
    if (!s.floorTabs().visible()) return {};
    return {{CommandId::LocateUser, true}};
}

CommandChanges floorplanCommandChanges(const ProjectDocument& s, bool floorplanShown, float zoomFactor) {
    using enum CommandId;
    if (!floorplanShown) {
        CommandChanges changes;
        for (const CommandId command : {ZoomIn, ZoomOut, ListMoveToFloorplan, MoveToFloor, ListLocateMember,
                                        EditFloorplan, ReplaceFloorplanPicture, RemoveFloorplan}) {
            changes.push_back({command, false});
        }
        return changes;
    }
    // At 100 percent with the option that keeps the plan from growing larger
    // there is nothing more to zoom in to.
    const bool zoomInAllowed = !(zoomFactor == 1.0f && s.project().options.MaxZoom100);
    CommandChanges changes{{ZoomIn, zoomInAllowed}, {ZoomOut, true}};
    if (s.session().user.Relocate) {
        changes.push_back({ListMoveToFloorplan, true});
        changes.push_back({MoveToFloor, true});
    }
    changes.push_back({ListLocateMember, true});
    if (s.session().user.EditFloors) {
        changes.push_back({EditFloorplan, true});
        changes.push_back({ReplaceFloorplanPicture, true});
    }
    if (s.session().user.RemoveFloors) changes.push_back({RemoveFloorplan, true});
    return changes;
}

CommandChanges projectCommandChanges(const ProjectDocument& s) {
    using enum CommandId;
    CommandChanges changes;
    auto enable = [&](std::initializer_list<CommandId> commands) {
        for (const CommandId command : commands) changes.push_back({command, true});
    };
    enable({UserInformation, Find});
    if (s.session().user.AddUsers) enable({AddUser});
    if (s.session().user.RemoveUsers) enable({DeleteSelectedMember, RemoveUser});
    enable({Options, Export, Print});
    // Importing writes staff records: adding them, or changing their data.
    if (s.session().user.AddUsers || s.session().user.ModifyInfo) enable({Import, SyncDirectory});
    if (s.session().user.ModifyReports) enable({ReportWriter});
    enable({Contents, About});
    // The lobby screen only shows: anyone who opened the project may start it.
    enable({LobbyScreen});
    return changes;
}

}  // namespace tallimar
