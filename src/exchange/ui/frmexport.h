#pragma once

#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tallimar {

class DialogService;
class ProjectDocument;

// The Export window: the user picks columns of the visible tabs, orders
// them, and writes the members of the staff list to a comma-separated file,
// one line each. It does not block the main window and closes with the
// project.
class FrmExport : public QDialog {
    Q_OBJECT

public:
    // dialogs: where the file dialog is asked.
    FrmExport(ProjectDocument& document, std::shared_ptr<DialogService> dialogs, QWidget* parent = nullptr);

    // Fills the available list with the columns that can be exported.
    void fillExportList();
    void addFields();
    void removeFields();
    void moveUp();
    void moveDown();
    // Asks for the file and writes it; the window closes afterwards.
    void exportToFile();

    QLabel* Label1 = nullptr;
    QListWidget* LstFrom = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* CmdRemove = nullptr;
    QGroupBox* Frame1 = nullptr;
    QListWidget* LstTo = nullptr;
    QPushButton* CmdMoveUp = nullptr;
    QPushButton* CmdmoveDown = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void moveCurrent(int by);

    ProjectDocument& document_;
    std::shared_ptr<DialogService> dialogs_;
};

// Shows the Export window over the main window, bringing it to the front
// when it is open already.
FrmExport* showExportWindow(ProjectDocument& document, std::shared_ptr<DialogService> dialogs, QWidget* mainWindow);

}  // namespace tallimar
