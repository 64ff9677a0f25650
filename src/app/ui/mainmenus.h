#pragma once

class QMainWindow;
class QMenu;

namespace tallimar {

class CommandActions;

// The menu bar of the main window: its five menus and the commands in them,
// in their order and with their separators. The commands' actions are the
// window's; the menus only show them.
class MainMenus {
public:
    MainMenus(QMainWindow& window, const CommandActions& commands);

    QMenu* MnuFile = nullptr;
    QMenu* MnuUser = nullptr;
    QMenu* MnuEdit = nullptr;
    QMenu* MnuFloorPlan = nullptr;
    QMenu* MnuHelp = nullptr;
};

}  // namespace tallimar
