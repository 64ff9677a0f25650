#pragma once

#include "floors/ui/manualdrag.h"

#include <QPoint>
#include <QPointF>
#include <QWidget>

class QListView;

namespace tallimar {

class StaffListView;

// The small tool window beside the floorplan that lists every staff member,
// sorted. It shows the program's one staff list (entries, selection,
// caption); its list stays disabled until a project is open. A name is
// chosen, located, opened and deleted here, and dragged from here onto the
// plan. It unloads itself when closed, so it must be made with new.
class FrmStaffList : public QWidget {
    Q_OBJECT

public:
    // owner: the main window, which the list stays over.
    explicit FrmStaffList(QWidget* owner = nullptr);
    ~FrmStaffList() override;

    // The staff list window if it is loaded, or null.
    static FrmStaffList* loaded();

    QListView* LstNames = nullptr;

    // The list's events, as its view reports them (positions in twips of
    // the list, `global` in pixels of the screen). The move returns true
    // while a name is being dragged, the key whether it was handled.
    void LstNames_MouseDown(Qt::MouseButton button, const QPointF& at);
    bool LstNames_MouseMove(Qt::MouseButtons buttons, const QPointF& at, const QPoint& global);
    void LstNames_MouseUp(Qt::MouseButton button, const QPointF& at, const QPoint& global);
    void LstNames_DblClick();
    bool LstNames_KeyDown(int key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCaption();
    void showSelection(int row);
    void selectionChanged();
    // The list fills the window, less the room of its frame.
    void Form_Resize();
    void returnFocusToList();

    StaffListView* view_ = nullptr;
    bool leftPressed_ = false;
    ManualDrag drag_;
};

}  // namespace tallimar
