#pragma once

#include "exchange/importfile.h"

#include <QDialog>
#include <QFrame>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace tallimar {

class DialogService;
class ProjectDocument;

// The values of the shown record, one per line, right-aligned and each
// line as tall as an entry of the target list beside it, so that a value
// and its column stand side by side.
class ImportValuesLabel : public QFrame {
    Q_OBJECT

public:
    ImportValuesLabel(int lineHeight, QWidget* parent = nullptr);

    void setValues(const QStringList& values);
    // Each value followed by a blank and a line feed, as the window shows them.
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineHeight_;
    QStringList values_;
};

// The Import window: the values of one line of the file on the left, the
// project's columns on the right and an arrow between each pair. The user
// drags the columns until each stands beside its value, switches off the
// arrows of values to skip, pages through the lines, and imports them as
// new members or into the members of the same last and first name.
class FrmImport : public QDialog {
    Q_OBJECT

public:
    // dialogs: where the file dialog is asked.
    FrmImport(ProjectDocument& document, std::shared_ptr<DialogService> dialogs, QWidget* parent = nullptr);

    // Asks for the file to import; "" when cancelled.
    QString getImportFileName();
    // Reads the file, makes an arrow per field and shows the first line;
    // false when there is nothing to import.
    bool loadImportFile(const QString& path);
    // Shows the line whose number stands in the record label.
    void showImportRecord();
    void showPreviousRecord();
    void showNextRecord();
    // Imports every line; the window closes once the members are listed again.
    void runImport();

    // Whether field i (from 0) is imported.
    bool arrowOn(int field) const;
    void toggleArrow(int field);
    // The target list's entries as they stand, in order.
    QStringList targetColumns() const;
    const ImportData& importData() const { return data_; }

    QLabel* LblImportfile = nullptr;
    QLabel* LblProjectFile = nullptr;
    QScrollArea* PicContain = nullptr;
    QWidget* PicListHolder = nullptr;
    ImportValuesLabel* LblFrom = nullptr;
    std::vector<QToolButton*> pnlarrow;  // by field, from 0
    QListWidget* LstTo = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LBlRecord = nullptr;
    QLabel* LblRecordNumber = nullptr;
    QPushButton* Cmdlast = nullptr;
    QPushButton* cmdnext = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* OptAddnew = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTargetList();
    void makeArrows();
    void sizeColumns();
    int shownRecord() const;

    ProjectDocument& document_;
    std::shared_ptr<DialogService> dialogs_;
    ImportData data_;
    QWidget* arrowColumn_ = nullptr;
    int lineHeight_ = 13;
    int pressedRow_ = -1;
};

// The whole import as the main window's command starts it: the window, the
// file dialog, reading the file, then the window shown over the main
// window. Null when the user cancelled or the file holds nothing to import.
FrmImport* startImport(ProjectDocument& document, std::shared_ptr<DialogService> dialogs, QWidget* mainWindow);

}  // namespace tallimar
