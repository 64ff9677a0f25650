#pragma once

#include "project/displayfield.h"

#include <QPointF>
#include <QRectF>
#include <QString>

namespace tallimar {

// The arithmetic of the name panels on the floorplan, in twips: what a panel
// says, how wide it is and where it and its pictures go. Widgets measure the
// text; everything else is decided here.

// Pictures of display fields hang below their panel; a second picture keeps
// this gap below the first.
constexpr int PanelPictureGapTwips = 30;
// The size the template panel was drawn at; a name dropped from the staff
// list is centred on the drop point by it.
constexpr int PanelTemplateWidthTwips = 1755;
constexpr int PanelTemplateHeightTwips = 690;
// A panel is this much wider than its text, which keeps the text off its
// edges; a picture below it is given this much more room.
constexpr double PanelTextWidthAllowance = 1.04;
constexpr double PanelPictureWidthAllowance = 1.15;

// A display field that shows a picture below the panel instead of a line in it.
bool isPictureDisplayField(const DisplayFieldRef& field);

// The line display field #1 adds below the name: a line feed and the trimmed
// value, or a line feed and one blank when the value is empty, so the panel
// keeps its second line. Nothing for no field (type 0) or a picture field.
QString firstDisplayLine(const DisplayFieldRef& field, const QString& value);
// The line display field #2 adds: a line feed and the trimmed value; when
// the trimmed value is empty the value itself, so no line is added. Nothing
// for a picture field.
QString secondDisplayLine(const DisplayFieldRef& field, const QString& value);

// The width of a panel from its measured text width: the text width times
// 1.04, raised to the width of any picture hung below it times 1.15.
int panelWidth(double measuredTextWidth, const DisplayFieldRef& first, const DisplayFieldRef& second, float zoomFactor);

// A staff member's place on the plan shown at the zoom factor.
QPointF zoomedPlace(float x, float y, float zoomFactor);

// The place of a display-field picture: centred below the middle of the
// panel, its top at `top`, stretched to the field's picture size at the zoom
// factor.
QRectF panelPictureRect(const QRectF& panel, double top, const DisplayFieldRef& field, float zoomFactor);

}  // namespace tallimar
