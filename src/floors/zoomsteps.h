#pragma once

#include "project/projectoptions.h"

#include <QSizeF>

#include <optional>

namespace tallimar {

// The arithmetic of zooming the floorplan: the factors the zoom steps move
// through, the factor that fits the plan into the main window and the test
// for a plan that is already small. Sizes are twips.

// The largest factor zooming in reaches: full size with the option that
// stops at 100 percent, five times full size without it.
float zoomCeiling(bool maxZoom100);

// The factor one step in leads to, or nothing when the factor is at the
// ceiling already. With ZoomEntire the step goes straight back to full size;
// otherwise it adds ZoomPercent and stops at the ceiling.
std::optional<float> zoomInFactor(float current, const ProjectOptions& options);

// The factor one step out by ZoomPercent leads to, or nothing when the plan
// is small already or the step would reach zero or less.
std::optional<float> zoomOutStepFactor(float current, int zoomPercent, bool planIsSmall);

// A plan is small when its window takes at most 80 percent of the main
// window's width and of its height.
bool isSmallPlan(const QSizeF& planWindow, const QSizeF& mainWindow);

// What fitting the plan needs to know of the main window: its outer size
// and the heights of the tab bar at its bottom and of its toolbar.
struct MainWindowMeasures {
    double width = 0;
    double height = 0;
    double tabBarHeight = 0;
    double toolbarHeight = 0;
};

// The factor at which the whole plan fits the main window, from the size of
// the plan's window at the current factor. It may exceed 1 for a small
// picture.
float fitZoomFactor(const MainWindowMeasures& main, const QSizeF& planWindow, float currentFactor);

}  // namespace tallimar
