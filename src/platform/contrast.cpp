/*
 * Measures contrast from linearised sRGB channels; readableOn walks the blends between the
 * preferred colour and black or white and returns the first that reaches the contrast asked for.
 */
#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace tallimar {

namespace {

double linearChannel(double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); }

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter; black on
    // white gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor blend(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [share](double x, double y) { return x + (y - x) * share; };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
                            float(mix(a.blueF(), b.blueF())));
}

QColor readableOn(const QColor& preferred, const QColor& background, double contrast) {
    const QColor opaque = preferred.toRgb();
    if (contrastRatio(opaque, background) >= contrast) return opaque;
    const QColor extreme = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background)
                               ? QColor(Qt::white)
                               : QColor(Qt::black);
    // The smallest step toward the extreme that reads; the extreme itself always does.
    constexpr int Steps = 64;
    // Steps 1 to 63 are tried in order, so the first hit is the candidate nearest the preferred
    // colour; the full step is the extreme returned below.
    for (int step = 1; step < Steps; ++step) {
        const QColor candidate = blend(opaque, extreme, double(step) / Steps);
        if (contrastRatio(candidate, background) >= contrast) return candidate;
    }
    return extreme;
}

}  // namespace tallimar
