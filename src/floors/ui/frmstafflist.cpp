#include "floors/ui/frmstafflist.h"

#include "app/programstate.h"
#include "platform/formregistry.h"
#include "platform/twips.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace tallimar {

FrmStaffList::FrmStaffList(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmStaffList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Staff Members"));
    resize(twipsToPixels(QSize(2600, 3000)));

    LstNames = new QListWidget(this);
    LstNames->setObjectName(QStringLiteral("LstNames"));
    LstNames->setSortingEnabled(true);
    LstNames->setToolTip(QStringLiteral("Click and drag name to move to the floorplan"));
    LstNames->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window may be made smaller than the list would like to be.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(LstNames);

    if (state().forms) state().forms->add(objectName(), this);
}

FrmStaffList::~FrmStaffList() {
    if (state().forms) state().forms->remove(this);
}

}  // namespace tallimar
