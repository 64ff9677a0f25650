#pragma once

#include <optional>

namespace tallimar {

// The arithmetic of editing a name on the plan: where the edit boxes go over
// the panel and how large the panel grows to frame them, in twips of the
// plan shown.

// The name boxes sit this far below the panel's top; boxes keep this gap to
// each other; the panel reaches this far below the last box.
constexpr double EditBoxTopMarginTwips = 75;
constexpr double EditBoxGapTwips = 30;
constexpr double EditPanelBottomMarginTwips = 60;

// The tops of the boxes and the panel's height while editing. Display-field
// boxes that are not shown have no top.
struct EditBoxTops {
    double names = 0;
    std::optional<double> first;
    std::optional<double> second;
    double panelHeight = 0;
};

// The boxes stacked over a panel whose top is `panelTop`: the pair of name
// boxes, then the box of display field #1 and of #2 when they are shown
// (their heights given), each after a gap; the panel frames them all.
EditBoxTops editBoxTops(double panelTop, double nameBoxHeight, std::optional<double> firstBoxHeight,
                        std::optional<double> secondBoxHeight);

// The panel's width while editing: room for the two name boxes side by side
// or for either display-field box, whichever needs most. Every box's width
// counts, shown or not.
int editingPanelWidth(double lastNameWidth, double firstNameWidth, double firstFieldWidth, double secondFieldWidth);

// The left of a box centred on the panel.
double centredBoxLeft(double panelLeft, double panelWidth, double boxWidth);

// The lefts of the two name boxes, centred on the panel as a pair with a gap
// between them.
struct NameBoxLefts {
    double lastName = 0;
    double firstName = 0;
};
NameBoxLefts nameBoxLefts(double panelLeft, double panelWidth, double lastNameWidth, double firstNameWidth);

}  // namespace tallimar
