#include "floors/ui/panelfont.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tallimar {

namespace {

constexpr double LogicalDotsPerInch = 96.0;

double screenDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : LogicalDotsPerInch;
    return dpi > 0 ? dpi : LogicalDotsPerInch;
}

}  // namespace

QFont panelFont(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Sizes below a point would be no text at all; the font engine needs some.
    font.setPointSizeF(std::max(points, 1.0) * LogicalDotsPerInch / screenDotsPerInch());
    return font;
}

}  // namespace tallimar
