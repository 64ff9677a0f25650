#include "app/ui/popupmenus.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace tallimar {

namespace {

// One entry; an entry without a name is a separator. An entry that shares
// a menu item's command shows that item's action.
struct EntryDesign {
    const char* name;
    const char* caption;
    bool enabledAtStart;
    const char* sharedWith = nullptr;
};

struct PopupDesign {
    const char* name;
    std::vector<EntryDesign> entries;
};

const EntryDesign Separator{nullptr, nullptr, false};

// Entries that depend on a permission or on a shown floorplan start
// disabled, as the menu bar's commands do; the others are always usable
// once the window that opens the menu is there. The entries that share the
// menu bar's command are those enabled exactly as the menu item is.
const std::vector<PopupDesign>& popupDesigns() {
    static const std::vector<PopupDesign> designs{
        {"POPNamebox",
         {
             {"PopUserInfo", "&Information Form", true},
             {"POPDeleteUser", "&Delete User", false},
             {"POPMovetoList", "&Move to List", false},
         }},
        {"POPFloorplan",
         {
             {"POPAddUser", "&Add User", false},
             Separator,
             {"POPNewFloorplan", "Add &Floorplan", false},
             {"POPRemoveFloorplan", "&Remove Floorplan", false},
             {"POPEditFloorPlan", "&Edit Floorplan", false},
             {"POPPrintFloor", "&Print", false, "MnuPrint"},
             {"PopFind", "&Find", false, "MnuFind"},
             Separator,
             {"POPZoomIn", "Zoom &In", true},
             {"POPZoomOut", "Zoom &Out", true},
         }},
        {"POPUserInfoTab",
         {
             {"POPAddTab", "&Add Tab", true},
             {"POPDeleteTab", "&Delete Tab", true},
             {"popAddTextbox", "Add &Text Field", true},
             {"popAddmemo", "Add &Memo Field", true},
             {"PopAddPictureField", "Add &Picture Field", true},
             {"popAddCheckbox", "Add &Checkbox Field", true},
             {"popAddNumber", "Add &Number Field", true},
             {"popAddDate", "Add &Date Field", true},
             {"popDeleteField", "Delete &Field", true},
         }},
        {"POPPicture",
         {
             {"PopAddPicture", "&Add/Change Picture", true},
             {"POPRemovePicture", "&Remove Picture", true},
         }},
        {"PopStaffList",
         {
             {"PopAddtoList", "Add Staff Member", false},
             {"PopDeleteFromList", "Delete Staff Member", false},
             {"PopUserInfofromList", "User Information Form", true},
             {"PopLocatefromList", "Locate Staff Member", false},
             {"popMoveNametoFloor", "Move Name to Floorplan", false},
         }},
    };
    return designs;
}

}  // namespace

const char* const PopupMenus::AlsoNamedProperty = "alsoNamed";

PopupMenus::PopupMenus(QWidget& window) {
    for (const PopupDesign& design : popupDesigns()) {
        auto* menu = new QMenu(&window);
        menu->setObjectName(QString::fromUtf8(design.name));
        for (const EntryDesign& entry : design.entries) {
            if (entry.name == nullptr) {
                menu->addSeparator();
                continue;
            }
            const QString name = QString::fromUtf8(entry.name);
            if (entry.sharedWith) {
                QAction* action = window.findChild<QAction*>(QString::fromUtf8(entry.sharedWith));
                if (!action) qFatal("The main window has no command named %s", entry.sharedWith);
                action->setProperty(AlsoNamedProperty, action->property(AlsoNamedProperty).toStringList() << name);
                // The menu bar's shortcut is not repeated in a pop-up.
                action->setShortcutVisibleInContextMenu(false);
                menu->addAction(action);
                continue;
            }
            auto* action = new QAction(QString::fromUtf8(entry.caption), &window);
            action->setObjectName(name);
            action->setEnabled(entry.enabledAtStart);
            menu->addAction(action);
        }
        menus_.push_back(menu);
    }
}

QMenu* PopupMenus::menu(const QString& name) const {
    for (QMenu* menu : menus_) {
        if (menu->objectName().compare(name, Qt::CaseInsensitive) == 0) return menu;
    }
    return nullptr;
}

}  // namespace tallimar
