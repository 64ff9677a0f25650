#pragma once

#include <QString>

#include <vector>

class QMenu;
class QWidget;

namespace tallimar {

// The pop-up menus the main window owns and other windows open on a right
// click: POPNamebox (a name panel), POPFloorplan (the floorplan),
// POPUserInfoTab (the information form in design mode), POPPicture (a
// picture field) and PopStaffList (the staff list). Their entries are actions
// of the main window, found by name like the menu bar's; an entry that runs
// a menu bar's command shows the menu item's own action, which then answers
// to the entry's name too.
class PopupMenus {
public:
    // The window must hold the menu bar's actions already.
    explicit PopupMenus(QWidget& window);

    // The action property listing the entry names a shared action answers to.
    static const char* const AlsoNamedProperty;

    // The pop-up menu of that name (without regard to case), or null.
    QMenu* menu(const QString& name) const;
    const std::vector<QMenu*>& menus() const { return menus_; }

private:
    std::vector<QMenu*> menus_;
};

}  // namespace tallimar
