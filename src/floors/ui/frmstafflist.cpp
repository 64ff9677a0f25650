#include "floors/ui/frmstafflist.h"

#include "app/programstate.h"
#include "platform/formregistry.h"
#include "platform/twips.h"
#include "project/stafflistmodel.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QVBoxLayout>

namespace tallimar {

FrmStaffList::FrmStaffList(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmStaffList"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsToPixels(QSize(2600, 3000)));

    StaffListModel* model = state().staffList.get();
    LstNames = new QListView(this);
    LstNames->setObjectName(QStringLiteral("LstNames"));
    // Every entry is one line of the same height, which keeps a list of
    // thousands of names quick to fill and to scroll.
    LstNames->setUniformItemSizes(true);
    LstNames->setSelectionMode(QAbstractItemView::SingleSelection);
    LstNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstNames->setModel(model);
    LstNames->setToolTip(QStringLiteral("Click and drag name to move to the floorplan"));
    LstNames->setEnabled(model->enabled());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window may be made smaller than the list would like to be.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(LstNames);

    connect(model, &StaffListModel::captionChanged, this, &FrmStaffList::showCaption);
    connect(model, &StaffListModel::enabledChanged, LstNames, &QWidget::setEnabled);
    connect(model, &StaffListModel::listIndexChanged, this, &FrmStaffList::showSelection);
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showSelection(state().staffList->listIndex()); });
    // A click in the list chooses the entry in the shared list.
    connect(LstNames->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [model](const QModelIndex& current) {
                if (current.isValid() && current.row() != model->listIndex()) model->setListIndex(current.row());
            });
    showCaption();

    if (state().forms) state().forms->add(objectName(), this);
}

FrmStaffList::~FrmStaffList() {
    if (state().forms) state().forms->remove(this);
}

void FrmStaffList::showCaption() {
    const QString& caption = state().staffList->caption();
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Staff Members") : caption);
}

void FrmStaffList::showSelection(int row) {
    QItemSelectionModel* selection = LstNames->selectionModel();
    if (row < 0) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = state().staffList->index(row);
    if (selection->currentIndex() != index) selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    LstNames->scrollTo(index);
}

}  // namespace tallimar
