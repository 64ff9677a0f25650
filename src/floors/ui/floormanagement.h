#pragma once

#include <QString>

namespace tallimar {

// Each does nothing for a user without its right (AddFloors, RemoveFloors,
// EditFloors), however it is called.

// Asks for a picture and a name and adds the floorplan; the project's first
// floorplan becomes its default.
void addFloorplan();
// Removes the floorplan of the selected tab (the picture file stays).
void removeFloorplan();
// Opens the picture in the program the system associates with its type, to
// redraw it; the plan is read again when its tab is next chosen.
void editFloorplan(const QString& path);

}  // namespace tallimar
