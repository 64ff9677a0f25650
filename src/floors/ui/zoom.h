#pragma once

namespace tallimar {

class FrmFloors;

// Zooming the floorplan. Each step lays the plan out again at the new
// factor, keeping its picture and panels: the picture is scaled, and every
// panel goes to its place times the factor with its font scaled by it and
// its size measured in that font, as a panel made at that factor would.

// One step in: back to full size, or ZoomPercent more up to the ceiling.
// Drops the selection.
void zoomIn(FrmFloors& plan);
// One step out: fit reduces the plan to fit the main window; otherwise
// ZoomPercent less, unless the plan is small already. The selected member
// stays highlighted and the plan goes to the workspace's corner.
void zoomOut(FrmFloors& plan, bool fit);
// The factor at which the whole plan fits the main window.
float fittingZoomFactor(const FrmFloors& plan);

}  // namespace tallimar
