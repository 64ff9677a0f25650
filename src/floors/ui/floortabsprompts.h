#pragma once

namespace tallimar {

class ProjectDocument;

// Loads the floor tabs and tells the user what the loading met, in order:
// a floor whose picture is missing is reported, or, to a user who may
// remove floorplans, offered to be forgotten; failures are shown.
void loadFloorTabsAsking(ProjectDocument& document);

}  // namespace tallimar
