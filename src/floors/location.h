#pragma once

namespace tallimar {

class ProjectDocument;

// Records a staff member's place: x and y are unzoomed on-screen twips (the
// form a StaffMember keeps), the floor is the member's. The place
// is kept in memory and written at once into the member's staff record,
// divided by the font scale, after the place in memory has changed. Without
// the Relocate permission nothing at all changes. Raises the engine's error
// when the record cannot be written (3167 for a member no longer in the table).
void storeMemberPlace(ProjectDocument& document, float x, float y, int slot);

}  // namespace tallimar
