#include "floors/ui/stafflistview.h"

#include "floors/ui/frmstafflist.h"
#include "platform/twips.h"

#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tallimar {

namespace {

// Holds a flag up for as long as it lives.
class FlagHeld {
public:
    explicit FlagHeld(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagHeld() { flag_ = false; }
    FlagHeld(const FlagHeld&) = delete;
    FlagHeld& operator=(const FlagHeld&) = delete;

private:
    bool& flag_;
};

}  // namespace

StaffListView::StaffListView(FrmStaffList& window) : QListView(&window), window_(window) {
    // Moving over the list without a button shows what the list is for.
    viewport()->setMouseTracking(true);
}

void StaffListView::mousePressEvent(QMouseEvent* event) {
    window_.namesPressed(event->button(), pixelsToTwips(event->position()));
    // The right button chooses the name under the mouse, as the left one
    // does, so that the menu its release opens acts on that name.
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            FlagHeld choosing(userChoosing_);
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        }
        event->accept();
        return;
    }
    FlagHeld choosing(userChoosing_);
    QListView::mousePressEvent(event);
}

void StaffListView::mouseMoveEvent(QMouseEvent* event) {
    if (window_.namesMouseMoved(event->buttons(), pixelsToTwips(event->position()),
                                event->globalPosition().toPoint())) {
        // A name on its way elsewhere selects nothing it passes.
        event->accept();
        return;
    }
    FlagHeld choosing(userChoosing_);
    QListView::mouseMoveEvent(event);
}

void StaffListView::mouseReleaseEvent(QMouseEvent* event) {
    window_.namesReleased(event->button(), pixelsToTwips(event->position()), event->globalPosition().toPoint());
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    FlagHeld choosing(userChoosing_);
    QListView::mouseReleaseEvent(event);
}

void StaffListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    {
        FlagHeld choosing(userChoosing_);
        QListView::mouseDoubleClickEvent(event);
    }
    window_.namesDoubleClicked();
}

// The right button's press and release choose and open the list's own menu;
// the main window's menu of its docks does not open over it.
void StaffListView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void StaffListView::keyPressEvent(QKeyEvent* event) {
    if (window_.namesKeyPressed(event->key())) {
        event->accept();
        return;
    }
    FlagHeld choosing(userChoosing_);
    QListView::keyPressEvent(event);
}

}  // namespace tallimar
