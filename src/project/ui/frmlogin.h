#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tallimar {

class ProjectDocument;
class SettingsStore;

// The login dialog: the project's login names and a password box. OK puts
// the chosen name and the typed password, upper-cased, into the session's user;
// Cancel (also Escape or closing the window) empties the name.
class FrmLogin : public QDialog {
    Q_OBJECT

public:
    // Logs a user into the document's project: its path titles the window,
    // its "Permissions" give the names, its session receives the login.
    // The last login name is read from the settings store, when there is one.
    FrmLogin(ProjectDocument& document, SettingsStore* settings, QWidget* parent = nullptr);
    ~FrmLogin() override;

    // Fills cboLoginName with the names in "Permissions" and selects the
    // last login name found ("UserID"), or "Default".
    void fillLoginNames();

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboLoginName = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TxtPassword = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    void okClicked();
    void cancelClicked();

    ProjectDocument& document_;
    SettingsStore* settings_ = nullptr;
};

}  // namespace tallimar
