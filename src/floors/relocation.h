#pragma once

#include <QPointF>
#include <QString>

namespace tallimar {

// The arithmetic of moving staff between the staff list and the plan, in
// twips. The windows find where the mouse is; what follows from it is
// decided here.

// A name dragged out of the staff list starts to travel once the mouse has
// gone more than this far from where it was pressed, in x or in y.
constexpr double ListDragThresholdTwips = 25;

// Whether the mouse, pressed at one point and now at another (both in the
// pressed control's frame), has gone far enough for a drag to begin.
bool dragThresholdPassed(const QPointF& pressed, const QPointF& now);

// Where a name dropped from the staff list at a point of the plan shown at
// the zoom factor is placed, in unzoomed twips (the form a StaffMember
// hold): the template panel's design size centred on the drop point, so the
// name lands under the mouse at any zoom.
QPointF droppedNamePlace(const QPointF& drop, float zoomFactor);

// The top-left corner of a panel dropped at a point of the plan, when it was
// grabbed at `grab` inside it: the point grabbed stays under the mouse.
QPointF droppedPanelPlace(const QPointF& drop, const QPointF& grab);

// The list entry of a member on no floor shown as a tab begins with "- ".
bool hasUnplacedMark(const QString& entry);
// The entry with the mark in front (an entry already marked stays as it is).
QString withUnplacedMark(const QString& entry);
// The entry without the mark (an unmarked entry stays as it is).
QString withoutUnplacedMark(const QString& entry);

}  // namespace tallimar
