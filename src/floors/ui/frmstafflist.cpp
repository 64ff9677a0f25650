/*
 * Puts the document's shared staff list into a dock and turns mouse and key events on it into
 * choices, drags and requests to other windows. Model changes reach the view through showCaption
 * and showSelection; a choice by the user goes back through selectionChanged into the model and on
 * to the selected member. A drag runs through namesPressed, namesMouseMoved and namesReleased in
 * that order, which share leftPressed_, mouseDownPoint_ and drag_. Work that belongs to other
 * windows, such as deleting or locating, leaves as a signal.
 */
#include "floors/ui/frmstafflist.h"

#include "floors/relocation.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/stafflistevents.h"
#include "floors/ui/stafflistview.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "project/projectdocument.h"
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

FrmStaffList::FrmStaffList(ProjectDocument& document, QWidget* owner) : QDockWidget(owner), document_(document) {
    // The main window keeps the dock's place between runs by this name.
    setObjectName(FormName);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    resize(twipsToPixels(QSize(WidthTwips, FloatingHeightTwips)));

    // A name being dragged out of the list keeps its entry until dropped.
    document_.holdOtherCopiesChangesWhile(this, [this] { return drag_.active(); });

    StaffListModel* model = &document_.staffList();
    view_ = new StaffListView(*this);
    LstNames = view_;
    LstNames->setObjectName(QStringLiteral("LstNames"));
    // Every entry is one line of the same height, which keeps a list of
    // thousands of names quick to fill and to scroll.
    LstNames->setUniformItemSizes(true);
    LstNames->setSelectionMode(QAbstractItemView::SingleSelection);
    LstNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstNames->setModel(model);
    LstNames->setToolTip(tr("Click and drag name to move to the floorplan"));
    // The enabledChanged connection below reports only later changes, so the state at this moment
    // is copied once by hand.
    LstNames->setEnabled(model->enabled());
    // The list fills the window below its title.
    setWidget(LstNames);

    connect(model, &StaffListModel::captionChanged, this, &FrmStaffList::showCaption);
    connect(model, &StaffListModel::enabledChanged, LstNames, &QWidget::setEnabled);
    connect(model, &StaffListModel::listIndexChanged, this, &FrmStaffList::showSelection);
    // A reset empties the view's selection, so the index the model holds is shown again. The view
    // connected itself in setModel above and therefore handles the reset first.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showSelection(document_.staffList().listIndex()); });
    // The selection model is created by setModel, so this connection has to come after it.
    connect(LstNames->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FrmStaffList::selectionChanged);
    showCaption();

    if (FormRegistry* forms = platformServices().forms.get()) forms->add(objectName(), this);
}

FrmStaffList::~FrmStaffList() {
    if (FormRegistry* forms = platformServices().forms.get()) forms->remove(this);
}

void FrmStaffList::showCaption() {
    const QString& caption = document_.staffList().caption();
    setWindowTitle(caption.isEmpty() ? tr("Staff Members") : caption);
}

// Carries the model's list index into the view; a negative row means nothing is chosen. The change
// made here also fires selectionChanged, which stops there because it is not the user choosing.
void FrmStaffList::showSelection(int row) {
    QItemSelectionModel* selection = LstNames->selectionModel();
    if (row < 0) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = document_.staffList().index(row);
    // Both tests are needed: clearSelection above leaves the current index in place, so a row can
    // be current without being selected.
    if (selection->currentIndex() != index || !selection->isSelected(index)) {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    LstNames->scrollTo(index);
}

// The user chose an entry, with the mouse or a key: it becomes the shared
// list's selection and the member is selected.
void FrmStaffList::selectionChanged() {
    if (!view_->userChoosing()) return;
    StaffListModel& list = document_.staffList();
    const QModelIndexList selected = LstNames->selectionModel()->selectedIndexes();
    const int row = selected.isEmpty() ? -1 : selected.front().row();
    // An unchanged row ends here, so the member is not chosen a second time.
    if (row == list.listIndex()) return;
    // The index is stored first, because chooseListedMember is given nothing but the document to
    // find the choice in.
    list.setListIndex(row);
    chooseListedMember(document_);
}

void FrmStaffList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt) {
        namesKeyPressed(Qt::Key_Alt);
        event->accept();
        return;
    }
    QDockWidget::keyPressEvent(event);
}

void FrmStaffList::returnFocusToList() {
    // Afloat, the dock is a window of its own, and a widget gets the keyboard only in the active
    // window.
    activateWindow();
    LstNames->setFocus(Qt::OtherFocusReason);
}

void FrmStaffList::namesPressed(Qt::MouseButton button, const QPointF& at) {
    mouseDownPoint_ = QPointF(float(at.x()), float(at.y()));
    // A press of another button clears the flag, so a drag that has not begun yet cannot begin
    // from it.
    leftPressed_ = button == Qt::LeftButton;
}

// A drag that has started just follows the pointer. Otherwise one begins only with the left button
// pressed in this list and still held, a user allowed to relocate, and the pointer far enough from
// mouseDownPoint_.
bool FrmStaffList::namesMouseMoved(Qt::MouseButtons buttons, const QPointF& at, const QPoint& global) {
    document_.showStatus(MoveStatusText);
    if (drag_.started()) {
        drag_.follow(global);
        return true;
    }
    if (!leftPressed_ || !(buttons & Qt::LeftButton) || !document_.session().user.Relocate) return false;
    if (!dragThresholdPassed(mouseDownPoint_, at)) return false;
    const QPixmap picture = QIcon(DragPicture).pixmap(QSize(DragPictureSize, DragPictureSize), devicePixelRatioF());
    // The picture hangs from the pointer by its middle: with a size of 40 the hot spot is (20,
    // 20).
    drag_.begin(picture, QPoint(DragPictureSize / 2, DragPictureSize / 2), global);
    return true;
}

// A release that finishes a drag returns early, so it never opens the pop-up menu as well. The
// name is placed only when the drag ends as a drop; with another ending dropListName is not
// called.
void FrmStaffList::namesReleased(Qt::MouseButton button, const QPointF&, const QPoint& global) {
    if (button == Qt::LeftButton) leftPressed_ = false;
    if (drag_.started()) {
        if (drag_.finish() == ManualDrag::End::Drop) dropListName(document_, global);
        return;
    }
    if (button == Qt::RightButton) {
        Q_EMIT popupRequested(global);
    }
}

// The list's item data gives the member's slot, which is selected first. With the details window
// already open that is enough; otherwise the window is requested by the member's loadIndex, which
// is not the slot.
void FrmStaffList::namesDoubleClicked() {
    reportingStep(QStringLiteral("namesDoubleClicked_ERR: "), [this] {
        const StaffListModel& list = document_.staffList();
        if (list.listIndex() < 0) return;
        const int slot = list.itemData(list.listIndex());
        document_.selection().choose(slot);
        if (document_.memberDetailsOpen()) return;
        Q_EMIT informationRequested(document_.project().staff.at(size_t(slot)).loadIndex);
        returnFocusToList();
    });
}

bool FrmStaffList::namesKeyPressed(int key) {
    const StaffSelection& selection = document_.selection();
    switch (key) {
        case Qt::Key_Alt:
            // The main window's menu keys work from here.
            Q_EMIT menuKeysRequested();
            return true;
        case Qt::Key_Delete:
            // The list index and the selected slot are separate states, so both must be set. The
            // slot sent is the selection's, not one read from the list row.
            if (document_.staffList().listIndex() < 0 || selection.slot() == -1) return false;
            Q_EMIT deletionRequested(selection.slot());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Q_EMIT locateRequested();
            // Focus comes back after the signal, so the next key typed goes to the list again.
            returnFocusToList();
            return true;
        default:
            return false;
    }
}

}  // namespace tallimar
