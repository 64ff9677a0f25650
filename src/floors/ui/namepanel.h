#pragma once

#include "floors/panellook.h"
#include "floors/ui/planelement.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <memory>

namespace tallimar {

class PanelTextLayout;

// The name panel of one staff member on the plan: a small label with the
// name and the lines of the display fields, centred. Its place and size are
// kept in twips of the plan at the current zoom, exactly as they were set;
// on screen it covers the whole pixels nearest to them.
class NamePanel : public PlanElement {
public:
    // A panel of a slot with its font made already, at that size in points.
    NamePanel(int slot, float points, const QFont& font);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    // What a caption is made of: the name, the display fields' values as
    // read and how they make lines (a number for the fields' kinds), and
    // the lines they made.
    struct CaptionSources {
        QString name;
        QString value1;
        QString value2;
        int lines = 0;
        QString line1;
        QString line2;
        // Whether a caption was made of these (a panel's first is not).
        bool made = false;
    };
    // The caption made of its sources, which are kept (sharing their texts).
    void setCaption(const QString& caption, CaptionSources sources);
    // The sources of the caption when it was made of these very texts, the
    // same copies, in the same way, or null: a zoom step reads every
    // panel's texts again, unchanged, and need not make its caption again.
    const CaptionSources* captionMadeOf(const QString& name, const QString& value1, const QString& value2,
                                        int lines) const;

    // Place and size in twips.
    const QRectF& geometryTwips() const { return geometry_; }
    double left() const { return geometry_.left(); }
    double top() const { return geometry_.top(); }
    double width() const { return geometry_.width(); }
    double height() const { return geometry_.height(); }
    void setGeometryTwips(const QRectF& geometry);
    void moveToTwips(const QPointF& topLeft);
    void resizeTwips(const QSizeF& size);

    // The font size in points (the panel font at the zoom factor).
    float fontSize() const { return fontSize_; }
    void setFontSize(float points);
    // The same with the panel font at that size made already.
    void setFont(float points, const QFont& font);
    const QFont& font() const { return font_; }
    // The caption laid out in the font, handed over by whoever measured it;
    // a layout of another text or font is not taken.
    void setTextLayout(std::shared_ptr<const PanelTextLayout> text);
    // The caption laid out in the font, when the panel has it: handed over
    // since, or handed over at an earlier zoom step at that font size. Zoom
    // steps come back to the sizes they went through, and the panel finds
    // its own layout quicker than the shared ones are looked up.
    std::shared_ptr<const PanelTextLayout> textLayout();

    const PanelLook& look() const { return look_; }
    void setLook(const PanelLook& look);

    // The looks of selecting and locating, for panels that are transparent
    // or not (see panellook.h).
    void showHighlightedByClick(bool transparentPanels);
    void showUnhighlightedByClick(bool transparentPanels);
    void showHighlightedByLocate(bool transparentPanels);
    void showUnhighlightedByLocate(bool transparentPanels);
    void showHighlightedAsNew(bool transparentPanels);
    void showEditing(bool transparentPanels);
    void showNotEditing(bool transparentPanels);

    void paintBackground(QPainter& painter, FillBatch* batch) const override;
    void paintText(QPainter& painter, GlyphBatch* batch) const override;
    QRectF drawnRect() const override;
    bool drawableElsewhere(const QFont** font) const override;

private:
    void placeOnScreen();
    const PanelTextLayout& text() const;
    // Sets the layout of the font left aside, for a step back to it.
    void keepEarlierText();

    QString caption_;
    CaptionSources sources_;
    QRectF geometry_;
    float fontSize_ = 9;
    QFont font_;
    PanelLook look_;
    // The caption laid out in the font, shared with the measure that sized
    // the panel (or made when first drawn without one).
    mutable std::shared_ptr<const PanelTextLayout> text_;
    // The pixels drawn on, kept for the layout and place they were found for.
    mutable QRectF drawn_;
    mutable std::shared_ptr<const PanelTextLayout> drawnLayout_;
    mutable QRectF drawnPixels_;
    // The layouts of the caption in the fonts it had before, the latest first.
    std::shared_ptr<const PanelTextLayout> earlierTexts_[2];
};

// The element as a name panel, or null when it is none.
inline const NamePanel* asNamePanel(const PlanElement* element) {
    return element && element->kind() == PlanElement::Kind::NamePanel ? static_cast<const NamePanel*>(element)
                                                                      : nullptr;
}

}  // namespace tallimar
