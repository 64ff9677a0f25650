#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <memory>

namespace tallimar {

class PanelTextLayout;

// Measures the text of name panels, as a hidden label that sizes itself to
// its caption would: the text's lines in the panel font, rounded up to
// whole pixels, plus the label's single 3-D border of two pixels on each
// side. Sizes are twips.
class PanelTextMeasurer {
public:
    PanelTextMeasurer();

    float fontSize() const { return fontSize_; }
    void setFontSize(float points);
    const QFont& font() const { return font_; }

    QSizeF measure(const QString& caption) const;
    // The caption laid out in the font, and the size of a layout, so that
    // whoever draws the caption need not look the layout up again.
    std::shared_ptr<const PanelTextLayout> layoutOf(const QString& caption) const;
    static QSizeF measure(const PanelTextLayout& text);

private:
    float fontSize_ = 9;
    QFont font_;
};

}  // namespace tallimar
