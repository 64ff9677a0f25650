#pragma once

#include "app/commandid.h"
#include "app/popupmenuid.h"
#include "floors/zoomsteps.h"

#include <QString>

class QMenu;

namespace tallimar {

class ScrollingWorkspace;

// What the floorplan needs of the main window it lives in, found through
// the window registry. Without a main window (parts of the program run on
// their own) there is no workspace, no command and no pop-up menu.

// The main window's workspace, which holds the floorplan window.
ScrollingWorkspace* floorplanWorkspace();
// The main window's outer size and the heights of its tab bar and toolbar,
// in twips.
MainWindowMeasures mainWindowMeasures();
// Enables or disables a command of the main window wherever it is shown,
// through the window's command actions, so a command not built yet stays
// disabled.
void setMainCommandEnabled(CommandId command, bool enabled);
// A pop-up menu of the main window, or null without one.
QMenu* mainPopupMenu(PopupMenuId id);

}  // namespace tallimar
