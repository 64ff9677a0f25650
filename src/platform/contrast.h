#pragma once

#include <QColor>

namespace tallimar {

// How readable a text colour is on a background, by the accessibility
// guidelines' measure, and text colours made readable on any theme.

// The least contrast body text needs with its background.
constexpr double ReadableContrast = 4.5;

// Relative luminance, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// Contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// The preferred text colour when it has the contrast asked for on the
// background, otherwise that colour moved just far enough toward black or
// white (whichever stands out more there) to have it. Against any
// background black or white has a contrast of at least 4.58.
QColor readableOn(const QColor& preferred, const QColor& background, double contrast = ReadableContrast);

// A colour between two others: 0 gives the first, 1 the second.
QColor blend(const QColor& from, const QColor& to, double share);

}  // namespace tallimar
