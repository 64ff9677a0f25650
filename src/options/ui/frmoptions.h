#pragma once

#include "options/optionsform.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tallimar {

class ProjectDocument;
class SettingsStore;

// The options dialog ("Project Options"): the options of the open project
// and of this machine on four tabs, written back tab by tab when OK is
// pressed. Cancel and closing discard every change. It closes with the
// project and deletes itself when closed.
class FrmOptions : public QDialog {
    Q_OBJECT

public:
    // The document and the store outlive the dialog.
    FrmOptions(ProjectDocument& document, SettingsStore& settings, QWidget* owner = nullptr);
    ~FrmOptions() override;

    // Fills the four tabs from the options in force.
    void fill();
    // Saves the four tabs in order and closes; stays open when the automatic
    // login is refused, so the password can be typed again.
    void okClicked();

    // What the dialog shows, as data.
    const ProjectTabContent& projectTab() const { return project_; }
    const FloorplansTabContent& floorplansTab() const { return floorplans_; }
    const StaffNamePanelsTabContent& staffNamePanelsTab() const { return panels_; }
    const UserInfoTabContent& userInfoTab() const { return userInfo_; }

    QTabWidget* Preftab = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;

    // "Project"
    QLabel* Label15 = nullptr;
    QCheckBox* chkDuplicatename = nullptr;
    QCheckBox* chkDuplicateExt = nullptr;
    QCheckBox* ChkDisplayToolTips = nullptr;
    QLabel* Label16 = nullptr;
    QCheckBox* chkLoadlast = nullptr;
    QLabel* Label17 = nullptr;
    QCheckBox* ChkAutoLogin = nullptr;
    QComboBox* CboUserNames = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* TxtPassword = nullptr;

    // "Floorplans"
    QCheckBox* ChkZoomEntire = nullptr;
    QCheckBox* ChkZoominOutPercent = nullptr;
    QComboBox* CboZoomPercent = nullptr;
    QLabel* Label7 = nullptr;
    QCheckBox* ChkMaxZoom = nullptr;
    QCheckBox* chkDisplayEntireonLoad = nullptr;
    QCheckBox* chkDefaultFloor = nullptr;
    QComboBox* cboFloors = nullptr;
    QLabel* LblLobbySeconds = nullptr;
    QSpinBox* SpnLobbySeconds = nullptr;

    // "Staff Name Panels": one frame per display field.
    struct FieldFrame {
        QGroupBox* frame = nullptr;
        QComboBox* fields = nullptr;
        QLabel* widthLabel = nullptr;
        QLineEdit* width = nullptr;
        QLabel* heightLabel = nullptr;
        QLineEdit* height = nullptr;
        QLabel* sampleLabel = nullptr;
        QLabel* sample = nullptr;
    };
    FieldFrame field1;
    FieldFrame field2;
    QLabel* Label6 = nullptr;
    QComboBox* CboPanelFontSize = nullptr;
    QCheckBox* chkTransparentBack = nullptr;

    // "User Info Form"
    QLabel* Label11 = nullptr;
    QComboBox* cboUserInfoFontSize = nullptr;

protected:
    // Closing is Cancel: nothing is kept.
    void closeEvent(QCloseEvent* event) override;
    // Escape is Cancel.
    void reject() override { close(); }

private:
    QWidget* buildProjectTab();
    QWidget* buildFloorplansTab();
    QWidget* buildStaffNamePanelsTab();
    QWidget* buildUserInfoTab();
    void buildFieldFrame(QWidget* tab, FieldFrame& frame, int number);
    void connectHandlers();
    void connectFieldFrame(FieldFrame& controls, int number);
    void clearToolTips();

    // Show the content in the controls, with their signals quiet.
    void showProjectTab();
    void showFloorplansTab();
    void showStaffNamePanelsTab();
    void showFieldFrame(FieldFrame& controls, const DisplayFieldFrame& content);
    void showUserInfoTab();

    OptionsInForce optionsInForce() const;
    void takeOptions(const OptionsInForce& options);

    ProjectDocument& document_;
    SettingsStore& settings_;
    ProjectTabContent project_;
    FloorplansTabContent floorplans_;
    StaffNamePanelsTabContent panels_;
    UserInfoTabContent userInfo_;
};

// Shows the options dialog over owner for the open project; null when no
// project is open.
FrmOptions* showOptionsWindow(ProjectDocument& document, SettingsStore& settings, QWidget* owner);

}  // namespace tallimar
