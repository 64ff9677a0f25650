#include "app/ui/mainmenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace tallimar {

namespace {

// One command of a menu; an entry without an action member is a separator.
struct ItemDesign {
    QAction* MainMenus::*action;
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabledAtStart;
};

struct MenuDesign {
    QMenu* MainMenus::*menu;
    const char* name;
    const char* caption;
    std::vector<ItemDesign> items;
};

const ItemDesign Separator{nullptr, nullptr, nullptr, nullptr, false};

// Before a project is open only New Project, Open Project, Print Setup, Exit
// and Staff List can be used; the rest is enabled when a project opens.
const std::vector<MenuDesign>& menuDesigns() {
    static const std::vector<MenuDesign> designs{
        {&MainMenus::MnuFile,
         "MnuFile",
         "&File",
         {
             {&MainMenus::MnuNewProject, "MnuNewProject", "&New Project", "Ctrl+N", true},
             {&MainMenus::MnuOpenProject, "MnuOpenProject", "&Open Project", "Ctrl+O", true},
             {&MainMenus::MnuImport, "MnuImport", "&Import", "", false},
             {&MainMenus::MnuExport, "MnuExport", "&Export", "", false},
             Separator,
             {&MainMenus::MnuOptions, "MnuOptions", "O&ptions", "", false},
             {&MainMenus::MnuPermissions, "MnuPermissions", "Permissions", "", false},
             Separator,
             {&MainMenus::MnuPrintSetup, "MnuPrintSetup", "Print &Setup", "", true},
             {&MainMenus::MnuReportDefs, "MnuReportDefs", "R&eport Writer", "", false},
             {&MainMenus::MnuPrint, "MnuPrint", "&Print", "Ctrl+P", false},
             Separator,
             {&MainMenus::MnuExit, "MnuExit", "E&xit", "", true},
         }},
        {&MainMenus::MnuUser,
         "MnuUser",
         "&User",
         {
             {&MainMenus::MnuAddUser, "MnuAddUser", "&Add User", "Shift+Ins", false},
             {&MainMenus::MnuRemoveUser, "MnuRemoveUser", "&Remove User", "Shift+Del", false},
             Separator,
             {&MainMenus::MnuLocate, "MnuLocate", "&Locate User", "Ctrl+L", false},
             {&MainMenus::MnuUserInfo, "MnuUserInfo", "&User Information", "F4", false},
             Separator,
             {&MainMenus::MnuFind, "MnuFind", "&Find", "", false},
             Separator,
             // Shows the staff list window again after it was closed.
             {&MainMenus::MnuStaffList, "MnuStaffList", "Staff List", "", true},
         }},
        {&MainMenus::MnuFloorPlan,
         "MnuFloorPlan",
         "Floor&Plan",
         {
             {&MainMenus::MnuZoomIn, "MnuZoomIn", "Zoom &In", "F5", false},
             {&MainMenus::MnuZoomOut, "MnuZoomOut", "Zoom &Out", "F6", false},
             Separator,
             {&MainMenus::MnuAddFloor, "MnuAddFloor", "&Add Floorplan", "Ctrl+A", false},
             {&MainMenus::MnuRemoveFloor, "MnuRemoveFloor", "&Remove Floorplan", "Ctrl+R", false},
             {&MainMenus::MnuEditFloorplan, "MnuEditFloorplan", "&Edit Floorplan", "Ctrl+E", false},
         }},
        {&MainMenus::MnuHelp,
         "MnuHelp",
         "&Help",
         {
             {&MainMenus::MnuContents, "MnuContents", "&Contents", "", false},
             {&MainMenus::MnuAbout, "MnuAbout", "&About", "", false},
         }},
    };
    return designs;
}

}  // namespace

MainMenus::MainMenus(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    for (const MenuDesign& design : menuDesigns()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(design.caption));
        menu->setObjectName(QString::fromUtf8(design.name));
        this->*design.menu = menu;
        for (const ItemDesign& item : design.items) {
            if (item.action == nullptr) {
                menu->addSeparator();
                continue;
            }
            auto* action = new QAction(QString::fromUtf8(item.caption), &window);
            action->setObjectName(QString::fromUtf8(item.name));
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut), QKeySequence::PortableText));
            action->setEnabled(item.enabledAtStart);
            menu->addAction(action);
            this->*item.action = action;
        }
    }
}

}  // namespace tallimar
