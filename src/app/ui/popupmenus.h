#pragma once

#include "app/popupmenuid.h"

#include <array>

class QMenu;
class QWidget;

namespace tallimar {

class CommandActions;

// The pop-up menus the main window owns and other windows open on a right
// click: POPNamebox (a name panel), POPFloorplan (the floorplan),
// POPUserInfoTab (the information form in design mode), POPPicture (a
// picture field) and PopStaffList (the staff list). Their entries show the
// window's command actions; an entry that runs a command of the menu bar or
// the toolbar shows that command's own action.
class PopupMenus {
public:
    PopupMenus(QWidget& window, const CommandActions& commands);

    QMenu* menu(PopupMenuId id) const { return menus_[int(id)]; }

private:
    std::array<QMenu*, PopupMenuCount> menus_{};
};

}  // namespace tallimar
