#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tallimar {

class Database;
class Session;

// The "Add Tab" window: the new tab's name and the template it is made from
// ("Blank Tab" first, then every template of the templates file). "&Add"
// checks the name, makes the tab in the project and closes; after a refusal
// the window stays open with the name as typed.
class FrmAddTab : public QDialog {
    Q_OBJECT

public:
    // templatesPath may be empty: only blank tabs can then be added.
    FrmAddTab(Database& db, const Session& rights, const QString& templatesPath, QWidget* owner = nullptr);

    // The name of the tab made, "" until one is.
    const QString& addedTab() const { return addedTab_; }

    QLineEdit* txtTabName = nullptr;
    QListWidget* LstTemplate = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listTabTemplates();
    void addClicked();

    Database& db_;
    const Session& rights_;
    QString templatesPath_;
    QString addedTab_;
};

}  // namespace tallimar
