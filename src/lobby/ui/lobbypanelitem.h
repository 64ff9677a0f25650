#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QString>

namespace tallimar {

// A name panel of the lobby screen: the name and the display fields' lines
// on a light panel with a dark edge, in a font large enough to read from
// across a hall. It takes no mouse button and no focus.
class LobbyPanelItem : public QGraphicsItem {
public:
    enum { Type = UserType + 40 };

    LobbyPanelItem(int slot, const QString& caption, const QFont& font);

    int type() const override { return Type; }
    int slot() const { return slot_; }
    const QString& caption() const { return caption_; }

    // The size the caption takes in the font, with a margin round it.
    QSizeF panelSize() const { return size_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int slot_;
    QString caption_;
    QFont font_;
    QSizeF size_;
    double margin_ = 0;
};

}  // namespace tallimar
