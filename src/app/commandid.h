#pragma once

namespace tallimar {

// The main window's commands. Each is one action, shown by every menu item,
// toolbar button and pop-up menu entry that runs it, so that all of them
// are enabled, checked and explained alike. Entries whose caption or
// routing differ are commands of their own even where they lead to the same
// operation.
enum class CommandId {
    // File
    NewProject,
    OpenProject,
    OpenServerProject,
    Import,
    Export,
    // Keeps the staff in step with the company directory.
    SyncDirectory,
    Options,
    Permissions,
    PrintSetup,
    ReportWriter,
    Print,
    Exit,
    // User
    AddUser,
    RemoveUser,
    LocateUser,
    // Places the chosen member by the keyboard: a floor, then the arrow keys.
    MoveToFloor,
    UserInformation,
    Find,
    StaffList,
    // FloorPlan
    ZoomIn,
    ZoomOut,
    AddFloorplan,
    RemoveFloorplan,
    EditFloorplan,
    // Help
    Contents,
    About,
    // Toolbar and name panel: deleting asks for a selection first.
    DeleteSelectedMember,
    // Name panel
    PanelInformationForm,
    PanelMoveToList,
    // Floorplan
    PlanAddUser,
    PlanAddFloorplan,
    // Information form in design mode
    AddTab,
    DeleteTab,
    AddTextField,
    AddMemoField,
    AddPictureField,
    AddCheckboxField,
    AddNumberField,
    AddDateField,
    DeleteField,
    // Picture field
    AddPicture,
    RemovePicture,
    // Staff list
    ListAddMember,
    ListDeleteMember,
    ListInformationForm,
    ListLocateMember,
    ListMoveToFloorplan,
    // Edit
    Undo,
    Redo,
    // FloorPlan and the floorplan's pop-up
    ReplaceFloorplanPicture,
    // FloorPlan: the plans full screen for passers-by.
    LobbyScreen,
};

// One past the last command, for going through them all.
inline constexpr int CommandCount = int(CommandId::LobbyScreen) + 1;

}  // namespace tallimar
