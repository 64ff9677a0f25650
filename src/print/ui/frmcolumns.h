#pragma once

#include "print/columnchooser.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace tallimar {

class ProjectDocument;

// The column chooser: the fields a report can still show, and the report's
// columns in order. Nothing is stored until OK, which writes the columns
// back, every width 1400 again.
class FrmColumns : public QDialog {
    Q_OBJECT

public:
    FrmColumns(ProjectDocument& document, const QString& report, QWidget* parent = nullptr);

    // False when the report could not be found (the message was shown).
    bool isFilled() const { return filled_; }
    QListWidget* available() const { return from_; }
    QListWidget* chosen() const { return to_; }

    void addSelected();
    void removeSelected();
    void moveSelected(bool up);
    // Stores the columns and closes; false when the user may not change reports.
    bool store();

private:
    void showLists();

    ProjectDocument& document_;
    QString report_;
    ColumnChooser chooser_;
    bool filled_ = false;
    QListWidget* from_ = nullptr;
    QListWidget* to_ = nullptr;
};

}  // namespace tallimar
