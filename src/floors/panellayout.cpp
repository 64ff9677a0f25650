/*
 * Prepares what a panel on the plan shows: the text lines of its two display fields, the width
 * that holds them, and places and pictures scaled by the zoom. A field of binary type counts as a
 * picture throughout, so it adds no text line but claims width instead.
 */
#include "floors/panellayout.h"

#include "platform/conversions.h"
#include "platform/fielddef.h"

namespace tallimar {

bool isPictureDisplayField(const DisplayFieldRef& field) { return field.FieldType == FieldType::Binary; }

QString firstDisplayLine(const DisplayFieldRef& field, const QString& value) {
    // Type 0 gives no line at all, whereas a text field with an empty value still takes up a line
    // holding one blank.
    if (field.FieldType == 0 || isPictureDisplayField(field)) return QString();
    const QString trimmed = value.trimmed();
    return QStringLiteral("\n") + (trimmed.isEmpty() ? QStringLiteral(" ") : trimmed);
}

QString secondDisplayLine(const DisplayFieldRef& field, const QString& value) {
    if (isPictureDisplayField(field)) return QString();
    const QString trimmed = value.trimmed();
    // An empty value adds no line; blanks are appended as they are, which
    // leaves the panel's last line as it was.
    return trimmed.isEmpty() ? value : QStringLiteral("\n") + trimmed;
}

int panelWidth(double measuredTextWidth, const DisplayFieldRef& first, const DisplayFieldRef& second,
               float zoomFactor) {
    // The text width is taken as measured, without the zoom, while the picture widths below are
    // multiplied by it.
    int width = roundToInt(measuredTextWidth * PanelTextWidthAllowance);
    for (const DisplayFieldRef* field : {&first, &second}) {
        if (!isPictureDisplayField(*field)) continue;
        const double pictureRoom = field->PictureWidth * PanelPictureWidthAllowance * double(zoomFactor);
        // Pictures can only widen the panel, so the widest of the text and both pictures decides.
        if (pictureRoom > width) width = roundToInt(pictureRoom);
    }
    return width;
}

QPointF zoomedPlace(float x, float y, float zoomFactor) {
    return {double(x) * double(zoomFactor), double(y) * double(zoomFactor)};
}

QRectF panelPictureRect(const QRectF& panel, double top, const DisplayFieldRef& field, float zoomFactor) {
    const double width = double(field.PictureWidth) * double(zoomFactor);
    const double height = double(field.PictureHeight) * double(zoomFactor);
    // Centred across the panel: left 200, width 1000 and a picture 300 wide at zoom 2 give a left
    // of 400.
    return {panel.left() + panel.width() / 2 - width / 2, top, width, height};
}

}  // namespace tallimar
