#pragma once

#include <QListView>

namespace tallimar {

class FrmStaffList;

// The list of the staff list window (`LstNames`). It tells its window of
// every mouse event and key before handling them itself, so the window can
// drag names out of it, open its pop-up menu and act on its keys; and it
// tells which changes of the selection the user made, as opposed to the
// program showing the shared list's selection.
class StaffListView : public QListView {
    Q_OBJECT

public:
    explicit StaffListView(FrmStaffList& window);

    // True while the user's click or key is changing the selection.
    bool userChoosing() const { return userChoosing_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    FrmStaffList& window_;
    bool userChoosing_ = false;
};

}  // namespace tallimar
