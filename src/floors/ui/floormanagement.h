#pragma once

#include <QString>

namespace tallimar {

class FloorplanFrame;
class SettingsStore;
class ShellService;

// Each does nothing for a user without its right (AddFloors, RemoveFloors,
// EditFloors), however it is called. Each works on the frame's document
// and plan.

// Asks for a picture and a name and adds the floorplan; the project's first
// floorplan becomes its default, kept in the settings store.
void addFloorplan(FloorplanFrame& frame, SettingsStore* settings);
// Removes the floorplan of the selected tab (the picture file stays).
void removeFloorplan(FloorplanFrame& frame);
// Asks for a new picture file for the floor shown and, when its size differs
// from the old one's, whether every place on the floor is scaled to it or
// kept; tells what was done. One undo takes it all back.
void replaceFloorplanPicture(FloorplanFrame& frame);
// Opens the picture in the program the system associates with its type, to
// redraw it; the plan is read again when its tab is next chosen.
void editFloorplan(FloorplanFrame& frame, ShellService* shell, const QString& path);

}  // namespace tallimar
