#pragma once

namespace tallimar {

// The pop-up menus of the main window, which other windows open on a right
// click.
enum class PopupMenuId {
    NameBox,       // a name panel on the floorplan
    Floorplan,     // the floorplan
    FormDesigner,  // the information form in design mode
    Picture,       // a picture field of the information form
    StaffList,     // the staff list
};

inline constexpr int PopupMenuCount = int(PopupMenuId::StaffList) + 1;

}  // namespace tallimar
