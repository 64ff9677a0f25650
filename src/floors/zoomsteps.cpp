#include "floors/zoomsteps.h"

#include "platform/conversions.h"

#include <algorithm>
#include <cmath>

namespace tallimar {

namespace {

constexpr float FullSize = 1.0f;
constexpr float LargestZoom = 5.0f;
constexpr double SmallPlanShare = 0.8;
// Room the main window keeps around a fitted plan: its frame, title,
// menu bar and a margin.
constexpr double FitWidthMargin = 600;
constexpr double FitHeightMargin = 800;

// Repeated steps of a percentage in single precision drift off the decimal
// factors users expect (1.2, 1.4, ... 5); counting in millionths keeps each
// step on them, so that a ceiling or zero is reached exactly.
float stepped(float current, int percent) {
    const double next = double(current) + percent / 100.0;
    return float(std::round(next * 1e6) / 1e6);
}

}  // namespace

float zoomCeiling(bool maxZoom100) { return maxZoom100 ? FullSize : LargestZoom; }

std::optional<float> zoomInFactor(float current, const ProjectOptions& options) {
    const float ceiling = zoomCeiling(options.MaxZoom100);
    if (current >= ceiling) return std::nullopt;
    if (options.ZoomEntire) return FullSize;
    return std::min(stepped(current, options.ZoomPercent), ceiling);
}

std::optional<float> zoomOutStepFactor(float current, int zoomPercent, bool planIsSmall) {
    if (planIsSmall) return std::nullopt;
    const float next = stepped(current, -zoomPercent);
    if (next <= 0) return std::nullopt;
    return next;
}

bool isSmallPlan(const QSizeF& planWindow, const QSizeF& mainWindow) {
    return planWindow.width() <= SmallPlanShare * mainWindow.width() &&
           planWindow.height() <= SmallPlanShare * mainWindow.height();
}

float fitZoomFactor(const MainWindowMeasures& main, const QSizeF& planWindow, float currentFactor) {
    const double availableWidth = roundToInt(main.width - FitWidthMargin);
    const double availableHeight = roundToInt(main.height - main.tabBarHeight - main.toolbarHeight - FitHeightMargin);
    const double fullWidth = planWindow.width() / double(currentFactor);
    const double fullHeight = planWindow.height() / double(currentFactor);
    return float(std::min(availableWidth / fullWidth, availableHeight / fullHeight));
}

}  // namespace tallimar
