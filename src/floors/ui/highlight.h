#pragma once

namespace tallimar {

class FloorplanFrame;
class FrmFloors;

// The selected staff member (CurrentStaffSlot) and its red panel: selecting
// a panel by clicking it, and locating the member chosen in the staff list.

// Makes the member of that slot the selected one and highlights its panel;
// the panel selected before gets its normal look back.
void highlightName(FrmFloors& plan, int slot);
// Shows the floor of the member selected in the staff list in the frame's
// plan, moves the plan so that the member's place comes into view and
// highlights the panel.
void locateChosenMember(FloorplanFrame& frame);
// Moves the floorplan window so that an unzoomed place (a StaffMember's) lies
// near the middle of the main window; nothing while plans are fitted to the
// window on loading.
void scrollPlanToPlace(FrmFloors& plan, float x, float y);

}  // namespace tallimar
