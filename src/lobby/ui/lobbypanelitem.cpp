/*
 * Measures a name panel once, in the constructor, and draws it from the margin and size kept
 * there. Caption and font have no setter, so a changed name or font size needs a new panel.
 */
#include "lobby/ui/lobbypanelitem.h"

#include "floors/panellook.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tallimar {

namespace {

// Red sits in the lowest byte and blue in the third: 0x80FFFF gives red 255, green 255, blue 128.
QColor fromBgr(quint32 bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }

}  // namespace

LobbyPanelItem::LobbyPanelItem(int slot, const QString& caption, const QFont& font)
    : slot_(slot), caption_(caption), font_(font) {
    setAcceptedMouseButtons(Qt::NoButton);
    setFlag(ItemIsFocusable, false);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    const QFontMetricsF metrics(font_);
    margin_ = metrics.height() / 4;
    const QRectF text = metrics.boundingRect(QRectF(0, 0, 100000, 100000), Qt::AlignCenter, caption_);
    // The caption gets a full margin left and right but half of one above and below: a font 40
    // high leaves 10 and 5.
    size_ = QSizeF(text.width() + 2 * margin_, text.height() + margin_);
}

// The pen is 1.5 wide and centred on the panel's edge, so it reaches 0.75 outside; without the
// extra pixel, traces of the edge could stay behind.
QRectF LobbyPanelItem::boundingRect() const { return QRectF(QPointF(0, 0), size_).adjusted(-1, -1, 1, 1); }

void LobbyPanelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF panel(QPointF(0, 0), size_);
    painter->setRenderHint(QPainter::Antialiasing);
    // The desk's panels are light yellow; the lobby keeps their colour, with
    // an edge that shows them apart on any plan.
    painter->setPen(QPen(QColor(0x33, 0x33, 0x33), 1.5));
    painter->setBrush(fromBgr(PanelColour::LightYellow));
    const double corner = margin_ / 2;
    painter->drawRoundedRect(panel, corner, corner);
    painter->setPen(Qt::black);
    painter->setFont(font_);
    painter->drawText(panel, Qt::AlignCenter, caption_);
}

}  // namespace tallimar
