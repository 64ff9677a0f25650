/*
 * Converts points, sizes and rectangles between twips and pixels, coordinate by coordinate.
 * Integer pixels are rounded, floating-point ones keep their fraction, and twipsToWholePixels()
 * returns whole-numbered edges in a floating-point rectangle.
 */
#include "platform/twips.h"

#include "platform/conversions.h"

#include <algorithm>
#include <cmath>

namespace tallimar {

int twipsToPixels(int twips) { return int(bankersRound(double(twips) / TwipsPerPixel)); }

QPoint twipsToPixels(const QPoint& twips) { return {twipsToPixels(twips.x()), twipsToPixels(twips.y())}; }
QSize twipsToPixels(const QSize& twips) { return {twipsToPixels(twips.width()), twipsToPixels(twips.height())}; }
// Position and size round apart, so the far edge can differ from its own rounding: left 7 and
// width 7 give 0 and 0, though 14 twips round to 1.
QRect twipsToPixels(const QRect& twips) { return {twipsToPixels(twips.topLeft()), twipsToPixels(twips.size())}; }
QPointF twipsToPixels(const QPointF& twips) { return twips / TwipsPerPixel; }
QSizeF twipsToPixels(const QSizeF& twips) { return twips / TwipsPerPixel; }
QRectF twipsToPixels(const QRectF& twips) { return {twipsToPixels(twips.topLeft()), twipsToPixels(twips.size())}; }

QPoint pixelsToTwips(const QPoint& pixels) { return pixels * TwipsPerPixel; }
QSize pixelsToTwips(const QSize& pixels) { return pixels * TwipsPerPixel; }
QRect pixelsToTwips(const QRect& pixels) { return {pixelsToTwips(pixels.topLeft()), pixelsToTwips(pixels.size())}; }
QPointF pixelsToTwips(const QPointF& pixels) { return pixels * TwipsPerPixel; }
QSizeF pixelsToTwips(const QSizeF& pixels) { return pixels * TwipsPerPixel; }
QRectF pixelsToTwips(const QRectF& pixels) { return {pixelsToTwips(pixels.topLeft()), pixelsToTwips(pixels.size())}; }

QRectF twipsToWholePixels(const QRectF& twips) {
    // With left 10 and width 10 the edges 0.67 and 1.33 both round to 1, leaving width 0; a
    // neighbour from 20 to 30 starts at that same 1.
    const double left = std::round(twipsToPixels(twips.left()));
    const double top = std::round(twipsToPixels(twips.top()));
    const double right = std::round(twipsToPixels(twips.right()));
    const double bottom = std::round(twipsToPixels(twips.bottom()));
    return QRectF(left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));
}

}  // namespace tallimar
