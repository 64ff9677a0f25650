#include "floors/ui/panelfont.h"

#include "floors/ui/recentlyused.h"

#include <QCoreApplication>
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

// The fonts of the sizes asked for last. Every zoom step asks for the font
// of its size and compares it with the fonts panels and layouts have; the
// very same font is told equal at once, where another font of the same
// size is compared in all its attributes.
RecentlyUsed<double, QFont>& keptFonts() {
    static RecentlyUsed<double, QFont> kept(8);
    // Fonts go with the application.
    static const bool cleared = [] {
        qAddPostRoutine([] { keptFonts().clear(); });
        return true;
    }();
    (void)cleared;
    return kept;
}

}  // namespace

QFont panelFont(double points) {
    // Sizes below a point would be no text at all; the font engine needs some.
    const double size = std::max(points, 1.0) * LogicalDotsPerInch / screenDotsPerInch();
    RecentlyUsed<double, QFont>& kept = keptFonts();
    if (const QFont* font = kept.find(size)) return *font;
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(size);
    return kept.insert(size, font);
}

}  // namespace tallimar
