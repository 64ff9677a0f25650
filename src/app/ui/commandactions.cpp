/*
 * Makes one QAction for each command of the main window and keeps it together with its starting
 * state. The constructor walks through the command numbers, takes name, caption, first key and
 * starting state from design and extra keys from furtherShortcuts, and gives each action the
 * window as its parent. Afterwards callers reach a command by its id. setEnabled changes only the
 * action, so the recorded starting state survives and restoreStartStates can bring it back.
 */
#include "app/ui/commandactions.h"

#include "app/commandrules.h"
#include "app/ui/toolbarbutton.h"

#include <QAction>
#include <QCoreApplication>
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
    // Becomes the action's object name. Qt compares object names by exact letter case, so mixed
    // spellings such as "MnuExit" and "popAddDate" have to stay as they are for lookups by name.
    const char* name;
    // The untranslated text. QT_TRANSLATE_NOOP only marks it for the translation tools; the
    // constructor does the lookup under the same context, "CommandActions", and an entry marked
    // with another context would stay untranslated. An "&" marks the letter that picks the entry
    // by keyboard.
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
            return {"MnuNewProject", QT_TRANSLATE_NOOP("CommandActions", "&New Project"), "Ctrl+N", true};
        case OpenProject:
            return {"MnuOpenProject", QT_TRANSLATE_NOOP("CommandActions", "&Open Project"), "Ctrl+O", true};
        case OpenServerProject:
            return {"MnuOpenServerProject", QT_TRANSLATE_NOOP("CommandActions", "Open Server Project..."), "", true};
        case Import:
            return {"MnuImport", QT_TRANSLATE_NOOP("CommandActions", "&Import"), "", false};
        case Export:
            return {"MnuExport", QT_TRANSLATE_NOOP("CommandActions", "&Export"), "", false};
        case SyncDirectory:
            return {"MnuSyncDirectory", QT_TRANSLATE_NOOP("CommandActions", "Synchronise with Directory..."), "",
                    false};
        case Options:
            return {"MnuOptions", QT_TRANSLATE_NOOP("CommandActions", "O&ptions"), "", false};
        case Permissions:
            return {"MnuPermissions", QT_TRANSLATE_NOOP("CommandActions", "Permissions"), "", false};
        case PrintSetup:
            return {"MnuPrintSetup", QT_TRANSLATE_NOOP("CommandActions", "Print &Setup"), "", true};
        case ReportWriter:
            return {"MnuReportDefs", QT_TRANSLATE_NOOP("CommandActions", "R&eport Writer"), "", false};
        case Print:
            return {"MnuPrint", QT_TRANSLATE_NOOP("CommandActions", "&Print"), "Ctrl+P", false};
        case Exit:
            return {"MnuExit", QT_TRANSLATE_NOOP("CommandActions", "E&xit"), "", true};
        case AddUser:
            return {"MnuAddUser", QT_TRANSLATE_NOOP("CommandActions", "&Add User"), "Shift+Ins", false};
        case RemoveUser:
            return {"MnuRemoveUser", QT_TRANSLATE_NOOP("CommandActions", "&Remove User"), "Shift+Del", false};
        case LocateUser:
            return {"MnuLocate", QT_TRANSLATE_NOOP("CommandActions", "&Locate User"), "Ctrl+L", false};
        // The Relocate flag alone enables this, and floorplanCommandChanges, applied after the
        // permissions, disables it again when no floorplan is shown. So it takes both to be
        // usable.
        case MoveToFloor:
            return {"MnuMoveTo", QT_TRANSLATE_NOOP("CommandActions", "&Move to..."), "Ctrl+M", false};
        case UserInformation:
            return {"MnuUserInfo", QT_TRANSLATE_NOOP("CommandActions", "&User Information"), "F4", false};
        case Find:
            return {"MnuFind", QT_TRANSLATE_NOOP("CommandActions", "&Find"), "", false};
        case StaffList:
            return {"MnuStaffList", QT_TRANSLATE_NOOP("CommandActions", "Staff List"), "", true};
        case ZoomIn:
            return {"MnuZoomIn", QT_TRANSLATE_NOOP("CommandActions", "Zoom &In"), "F5", false};
        case ZoomOut:
            return {"MnuZoomOut", QT_TRANSLATE_NOOP("CommandActions", "Zoom &Out"), "F6", false};
        case AddFloorplan:
            return {"MnuAddFloor", QT_TRANSLATE_NOOP("CommandActions", "&Add Floorplan"), "Ctrl+A", false};
        case RemoveFloorplan:
            return {"MnuRemoveFloor", QT_TRANSLATE_NOOP("CommandActions", "&Remove Floorplan"), "Ctrl+R", false};
        case EditFloorplan:
            return {"MnuEditFloorplan", QT_TRANSLATE_NOOP("CommandActions", "&Edit Floorplan"), "Ctrl+E", false};
        case Contents:
            return {"MnuContents", QT_TRANSLATE_NOOP("CommandActions", "&Contents"), "", false};
        case About:
            return {"MnuAbout", QT_TRANSLATE_NOOP("CommandActions", "&About"), "", false};
        case DeleteSelectedMember:
            return {"cmdremoveuser", QT_TRANSLATE_NOOP("CommandActions", "&Delete User"), "", false};
        case PanelInformationForm:
            return {"PopUserInfo", QT_TRANSLATE_NOOP("CommandActions", "&Information Form"), "", true};
        case PanelMoveToList:
            return {"POPMovetoList", QT_TRANSLATE_NOOP("CommandActions", "&Move to List"), "", false};
        // Shares caption and context, and so the translation, with AddUser, but is an action of
        // its own. It has no key: the same key on two enabled actions of one window is ambiguous
        // to Qt, which then triggers neither.
        case PlanAddUser:
            return {"POPAddUser", QT_TRANSLATE_NOOP("CommandActions", "&Add User"), "", false};
        case PlanAddFloorplan:
            return {"POPNewFloorplan", QT_TRANSLATE_NOOP("CommandActions", "Add &Floorplan"), "", false};
        // The design-mode entries from here to DeleteField start enabled and appear in none of the
        // lists in commandrules.cpp. The ModifyFields flag acts earlier, by deciding whether the
        // form offers its designer box.
        case AddTab:
            return {"POPAddTab", QT_TRANSLATE_NOOP("CommandActions", "&Add Tab"), "", true};
        case DeleteTab:
            return {"POPDeleteTab", QT_TRANSLATE_NOOP("CommandActions", "&Delete Tab"), "", true};
        case AddTextField:
            return {"popAddTextbox", QT_TRANSLATE_NOOP("CommandActions", "Add &Text Field"), "", true};
        case AddMemoField:
            return {"popAddmemo", QT_TRANSLATE_NOOP("CommandActions", "Add &Memo Field"), "", true};
        case AddPictureField:
            return {"PopAddPictureField", QT_TRANSLATE_NOOP("CommandActions", "Add &Picture Field"), "", true};
        case AddCheckboxField:
            return {"popAddCheckbox", QT_TRANSLATE_NOOP("CommandActions", "Add &Checkbox Field"), "", true};
        case AddNumberField:
            return {"popAddNumber", QT_TRANSLATE_NOOP("CommandActions", "Add &Number Field"), "", true};
        case AddDateField:
            return {"popAddDate", QT_TRANSLATE_NOOP("CommandActions", "Add &Date Field"), "", true};
        case DeleteField:
            return {"popDeleteField", QT_TRANSLATE_NOOP("CommandActions", "Delete &Field"), "", true};
        case AddPicture:
            return {"PopAddPicture", QT_TRANSLATE_NOOP("CommandActions", "&Add/Change Picture"), "", true};
        case RemovePicture:
            return {"POPRemovePicture", QT_TRANSLATE_NOOP("CommandActions", "&Remove Picture"), "", true};
        case ListAddMember:
            return {"PopAddtoList", QT_TRANSLATE_NOOP("CommandActions", "Add Staff Member"), "", false};
        case ListDeleteMember:
            return {"PopDeleteFromList", QT_TRANSLATE_NOOP("CommandActions", "Delete Staff Member"), "", false};
        case ListInformationForm:
            return {"PopUserInfofromList", QT_TRANSLATE_NOOP("CommandActions", "User Information Form"), "", true};
        case ListLocateMember:
            return {"PopLocatefromList", QT_TRANSLATE_NOOP("CommandActions", "Locate Staff Member"), "", false};
        case ListMoveToFloorplan:
            return {"popMoveNametoFloor", QT_TRANSLATE_NOOP("CommandActions", "Move Name to Floorplan"), "", false};
        // Enabled while the project's undo stack has a change to take back or do again.
        case Undo:
            return {"MnuUndo", QT_TRANSLATE_NOOP("CommandActions", "&Undo"), "Ctrl+Z", false};
        case Redo:
            return {"MnuRedo", QT_TRANSLATE_NOOP("CommandActions", "&Redo"), "Ctrl+Shift+Z", false};
        case ReplaceFloorplanPicture:
            return {"MnuReplaceFloorPicture", QT_TRANSLATE_NOOP("CommandActions", "Replace Floorplan Picture..."), "",
                    false};
        case LobbyScreen:
            return {"MnuLobbyScreen", QT_TRANSLATE_NOOP("CommandActions", "Lobby Screen"), "", false};
    }
    // Reached only by a number that is no enumerator, since each case returns. A default label in
    // its place would silence the compiler's warning about a missing command.
    return {"", "", "", false};
}

// The keys users bring from other programs, offered beside the program's own.
QStringList furtherShortcuts(CommandId command) {
    using enum CommandId;
    // Unlike in design, a default is right here: a command without further keys is normal, and its
    // empty list adds nothing to the key from its design.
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
    // Reaches every command because the enumerators count up from 0 without gaps and CommandCount
    // is taken from LobbyScreen. A command added behind LobbyScreen gets no action unless
    // CommandCount is changed with it.
    for (int i = 0; i < CommandCount; ++i) {
        const CommandDesign d = design(CommandId(i));
        // The caption is translated once, at this moment, so the translations have to be installed
        // first, as main does. The window owns the action and deletes it, so the pointers kept
        // below are good only as long as the window lives.
        auto* action = new QAction(QCoreApplication::translate("CommandActions", d.caption), &window);
        action->setObjectName(QString::fromUtf8(d.name));
        QList<QKeySequence> shortcuts;
        // A menu shows the first key of the list, so the program's own goes in first: Zoom In gets
        // F5, Ctrl++ and Ctrl+=, and shows F5. An empty text is skipped, not added as an empty
        // key, so Exit begins with Ctrl+Q and shows that. PortableText reads names such as "Ins"
        // alike in every language.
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

// Goes back to the values of the table, not to everything disabled: New Project is usable again
// even if it was switched off, and Undo is disabled whatever the undo stack holds.
void CommandActions::restoreStartStates() {
    for (const Command& command : commands_) command.action->setEnabled(command.enabledAtStart);
}

}  // namespace tallimar
