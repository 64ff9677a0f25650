#include "app/commandrules.h"

#include "project/floortabs.h"

namespace tallimar {

const std::vector<PermissionCommands>& permissionCommandTable() {
    static const std::vector<PermissionCommands> table{
        {&UserPermissions::AddUsers, "AddUsers", {"cmdAddUser", "MnuAddUser", "POPAddUser", "PopAddtoList"}},
        {&UserPermissions::RemoveUsers,
         "RemoveUsers",
         {"cmdremoveuser", "MnuRemoveUser", "POPDeleteUser", "PopDeleteFromList"}},
        {&UserPermissions::AddFloors, "AddFloors", {"MnuAddFloor", "POPNewFloorplan"}},
        {&UserPermissions::RemoveFloors, "RemoveFloors", {"MnuRemoveFloor", "POPRemoveFloorplan"}},
        {&UserPermissions::Relocate, "Relocate", {"POPMovetoList", "popMoveNametoFloor"}},
        {&UserPermissions::EditFloors, "EditFloors", {"MnuEditFloorplan", "POPEditFloorPlan"}},
        {&UserPermissions::ModifyReports, "ModifyReports", {"MnuReportDefs"}},
        {&UserPermissions::ChangeOptions, "ChangeOptions", {"MnuPermissions"}},
    };
    return table;
}

const QStringList& commandsNotYetBuilt() {
    static const QStringList commands{
        // Find
        "MnuFind",
        "cmdFind",
        "PopFind",
        // Print
        "MnuPrint",
        "cmdPrint",
        "POPPrintFloor",
        // Import, Export, Options, Permissions, Report Writer
        "MnuImport",
        "MnuExport",
        "MnuOptions",
        "MnuPermissions",
        "MnuReportDefs",
        // Add and Delete Tab and Field
        "POPAddTab",
        "POPDeleteTab",
        "popAddTextbox",
        "popAddmemo",
        "PopAddPictureField",
        "popAddCheckbox",
        "popAddNumber",
        "popAddDate",
        "popDeleteField",
    };
    return commands;
}

QString notAvailableYetTip() { return QStringLiteral("Not available yet"); }

bool designerBoxVisible(const UserPermissions& user) { return false; }

CommandChanges userPermissionChanges(const UserPermissions& user) {
    CommandChanges changes;
    for (const PermissionCommands& entry : permissionCommandTable()) {
        for (const QString& command : entry.commands) changes.push_back({command, user.*entry.flag});
    }
    return changes;
}

CommandChanges locateCommandChanges(const ProgramState& s) {
    if (!s.floorTabs || !s.floorTabs->visible()) return {};
    return {{QStringLiteral("MnuLocate"), true}, {QStringLiteral("CmdLocate"), true}};
}

CommandChanges floorplanCommandChanges(const ProgramState& s, bool floorplanShown) {
    if (!floorplanShown) {
        CommandChanges changes;
        for (const char* command : {"cmdZoomin", "cmdzoomout", "MnuZoomIn", "MnuZoomOut", "popMoveNametoFloor",
                                    "PopLocatefromList", "MnuEditFloorplan", "MnuRemoveFloor"}) {
            changes.push_back({QString::fromLatin1(command), false});
        }
        return changes;
    }
    // At 100 percent with the option that keeps the plan from growing larger
    // there is nothing more to zoom in to.
    const bool zoomInAllowed = !(s.ZoomFactor == 1.0f && s.project().options.MaxZoom100);
    CommandChanges changes{
        {QStringLiteral("cmdZoomin"), zoomInAllowed},
        {QStringLiteral("MnuZoomIn"), zoomInAllowed},
        {QStringLiteral("cmdzoomout"), true},
        {QStringLiteral("MnuZoomOut"), true},
    };
    if (s.session().user.Relocate) changes.push_back({QStringLiteral("popMoveNametoFloor"), true});
    changes.push_back({QStringLiteral("PopLocatefromList"), true});
    if (s.session().user.EditFloors) changes.push_back({QStringLiteral("MnuEditFloorplan"), true});
    if (s.session().user.RemoveFloors) changes.push_back({QStringLiteral("MnuRemoveFloor"), true});
    return changes;
}

CommandChanges projectCommandChanges(const ProgramState& s) {
    CommandChanges changes;
    auto enable = [&](std::initializer_list<const char*> commands) {
        for (const char* command : commands) changes.push_back({QString::fromLatin1(command), true});
    };
    enable({"LstNames", "MnuUserInfo", "cmdUserInfo", "cmdFind"});
    if (s.session().user.AddUsers) enable({"cmdAddUser", "MnuAddUser"});
    if (s.session().user.RemoveUsers) enable({"cmdremoveuser", "MnuRemoveUser"});
    enable({"MnuOptions", "MnuFind", "MnuImport", "MnuExport", "cmdPrint", "MnuPrint"});
    if (s.session().user.ModifyReports) enable({"MnuReportDefs"});
    enable({"MnuContents", "MnuAbout"});
    return changes;
}

}  // namespace tallimar
