#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace tallimar {

// The picture that follows the mouse while a name is dragged: a small
// window of its own above every other, which takes no mouse or keyboard
// input, so that what lies under the mouse is always what the drop finds.
class DragImage : public QWidget {
    Q_OBJECT

public:
    // hotSpot: the point of the picture that stays under the mouse.
    DragImage(const QPixmap& picture, const QPoint& hotSpot);

    const QPoint& hotSpot() const { return hotSpot_; }
    // Puts the hot spot on a point of the screen.
    void follow(const QPoint& global);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPoint hotSpot_;
};

}  // namespace tallimar
