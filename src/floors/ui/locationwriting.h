#pragma once

namespace tallimar {

class ProjectDocument;

// Records a staff member's place as storeMemberPlace does, telling the user
// when it could not be stored: a record another copy holds keeps the place
// only on screen, any other failure is reported.
void writeLocationReporting(ProjectDocument& document, float x, float y, int slot);

}  // namespace tallimar
