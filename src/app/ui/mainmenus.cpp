/*
 * Builds the menu bar from one table. Each row gives a menu's field, object name, caption and
 * entries, and the constructor walks the rows in order, adding a menu to the window's bar and
 * filling it with the actions looked up by command. The order of rows and entries is therefore the
 * order on screen.
 */
#include "app/ui/mainmenus.h"

#include "app/ui/commandactions.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <vector>

namespace tallimar {

namespace {

// A menu's entries; an entry without a command is a separator.
struct MenuDesign {
    // Points to the MainMenus field that receives the created menu, so a row can name its field
    // before any MainMenus exists.
    QMenu* MainMenus::*menu;
    const char* name;
    const char* caption;
    std::vector<std::optional<CommandId>> items;
};

const std::vector<MenuDesign>& menuDesigns() {
    using enum CommandId;
    constexpr std::nullopt_t Separator = std::nullopt;
    static const std::vector<MenuDesign> designs{
        {&MainMenus::MnuFile,
         "MnuFile",
         QT_TRANSLATE_NOOP("MainMenus", "&File"),
         {NewProject, OpenProject, OpenServerProject, Import, Export, SyncDirectory, Separator, Options, Permissions,
          Separator, PrintSetup, ReportWriter, Print, Separator, Exit}},
        {&MainMenus::MnuEdit, "MnuEdit", QT_TRANSLATE_NOOP("MainMenus", "&Edit"), {Undo, Redo}},
        // Staff List shows the staff list window again after it was closed.
        {&MainMenus::MnuUser,
         "MnuUser",
         QT_TRANSLATE_NOOP("MainMenus", "&User"),
         {AddUser, RemoveUser, Separator, LocateUser, MoveToFloor, UserInformation, Separator, Find, Separator,
          StaffList}},
        {&MainMenus::MnuFloorPlan,
         "MnuFloorPlan",
         QT_TRANSLATE_NOOP("MainMenus", "Floor&Plan"),
         {ZoomIn, ZoomOut, Separator, AddFloorplan, RemoveFloorplan, EditFloorplan, ReplaceFloorplanPicture, Separator,
          LobbyScreen}},
        {&MainMenus::MnuHelp, "MnuHelp", QT_TRANSLATE_NOOP("MainMenus", "&Help"), {Contents, About}},
    };
    return designs;
}

}  // namespace

MainMenus::MainMenus(QMainWindow& window, const CommandActions& commands) {
    // menuBar() creates the bar if the window has none yet.
    QMenuBar* bar = window.menuBar();
    for (const MenuDesign& design : menuDesigns()) {
        // QT_TRANSLATE_NOOP only marks a caption for translation; the lookup happens here, and its
        // context must stay the "MainMenus" used in the table or the translation is not found.
        QMenu* menu = bar->addMenu(QCoreApplication::translate("MainMenus", design.caption));
        menu->setObjectName(QString::fromUtf8(design.name));
        this->*design.menu = menu;
        for (const std::optional<CommandId>& item : design.items) {
            if (item) {
                menu->addAction(commands.action(*item));
            } else {
                menu->addSeparator();
            }
        }
    }
}

}  // namespace tallimar
