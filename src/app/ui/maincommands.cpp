#include "app/ui/maincommands.h"

#include "app/programstate.h"
#include "app/ui/commandactions.h"
#include "app/ui/frmmain.h"
#include "app/ui/frmsplash.h"
#include "app/ui/helpwindow.h"
#include "app/ui/mainroutes.h"
#include "exchange/ui/frmexport.h"
#include "exchange/ui/frmimport.h"
#include "floors/ui/frmfloors.h"
#include "options/ui/frmoptions.h"
#include "permissions/ui/frmpermissions.h"
#include "platform/datafiles.h"
#include "platform/fielddef.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/shellservice.h"
#include "platform/ui/forms.h"
#include "platform/ui/printerservice.h"
#include "print/ui/printwindows.h"
#include "project/floortabs.h"
#include "project/stafflistmodel.h"
#include "project/ui/newproject.h"
#include "project/ui/project.h"
#include "search/ui/frmfind.h"
#include "userinfo/ui/formdesigner.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/userinfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include <functional>
#include <memory>

namespace tallimar {

namespace {

const QString HelpFileName = QStringLiteral("talli30.html");
const QString DeleteStaffMemberTitle = QStringLiteral("Delete Staff Member");

void removeCurrentMember() {
    if (state().selection().slot() != -1) route::DeleteUser(state().selection().slot());
}

void deleteListSelection() {
    const StaffListModel& list = *state().staffList;
    if (list.listIndex() < 0) {
        showMessage(QStringLiteral("Select a name in the list. "), MessageButtons::Ok, MessageIcon::Information,
                    DeleteStaffMemberTitle);
        return;
    }
    route::DeleteUser(list.itemData(list.listIndex()));
}

// The designer's commands act on the form being designed, and on nothing
// when design mode has ended.
void onFormDesigner(const std::function<void(FormDesigner&)>& change) {
    if (FormDesigner* designer = shownFormDesigner()) change(*designer);
}

void removeFieldPicture() {
    // While the form is being designed a picture field shows no member's picture.
    if (!state().document().designing()) route::RemovePicture();
}

void addUserUnplaced() { route::AddUser(0, 0); }

// The staff list window comes back where it was, docked or afloat.
void showStaffList() {
    if (QWidget* list = loadedForm(QStringLiteral("FrmStaffList"))) {
        list->show();
        list->raise();
    }
}

void deleteSelectedMember() {
    const int slot = state().selection().slot();
    if (slot == -1) {
        showMessage(QStringLiteral("Select a name to delete. "), MessageButtons::Ok, MessageIcon::Information,
                    DeleteStaffMemberTitle);
        return;
    }
    route::DeleteUser(slot);
}

void openManual(FrmMain& window) {
    // The manual is a web page among the program's data files, shown by the
    // desktop's browser, or by the program itself when the desktop has none.
    const QString path = locateDataFile(HelpFileName);
    if (path.isEmpty()) {
        showMessage(QStringLiteral("ERROR: could not open help file."), MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (state().shell && state().shell->openWithAssociatedProgram(path)) return;
    HelpWindow::showManual(&window, path);
}

// The printing windows print on the one printer that Print Setup chooses.
PrintServices printServices() {
    ProgramState& s = state();
    return {s.settings.get(), s.dialogs.get(), &sharedPrinter()};
}

void showAboutBox(FrmMain& window) {
    auto* about = new frmSplash(&window);
    about->showAsAbout();
}

void editCurrentFloorplan() {
    const ProgramState& s = state();
    const int position = s.floorTabs->selected();
    if (position < 0 || position >= s.project().floorPaths.size()) return;
    const QString path = s.project().floorPaths.at(position);
    if (!path.trimmed().isEmpty()) route::EditFloorplan(path);
}

}  // namespace

void runCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const ProgramEnding& ending) {
        showProgramEnding(ending);
        QCoreApplication::exit(ending.exitStatus());
    }
}

std::function<void()> commandHandler(CommandId command, FrmMain& window) {
    ProgramState& s = state();
    using enum CommandId;
    switch (command) {
        // File
        case NewProject:
            return showNewProjectDialog;
        case OpenProject:
            return [] { tallimar::openProject(QString()); };
        case Import:
            return [&window, &s] { startImport(window.document(), s.dialogs, &window); };
        case Export:
            return [&window, &s] { showExportWindow(window.document(), s.dialogs, &window); };
        case Options:
            // One dialog at a time: choosing the command again brings it forward.
            return [&window, shown = std::make_shared<QPointer<FrmOptions>>()] {
                if (*shown) {
                    (*shown)->raise();
                    (*shown)->activateWindow();
                    return;
                }
                *shown = showOptionsWindow(window.document(), state().settingsStore(), &window);
            };
        case Permissions:
            return [&window, shown = std::make_shared<QPointer<FrmPermissions>>()] {
                if (*shown) {
                    (*shown)->raise();
                    (*shown)->activateWindow();
                    return;
                }
                *shown = showPermissionsWindow(window.document(), &window);
            };
        case PrintSetup:
            return showPrinterSetup;
        case ReportWriter:
            return [&window] { showReportWriter(window.document(), printServices(), &window); };
        case Print:
            return [&window] { showPrintWindow(window.document(), printServices(), &window); };
        case Exit:
            return [&window] { window.close(); };
        // User
        case AddUser:
            return addUserUnplaced;
        case RemoveUser:
            return removeCurrentMember;
        case LocateUser:
            return route::LocateUser;
        case UserInformation:
            return showMemberInformation;
        case Find:
            return [&window] { showFindWindow(window.document(), &window); };
        case StaffList:
            return showStaffList;
        // FloorPlan
        case ZoomIn:
            return [] { route::Zoom(route::ZoomDirection::In); };
        case ZoomOut:
            return [] { route::Zoom(route::ZoomDirection::Out); };
        case AddFloorplan:
            return route::AddFloor;
        case RemoveFloorplan:
            return route::RemoveFloor;
        case EditFloorplan:
            return editCurrentFloorplan;
        // Help
        case Contents:
            return [&window] { openManual(window); };
        case About:
            return [&window] { showAboutBox(window); };
        // Toolbar and name panel
        case DeleteSelectedMember:
            return deleteSelectedMember;
        // Name panel
        case PanelInformationForm:
            return showMemberInformation;
        case PanelMoveToList:
            return [&s] { route::NametoList(s.selection().slot()); };
        // Floorplan
        case PlanAddUser:
            return [&window] {
                const FrmFloors* plan = window.shownFloorplan();
                // The point pressed is at the plan's zoom; the member's place is at full size.
                const float zoom = plan && plan->zoomFactor() > 0 ? plan->zoomFactor() : 1.0f;
                const QPointF at = plan ? plan->mouseDownPoint / zoom : QPointF();
                route::AddUser(float(at.x()), float(at.y()));
            };
        case PlanAddFloorplan:
            return route::AddFloor;
        // Information form in design mode
        case AddTab:
            return [] { onFormDesigner([](FormDesigner& d) { d.showAddTab(); }); };
        case DeleteTab:
            return [] { onFormDesigner([](FormDesigner& d) { d.deleteTab(); }); };
        case AddTextField:
            return [] { onFormDesigner([](FormDesigner& d) { d.addField(FieldType::Text); }); };
        case AddMemoField:
            return [] { onFormDesigner([](FormDesigner& d) { d.addField(FieldType::Memo); }); };
        case AddPictureField:
            return [] { onFormDesigner([](FormDesigner& d) { d.addField(FieldType::Binary); }); };
        case AddCheckboxField:
            return [] { onFormDesigner([](FormDesigner& d) { d.addField(FieldType::YesNo); }); };
        case AddNumberField:
            return [] { onFormDesigner([](FormDesigner& d) { d.addField(FieldType::Single); }); };
        case AddDateField:
            return [] { onFormDesigner([](FormDesigner& d) { d.addField(FieldType::DateTime); }); };
        case DeleteField:
            return [] { onFormDesigner([](FormDesigner& d) { d.deleteSelectedField(); }); };
        // Picture field
        case AddPicture:
            return route::AddPicture;
        case RemovePicture:
            return removeFieldPicture;
        // Staff list
        case ListAddMember:
            return addUserUnplaced;
        case ListDeleteMember:
            return deleteListSelection;
        case ListInformationForm:
            return showMemberInformation;
        case ListLocateMember:
            return route::LocateUser;
        case ListMoveToFloorplan:
            return [] { route::NameToFloor(1000, 500); };
    }
    return {};
}

void routeMainCommands(FrmMain& window) {
    for (int i = 0; i < CommandCount; ++i) {
        const CommandId command = CommandId(i);
        QObject::connect(window.commands().action(command), &QAction::triggered, &window,
                         [run = commandHandler(command, window)] { runCommand(run); });
    }
}

void showMemberInformation() {
    const QString label = QStringLiteral("CmdUserInfo_Click_ERR: ");
    ProgramState& s = state();
    StaffListModel& list = *s.staffList;
    bool goOn = true;
    reportingStep(label, [&] {
        if (list.count() > 0) return;
        const MessageResult answer = showMessage(
            QStringLiteral("There are no staff members to display.\n\nDo you want to add a new Staff Member now?"),
            MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("User Information Form"));
        if (answer == MessageResult::No) {
            goOn = false;
            return;
        }
        route::AddUser(0, 0);
    });
    // With no member added there is nobody to show.
    if (!goOn || list.count() == 0) return;
    reportingStep(label, [&] {
        if (s.selection().slot() != -1) return;
        s.selection().choose(list.itemData(0));
        list.setListIndex(0);
    });
    reportingStep(label, [&] {
        // An open form already follows the selected member.
        if (s.document().memberDetailsOpen()) return;
        route::LoadUserForm(s.project().staff.at(size_t(s.selection().slot())).loadIndex);
    });
}

void showChosenFloor() {
    FloorTabs& tabs = *state().floorTabs;
    if (!tabs.visible()) return;
    // A second click while the floor loads must not start a second load.
    tabs.setEnabled(false);
    const int position = tabs.selected();
    if (position >= 0 && position < state().project().floorPaths.size())
        route::Load_Floor(state().project().floorPaths.at(position));
    tabs.setEnabled(true);
}

}  // namespace tallimar
