#pragma once

#include <QString>

namespace tallimar {

class FloorplanFrame;
class FrmFloors;

// The floorplan: loading a floor's picture into the floorplan window, the
// window's record sources, and the name panels of the staff placed on it.
// Each works on the plan window it is handed (see frmfloors.h), or on the
// plan of a frame, and on the project of the plan's document.

// Loads the picture at path (one of the project's floor paths) into the floorplan
// window and places the names of the floor whose tab is selected; the
// caller selects the tab first. False, after telling the user, when the
// file is missing, is no picture or does not fit into memory.
bool loadFloor(FloorplanFrame& frame, const QString& path);

// Once a project has opened: selects the tab of the floor its options name
// as the default and shows that floor with its names, telling the user when
// it cannot be loaded. Nothing without a default floor.
void showDefaultFloor(FloorplanFrame& frame);

// Opens the floorplan window's record sources on the project: the staff
// table, and the tables of the display fields that are set, with their
// columns bound to the pictures or edit boxes.
void openPlanRecordSources(FrmFloors& plan);

// The file dialog for a floorplan picture, starting in a folder ("" for the
// dialog's own choice); the chosen path, or "" when the user cancels.
QString askFloorplanPicture(const QString& startFolder = {}, const QString& title = QStringLiteral("Add FloorPlan"));

// Places the panels of every listed staff member whose floor is the floor of
// the tab at that position.
void placeFloorNamePanels(FrmFloors& plan, int tab);

// Places or re-places the panel of one staff member: the name line, the
// place in unzoomed twips (as a StaffMember holds it), the staff slot and the
// values of display fields #1 and #2, which come back as the lines shown.
// False when the record is locked by another process, which stops placing.
bool placeNamePanel(FrmFloors& plan, const QString& name, float x, float y, int slot, QString& value1, QString& value2);

// Whether the slot has a panel on the plan, or a picture of display field
// #1 or #2.
bool hasNamePanel(const FrmFloors& plan, int slot);
bool hasPicture1(const FrmFloors& plan, int slot);
bool hasPicture2(const FrmFloors& plan, int slot);

// Removes the chosen pictures of a slot's panel.
void takePicturesOffPanel(FrmFloors& plan, bool first, bool second, int slot);

// Shows a member's list entry and display values as the text of his panel,
// when he has one.
void showPanelName(FrmFloors& plan, int slot);
// After editing a name on the plan: refreshes the selected member's list
// entry from the edit boxes.
void refreshListEntryFromEditBoxes(FrmFloors& plan);
// Rebuilds a member's panel and pictures in place, with the pictures as
// stored now.
void showPanelPictures(FrmFloors& plan, int slot);

}  // namespace tallimar
