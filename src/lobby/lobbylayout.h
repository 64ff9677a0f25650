#pragma once

#include "project/projectoptions.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace tallimar {

class Project;
class StaffListModel;

// The arithmetic of the lobby screen, which shows the floorplans to people
// passing by: the plan as large as the screen lets it be, and names that
// read from across a hall. Widgets draw; everything they draw is decided here.

// A number of seconds from the options (ProjectOptions::LobbySeconds), or
// the default when it is none a screen could keep to (too short to read, or
// longer than an hour).
int lobbySecondsOrDefault(int seconds);

// The floor to show after the one at `current` of `count` floors: the next,
// the first after the last, -1 when there are none.
int nextLobbyFloor(int current, int count);

// The plan's picture stretched into the area as far as its proportions let
// it, centred; an empty rectangle for a picture or an area without size.
QRectF fittedPlan(const QSizeF& picture, const QRectF& area);

// The pixel heights of the lobby's texts for a screen that tall: names a
// fortieth of the screen, the floor's name in the header a fourteenth, never
// smaller than a desk's screen shows them.
int lobbyPanelFontPixels(int screenHeight);
int lobbyHeaderFontPixels(int screenHeight);
// The names' pixel height on a plan shown at planScale of its full size,
// whose panels are panelPoints large at the desk: twice the desk's size at
// that scale, so that neighbours overlap no more than twice as much as
// there, within the screen's size above and a desk's smallest below.
int lobbyPanelFontPixelsOnPlan(int screenHeight, double planScale, double panelPoints);

// Where a member's panel goes on the fitted plan. His place is the top-left
// corner of a panel of the template's size on the unzoomed plan (twips, 15
// to a pixel of the picture), so his desk is at its middle: the lobby's
// larger panel is centred there, then kept inside the plan.
QRectF lobbyPanelRect(const QPointF& placeTwips, const QSizeF& panelSize, const QSizeF& picture, const QRectF& plan);

// Moves panels that cover each other up and down, each pair apart by half
// of what they share, a few rounds, keeping every panel on the plan: the
// lobby's large names would otherwise hide their neighbours' at desks
// close together. Panels that cover nothing stay where they are.
void spreadLobbyPanels(std::vector<QRectF>& panels, const QRectF& plan);

// A member the lobby shows on a floor: his staff slot, the panel's text (his
// name and the lines of the display fields, as on the plan) and his place
// in twips of the unzoomed plan.
struct LobbyName {
    int slot = 0;
    QString caption;
    QPointF place;
};

// The members of the staff list who are on that floor (its name compared
// trimmed and without regard to case), in the list's order.
std::vector<LobbyName> lobbyNames(const Project& project, const StaffListModel& list, const QString& floor);

}  // namespace tallimar
