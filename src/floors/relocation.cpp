#include "floors/relocation.h"

#include "floors/panellayout.h"

#include <cmath>

namespace tallimar {

namespace {

const QString UnplacedMark = QStringLiteral("- ");

}  // namespace

bool dragThresholdPassed(const QPointF& pressed, const QPointF& now) {
    return std::abs(now.x() - pressed.x()) > ListDragThresholdTwips ||
           std::abs(now.y() - pressed.y()) > ListDragThresholdTwips;
}

QPointF droppedNamePlace(const QPointF& drop, float zoomFactor) {
    // The template keeps its design size whatever the zoom, so the point is
    // found on the plan shown and only then taken back to full size.
    const QPointF topLeft(drop.x() - PanelTemplateWidthTwips / 2.0, drop.y() - PanelTemplateHeightTwips / 2.0);
    const double zoom = zoomFactor > 0 ? double(zoomFactor) : 1.0;
    return topLeft / zoom;
}

QPointF droppedPanelPlace(const QPointF& drop, const QPointF& grab) { return drop - grab; }

bool hasUnplacedMark(const QString& entry) { return entry.startsWith(UnplacedMark); }

QString withUnplacedMark(const QString& entry) { return hasUnplacedMark(entry) ? entry : UnplacedMark + entry; }

QString withoutUnplacedMark(const QString& entry) {
    return hasUnplacedMark(entry) ? entry.mid(UnplacedMark.size()) : entry;
}

}  // namespace tallimar
