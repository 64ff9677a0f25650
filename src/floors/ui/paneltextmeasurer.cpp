/*
 * Works out a panel's size in twips from its caption: the caption's shared layout in the current
 * font gives a size in pixels, which is rounded up, given the border and converted.
 */
#include "floors/ui/paneltextmeasurer.h"

#include "floors/ui/panelfont.h"
#include "floors/ui/paneltextlayout.h"
#include "platform/twips.h"

#include <cmath>

namespace tallimar {

namespace {

constexpr int BorderPixels = 2;

}  // namespace

PanelTextMeasurer::PanelTextMeasurer() { setFontSize(fontSize_); }

void PanelTextMeasurer::setFontSize(float points) {
    fontSize_ = points;
    font_ = panelFont(points);
}

QSizeF PanelTextMeasurer::measure(const QString& caption) const {
    // The layout measured is the one the panel showing the caption draws.
    return measure(*layoutOf(caption));
}

std::shared_ptr<const PanelTextLayout> PanelTextMeasurer::layoutOf(const QString& caption) const {
    return PanelTextLayout::shared(caption, font_);
}

QSizeF PanelTextMeasurer::measure(const PanelTextLayout& layout) {
    const QSizeF text = layout.size();
    // Rounding up comes before the border is added: text 40.2 pixels wide gives 41 + 4 = 45
    // pixels.
    const double width = std::ceil(text.width()) + 2 * BorderPixels;
    const double height = std::ceil(text.height()) + 2 * BorderPixels;
    return pixelsToTwips(QSizeF(width, height));
}

}  // namespace tallimar
