#pragma once

#include <QtGlobal>

namespace tallimar {

// Colours of name panels, as &H00BBGGRR values.
namespace PanelColour {
constexpr quint32 LightYellow = 0x0080FFFF;
constexpr quint32 Red = 0x000000FF;
constexpr quint32 PureBlue = 0x00FF0000;
}  // namespace PanelColour

// How a name panel is drawn: whether its background is filled and in which
// colour, the colour of its text and whether it has a raised edge.
// Transparent panels show no background and no edge, so the plan shows
// through around the name.
struct PanelLook {
    bool opaque = true;
    quint32 backColour = PanelColour::LightYellow;
    quint32 textColour = 0;
    bool raisedEdge = true;

    bool operator==(const PanelLook&) const = default;
};

// The looks a panel takes. `current` is the look it has now: some changes
// keep part of it. `transparent` is the option for transparent panels.

// As a floorplan is loaded or zoomed in; after a zoom out the text of
// transparent panels is pure blue instead of dark blue.
PanelLook loadedPanelLook(bool transparent, bool afterZoomOut = false);
// Selected by a click on the panel, and back when another panel is clicked.
PanelLook highlightedByClick(const PanelLook& current, bool transparent);
PanelLook unhighlightedByClick(const PanelLook& current, bool transparent);
// Selected by locating the member, by a drop from the staff list or kept
// selected through a zoom out; and back when another member is located or
// the staff list is clicked.
PanelLook highlightedByLocate(const PanelLook& current, bool transparent);
PanelLook unhighlightedByLocate(const PanelLook& current, bool transparent);
// A member just added on the plan: red, and with transparent panels red on
// the light background shown; it is un-highlighted as by locating.
PanelLook highlightedAsNew(const PanelLook& current, bool transparent);
// While the name is edited on the plan, and after.
PanelLook editingLook(const PanelLook& current, bool transparent);
PanelLook notEditingLook(const PanelLook& current, bool transparent);

}  // namespace tallimar
