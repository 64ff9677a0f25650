/*
 * Turns each command id into the action it performs on the main window. routeMainCommands connects
 * every command's QAction to a handler built once by commandHandler, and runCommand wraps each
 * call so that a ProgramEnding thrown inside it ends the event loop in an orderly way. The
 * handlers keep references to the window and the program state and look up the selection, the
 * shown plan and the open form when they run, so they follow whatever is current at that moment.
 * Undo and Redo are also switched on and off by the project's undo stack.
 */
#include "app/ui/maincommands.h"

#include "app/programstate.h"
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "app/ui/frmsplash.h"
#include "app/ui/helpwindow.h"
#include "app/ui/mainroutes.h"
#include "directory/ui/frmdirectorysync.h"
#include "exchange/ui/frmexport.h"
#include "exchange/ui/frmimport.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/floormanagement.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/frmstafflist.h"
#include "floors/ui/highlight.h"
#include "floors/ui/keyboardmove.h"
#include "floors/ui/zoom.h"
#include "history/ui/undoing.h"
#include "lobby/ui/lobbywindow.h"
#include "options/ui/frmoptions.h"
#include "permissions/ui/frmpermissions.h"
#include "platform/datafiles.h"
#include "platform/fielddef.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/shellservice.h"
#include "platform/ui/printerservice.h"
#include "print/ui/printwindows.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "project/ui/newproject.h"
#include "project/ui/project.h"
#include "search/ui/frmfind.h"
#include "userinfo/ui/formdesigner.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/staffmembers.h"
#include "userinfo/ui/staffrecordevents.h"
#include "userinfo/ui/userinfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <memory>

namespace tallimar {

namespace {

const QString HelpFileName = QStringLiteral("talli30.html");
// Marked for translation here but looked up by translate() at each use, because this constant is
// set up before a translator can be installed.
const char* const DeleteStaffMemberTitle = QT_TRANSLATE_NOOP("MainCommands", "Delete Staff Member");

void removeCurrentMember(FrmMain& window) {
    ProjectDocument& document = window.document();
    // Slot -1 means that nobody is selected. Here that is passed over in silence, while
    // deleteSelectedMember tells the user to select a name.
    if (document.selection().slot() != -1) window.deleteStaffMember(document.selection().slot());
}

void deleteListSelection(FrmMain& window) {
    const StaffListModel& list = window.document().staffList();
    // This goes by the row chosen in the staff list and not by the document's selection. The row
    // number is not the slot: itemData gives the slot that belongs to the row.
    if (list.listIndex() < 0) {
        showMessage(QCoreApplication::translate("MainCommands", "Select a name in the list. "), MessageButtons::Ok,
                    MessageIcon::Information, QCoreApplication::translate("MainCommands", DeleteStaffMemberTitle));
        return;
    }
    window.deleteStaffMember(list.itemData(list.listIndex()));
}

// The designer's commands act on the form being designed, and on nothing
// when design mode has ended.
void onFormDesigner(FrmMain& window, const std::function<void(FormDesigner&)>& change) {
    // The designer is looked up anew at each command, so no pointer to it outlives design mode.
    if (FormDesigner* designer = shownFormDesigner(window.informationForm())) change(*designer);
}

void addFieldPicture(FrmMain& window) {
    // There may be no information form, and then the command does nothing. The picture goes to the
    // field that is current in the form.
    if (FrmUserInfo* form = window.informationForm()) AddPicture(*form, form->formFields.CurrentIndex);
}

void removeFieldPicture(FrmMain& window) {
    // While the form is being designed a picture field shows no member's picture.
    if (window.document().designing()) return;
    if (FrmUserInfo* form = window.informationForm()) RemovePicture(*form);
}

void addUserUnplaced(FrmMain& window) { window.addStaffMember(0, 0); }

// The staff list window comes back where it was, docked or afloat.
void showStaffList(FrmMain& window) {
    if (QWidget* list = window.staffList()) {
        list->show();
        list->raise();
    }
}

void deleteSelectedMember(FrmMain& window) {
    const int slot = window.document().selection().slot();
    if (slot == -1) {
        showMessage(QCoreApplication::translate("MainCommands", "Select a name to delete. "), MessageButtons::Ok,
                    MessageIcon::Information, QCoreApplication::translate("MainCommands", DeleteStaffMemberTitle));
        return;
    }
    window.deleteStaffMember(slot);
}

void openManual(FrmMain& window) {
    // The manual is a web page among the program's data files, shown by the
    // desktop's browser, or by the program itself when the desktop has none.
    const QString path = locateDataFile(HelpFileName);
    if (path.isEmpty()) {
        showMessage(QCoreApplication::translate("MainCommands", "ERROR: could not open help file."), MessageButtons::Ok,
                    MessageIcon::Exclamation);
        return;
    }
    // A true answer means that the desktop has taken the file. With no shell service, or when it
    // answers false, the program's own window shows the manual.
    if (state().shell && state().shell->openWithAssociatedProgram(path)) return;
    HelpWindow::showManual(&window, path);
}

// The printing windows print on the one printer that Print Setup chooses.
PrintServices printServices() {
    ProgramState& s = state();
    // These are plain pointers read at the moment of the call, so the state has to keep the
    // objects alive while a printing window uses them.
    return {s.settings.get(), s.dialogs.get(), &sharedPrinter()};
}

void showAboutBox(FrmMain& window) {
    // There is no delete here because the window has WA_DeleteOnClose and is destroyed when its
    // modal loop ends. The pointer must not be used after showAsAbout.
    auto* about = new frmSplash(&window);
    about->showAsAbout();
}

void editCurrentFloorplan(FrmMain& window, ShellService* shell) {
    const ProjectDocument& document = window.document();
    const int position = document.floorTabs().selected();
    const QStringList& paths = document.project().floorPaths;
    // A tab's position is also its index in floorPaths. With three paths, 0 to 2 pass; -1, for no
    // tab, and 3 are turned away before at() is reached.
    if (position < 0 || position >= paths.size()) return;
    const QString path = paths.at(position);
    // An entry can be blank, which leaves no file to edit.
    if (!path.trimmed().isEmpty()) editFloorplan(window, shell, path);
}

// Zooming needs a plan shown; without one the zoom commands are off.
void zoomShownPlan(FrmMain& window, bool in) {
    FrmFloors* plan = window.shownFloorplan();
    if (!plan) return;
    if (in) {
        zoomIn(*plan);
    } else {
        // The option is read at each zoom, so a change made in the options applies from the next
        // command on.
        zoomOut(*plan, window.document().project().options.ZoomEntire);
    }
}

}  // namespace

// Runs one command and turns a ProgramEnding into an exit of the event loop. Other exceptions pass
// through to the caller.
void runCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const ProgramEnding& ending) {
        showProgramEnding(ending);
        // exit() asks the event loop to stop and then returns, so the code that triggered the
        // command still runs on to its end. The ending is shown first, while the loop is still
        // there.
        QCoreApplication::exit(ending.exitStatus());
    }
}

// Builds the function for one command without running it. The result refers to window, so it must
// not be called once the window is gone.
std::function<void()> commandHandler(CommandId command, FrmMain& window) {
    // A lambda that captures s refers to the program state itself and not to this local name, so
    // it stays valid after the return. Services such as s.settings.get() are therefore fetched at
    // each run and not when the handler is built.
    ProgramState& s = state();
    using enum CommandId;
    switch (command) {
        // File
        case NewProject:
            return [&window, &s] { showNewProjectDialog(window.document(), s.settings.get(), &window); };
        case OpenProject:
            return [&window, &s] { tallimar::openProject(window.document(), s.settings.get(), QString()); };
        case OpenServerProject:
            return [&window, &s] { tallimar::openServerProject(window.document(), s.settings.get()); };
        case Import:
            return [&window, &s] { startImport(window.document(), s.dialogs, &window); };
        case Export:
            return [&window, &s] { showExportWindow(window.document(), s.dialogs, &window); };
        case SyncDirectory:
            return [&window] { showDirectorySyncWindow(window.document(), &window); };
        case Options:
            // One dialog at a time: choosing the command again brings it forward.
            return [&window, shown = std::make_shared<QPointer<FrmOptions>>()] {
                // The QPointer turns null when the dialog is destroyed, so the next choice opens a
                // new one. It sits in a shared_ptr because std::function copies the lambda, and
                // all copies must see the same dialog.
                if (*shown) {
                    (*shown)->raise();
                    (*shown)->activateWindow();
                    return;
                }
                *shown = showOptionsWindow(window.document(), state().settingsStore(), &window);
            };
        case Permissions:
            // This handler has a pointer of its own, separate from the one for Options, so each
            // dialog is tracked by itself.
            return [&window, shown = std::make_shared<QPointer<FrmPermissions>>()] {
                if (*shown) {
                    (*shown)->raise();
                    (*shown)->activateWindow();
                    return;
                }
                *shown = showPermissionsWindow(window.document(), &window);
            };
        case PrintSetup:
            // This command needs neither the window nor the state, so the function itself serves
            // as the handler.
            return showPrinterSetup;
        case ReportWriter:
            return [&window] { showReportWriter(window.document(), printServices(), &window); };
        case Print:
            return [&window] { showPrintWindow(window.document(), printServices(), &window); };
        case Exit:
            return [&window] { window.close(); };
        // User
        case AddUser:
            return [&window] { addUserUnplaced(window); };
        case RemoveUser:
            return [&window] { removeCurrentMember(window); };
        case LocateUser:
            return [&window] { locateChosenMember(window); };
        case MoveToFloor:
            return [&window] { moveChosenMemberByKeys(window, &window); };
        case UserInformation:
            return [&window] { showMemberInformation(window); };
        case Find:
            return [&window] { showFindWindow(window.document(), &window); };
        case StaffList:
            return [&window] { showStaffList(window); };
        // FloorPlan
        case ZoomIn:
            return [&window] { zoomShownPlan(window, true); };
        case ZoomOut:
            return [&window] { zoomShownPlan(window, false); };
        case AddFloorplan:
            return [&window, &s] { addFloorplan(window, s.settings.get()); };
        case RemoveFloorplan:
            return [&window] { removeFloorplan(window); };
        case EditFloorplan:
            return [&window, &s] { editCurrentFloorplan(window, s.shell.get()); };
        // Help
        case Contents:
            return [&window] { openManual(window); };
        case About:
            return [&window] { showAboutBox(window); };
        // Toolbar and name panel
        case DeleteSelectedMember:
            return [&window] { deleteSelectedMember(window); };
        // Name panel
        case PanelInformationForm:
            return [&window] { showMemberInformation(window); };
        case PanelMoveToList:
            return [&window] {
                if (FrmFloors* plan = window.shownFloorplan())
                    moveNameToList(*plan, plan->document().selection().slot());
            };
        // Floorplan
        case PlanAddUser:
            return [&window] {
                const FrmFloors* plan = window.shownFloorplan();
                // The point pressed is at the plan's zoom; the member's place is at full size.
                const float zoom = plan && plan->zoomFactor() > 0 ? plan->zoomFactor() : 1.0f;
                // Example: a press at (300, 150) with the plan at zoom 1.5 gives the place (200,
                // 100). A zoom of 0 or less counts as 1, which avoids dividing by zero, and with
                // no plan shown the member goes to (0, 0), as with AddUser.
                const QPointF at = plan ? plan->mouseDownPoint / zoom : QPointF();
                window.addStaffMember(float(at.x()), float(at.y()));
            };
        case PlanAddFloorplan:
            return [&window, &s] { addFloorplan(window, s.settings.get()); };
        // Information form in design mode
        case AddTab:
            // The outer lambda finds the designer when the command runs and the inner one says
            // what to do with it. The commands down to DeleteField follow this pattern, and the
            // field commands differ in the type they pass.
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.showAddTab(); }); };
        case DeleteTab:
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.deleteTab(); }); };
        case AddTextField:
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.addField(FieldType::Text); }); };
        case AddMemoField:
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.addField(FieldType::Memo); }); };
        case AddPictureField:
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.addField(FieldType::Binary); }); };
        case AddCheckboxField:
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.addField(FieldType::YesNo); }); };
        case AddNumberField:
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.addField(FieldType::Single); }); };
        case AddDateField:
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.addField(FieldType::DateTime); }); };
        case DeleteField:
            return [&window] { onFormDesigner(window, [](FormDesigner& d) { d.deleteSelectedField(); }); };
        // Picture field
        case AddPicture:
            return [&window] { addFieldPicture(window); };
        case RemovePicture:
            return [&window] { removeFieldPicture(window); };
        // Staff list
        case ListAddMember:
            // Does the same as AddUser, so a change to addUserUnplaced reaches both commands.
            return [&window] { addUserUnplaced(window); };
        case ListDeleteMember:
            return [&window] { deleteListSelection(window); };
        case ListInformationForm:
            return [&window] { showMemberInformation(window); };
        case ListLocateMember:
            return [&window] { locateChosenMember(window); };
        case ListMoveToFloorplan:
            return [&window] { moveChosenNameToPlan(window.document(), window.shownFloorplan(), 1000, 500); };
        // Edit
        case Undo:
            return [&window] { undoLastChange(window.document()); };
        case Redo:
            return [&window] { redoLastChange(window.document()); };
        case ReplaceFloorplanPicture:
            return [&window] { replaceFloorplanPicture(window); };
        case LobbyScreen:
            // The dialog service is dereferenced here, so it must be set by the time this command
            // is run.
            return [&window, &s] { showLobbyWindow(window.document(), *s.dialogs, &window); };
    }
    // Reached when a command has no case above. Calling the empty function would throw
    // std::bad_function_call, which runCommand does not catch, so a new CommandId needs a case of
    // its own.
    return {};
}

void routeMainCommands(FrmMain& window) {
    // Counting with an int relies on the CommandId values running from 0 to CommandCount - 1
    // without a gap.
    for (int i = 0; i < CommandCount; ++i) {
        const CommandId command = CommandId(i);
        // The handler is built once and stored in the connection. Because the window is the
        // context object, Qt drops the connection when the window is destroyed, and no handler
        // runs with a dangling reference.
        QObject::connect(window.commands().action(command), &QAction::triggered, &window,
                         [run = commandHandler(command, window)] { runCommand(run); });
    }
    // Undo and Redo follow the project's stack, which empties when the project goes.
    QUndoStack& changes = window.document().undoStack();
    CommandActions& commands = window.commands();
    // The stack sends these signals when the answer changes, not at the time of connecting, so the
    // two commands keep the state they already have until the first change.
    QObject::connect(&changes, &QUndoStack::canUndoChanged, &window,
                     [&commands](bool can) { commands.setEnabled(CommandId::Undo, can); });
    QObject::connect(&changes, &QUndoStack::canRedoChanged, &window,
                     [&commands](bool can) { commands.setEnabled(CommandId::Redo, can); });
}

// Works in three steps: offer to add a member when the list is empty, choose the first member when
// nobody is selected, then open the form. A return inside a step leaves that step alone, which is
// why goOn carries a refusal out to the function.
void showMemberInformation(FrmMain& window) {
    const QString label = QStringLiteral("CmdUserInfo_Click_ERR: ");
    ProjectDocument& document = window.document();
    StaffListModel& list = document.staffList();
    bool goOn = true;
    reportingStep(label, [&] {
        if (list.count() > 0) return;
        const MessageResult answer = showMessage(
            QCoreApplication::translate(
                "MainCommands", "There are no staff members to display.\n\nDo you want to add a new Staff Member now?"),
            MessageButtons::YesNo, MessageIcon::Question,
            QCoreApplication::translate("MainCommands", "User Information Form"));
        if (answer == MessageResult::No) {
            goOn = false;
            return;
        }
        window.addStaffMember(0, 0);
    });
    // With no member added there is nobody to show.
    if (!goOn || list.count() == 0) return;
    reportingStep(label, [&] {
        if (document.selection().slot() != -1) return;
        // Row 0 is translated to its slot by itemData, since the first name in the list need not
        // be in slot 0. The selection and the list's row are set together so that both point at
        // the same member.
        document.selection().choose(list.itemData(0));
        list.setListIndex(0);
    });
    reportingStep(label, [&] {
        // An open form already follows the selected member.
        if (document.memberDetailsOpen()) return;
        // The form is opened with the member's loadIndex and not with the slot; the slot serves to
        // find the entry in staff.
        window.showInformationForm(document.project().staff.at(size_t(document.selection().slot())).loadIndex);
    });
}

// Loads the floor whose tab is selected, and does nothing while the tabs are hidden.
void showChosenFloor(FrmMain& window) {
    FloorTabs& tabs = window.document().floorTabs();
    if (!tabs.visible()) return;
    // A second click while the floor loads must not start a second load.
    tabs.setEnabled(false);
    const int position = tabs.selected();
    const QStringList& paths = window.document().project().floorPaths;
    // A position outside the list loads nothing but still goes on to the next line, so the tabs do
    // not stay disabled.
    if (position >= 0 && position < paths.size()) loadFloor(window, paths.at(position));
    tabs.setEnabled(true);
}

}  // namespace tallimar
