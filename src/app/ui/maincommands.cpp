#include "app/ui/maincommands.h"

#include "app/programstate.h"
#include "app/ui/commandindex.h"
#include "app/ui/frmmain.h"
#include "app/ui/frmsplash.h"
#include "app/ui/mainroutes.h"
#include "floors/ui/frmfloors.h"
#include "platform/fielddef.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/shellservice.h"
#include "platform/ui/forms.h"
#include "project/floortabs.h"
#include "project/stafflistmodel.h"
#include "project/ui/newproject.h"
#include "project/ui/project.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/userinfo.h"

#include <QAction>
#include <QCoreApplication>

#include <functional>

namespace tallimar {

namespace {

const QString HelpFileName = QStringLiteral("talli30.html");
const QString DeleteStaffMemberTitle = QStringLiteral("Delete Staff Member");

void MnuRemoveUser_Click() {
    if (state().selection().slot() != -1) route::DeleteUser(state().selection().slot());
}

void MnuOptions_Click() {
    if (!loadedForm(QStringLiteral("FrmOptions"))) route::Displayoptions();
}

void PopDeleteFromList_Click() {
    const StaffListModel& list = *state().staffList;
    if (list.listIndex() < 0) {
        showMessage(QStringLiteral("Select a name in the list. "), MessageButtons::Ok, MessageIcon::Information,
                    DeleteStaffMemberTitle);
        return;
    }
    route::DeleteUser(list.itemData(list.listIndex()));
}

void popDeleteField_Click() {
    const FrmUserInfo* form = userInfoForm();
    const int field = form ? form->formFields.CurrentIndex : -1;
    if (field == -1) {
        showMessage(QStringLiteral("Select a field to delete."), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    route::DeleteField(field);
}

void POPRemovePicture_Click() {
    // While the form is being designed a picture field shows no member's picture.
    if (!loadedForm(QStringLiteral("FrmToolbox"))) route::RemovePicture();
}

void addUserUnplaced() { route::AddUser(0, 0); }

// The staff list window comes back where it was, docked or afloat.
void MnuStaffList_Click() {
    if (QWidget* list = loadedForm(QStringLiteral("FrmStaffList"))) {
        list->show();
        list->raise();
    }
}

// Names of the commands and what each does, grouped as in the window.
struct Route {
    const char* command;
    std::function<void()> run;
};

std::vector<Route> routes(FrmMain& window) {
    ProgramState& s = state();
    return {
        // File
        {"MnuNewProject", [] { MnuNewProject_Click(); }},
        {"MnuOpenProject", [] { OpenProject(QString()); }},
        {"MnuImport", route::Import},
        {"MnuExport", route::ShowExport},
        {"MnuOptions", MnuOptions_Click},
        {"MnuPermissions", route::ShowPermissions},
        {"MnuPrintSetup", MnuPrintSetup_Click},
        {"MnuReportDefs", route::ShowReportDefs},
        {"MnuPrint", route::ShowPrint},
        {"MnuExit", [&window] { window.close(); }},
        // User
        {"MnuAddUser", addUserUnplaced},
        {"MnuRemoveUser", MnuRemoveUser_Click},
        {"MnuLocate", route::LocateUser},
        {"MnuUserInfo", CmdUserInfo_Click},
        {"MnuFind", route::ShowFind},
        {"MnuStaffList", MnuStaffList_Click},
        // FloorPlan
        {"MnuZoomIn", route::ZoomIn},
        {"MnuZoomOut", route::ZoomOut},
        {"MnuAddFloor", route::AddFloor},
        {"MnuRemoveFloor", route::RemoveFloor},
        {"MnuEditFloorplan", EditCurrentFloorplan},
        // Help
        {"MnuContents", MnuContents_Click},
        {"MnuAbout", MnuAbout_Click},
        // Toolbar; its other buttons run the menu's commands.
        {"cmdremoveuser", DeleteSelectedMember},
        // Name panel
        {"PopUserInfo", CmdUserInfo_Click},
        {"POPDeleteUser", DeleteSelectedMember},
        {"POPMovetoList", [&s] { route::NametoList(s.selection().slot()); }},
        // Floorplan; its Print and Find run the menu bar's commands.
        {"POPAddUser",
         [] {
             const FrmFloors* plan = FrmFloors::loaded();
             const QPointF at = plan ? plan->mouseDownPoint : QPointF();
             route::AddUser(float(at.x()), float(at.y()));
         }},
        {"POPNewFloorplan", route::AddFloor},
        {"POPRemoveFloorplan", route::RemoveFloor},
        {"POPEditFloorPlan", EditCurrentFloorplan},
        {"POPZoomIn", route::ZoomIn},
        {"POPZoomOut", route::ZoomOut},
        // Information form in design mode
        {"POPAddTab", route::ShowAddTab},
        {"POPDeleteTab", route::DeleteTab},
        {"popAddTextbox", [] { route::AddField(FieldType::Text); }},
        {"popAddmemo", [] { route::AddField(FieldType::Memo); }},
        {"PopAddPictureField", [] { route::AddField(FieldType::Binary); }},
        {"popAddCheckbox", [] { route::AddField(FieldType::YesNo); }},
        {"popAddNumber", [] { route::AddField(FieldType::Single); }},
        {"popAddDate", [] { route::AddField(FieldType::DateTime); }},
        {"popDeleteField", popDeleteField_Click},
        // Picture field
        {"PopAddPicture", route::AddPicture},
        {"POPRemovePicture", POPRemovePicture_Click},
        // Staff list
        {"PopAddtoList", addUserUnplaced},
        {"PopDeleteFromList", PopDeleteFromList_Click},
        {"PopUserInfofromList", CmdUserInfo_Click},
        {"PopLocatefromList", route::LocateUser},
        {"popMoveNametoFloor", [] { route::NameToFloor(1000, 500); }},
    };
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

void routeMainCommands(FrmMain& window) {
    for (Route& r : routes(window)) {
        const QString name = QString::fromUtf8(r.command);
        QAction* action = window.commands().find(name);
        if (!action) qFatal("The main window has no command named %s", r.command);
        QObject::connect(action, &QAction::triggered, &window, [run = std::move(r.run)] { runCommand(run); });
    }
}

void CmdUserInfo_Click() {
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
        if (loadedForm(QStringLiteral("FrmUserInfo"))) return;
        route::LoadUserForm(s.project().staff.at(size_t(s.selection().slot())).loadIndex);
    });
}

void DeleteSelectedMember() {
    const int slot = state().selection().slot();
    if (slot == -1) {
        showMessage(QStringLiteral("Select a name to delete. "), MessageButtons::Ok, MessageIcon::Information,
                    DeleteStaffMemberTitle);
        return;
    }
    route::DeleteUser(slot);
}

void MnuContents_Click() {
    // The manual is a web page beside the program, shown by the desktop's
    // browser. Only a missing program for it is reported.
    const QString path = programFolder() + QLatin1Char('/') + HelpFileName;
    if (!state().shell) return;
    if (!state().shell->openWithAssociatedProgram(path)) {
        showMessage(QStringLiteral("ERROR: could not open help file."), MessageButtons::Ok, MessageIcon::Exclamation);
    }
}

void MnuPrintSetup_Click() {
    // A cancelled dialog is no failure; the printer simply stays as it was.
    reportingStep(QStringLiteral("MnuPrintSetup_ERR: "), [] {
        if (state().dialogs) state().dialogs->printerSetup();
    });
}

void MnuAbout_Click() {
    auto* about = new frmSplash(loadedForm(QStringLiteral("FrmMain")));
    about->showAsAbout();
}

void EditCurrentFloorplan() {
    const ProgramState& s = state();
    const int position = s.floorTabs->selected();
    if (position < 0 || position >= s.project().floorPaths.size()) return;
    const QString path = s.project().floorPaths.at(position);
    if (!path.trimmed().isEmpty()) route::EditFloorplan(path);
}

void TabFloors_Click() {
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
