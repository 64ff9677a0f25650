#pragma once

#include <QGraphicsItem>

#include <functional>
#include <vector>

class QPainter;

namespace tallimar {

class NamePanelItem;

// Draws the name panels of a plan all at once, beneath their items, in
// bands of rows painted side by side by several threads: a zoom step draws
// thousands of panels, and drawing their text is most of its time. Each
// panel item stays for hit-testing, dragging, highlighting and editing, and
// draws nothing itself while the layer drew it; the pixels are those the
// items draw. The layer stands aside (and the panels draw themselves) where
// it could not give the same pixels: on a painter that is no plain image
// moved by whole pixels, on a plan showing pictures, or for a few panels.
class NamePanelLayer : public QGraphicsItem {
public:
    enum { Type = UserType + 3 };

    // The layer draws the panels `panels` lists, those visible, stacked as
    // the scene stacks them. `showsPictures` says whether the plan shows any
    // picture, which the layer would have to stack among the panels.
    NamePanelLayer(std::function<void(std::vector<NamePanelItem*>&)> panels, std::function<bool()> showsPictures);

    int type() const override { return Type; }

    // Off, every panel draws itself as it always did.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Whether the layer drew the panels itself the last time it was drawn.
    bool drewPanelsLastTime() const { return drewOn_ != nullptr; }
    // Whether the layer drew the panel already on the painter.
    bool drew(const NamePanelItem& panel, const QPainter* painter) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    static bool drawnHere(const NamePanelItem& panel, const QRectF& exposed);

    std::function<void(std::vector<NamePanelItem*>&)> panels_;
    std::function<bool()> showsPictures_;
    bool enabled_ = true;
    // The painter the panels were drawn on last, null when they draw
    // themselves.
    const QPainter* drewOn_ = nullptr;
    // The part of the plan it drew them in last.
    QRectF exposed_;
};

}  // namespace tallimar
