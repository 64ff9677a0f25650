#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace tallimar {

class ProjectDocument;

// The "History" view of the information form: every move of one member
// (from where to where, by whom, when), oldest first, read only. It closes
// with the project.
class FrmMoveHistory : public QDialog {
    Q_OBJECT

public:
    FrmMoveHistory(ProjectDocument& document, int loadIndex, const QString& memberName, QWidget* owner = nullptr);

    QTableWidget* moves = nullptr;
    // Shown instead of rows for a member who never moved.
    QLabel* noMoves = nullptr;
};

// Shows the moves of the member with that LoadIndex, telling the user of a
// history that cannot be read.
void showMoveHistory(ProjectDocument& document, int loadIndex, const QString& memberName, QWidget* owner);

}  // namespace tallimar
