/*
 * Computes how a name panel is drawn in each state it passes through: just loaded, selected, newly
 * added, being edited and back. No function touches a widget or keeps state; one builds a look
 * from the defaults and the others return a changed copy of the look passed in, so a caller must
 * keep the result for the next change. Fields a function leaves alone carry over from the state
 * before.
 */
#include "floors/panellook.h"

#include "platform/dates.h"

namespace tallimar {

namespace {

enum StandardColourNumber { Black = 0, DarkBlue = 1, LightRed = 12, White = 15 };

}  // namespace

PanelLook loadedPanelLook(bool transparent, bool afterZoomOut) {
    PanelLook look;
    if (transparent) {
        look.opaque = false;
        look.raisedEdge = false;
        look.textColour = afterZoomOut ? PanelColour::PureBlue : standardColour(DarkBlue);
    } else {
        look.textColour = standardColour(Black);
    }
    return look;
}

// A transparent panel has no fill of its own, so it is given one for as long as it is selected;
// unhighlightedByClick takes it off again. An opaque panel only changes its background and keeps
// its text colour.
PanelLook highlightedByClick(const PanelLook& current, bool transparent) {
    PanelLook look = current;
    if (transparent) {
        look.opaque = true;
        look.backColour = PanelColour::LightYellow;
        look.textColour = standardColour(LightRed);
    } else {
        look.backColour = standardColour(LightRed);
    }
    return look;
}

PanelLook unhighlightedByClick(const PanelLook& current, bool transparent) {
    PanelLook look = current;
    if (transparent) {
        look.opaque = false;
        look.textColour = standardColour(DarkBlue);
    } else {
        look.backColour = PanelColour::LightYellow;
        look.textColour = standardColour(Black);
    }
    return look;
}

PanelLook highlightedByLocate(const PanelLook& current, bool transparent) {
    PanelLook look = current;
    if (transparent) {
        look.textColour = PanelColour::Red;
    } else {
        look.backColour = PanelColour::Red;
    }
    return look;
}

PanelLook unhighlightedByLocate(const PanelLook& current, bool transparent) {
    PanelLook look = current;
    look.backColour = PanelColour::LightYellow;
    if (transparent) look.textColour = PanelColour::PureBlue;
    return look;
}

PanelLook highlightedAsNew(const PanelLook& current, bool transparent) {
    PanelLook look = current;
    if (transparent) {
        look.opaque = true;
        look.backColour = PanelColour::LightYellow;
        look.textColour = PanelColour::Red;
    } else {
        look.backColour = PanelColour::Red;
    }
    return look;
}

// Only the text colour changes, so whatever fill the panel has stays.
PanelLook editingLook(const PanelLook& current, bool transparent) {
    PanelLook look = current;
    look.textColour = standardColour(transparent ? White : LightRed);
    return look;
}

PanelLook notEditingLook(const PanelLook& current, bool transparent) {
    PanelLook look = current;
    look.textColour = standardColour(transparent ? DarkBlue : Black);
    return look;
}

}  // namespace tallimar
