#pragma once

#include "directory/directorysettings.h"
#include "directory/directorysync.h"

#include <QDialog>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tallimar {

class Database;
class ProjectDocument;

// The fields a directory attribute can be written into, named as the Export
// window names them ("General/Extension", "Contact/Email"), in tab and
// column order: the text, memo, number, date and yes/no columns of the
// visible tabs and their picture columns. The staff table's floor, place and
// the two columns the synchronisation keeps itself are left out, since a
// sync never writes them from an attribute.
QStringList directoryFieldChoices(Database& db, const QStringList& visibleTabs);

// The window of File "Synchronise with Directory...": the directory server,
// the search and the attribute mapping kept in the project, a preview of
// what a sync would do and the sync itself, with its progress and report.
// It does not block the main window while idle; while it reads or writes,
// only its own Cancel answers. It closes with the project.
class FrmDirectorySync : public QDialog {
    Q_OBJECT

public:
    explicit FrmDirectorySync(ProjectDocument& document, QWidget* parent = nullptr);
    ~FrmDirectorySync() override;

    // The settings the controls show, and showing some.
    DirectorySettings settings() const;
    void showSettings(const DirectorySettings& settings);
    DirectorySyncOptions options() const;

    // A dry run: the report shown, nothing written.
    void preview();
    // A real sync, asking first when members would be deleted; the staff
    // list and the plan follow a sync that changed something.
    void synchronise();
    // Stores the settings the controls show in the project.
    void saveSettings();
    // True while reading or writing.
    bool busy() const { return busy_; }

    // Adds an empty row to the mapping, or removes the selected one.
    void addMapping();
    void removeMapping();

    QLineEdit* TxtServer = nullptr;
    QCheckBox* ChkStartTls = nullptr;
    QLineEdit* TxtBindDn = nullptr;
    QLineEdit* TxtPassword = nullptr;
    QLineEdit* TxtBaseDn = nullptr;
    QLineEdit* TxtFilter = nullptr;
    QTableWidget* GrdMapping = nullptr;
    QPushButton* CmdAddMapping = nullptr;
    QPushButton* CmdRemoveMapping = nullptr;
    QCheckBox* ChkRemoveLeft = nullptr;
    QCheckBox* ChkDeleteLeft = nullptr;
    QPushButton* CmdPreview = nullptr;
    QPushButton* CmdSynchronise = nullptr;
    QPushButton* CmdSaveSettings = nullptr;
    QPushButton* CmdClose = nullptr;
    QLabel* LblProgress = nullptr;
    QProgressBar* PrgSync = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPlainTextEdit* TxtReport = nullptr;

Q_SIGNALS:
    // A preview or a sync ended (whatever its outcome) and its report is shown.
    void runFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the directory off the window's thread and compares it with the
    // project; nothing when it failed (told already) or was cancelled.
    std::optional<DirectorySyncPlan> readAndPlan();
    std::optional<DirectoryRead> readEntries(const DirectorySettings& settings);
    void run(bool dryRun);
    void showReport(const DirectorySyncReport& report);
    void setBusy(bool busy);
    // Shows a step's progress; false once the user cancelled.
    bool showProgress(const QString& stage, qint64 done, qint64 total);
    void showStage(const QString& stage, qint64 done, qint64 total);
    void addMappingRow(const DirectoryMapping& mapping);
    void tellFailure(const QString& text);

    ProjectDocument& document_;
    QStringList fieldChoices_;
    bool busy_ = false;
    bool projectGone_ = false;
    std::atomic<bool> cancelled_{false};
    // The windows held off while a run is under way.
    QSet<QWidget*> heldWindows_;
};

// Shows the window over the main window, bringing it to the front when it
// is open already.
FrmDirectorySync* showDirectorySyncWindow(ProjectDocument& document, QWidget* mainWindow);

}  // namespace tallimar
