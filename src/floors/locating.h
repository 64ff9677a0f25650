#pragma once

#include <QPointF>

namespace tallimar {

// Locating a staff member brings the member's place to this height above
// the middle of the main window, where the eye looks first.
constexpr double LocatedPlaceAboveMiddleTwips = 1500;

// Where the floorplan window goes (its top-left corner in the main window's
// workspace, twips) so that an unzoomed place (x, y) on the plan shown at the
// zoom factor lies in the middle of a main window of that outer size, 1500
// twips above its vertical centre.
QPointF locatedFloorplanPlace(double mainWidth, double mainHeight, float x, float y, float zoomFactor);

}  // namespace tallimar
