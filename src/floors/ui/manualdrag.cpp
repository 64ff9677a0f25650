/*
 * Tracks a drag by two members: started_ lasts until finish, image_ only until the release or
 * Escape. From them finish tells the ending: neither set is NoDrag, started_ alone Cancelled, both
 * Drop. An application-wide event filter catches Escape.
 */
#include "floors/ui/manualdrag.h"

#include "floors/ui/dragimage.h"

#include <QApplication>
#include <QKeyEvent>

namespace tallimar {

ManualDrag::ManualDrag() = default;

ManualDrag::~ManualDrag() { removeImage(); }

void ManualDrag::begin(const QPixmap& picture, const QPoint& hotSpot, const QPoint& global) {
    removeImage();
    started_ = true;
    image_ = std::make_unique<DragImage>(picture, hotSpot);
    image_->follow(global);
    image_->show();
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
    qApp->installEventFilter(this);
}

void ManualDrag::follow(const QPoint& global) {
    if (image_) image_->follow(global);
}

ManualDrag::End ManualDrag::finish() {
    const bool wasStarted = started_;
    // Read before removeImage, because active() looks at image_ and would be false afterwards.
    const bool wasActive = active();
    started_ = false;
    removeImage();
    if (!wasStarted) return End::NoDrag;
    return wasActive ? End::Drop : End::Cancelled;
}

void ManualDrag::cancel() { removeImage(); }

void ManualDrag::removeImage() {
    // Cancel, finish and the destructor may all come here; the override cursor pushed by begin
    // must be popped just once.
    if (!image_) return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    image_->hide();
    image_.reset();
}

bool ManualDrag::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tallimar
