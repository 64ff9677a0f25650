#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace tallimar {

// Stored positions and sizes are twips (1440 to the inch); the screen is
// drawn at 96 logical dots per inch, which makes 15 twips to a pixel.
constexpr int TwipsPerPixel = 15;
constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;

constexpr double twipsToPixels(double twips) { return twips / TwipsPerPixel; }
constexpr double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
// Whole pixels round halves to the even neighbour, as every rounding does.
int twipsToPixels(int twips);
constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

QPoint twipsToPixels(const QPoint& twips);
QSize twipsToPixels(const QSize& twips);
QRect twipsToPixels(const QRect& twips);
QPointF twipsToPixels(const QPointF& twips);
QSizeF twipsToPixels(const QSizeF& twips);
QRectF twipsToPixels(const QRectF& twips);
// A rectangle in twips on whole pixels: each edge rounded on its own, so
// neighbouring rectangles meet without gaps and their edges draw crisp.
QRectF twipsToWholePixels(const QRectF& twips);

QPoint pixelsToTwips(const QPoint& pixels);
QSize pixelsToTwips(const QSize& pixels);
QRect pixelsToTwips(const QRect& pixels);
QPointF pixelsToTwips(const QPointF& pixels);
QSizeF pixelsToTwips(const QSizeF& pixels);
QRectF pixelsToTwips(const QRectF& pixels);

}  // namespace tallimar
