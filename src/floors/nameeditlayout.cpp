/*
 * Computes where the boxes for editing a name go and how large their panel grows, from the numbers
 * passed in and with no state kept. Stacking, panel width and horizontal placing are separate
 * calculations that share the gap and margin constants, so changing one constant can shift several
 * results.
 */
#include "floors/nameeditlayout.h"

#include "platform/conversions.h"

#include <algorithm>

namespace tallimar {

namespace {

// The room a panel keeps around its boxes: on the left, between the name
// boxes, and to the right of them (which leaves space to type into).
constexpr double EditPanelLeftMarginTwips = 30;
constexpr double NameBoxesRightMarginTwips = 160;
constexpr double FieldBoxRightMarginTwips = 80;

}  // namespace

EditBoxTops editBoxTops(double panelTop, double nameBoxHeight, std::optional<double> firstBoxHeight,
                        std::optional<double> secondBoxHeight) {
    EditBoxTops tops;
    tops.names = panelTop + EditBoxTopMarginTwips;
    // The running top for the following box. A box that is not shown leaves it alone, so the
    // second field moves up into the first one's place.
    double next = tops.names + nameBoxHeight + EditBoxGapTwips;
    if (firstBoxHeight) {
        tops.first = next;
        next += *firstBoxHeight + EditBoxGapTwips;
    }
    if (secondBoxHeight) {
        tops.second = next;
        next += *secondBoxHeight + EditBoxGapTwips;
    }
    // Taking off panelTop turns a position into a height: top 1000 and name boxes of 300 alone
    // give next = 1405 and a height of 465.
    tops.panelHeight = next + EditPanelBottomMarginTwips - panelTop;
    return tops;
}

int editingPanelWidth(double lastNameWidth, double firstNameWidth, double firstFieldWidth, double secondFieldWidth) {
    const int names = roundToInt(EditPanelLeftMarginTwips + lastNameWidth + EditBoxGapTwips + firstNameWidth +
                                 NameBoxesRightMarginTwips);
    const int first = roundToInt(EditPanelLeftMarginTwips + firstFieldWidth + FieldBoxRightMarginTwips);
    const int second = roundToInt(EditPanelLeftMarginTwips + secondFieldWidth + FieldBoxRightMarginTwips);
    return std::max({names, first, second});
}

// A box wider than the panel sticks out equally on both sides: left 100, width 400 and a box of
// 600 give 0.
double centredBoxLeft(double panelLeft, double panelWidth, double boxWidth) {
    return panelLeft + panelWidth / 2 - boxWidth / 2;
}

NameBoxLefts nameBoxLefts(double panelLeft, double panelWidth, double lastNameWidth, double firstNameWidth) {
    NameBoxLefts lefts;
    lefts.lastName =
        EditPanelLeftMarginTwips + panelLeft + panelWidth / 2 - (lastNameWidth + EditBoxGapTwips + firstNameWidth) / 2;
    lefts.firstName = lefts.lastName + lastNameWidth + EditBoxGapTwips;
    return lefts;
}

}  // namespace tallimar
