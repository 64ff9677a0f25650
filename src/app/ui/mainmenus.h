#pragma once

class QAction;
class QMainWindow;
class QMenu;

namespace tallimar {

// The menu bar of the main window: its four menus and every command in them,
// with captions, shortcuts and the enabled state they have before a project
// is open. The main window routes the commands; the actions belong to it, so
// they are also found by name with findChild.
class MainMenus {
public:
    explicit MainMenus(QMainWindow& window);

    QMenu* MnuFile = nullptr;
    QAction* MnuNewProject = nullptr;
    QAction* MnuOpenProject = nullptr;
    QAction* MnuImport = nullptr;
    QAction* MnuExport = nullptr;
    QAction* MnuOptions = nullptr;
    QAction* MnuPermissions = nullptr;
    QAction* MnuPrintSetup = nullptr;
    QAction* MnuReportDefs = nullptr;
    QAction* MnuPrint = nullptr;
    QAction* MnuExit = nullptr;

    QMenu* MnuUser = nullptr;
    QAction* MnuAddUser = nullptr;
    QAction* MnuRemoveUser = nullptr;
    QAction* MnuLocate = nullptr;
    QAction* MnuUserInfo = nullptr;
    QAction* MnuFind = nullptr;
    QAction* MnuStaffList = nullptr;

    QMenu* MnuFloorPlan = nullptr;
    QAction* MnuZoomIn = nullptr;
    QAction* MnuZoomOut = nullptr;
    QAction* MnuAddFloor = nullptr;
    QAction* MnuRemoveFloor = nullptr;
    QAction* MnuEditFloorplan = nullptr;

    QMenu* MnuHelp = nullptr;
    QAction* MnuContents = nullptr;
    QAction* MnuAbout = nullptr;
};

}  // namespace tallimar
