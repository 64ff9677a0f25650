#pragma once

namespace tallimar {

class FrmFloors;

// Editing a staff member's name and text display fields on the plan: the
// four edit boxes of the floorplan window (see frmfloors.h) open over the
// selected member's panel, the panel follows what is typed, and the record
// receives the changes when editing ends.

// Starts editing on the panel of that slot.
void startNameEditing(FrmFloors& plan, int slot);
// Ends editing on the panel of that slot and saves what was typed; nothing
// when nothing is being edited there.
void endNameEditing(FrmFloors& plan, int slot);
// Lays the boxes out over the selected member's panel and mirrors their text
// into the panel and into the display fields' values.
void editBoxTextChanged(FrmFloors& plan);
// Whether the edit boxes are open.
bool nameEditingActive(const FrmFloors& plan);
// Writes what the boxes hold into the records they were filled from: the
// text display fields' tables, then the staff record. Only changed values
// are written; each failure is reported.
void saveEditBoxes(FrmFloors& form);

}  // namespace tallimar
