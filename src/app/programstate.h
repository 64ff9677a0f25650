#pragma once

#include "platform/services.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tallimar {

class Database;
class SettingsStore;
class ShellService;
class StaffListModel;
class FloorTabs;

// Highest staff number a project can hold.
constexpr int MaxLoadIndex = 32000;

// The logged-in user: login name, password as entered, and the ten flags.
struct UserPermissions {
    QString UserName;
    QString Password;
    // What the settings store keeps for the automatic login (see
    // project/autologin.h); tried instead of Password while it is set. Only
    // the options fill it: nothing typed or given on the command line is
    // ever taken for it.
    QString AutoLoginValue;
    bool AddUsers = false;
    bool RemoveUsers = false;
    bool AddFloors = false;
    bool RemoveFloors = false;
    bool Relocate = false;
    bool ModifyInfo = false;
    bool ModifyFields = false;
    bool EditFloors = false;
    bool ChangeOptions = false;
    bool ModifyReports = false;
};

// The options in force for the open project and this machine.
struct ProjectOptions {
    bool DuplicateNameWarning = false;
    bool DuplicateExtWarning = false;
    bool DisplayToolTips = false;
    bool LoadLastProject = false;
    bool ZoomEntire = false;
    int ZoomPercent = 0;
    bool MaxZoom100 = false;
    bool DisplayEntireOnLoad = false;
    QString DefaultFloorplan;
    int DefaultFloorIndex = 0;
    float PanelFontSize = 0;
    bool TransparentBackground = false;
    float UserInfoFontSize = 0;
    int UserFormWidth = 0;
    int UserFormHeight = 0;
    bool AutoLogin = false;
};

// One of the two optional fields shown under each name on the floorplan.
struct DisplayFieldRef {
    QString TableName;
    QString FieldName;
    int PictureWidth = 0;
    int PictureHeight = 0;
    int FieldType = 0;
    std::vector<QString> Values;  // by staff slot

    void clear() {
        TableName.clear();
        FieldName.clear();
        FieldType = 0;
    }
};

// The columns of the tab loaded on the information form and the field last
// clicked there.
struct FormFieldsState {
    int CurrentType = 0;
    int CurrentIndex = 0;
    std::vector<int> FieldTypes;
    std::vector<QString> FieldNames;
};

// Everything more than one part of the program reads, for the life of the
// process: the open project, the logged-in user, the options, the floors, the
// staff by slot and the services windows and logic share. There is exactly
// one, reached through state(). The services the lowest layer uses as well
// (dialogs, forms, program folder) are its PlatformServices part.
struct ProgramState : PlatformServices {
    float FontScale = 0;
    QString ProjectPath;
    std::shared_ptr<Database> ProjectDb;
    int CurrentStaffSlot = 0;
    QStringList FloorPaths;
    QStringList FloorNames;
    QString CurrentFloorName;
    QStringList VisibleTabs;
    UserPermissions CurrentUser;
    ProjectOptions CurrentOptions;
    DisplayFieldRef DisplayField1;
    DisplayFieldRef DisplayField2;
    float ZoomFactor = 0;
    float MouseDownX = 0;
    float MouseDownY = 0;
    std::vector<bool> LoadIndexUsed = std::vector<bool>(MaxLoadIndex + 1, false);
    FormFieldsState FormFields;

    // By staff slot; rebuilt by filling the staff list.
    std::vector<int> StaffLoadIndex;
    std::vector<QString> StaffFloor;
    std::vector<float> StaffX;
    std::vector<float> StaffY;

    // Window state several parts read: the staff list (entries, item data,
    // selection, caption) and the floor tab strip. Windows show them.
    std::shared_ptr<StaffListModel> staffList;
    std::shared_ptr<FloorTabs> floorTabs;

    // Services. Tests put doubles in their place.
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<ShellService> shell;
    // Writes the main window's status line; the main window installs it.
    std::function<void(const QString&)> showStatus;
    // The main window's command enabling, installed by the main window so
    // that logic without windows can ask for it (see app/commands.h).
    std::function<void()> enableProjectCommands;
    std::function<void()> applyUserPermissions;
    std::function<void()> disableProjectCommands;
};

ProgramState& state();
// Puts every shared variable back to its value before anything set it,
// keeping the services.
void resetProjectState();

}  // namespace tallimar
