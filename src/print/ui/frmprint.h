#pragma once

#include "print/printsettings.h"
#include "print/ui/printrun.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tallimar {

class PrintWindowSet;
class ProjectDocument;

// The print dialog: a section for a floorplan, one for a report and one for
// a badge, each with its option button, its drop-down and a panel of
// options that opens under it, and one for the moves between two days. Print prints what the chosen section
// describes; the settings are kept per project and come back when it opens.
class FrmPrint : public QDialog {
    Q_OBJECT

public:
    enum class Section { None, Floorplan, Report, Badge, MoveHistory };

    FrmPrint(ProjectDocument& document, PrintWindowSet& windows, QWidget* parent = nullptr);
    ~FrmPrint() override;

    Section chosenSection() const;
    void chooseSection(Section section);
    // Opens one section's panel (None closes them all) and stacks the
    // sections under each other; the window's height follows.
    void arrangeSections(bool floorplan, bool report, bool badge);

    // The report drop-down filled again, keeping the report chosen.
    void relistReports();
    // Chooses the report section and the report of that name, if listed.
    void chooseReport(const QString& name);
    QString chosenReport() const;

    // The settings as the controls hold them now.
    PrintSettings currentSettings() const;

    // Prints what the chosen section describes; previewFirst shows the
    // pages in a print preview instead.
    void printChosen(bool previewFirst = false);
    void previewBadge();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void prepareFloorplanOptions();
    void prepareReportOptions();
    void prepareBadgeOptions();
    void saveSettings();
    void toggleOptions(Section section);
    bool panelOpen(Section section) const;
    void chooseColour();
    void showBadgeColour();
    void printFloorplans(bool previewFirst);
    void printReport(bool previewFirst);
    enum class BadgeOutput { Printer, PrintPreview, Window };
    void printBadge(BadgeOutput output);
    void printMoveHistory(bool previewFirst);

    ProjectDocument& document_;
    PrintWindowSet& windows_;
    PrintSettings settings_;
    QString projectPath_;
    bool floorplanRestored_ = false;
    bool reportRestored_ = false;
    bool badgeRestored_ = false;
    bool saved_ = false;

    QWidget* floorplanBack_ = nullptr;
    QWidget* reportBack_ = nullptr;
    QWidget* badgeBack_ = nullptr;
    QWidget* floorplanPanel_ = nullptr;
    QWidget* reportPanel_ = nullptr;
    QWidget* badgePanel_ = nullptr;
    QButtonGroup* options_ = nullptr;
    QRadioButton* optFloorplan_ = nullptr;
    QRadioButton* optReport_ = nullptr;
    QRadioButton* optBadge_ = nullptr;
    QComboBox* floorplans_ = nullptr;
    QComboBox* reports_ = nullptr;
    QComboBox* badges_ = nullptr;
    QPushButton* floorplanOptions_ = nullptr;
    QPushButton* reportOptions_ = nullptr;
    QPushButton* badgeOptions_ = nullptr;
    QLineEdit* floorplanTitle_ = nullptr;
    QCheckBox* printBoxes_ = nullptr;
    QCheckBox* printDate_ = nullptr;
    QCheckBox* printName_ = nullptr;
    QLineEdit* reportTitle_ = nullptr;
    QCheckBox* reportDate_ = nullptr;
    QPushButton* reportSetup_ = nullptr;
    QLineEdit* badgeTitle_ = nullptr;
    QComboBox* titleFontSize_ = nullptr;
    QLineEdit* badgeSubTitle_ = nullptr;
    QComboBox* subFontSize_ = nullptr;
    QComboBox* tabs_ = nullptr;
    QLabel* colour_ = nullptr;
    quint32 badgeColour_ = 12632256;
    QLineEdit* scale_ = nullptr;
    QCheckBox* look3D_ = nullptr;
    QPushButton* badgePreview_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* printSetup_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* movesBack_ = nullptr;
    QRadioButton* optMoves_ = nullptr;
    QDateEdit* movesFrom_ = nullptr;
    QDateEdit* movesTo_ = nullptr;
};

}  // namespace tallimar
