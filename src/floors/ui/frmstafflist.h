#pragma once

#include "floors/ui/manualdrag.h"

#include <QDockWidget>
#include <QPoint>
#include <QPointF>

class QListView;

namespace tallimar {

class ProjectDocument;
class StaffListView;

// The window beside the floorplan that lists every staff member, sorted: a
// dock of the main window, beside the plan and as tall as it, that can also
// float as a tool window of its own. It shows the program's one staff list
// (entries, selection, caption); its list stays disabled until a project is
// open. A name is chosen, located, opened and deleted here, and dragged from
// here onto the plan. Closing it only hides it (the main window's "Staff
// List" command shows it again); it goes with the main window, so it must be
// made with new.
class FrmStaffList : public QDockWidget {
    Q_OBJECT

public:
    // Shows the document's staff list; owner: the main window, which docks it.
    explicit FrmStaffList(ProjectDocument& document, QWidget* owner = nullptr);
    ~FrmStaffList() override;

    QListView* LstNames = nullptr;

    // The list's events, as its view reports them (positions in twips of
    // the list, `global` in pixels of the screen). The move returns true
    // while a name is being dragged, the key whether it was handled.
    void namesPressed(Qt::MouseButton button, const QPointF& at);
    bool namesMouseMoved(Qt::MouseButtons buttons, const QPointF& at, const QPoint& global);
    void namesReleased(Qt::MouseButton button, const QPointF& at, const QPoint& global);
    void namesDoubleClicked();
    bool namesKeyPressed(int key);

Q_SIGNALS:
    // What the list asks of windows it does not know; the main window
    // connects them (see FrmMain::attachStaffList).
    void informationRequested(int loadIndex);
    void deletionRequested(int slot);
    void menuKeysRequested();
    // The list's pop-up menu asked for at a point of the screen.
    void popupRequested(const QPoint& global);
    // The chosen member asked to be located on his floor's plan.
    void locateRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCaption();
    void showSelection(int row);
    void selectionChanged();
    void returnFocusToList();

    ProjectDocument& document_;
    StaffListView* view_ = nullptr;
    bool leftPressed_ = false;
    // Where the list was last pressed, in twips of the list: the start of a drag.
    QPointF mouseDownPoint_;
    ManualDrag drag_;
};

}  // namespace tallimar
