#pragma once

#include "project/displayfield.h"
#include "project/projectoptions.h"
#include "project/staffmember.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tallimar {

class Database;

// The open project: its database connection and path, the options in force,
// the two display fields, the floorplans, the information tabs the user may
// see and the listed staff members. A project without a database is no
// project at all; every member is what a fresh program has before one opens.
class Project {
public:
    std::shared_ptr<Database> database;
    QString path;
    ProjectOptions options;
    DisplayFieldRef displayField1;
    DisplayFieldRef displayField2;
    // By floor-tab position: the picture file and the name of each floorplan.
    QStringList floorPaths;
    QStringList floorNames;
    // The caption of the floor tab whose plan was loaded last, "" for none.
    QString currentFloorName;
    // The staff table's name first, then the information tabs the user may see.
    QStringList visibleTabs;
    // The listed members by staff slot, the number each carries in the staff
    // list; slot 0 is nobody's.
    std::vector<StaffMember> staff;
    // By LoadIndex: true when a listed member holds that number.
    std::vector<bool> loadIndexUsed = std::vector<bool>(MaxLoadIndex + 1, false);

    bool isOpen() const { return database != nullptr; }
    // The open connection; raises the engine's "object invalid" error when
    // no project is open, as the engine does for a closed database.
    Database& requireDatabase() const;

    DisplayFieldRef& displayField(int number) { return number == 2 ? displayField2 : displayField1; }
    const DisplayFieldRef& displayField(int number) const { return number == 2 ? displayField2 : displayField1; }

    // The member at a staff slot, or null when no member has it.
    StaffMember* member(int slot);
    const StaffMember* member(int slot) const;
    // The LoadIndex of the member at a slot, 0 when there is none.
    int loadIndexAt(int slot) const;
    // The slot of the member with that LoadIndex, -1 when none is listed.
    int slotOf(int loadIndex) const;
    // The value of display field 1 or 2 of the member at a slot, "" for none.
    QString displayValue(int number, int slot) const;

    // Empties the members and gives room for that many slots, all nobody's.
    void clearStaff(size_t slots);
    // Adds a member in a new slot after every other one and returns the slot.
    int appendMember(const StaffMember& member);
    // The lowest LoadIndex no listed member holds, flagged as held from now
    // on; nothing when all are taken.
    std::optional<int> takeNewLoadIndex();
};

}  // namespace tallimar
