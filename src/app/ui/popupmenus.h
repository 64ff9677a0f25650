#pragma once

#include <QString>

#include <vector>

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

    // The pop-up menu of that name (without regard to case), or null.
    QMenu* menu(const QString& name) const;
    const std::vector<QMenu*>& menus() const { return menus_; }

private:
    std::vector<QMenu*> menus_;
};

}  // namespace tallimar
