/*
 * Keeps a picture's raw bytes beside the image decoded from them: the bytes are compared and
 * handed back as the bound value, the image serves painting and hasPicture.
 */
#include "userinfo/ui/picturefield.h"

#include "platform/pictures.h"

#include <QPainter>

namespace tallimar {

PictureField::PictureField(const FieldDef& column, QWidget* parent) : QFrame(parent), column_(column) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMouseTracking(true);
}

void PictureField::setPictureBytes(const QByteArray& bytes) {
    bytes_ = bytes;
    // Dropping the old image first leaves it null for empty or unreadable bytes, so paintEvent
    // draws the placeholder.
    image_ = QImage();
    if (!bytes_.isEmpty()) {
        try {
            image_ = loadPictureBytes(bytes_);
        } catch (...) {
            // Bytes that hold no picture the program can read show as an empty field.
        }
    }
    update();
}

void PictureField::showBoundValue(const QVariant& value) {
    setPictureBytes(value.isNull() ? QByteArray() : value.toByteArray());
    // The loaded bytes become the baseline, so boundValueChanged stays false until setPictureBytes
    // brings different ones.
    shown_ = bytes_;
}

void PictureField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (!image_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(inside, image_);
    } else {
        painter.fillRect(inside, palette().color(QPalette::Base));
        QFont small = font();
        small.setPointSizeF(7);
        painter.setFont(small);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, tr("No picture"));
    }
    // QFrame paints the border with its own painter, and a widget takes one active painter at a
    // time.
    painter.end();
    QFrame::paintEvent(event);
}

}  // namespace tallimar
