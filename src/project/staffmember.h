#pragma once

#include <QString>

#include <array>

namespace tallimar {

// Highest staff number a project can hold.
constexpr int MaxLoadIndex = 32000;

// The floor a member has when he is on no floorplan.
inline QString notPlacedFloor() { return QStringLiteral("X"); }

// A listed staff member as the open project keeps him while it is open: his
// number, where he is placed and the values of the two display fields.
struct StaffMember {
    int loadIndex = 0;
    // The floorplan he is on, notPlacedFloor() when none.
    QString floor;
    // His place in twips of the unzoomed plan: the stored place times the
    // font scale.
    float x = 0;
    float y = 0;
    // His values of display fields 1 and 2, as they are shown.
    std::array<QString, 2> displayValues;
};

}  // namespace tallimar
