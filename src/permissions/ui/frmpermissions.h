#pragma once

#include "permissions/permissionsadmin.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tallimar {

class Database;
class ProjectDocument;

// The permissions window: one login at a time with its password, its ten
// flags and the information tabs it may see. What is changed for a login is
// written when another login is chosen and when the window closes. Flags of
// the logged-in user's own login change his rights and the main window's
// commands at once (the right to change permissions once it is written).
// It closes with the project and deletes itself when closed.
class FrmPermissions : public QDialog {
    Q_OBJECT

public:
    // Only for a user who may change permissions (showPermissionsWindow
    // checks); the document outlives the window.
    FrmPermissions(ProjectDocument& document, QWidget* owner = nullptr);
    ~FrmPermissions() override;

    // Lists the logins and shows the first.
    void fillUserNames();
    // Shows a login, after writing the one shown.
    void chooseUser(const QString& userName);
    void addUserClicked();
    void deleteUserClicked();

    // The login shown, "" for none.
    QString shownUserName() const;

    QLabel* Label1 = nullptr;
    QComboBox* CboUserName = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* TxtPassword = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* LstTabs = nullptr;
    // In the order of PermissionFlag.
    std::array<QCheckBox*, PermissionFlagCount> flagBoxes{};
    QPushButton* cmdAddUser = nullptr;
    QPushButton* CmdDeleteUser = nullptr;
    QPushButton* CmdExit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window like Exit, writing the login shown.
    void reject() override { close(); }

private:
    QCheckBox* makeFlagBox(PermissionFlag flag, const char* name, const char* caption, const char* tip, int top);
    void showUser(const QString& userName);
    // Writes the login shown into its row; false when it could not be.
    bool saveShown();
    void flagClicked(PermissionFlag flag, bool ticked);
    void clearToolTips();
    void closeWithProject();

    ProjectDocument& document_;
    // Kept for the window's life, so that the last edits can still be
    // written when the project is let go.
    std::shared_ptr<Database> database_;
    std::unique_ptr<PermissionsAdmin> admin_;
    std::optional<LoginEntry> shown_;
    std::optional<QString> typedPassword_;
    bool closing_ = false;
};

// Shows the permissions window over owner, or refuses with a message when
// the logged-in user may not change permissions or no project is open.
// Returns the window, or null when refused.
FrmPermissions* showPermissionsWindow(ProjectDocument& document, QWidget* owner);

}  // namespace tallimar
