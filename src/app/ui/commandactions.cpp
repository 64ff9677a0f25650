#include "app/ui/commandactions.h"

#include "app/commandrules.h"
#include "app/ui/toolbarbutton.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>
#include <QWidget>

namespace tallimar {

namespace {

// What a command's action shows. Its object name is the one the menu item,
// the toolbar button or the pop-up entry that first offered it has always
// had.
struct CommandDesign {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabledAtStart;
};

// Before a project is open only New Project, Open Project, Print Setup, Exit
// and Staff List of the menu bar can be used; the rest is enabled when a
// project opens. Pop-up entries that depend on a permission or on a shown
// floorplan start disabled as well; the others are always usable once the
// window that opens the pop-up is there. The compiler warns of a command
// missing here, and the warnings-as-errors build stops on it.
CommandDesign design(CommandId command) {
    using enum CommandId;
    switch (command) {
        case NewProject:
            return {"MnuNewProject", "&New Project", "Ctrl+N", true};
        case OpenProject:
            return {"MnuOpenProject", "&Open Project", "Ctrl+O", true};
        case OpenServerProject:
            return {"MnuOpenServerProject", "Open Server Project...", "", true};
        case Import:
            return {"MnuImport", "&Import", "", false};
        case Export:
            return {"MnuExport", "&Export", "", false};
        case Options:
            return {"MnuOptions", "O&ptions", "", false};
        case Permissions:
            return {"MnuPermissions", "Permissions", "", false};
        case PrintSetup:
            return {"MnuPrintSetup", "Print &Setup", "", true};
        case ReportWriter:
            return {"MnuReportDefs", "R&eport Writer", "", false};
        case Print:
            return {"MnuPrint", "&Print", "Ctrl+P", false};
        case Exit:
            return {"MnuExit", "E&xit", "", true};
        case AddUser:
            return {"MnuAddUser", "&Add User", "Shift+Ins", false};
        case RemoveUser:
            return {"MnuRemoveUser", "&Remove User", "Shift+Del", false};
        case LocateUser:
            return {"MnuLocate", "&Locate User", "Ctrl+L", false};
        case MoveToFloor:
            return {"MnuMoveTo", "&Move to...", "Ctrl+M", false};
        case UserInformation:
            return {"MnuUserInfo", "&User Information", "F4", false};
        case Find:
            return {"MnuFind", "&Find", "", false};
        case StaffList:
            return {"MnuStaffList", "Staff List", "", true};
        case ZoomIn:
            return {"MnuZoomIn", "Zoom &In", "F5", false};
        case ZoomOut:
            return {"MnuZoomOut", "Zoom &Out", "F6", false};
        case AddFloorplan:
            return {"MnuAddFloor", "&Add Floorplan", "Ctrl+A", false};
        case RemoveFloorplan:
            return {"MnuRemoveFloor", "&Remove Floorplan", "Ctrl+R", false};
        case EditFloorplan:
            return {"MnuEditFloorplan", "&Edit Floorplan", "Ctrl+E", false};
        case Contents:
            return {"MnuContents", "&Contents", "", false};
        case About:
            return {"MnuAbout", "&About", "", false};
        case DeleteSelectedMember:
            return {"cmdremoveuser", "&Delete User", "", false};
        case PanelInformationForm:
            return {"PopUserInfo", "&Information Form", "", true};
        case PanelMoveToList:
            return {"POPMovetoList", "&Move to List", "", false};
        case PlanAddUser:
            return {"POPAddUser", "&Add User", "", false};
        case PlanAddFloorplan:
            return {"POPNewFloorplan", "Add &Floorplan", "", false};
        case AddTab:
            return {"POPAddTab", "&Add Tab", "", true};
        case DeleteTab:
            return {"POPDeleteTab", "&Delete Tab", "", true};
        case AddTextField:
            return {"popAddTextbox", "Add &Text Field", "", true};
        case AddMemoField:
            return {"popAddmemo", "Add &Memo Field", "", true};
        case AddPictureField:
            return {"PopAddPictureField", "Add &Picture Field", "", true};
        case AddCheckboxField:
            return {"popAddCheckbox", "Add &Checkbox Field", "", true};
        case AddNumberField:
            return {"popAddNumber", "Add &Number Field", "", true};
        case AddDateField:
            return {"popAddDate", "Add &Date Field", "", true};
        case DeleteField:
            return {"popDeleteField", "Delete &Field", "", true};
        case AddPicture:
            return {"PopAddPicture", "&Add/Change Picture", "", true};
        case RemovePicture:
            return {"POPRemovePicture", "&Remove Picture", "", true};
        case ListAddMember:
            return {"PopAddtoList", "Add Staff Member", "", false};
        case ListDeleteMember:
            return {"PopDeleteFromList", "Delete Staff Member", "", false};
        case ListInformationForm:
            return {"PopUserInfofromList", "User Information Form", "", true};
        case ListLocateMember:
            return {"PopLocatefromList", "Locate Staff Member", "", false};
        case ListMoveToFloorplan:
            return {"popMoveNametoFloor", "Move Name to Floorplan", "", false};
        // Enabled while the project's undo stack has a change to take back or do again.
        case Undo:
            return {"MnuUndo", "&Undo", "Ctrl+Z", false};
        case Redo:
            return {"MnuRedo", "&Redo", "Ctrl+Shift+Z", false};
        case ReplaceFloorplanPicture:
            return {"MnuReplaceFloorPicture", "Replace Floorplan Picture...", "", false};
    }
    return {"", "", "", false};
}

// The keys users bring from other programs, offered beside the program's own.
QStringList furtherShortcuts(CommandId command) {
    using enum CommandId;
    switch (command) {
        case Exit:
            return {QStringLiteral("Ctrl+Q")};
        case Contents:
            return {QStringLiteral("F1")};
        case Find:
            return {QStringLiteral("Ctrl+F")};
        // Ctrl+= is the plus key without Shift on most keyboards.
        case ZoomIn:
            return {QStringLiteral("Ctrl++"), QStringLiteral("Ctrl+=")};
        case ZoomOut:
            return {QStringLiteral("Ctrl+-")};
        default:
            return {};
    }
}

}  // namespace

CommandActions::CommandActions(QWidget& window) {
    for (int i = 0; i < CommandCount; ++i) {
        const CommandDesign d = design(CommandId(i));
        auto* action = new QAction(QString::fromUtf8(d.caption), &window);
        action->setObjectName(QString::fromUtf8(d.name));
        QList<QKeySequence> shortcuts;
        if (*d.shortcut) shortcuts.append(QKeySequence(QString::fromUtf8(d.shortcut), QKeySequence::PortableText));
        for (const QString& further : furtherShortcuts(CommandId(i)))
            shortcuts.append(QKeySequence(further, QKeySequence::PortableText));
        action->setShortcuts(shortcuts);
        action->setEnabled(d.enabledAtStart);
        commands_[i] = {action, d.enabledAtStart};
    }
}

bool CommandActions::isEnabled(CommandId command) const { return action(command)->isEnabled(); }

void CommandActions::setEnabled(CommandId id, bool enabled) {
    const Command& command = commands_[index(id)];
    command.action->setEnabled(enabled);
}

void CommandActions::restoreStartStates() {
    for (const Command& command : commands_) command.action->setEnabled(command.enabledAtStart);
}

}  // namespace tallimar
