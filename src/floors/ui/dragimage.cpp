/*
 * Shows the dragged picture in a frameless tool-tip window of the picture's size, which follow()
 * moves by its hot spot.
 */
#include "floors/ui/dragimage.h"

#include <QPainter>

namespace tallimar {

DragImage::DragImage(const QPixmap& picture, const QPoint& hotSpot)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      picture_(picture),
      hotSpot_(hotSpot) {
    setObjectName(QStringLiteral("DragImage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // At least 1 x 1, so a null picture still gives the window a size.
    resize(picture_.deviceIndependentSize().toSize().expandedTo(QSize(1, 1)));
    // Where the desktop can show it, the plan stays visible through the picture.
    setWindowOpacity(0.8);
}

// With the hot spot at (20, 10), a mouse at (500, 300) puts the window's corner at (480, 290).
void DragImage::follow(const QPoint& global) { move(global - hotSpot_); }

void DragImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace tallimar
