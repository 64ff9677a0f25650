#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tallimar {

class ProjectDocument;
class SettingsStore;

// The New Project dialog: a sorted list of "Basic Project" and the templates
// in the program's folder, with OK and Cancel. It unloads itself when a
// button has done its work; whoever shows it deletes what is left.
class FrmNewProject : public QDialog {
    Q_OBJECT

public:
    // The project made opens in the document, its options read from the
    // settings store.
    FrmNewProject(ProjectDocument& document, SettingsStore* settings, QWidget* owner = nullptr);
    ~FrmNewProject() override;

    // Lists "Basic Project" and one entry per template, then selects the
    // first entry of the sorted list.
    void fillTemplateList();

    void okClicked();
    void cancelClicked();

    QLabel* Label1 = nullptr;
    QListWidget* LstTemplates = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Ends the dialog with that result and lets it go once control returns
    // to the event loop.
    void finish(int result);

    ProjectDocument& document_;
    SettingsStore* settings_ = nullptr;
};

}  // namespace tallimar
