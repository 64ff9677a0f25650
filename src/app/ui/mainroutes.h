#pragma once

#include <QString>

namespace tallimar {

// The operations the main window's commands lead to that other windows and
// modules of the program carry out. Each command calls exactly one of these;
// an operation that is not yet part of the program does nothing here, and
// its commands are listed as not yet built (app/commandrules.h), so they are
// shown disabled. Connecting it means filling in its one function in
// mainroutes.cpp and taking its commands off that list.
namespace route {

// Floorplan
enum class ZoomDirection { In, Out };
// Zooms one step in that direction; out goes to the whole plan instead when
// the options say so.
void Zoom(ZoomDirection direction);
void LocateUser();
void AddFloor();
void RemoveFloor();
void EditFloorplan(const QString& path);
// Shows the floorplan of that picture; false when it cannot be shown.
bool Load_Floor(const QString& path);

// Staff members
// Adds a staff member with the panel at (x, y) in twips; 0, 0 is not placed.
void AddUser(float x, float y);
void DeleteUser(int staffSlot);
void NametoList(int staffSlot);
void NameToFloor(float x, float y);
// Ends any in-place editing of that member's name panel.
void EditNotPnlName(int staffSlot);

// The information form and its designer
void LoadUserForm(int loadIndex);
// Adds or replaces the picture of the selected picture field.
void AddPicture();
// Empties the picture of the selected picture field.
void RemovePicture();

// Windows of their own, each shown modeless when the command is chosen.

}  // namespace route
}  // namespace tallimar
