#pragma once

namespace tallimar {

// Rebuilds the floor tabs, the floor paths and names and DefaultFloorIndex from
// the "Floorplans" table. A floor whose picture is missing gets no tab; the
// user who may remove floorplans is asked whether to keep it for the future.
void LoadFloorTabs();

}  // namespace tallimar
