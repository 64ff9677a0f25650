#pragma once

#include "search/searchablecolumns.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tallimar {

class ProjectDocument;

// The Find window: the staff members whose chosen fields begin with a text,
// or whose yes/no fields hold a truth value, become the staff list (and so
// the members shown on the plan); "List All" brings every member back. It
// does not block the main window and closes with the project.
class FrmFind : public QDialog {
    Q_OBJECT

public:
    explicit FrmFind(ProjectDocument& document, QWidget* parent = nullptr);

    // Fills the field list with the columns the user may search.
    void fillFieldList();
    // Searches with the window's text and fields; on success the staff list
    // is narrowed to the matches and the window closes.
    void findUsers();
    // Lists every member again; the window stays open.
    void findAllUsers();

    QLabel* Label1 = nullptr;
    QLineEdit* TxtFind = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* LstFields = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* CmdFindAll = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProjectDocument& document_;
    // The column behind each entry of the field list, by row.
    std::vector<SearchableColumn> columns_;
};

// Shows the Find window over the main window, bringing it to the front when
// it is open already.
FrmFind* showFindWindow(ProjectDocument& document, QWidget* mainWindow);

}  // namespace tallimar
