#include "app/ui/popupmenus.h"

#include "app/ui/commandactions.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <optional>

namespace tallimar {

namespace {

// A pop-up's entries; an entry without a command is a separator.
struct PopupDesign {
    PopupMenuId id;
    const char* name;
    std::vector<std::optional<CommandId>> entries;
};

// Zooming, removing and editing the floorplan, printing and finding are the
// menu bar's commands; deleting from a name panel is the toolbar's.
const std::vector<PopupDesign>& popupDesigns() {
    using enum CommandId;
    constexpr std::nullopt_t Separator = std::nullopt;
    static const std::vector<PopupDesign> designs{
        {PopupMenuId::NameBox, "POPNamebox", {PanelInformationForm, DeleteSelectedMember, PanelMoveToList}},
        {PopupMenuId::Floorplan,
         "POPFloorplan",
         {PlanAddUser, Separator, PlanAddFloorplan, RemoveFloorplan, EditFloorplan, ReplaceFloorplanPicture, Print,
          Find, Separator, ZoomIn, ZoomOut}},
        {PopupMenuId::FormDesigner,
         "POPUserInfoTab",
         {AddTab, DeleteTab, AddTextField, AddMemoField, AddPictureField, AddCheckboxField, AddNumberField,
          AddDateField, DeleteField}},
        {PopupMenuId::Picture, "POPPicture", {AddPicture, RemovePicture}},
        {PopupMenuId::StaffList,
         "PopStaffList",
         {ListAddMember, ListDeleteMember, ListInformationForm, ListLocateMember, ListMoveToFloorplan}},
    };
    return designs;
}

}  // namespace

PopupMenus::PopupMenus(QWidget& window, const CommandActions& commands) {
    for (const PopupDesign& design : popupDesigns()) {
        auto* menu = new QMenu(&window);
        menu->setObjectName(QString::fromUtf8(design.name));
        for (const std::optional<CommandId>& entry : design.entries) {
            if (!entry) {
                menu->addSeparator();
                continue;
            }
            QAction* action = commands.action(*entry);
            // The menu bar's shortcut is not repeated in a pop-up.
            action->setShortcutVisibleInContextMenu(false);
            menu->addAction(action);
        }
        menus_[int(design.id)] = menu;
    }
}

}  // namespace tallimar
