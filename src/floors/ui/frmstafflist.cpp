#include "floors/ui/frmstafflist.h"

#include "app/programstate.h"
#include "floors/relocation.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/highlight.h"
#include "floors/ui/stafflistevents.h"
#include "floors/ui/stafflistview.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "platform/ui/forms.h"
#include "platform/ui/uiresources.h"
#include "project/stafflistmodel.h"

#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace tallimar {

namespace {

const QString FormName = QStringLiteral("FrmStaffList");
const QString MoveStatusText = QStringLiteral("Double click name to edit, drag name to place on floorplan.");
// The width the window has beside the plan, and its first size afloat.
constexpr int WidthTwips = 2600;
constexpr int FloatingHeightTwips = 3000;
// The picture of the toolbar's Add Staff Member button travels with a name.
const QString DragPicture = QStringLiteral(":/toolbar-adduser.svg");
constexpr int DragPictureSize = 40;

}  // namespace

FrmStaffList* FrmStaffList::loaded() { return qobject_cast<FrmStaffList*>(loadedForm(FormName)); }

FrmStaffList::FrmStaffList(QWidget* owner) : QDockWidget(owner) {
    // The main window keeps the dock's place between runs by this name.
    setObjectName(FormName);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    resize(twipsToPixels(QSize(WidthTwips, FloatingHeightTwips)));

    StaffListModel* model = state().staffList.get();
    view_ = new StaffListView(*this);
    LstNames = view_;
    LstNames->setObjectName(QStringLiteral("LstNames"));
    // Every entry is one line of the same height, which keeps a list of
    // thousands of names quick to fill and to scroll.
    LstNames->setUniformItemSizes(true);
    LstNames->setSelectionMode(QAbstractItemView::SingleSelection);
    LstNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstNames->setModel(model);
    LstNames->setToolTip(QStringLiteral("Click and drag name to move to the floorplan"));
    LstNames->setEnabled(model->enabled());
    // The list fills the window below its title.
    setWidget(LstNames);

    connect(model, &StaffListModel::captionChanged, this, &FrmStaffList::showCaption);
    connect(model, &StaffListModel::enabledChanged, LstNames, &QWidget::setEnabled);
    connect(model, &StaffListModel::listIndexChanged, this, &FrmStaffList::showSelection);
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showSelection(state().staffList->listIndex()); });
    connect(LstNames->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FrmStaffList::selectionChanged);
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
    if (selection->currentIndex() != index || !selection->isSelected(index)) {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    LstNames->scrollTo(index);
}

// The user chose an entry, with the mouse or a key: it becomes the shared
// list's selection and the member is selected.
void FrmStaffList::selectionChanged() {
    if (!view_->userChoosing()) return;
    StaffListModel& list = *state().staffList;
    const QModelIndexList selected = LstNames->selectionModel()->selectedIndexes();
    const int row = selected.isEmpty() ? -1 : selected.front().row();
    if (row == list.listIndex()) return;
    list.setListIndex(row);
    LstNames_Click();
}

void FrmStaffList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt) {
        LstNames_KeyDown(Qt::Key_Alt);
        event->accept();
        return;
    }
    QDockWidget::keyPressEvent(event);
}

void FrmStaffList::returnFocusToList() {
    activateWindow();
    LstNames->setFocus(Qt::OtherFocusReason);
}

void FrmStaffList::LstNames_MouseDown(Qt::MouseButton button, const QPointF& at) {
    mouseDownPoint_ = QPointF(float(at.x()), float(at.y()));
    leftPressed_ = button == Qt::LeftButton;
}

bool FrmStaffList::LstNames_MouseMove(Qt::MouseButtons buttons, const QPointF& at, const QPoint& global) {
    state().document().showStatus(MoveStatusText);
    if (drag_.started()) {
        drag_.follow(global);
        return true;
    }
    const ProgramState& s = state();
    if (!leftPressed_ || !(buttons & Qt::LeftButton) || !s.session().user.Relocate) return false;
    if (!dragThresholdPassed(mouseDownPoint_, at)) return false;
    ensureUiResources();
    const QPixmap picture = QIcon(DragPicture).pixmap(QSize(DragPictureSize, DragPictureSize), devicePixelRatioF());
    drag_.begin(picture, QPoint(DragPictureSize / 2, DragPictureSize / 2), global);
    return true;
}

void FrmStaffList::LstNames_MouseUp(Qt::MouseButton button, const QPointF&, const QPoint& global) {
    if (button == Qt::LeftButton) leftPressed_ = false;
    if (drag_.started()) {
        if (drag_.finish() == ManualDrag::End::Drop) dropListName(global);
        return;
    }
    if (button == Qt::RightButton) {
        Q_EMIT popupRequested(global);
    }
}

void FrmStaffList::LstNames_DblClick() {
    reportingStep(QStringLiteral("LstNames_DblClick_ERR: "), [this] {
        ProgramState& s = state();
        const StaffListModel& list = *s.staffList;
        if (list.listIndex() < 0) return;
        const int slot = list.itemData(list.listIndex());
        s.selection().choose(slot);
        if (s.document().memberDetailsOpen()) return;
        Q_EMIT informationRequested(s.project().staff.at(size_t(slot)).loadIndex);
        returnFocusToList();
    });
}

bool FrmStaffList::LstNames_KeyDown(int key) {
    ProgramState& s = state();
    switch (key) {
        case Qt::Key_Alt:
            // The main window's menu keys work from here.
            Q_EMIT menuKeysRequested();
            return true;
        case Qt::Key_Delete:
            if (s.staffList->listIndex() < 0 || s.selection().slot() == -1) return false;
            Q_EMIT deletionRequested(s.selection().slot());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            locateChosenMember();
            returnFocusToList();
            return true;
        default:
            return false;
    }
}

}  // namespace tallimar
