#pragma once

namespace tallimar {

class FrmUserInfo;

// What the information form's edits do beyond its own record: warnings
// before a save, the staff list, the name panels and the display-field
// values brought up to date after it, and the picture commands.

// Connects a new information form: its binding's validation and saved
// steps, and its picture signals (add, remove; the main window opens the
// pop-up menu).
void connectStaffRecordEvents(FrmUserInfo& form);

// The validation step, run before the shown record is written. On the
// General tab, when something is to be saved, it warns (as the options say)
// of a name or an extension another member already has; the warnings never
// stop the save. As the form closes it carries the field clicked last into
// the display-field values.
void validateRecord(FrmUserInfo& form, int action, bool& save);

// Asks for a picture file and puts it into picture field i of the form,
// saving the record at once and rebuilding the member's panel pictures. Not
// in design mode nor without the permission to change information.
void AddPicture(FrmUserInfo& form, int index);
// The picture pop-up's "Remove Picture": empties the picture field last
// clicked (saved with the record) and takes it off the member's panel.
void RemovePicture(FrmUserInfo& form);

}  // namespace tallimar
