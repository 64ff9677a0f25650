/*
 * Lists a member's recorded moves in a table that is filled once, in the constructor, and does not
 * follow later moves. showMoveHistory lets a request through only for an open project and a
 * positive index; the constructor then reads the records from the project's database and turns
 * each into a row of four texts.
 */
#include "userinfo/ui/frmmovehistory.h"

#include "history/movehistory.h"
#include "platform/messages.h"
#include "project/projectdocument.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallimar {

namespace {

// The place for people on no floor has no coordinates worth showing. Elsewhere they are rounded to
// whole numbers: floor "Level 2" at 120.4 and 88.6 reads "Level 2 (120, 89)".
QString placeText(const QString& floor, double x, double y) {
    if (floor == notPlacedFloor()) return FrmMoveHistory::tr("(staff list)");
    return QStringLiteral("%1 (%2, %3)").arg(floor).arg(qRound(x)).arg(qRound(y));
}

}  // namespace

FrmMoveHistory::FrmMoveHistory(ProjectDocument& document, int loadIndex, const QString& memberName, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("FrmMoveHistory"));
    setWindowTitle(tr("History - %1").arg(memberName));
    // The window deletes itself when closed, so it must be created with new, and a pointer to it
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    moves = new QTableWidget(0, 4, this);
    moves->setObjectName(QStringLiteral("GrdMoves"));
    moves->setHorizontalHeaderLabels({tr("From"), tr("To"), tr("Login Name"), tr("Time")});
    moves->setEditTriggers(QAbstractItemView::NoEditTriggers);
    moves->setSelectionBehavior(QAbstractItemView::SelectRows);
    moves->verticalHeader()->hide();
    moves->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(moves);
    // A member never moved gets a sentence, not an empty grid to puzzle over.
    noMoves = new QLabel(tr("No moves of %1 have been recorded.").arg(memberName), this);
    noMoves->setObjectName(QStringLiteral("LblNoMoves"));
    layout->addWidget(noMoves);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(620, 320);

    std::vector<MoveRecord> list;
    reportingStep(QStringLiteral("History_ERR: "),
                  [&] { list = memberMoves(document.project().requireDatabase(), loadIndex); });
    // The rows must exist before setItem is called, which cannot place a cell outside the table.
    moves->setRowCount(int(list.size()));
    for (int row = 0; row < int(list.size()); ++row) {
        const MoveRecord& move = list[size_t(row)];
        const QStringList cells{placeText(move.oldFloor, move.oldX, move.oldY),
                                placeText(move.newFloor, move.newX, move.newY), move.loginName,
                                QLocale().toString(move.movedAt, QLocale::ShortFormat)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            // A move that happened is not to be typed over.
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the cell.
            moves->setItem(row, column, cell);
        }
    }
    // Widths are measured from the cells, so this follows the filling.
    moves->resizeColumnsToContents();
    noMoves->setVisible(list.empty());
    // With the window as receiver, the connection ends by itself if the window is deleted before
    // the project closes.
    connect(&document, &ProjectDocument::projectClosed, this, &QDialog::close);
}

void showMoveHistory(ProjectDocument& document, int loadIndex, const QString& memberName, QWidget* owner) {
    // The constructor asks the project for its database, so a closed project has to be turned away
    // here.
    if (!document.isOpen() || loadIndex <= 0) return;
    auto* window = new FrmMoveHistory(document, loadIndex, memberName, owner);
    window->show();
}

}  // namespace tallimar
