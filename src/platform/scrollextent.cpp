#include "platform/scrollextent.h"

#include <algorithm>

namespace tallimar {

ScrollExtent scrollExtent(int start, int length, int view) {
    ScrollExtent extent;
    extent.value = -start;
    // The values at which the window lies within its bounds: all of them
    // for a window longer than the view, only the nearest for one that fits.
    const int overhang = length - view;
    int first = 0;
    int last = overhang;
    if (overhang <= 0) first = last = std::clamp(extent.value, overhang, 0);
    extent.minimum = std::min(extent.value, first);
    extent.maximum = std::max(extent.value, last);
    return extent;
}

double keptInView(double start, double length, double view) {
    const double overhang = length - view;
    return overhang > 0 ? std::clamp(start, -overhang, 0.0) : std::clamp(start, 0.0, -overhang);
}

}  // namespace tallimar
