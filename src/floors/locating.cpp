/*
 * Works out the window corner that brings a zoomed place to a fixed point.
 */
#include "floors/locating.h"

#include "platform/conversions.h"

namespace tallimar {

QPointF locatedFloorplanPlace(double mainWidth, double mainHeight, float x, float y, float zoomFactor) {
    const int a = roundToInt(mainWidth / 2);
    // A height of 9000 gives b = 3000; y = 1000 at zoom 2 then puts the top at 1000.
    const int b = roundToInt(mainHeight / 2 - LocatedPlaceAboveMiddleTwips);
    return {a - double(x) * double(zoomFactor), b - double(y) * double(zoomFactor)};
}

}  // namespace tallimar
