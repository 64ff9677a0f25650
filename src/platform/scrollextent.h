#pragma once

namespace tallimar {

// The arithmetic of a scrolled area that holds one window placed freely in
// it, such as the floorplan in the main window, for one direction at a time.
// Lengths and places are pixels of the area's view; `start` is where the
// window's leading edge (left or top) lies in the view, negative when it
// begins before the view.

// A scroll bar's range and value. The value is the view's leading edge in
// the window's own frame, so the bar's thumb is at its start while the
// window's start shows and at its end while the window's end shows.
struct ScrollExtent {
    int minimum = 0;
    int maximum = 0;
    int value = 0;

    // Whether the bar has anywhere to go, so that it shows.
    bool needed() const { return maximum > minimum; }
    bool operator==(const ScrollExtent&) const = default;
};

// The bar for a window of that length placed at `start` in a view of that
// length. A window longer than the view scrolls from its start to its end;
// one that fits shows no bar while it lies wholly in the view. A window
// moved beyond those bounds widens the range to where it lies, so the bar
// still tells where it is and brings it back.
ScrollExtent scrollExtent(int start, int length, int view);

// The place nearest to `start` at which the window leaves no gap it could
// fill: a window longer than the view covers it from edge to edge; one that
// fits lies wholly in it.
double keptInView(double start, double length, double view);

}  // namespace tallimar
