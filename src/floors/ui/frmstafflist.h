#pragma once

#include <QWidget>

class QListView;

namespace tallimar {

// The small tool window beside the floorplan that lists every staff member,
// sorted. It shows the program's one staff list (entries, selection,
// caption); its list stays disabled until a project is open. It unloads
// itself when closed, so it must be made with new.
class FrmStaffList : public QWidget {
    Q_OBJECT

public:
    // owner: the main window, which the list stays over.
    explicit FrmStaffList(QWidget* owner = nullptr);
    ~FrmStaffList() override;

    QListView* LstNames = nullptr;

private:
    void showCaption();
    void showSelection(int row);
};

}  // namespace tallimar
