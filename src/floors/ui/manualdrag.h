#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>

#include <memory>

namespace tallimar {

class DragImage;

// One drag of a name, from the mouse move that begins it to the release
// that ends it, done by hand: the control that was pressed keeps receiving
// the mouse, a picture follows the pointer, and at the release the caller
// looks for what lies under the point (see relocation.h). Escape gives the
// drag up, and the release then drops nothing.
class ManualDrag : public QObject {
    Q_OBJECT

public:
    enum class End { NoDrag, Cancelled, Drop };

    ManualDrag();
    ~ManualDrag() override;

    // From begin until the release: also after Escape, so the release is not
    // taken for a click.
    bool started() const { return started_; }
    // Between begin and the release or Escape.
    bool active() const { return image_ != nullptr; }

    // picture: what follows the mouse; hotSpot: the point of it under the
    // mouse; global: where the mouse is.
    void begin(const QPixmap& picture, const QPoint& hotSpot, const QPoint& global);
    void follow(const QPoint& global);
    // The release. The picture is gone when this returns, so that it is not
    // found under the point.
    End finish();
    // Gives the drag up; the release that follows drops nothing.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void removeImage();

    std::unique_ptr<DragImage> image_;
    bool started_ = false;
};

}  // namespace tallimar
