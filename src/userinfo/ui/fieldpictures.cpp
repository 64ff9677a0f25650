/*
 * Draws the form's small button and toolbox icons with QPainter on 16 by 16 pixel pixmaps. Each
 * icon function starts from an empty transparent picture, paints its shapes, ends the painter and
 * wraps the pixmap in a QIcon. The two picture buttons and the toolbox's Binary icon share one
 * photograph, and fieldKindIcon picks a drawing by column type. Nothing is cached, so each call
 * paints anew.
 */
#include "userinfo/ui/fieldpictures.h"

#include "platform/fielddef.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace tallimar {

namespace {

QPixmap blank(int size) {
    QPixmap picture(size, size);
    // A new QPixmap holds undefined pixels, so it has to be filled before anything is painted over
    // it.
    picture.fill(Qt::transparent);
    return picture;
}

// A framed photograph with a hill and a sun, the base of both picture buttons.
void drawPhoto(QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
    p.setBrush(QColor(0xF4, 0xF8, 0xFC));
    // The half coordinates put the one-pixel pen exactly on a pixel row or column; on whole
    // numbers antialiasing would smear the frame over two.
    p.drawRect(QRectF(1.5, 3.5, 13, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5B, 0x9B, 0x4B));
    QPolygonF hill;
    hill << QPointF(2, 13) << QPointF(6, 8) << QPointF(9, 11) << QPointF(11, 9.5) << QPointF(14, 13);
    p.drawPolygon(hill);
    p.setBrush(QColor(0xF0, 0xB0, 0x20));
    p.drawEllipse(QPointF(11, 6.5), 1.6, 1.6);
}

}  // namespace

QIcon calendarButtonIcon() {
    QPixmap picture = blank(16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x30, 0x30));
    p.drawRect(QRectF(2, 3, 12, 3));
    // The rings the sheets hang from.
    p.setBrush(QColor(0x50, 0x58, 0x68));
    p.drawRect(QRectF(4, 1, 1.5, 3));
    p.drawRect(QRectF(10.5, 1, 1.5, 3));
    // Days.
    p.setBrush(QColor(0x70, 0x78, 0x88));
    for (int row = 0; row < 3; ++row) {
        // Column 3 starts at 3.5 + 3 * 2.6 = 11.3 and ends at 12.9, row 2 ends at 11.9 + 1.4 =
        // 13.3, so the twelve days stay inside the frame, which ends at 14.5.
        for (int column = 0; column < 4; ++column) p.drawRect(QRectF(3.5 + column * 2.6, 7.5 + row * 2.2, 1.6, 1.4));
    }
    // The painter lets go of the pixmap before the pixmap is copied into the icon.
    p.end();
    return QIcon(picture);
}

QIcon addPictureIcon() {
    QPixmap picture = blank(16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawPhoto(p);
    p.setPen(QPen(QColor(0x1E, 0x7E, 0x34), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Both strokes cross at (12, 3.5), the upper right corner, where the red cross of the other
    // picture button has its centre too.
    p.drawLine(QPointF(12, 0.8), QPointF(12, 6.2));
    p.drawLine(QPointF(9.3, 3.5), QPointF(14.7, 3.5));
    p.end();
    return QIcon(picture);
}

QIcon removePictureIcon() {
    QPixmap picture = blank(16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawPhoto(p);
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.8, 1.3), QPointF(14.2, 5.7));
    p.drawLine(QPointF(14.2, 1.3), QPointF(9.8, 5.7));
    p.end();
    return QIcon(picture);
}

namespace {

// A white box as a field shows on the form, with a few words in it.
void drawBox(QPainter& p, const QRectF& box) {
    p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
}

void drawWords(QPainter& p, const QRectF& box, const QString& words) {
    QFont small = p.font();
    small.setPixelSize(9);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(0x20, 0x40, 0x90));
    p.drawText(box, Qt::AlignCenter, words);
}

}  // namespace

QIcon fieldKindIcon(int columnType) {
    // The date icon is complete in itself, so it returns before a second pixmap and painter are
    // set up.
    if (columnType == FieldType::DateTime) return calendarButtonIcon();
    QPixmap picture = blank(16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    switch (columnType) {
        case FieldType::Text:
            drawBox(p, QRectF(0.5, 4.5, 15, 8));
            drawWords(p, QRectF(0.5, 4.5, 15, 8), QStringLiteral("ab"));
            break;
        case FieldType::Single:
            drawBox(p, QRectF(0.5, 4.5, 15, 8));
            drawWords(p, QRectF(0.5, 4.5, 15, 8), QStringLiteral("12"));
            break;
        case FieldType::Memo:
            drawBox(p, QRectF(1.5, 1.5, 13, 13));
            p.setPen(QPen(QColor(0x70, 0x78, 0x88), 1));
            for (int line = 0; line < 4; ++line)
                p.drawLine(QPointF(4, 4.5 + line * 2.5), QPointF(12, 4.5 + line * 2.5));
            break;
        case FieldType::YesNo:
            drawBox(p, QRectF(2.5, 2.5, 11, 11));
            p.setPen(QPen(QColor(0x1E, 0x7E, 0x34), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF{QPointF(5, 8), QPointF(7.2, 10.5), QPointF(11, 5)});
            break;
        case FieldType::Binary:
            drawPhoto(p);
            break;
        // A type without a drawing gives a fully transparent icon of the usual size, not a null
        // one.
        default:
            break;
    }
    p.end();
    return QIcon(picture);
}

}  // namespace tallimar
