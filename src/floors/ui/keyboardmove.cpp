/*
 * Moves a member's panel with the keyboard instead of the mouse. The chosen member and a floor
 * picked in a dialog go to startKeyboardMove, which brings up the floor, makes sure there is a
 * panel and creates a KeyboardMove as a child of the plan. That object filters the application's
 * key events: arrows shift the panel, Enter stores the place and Escape undoes the move. Storing,
 * cancelling and outside events that break off the move meet in end, after which ended_ keeps the
 * object idle until it is deleted.
 */
#include "floors/ui/keyboardmove.h"

#include "floors/panellayout.h"
#include "floors/relocation.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/floorplanframe.h"
#include "floors/ui/floorplanview.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/highlight.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanel.h"
#include "floors/ui/panelpicture.h"
#include "platform/messages.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallimar {

namespace {

QString MoveToTitle() { return QCoreApplication::translate("KeyboardMove", "Move to"); }
QString MovingStatus() {
    return QCoreApplication::translate(
        "KeyboardMove", "Arrow keys move the name, Shift moves it further; Enter stores the place, Escape cancels.");
}

// Where a member new to the floor shows first: where the staff list's
// "Move Name to Floorplan" puts a name.
const QPointF FirstDropPoint(1000, 500);

// The value a display field adds to a panel: none for a picture field.
QString shownValue(const Project& project, int field, int slot) {
    if (isPictureDisplayField(project.displayField(field))) return QString();
    return project.displayValue(field, slot);
}

}  // namespace

// A small dialog with a list of floors, OK and Cancel. The floors are added in the order given, so
// the index chosen is also the position in the caller's list.
FrmMoveTo::FrmMoveTo(const QStringList& floors, int chosen, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmMoveTo"));
    setWindowTitle(MoveToTitle());
    CboFloor = new QComboBox(this);
    CboFloor->setObjectName(QStringLiteral("CboFloor"));
    CboFloor->addItems(floors);
    // A position outside the list falls back to the first floor: with three floors, -1 and 3 both
    // give 0, while 2 is kept.
    CboFloor->setCurrentIndex(chosen >= 0 && chosen < floors.size() ? chosen : 0);
    auto* caption = new QLabel(QCoreApplication::translate("KeyboardMove", "&Floor:"), this);
    caption->setObjectName(QStringLiteral("LblFloor"));
    // The buddy makes the label's mnemonic, the letter after the ampersand, move the focus to the
    // floor box.
    caption->setBuddy(CboFloor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(caption, CboFloor);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CboFloor->setFocus();
}

// Gives -1 when the box has no entries, which askMoveFloor treats like a cancelled dialog.
int FrmMoveTo::chosenFloor() const { return CboFloor->currentIndex(); }

std::optional<int> askMoveFloor(const ProjectDocument& document, QWidget* parent) {
    const FloorTabs& tabs = document.floorTabs();
    if (tabs.count() == 0) return std::nullopt;
    FrmMoveTo dialog(tabs.captions(), tabs.selected(), parent);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFloor() < 0) return std::nullopt;
    return dialog.chosenFloor();
}

void moveChosenMemberByKeys(FloorplanFrame& frame, QWidget* parent) {
    ProjectDocument& document = frame.document();
    // A user without the right to relocate gets no message; a missing selection is explained
    // below.
    if (!document.session().user.Relocate) return;
    const int slot = document.selection().slot();
    if (slot == -1 || !document.project().member(slot)) {
        showMessage(QCoreApplication::translate("KeyboardMove", "Select a name to move. "), MessageButtons::Ok,
                    MessageIcon::Information, MoveToTitle());
        return;
    }
    const std::optional<int> floor = askMoveFloor(document, parent);
    if (floor) startKeyboardMove(frame, slot, *floor);
}

// Returns true only once a move is running. The order matters: an earlier move is ended, the floor
// is shown, the panel is found or placed, and only then is its position taken as the starting
// point.
bool startKeyboardMove(FloorplanFrame& frame, int slot, int floorPosition) {
    ProjectDocument& document = frame.document();
    Project& project = document.project();
    StaffMember* member = project.member(slot);
    if (!document.session().user.Relocate || !member) return false;
    FloorTabs& tabs = document.floorTabs();
    if (floorPosition < 0 || floorPosition >= tabs.count()) return false;
    if (FrmFloors* shown = frame.shownFloorplan()) {
        // Cancelled while its own floor is still shown, so that its panel can be put back or
        // removed there.
        if (KeyboardMove* earlier = keyboardMoveOf(*shown)) earlier->cancel();
    }
    // Loads only when needed: for another tab, when no plan is shown, or when no floor is open.
    if (floorPosition != tabs.selected() || !frame.shownFloorplan() || project.currentFloorName.isEmpty()) {
        tabs.setSelected(floorPosition);
        if (!loadFloor(frame, project.floorPaths.value(floorPosition))) return false;
    }
    FrmFloors* plan = frame.shownFloorplan();
    if (!plan) return false;
    endNameEditing(*plan, slot);

    // A member of another floor, or of none, shows here only for the move.
    const bool onThisFloor =
        member->floor.trimmed().compare(tabs.selectedCaption().trimmed(), Qt::CaseInsensitive) == 0;
    // Decides later what cancel undoes (remove the panel, or put it back) and whether store must
    // also give the member this floor.
    bool placedForTheMove = false;
    // A member who belongs to this floor but has no panel is treated as a newcomer too.
    if (!onThisFloor || !plan->namePanel(slot)) {
        const StaffListModel& list = document.staffList();
        const int row = list.rowOfSlot(slot);
        // The name comes from the list entry without its mark; a slot that is not in the list
        // gives an empty name.
        const QString name = withoutUnplacedMark(row >= 0 ? list.text(row) : QString());
        QString value1 = shownValue(project, 1, slot);
        QString value2 = shownValue(project, 2, slot);
        const QPointF place = droppedNamePlace(FirstDropPoint, plan->zoomFactor());
        reportingStep(QStringLiteral("NameToFloor_ERR: "),
                      [&] { placeNamePanel(*plan, name, float(place.x()), float(place.y()), slot, value1, value2); });
        placedForTheMove = true;
    }
    // Looked up again, because the panel may have been made only in the step above.
    NamePanel* panel = plan->namePanel(slot);
    if (!panel) return false;
    document.selection().choose(slot);
    plan->highlightPanel(slot, FrmFloors::HighlightWay::Locate);
    plan->bringToFront(panel);
    // The panel is brought into sight, as locating him would.
    const float zoom = plan->zoomFactor() > 0 ? plan->zoomFactor() : 1.0f;
    reportingStep(QStringLiteral("LocateUser_ERR: "),
                  [&] { scrollPlanToPlace(*plan, float(panel->left() / zoom), float(panel->top() / zoom)); });
    // No pointer is kept: the plan owns the object, which deletes itself when the move ends. It is
    // created after the tab was set above, since a tab change would end it at once.
    new KeyboardMove(*plan, slot, panel->geometryTwips().topLeft(), placedForTheMove);
    // The filter takes only keys typed in the plan's window, so the focus goes there.
    plan->planView->setFocus(Qt::ShortcutFocusReason);
    document.showStatus(MovingStatus());
    return true;
}

// An ended move stays a child of the plan until its deferred deletion runs, so it has to be passed
// over here.
KeyboardMove* keyboardMoveOf(const FrmFloors& plan) {
    for (KeyboardMove* move : plan.findChildren<KeyboardMove*>(Qt::FindDirectChildrenOnly)) {
        if (!move->ended()) return move;
    }
    return nullptr;
}

KeyboardMove::KeyboardMove(FrmFloors& plan, int slot, const QPointF& startTopLeft, bool placedForTheMove)
    : QObject(&plan), plan_(&plan), slot_(slot), start_(startTopLeft), placedForTheMove_(placedForTheMove) {
    // Installed on the application, the filter sees a key before the widget it is meant for does.
    qApp->installEventFilter(this);
    // Whatever replaces the members or the plan ends the move unstored.
    ProjectDocument& document = plan.document();
    for (auto signal : {&ProjectDocument::projectClosed, &ProjectDocument::membersReloaded,
                        &ProjectDocument::floorplanUnloadRequested, &ProjectDocument::floorplanReloadRequested}) {
        // The loop needs four signals of the same type; one with other parameters needs a
        // connection of its own, as memberRemoved has. These go to end, not cancel, so the panel
        // is not put back.
        connect(&document, signal, this, &KeyboardMove::end);
    }
    // Another floor chosen meanwhile shows other panels.
    connect(&document.floorTabs(), &FloorTabs::changed, this, &KeyboardMove::end);
    connect(&document, &ProjectDocument::memberRemoved, this, [this](int removed) {
        if (removed == slot_) end();
    });
}

// Covers a move destroyed with its plan before end was called; removing the filter a second time
// does nothing.
KeyboardMove::~KeyboardMove() { qApp->removeEventFilter(this); }

void KeyboardMove::nudge(int stepsRight, int stepsDown) {
    if (ended_ || !plan_) return;
    NamePanel* panel = plan_->namePanel(slot_);
    if (!panel) return;
    QPointF place = panel->geometryTwips().topLeft() + QPointF(stepsRight * StepTwips, stepsDown * StepTwips);
    // The panel stays on the plan.
    const QSizeF planSize = plan_->sizeTwips();
    // The left edge stays between 0 and the plan's width less the panel's: 6000 and 1500 allow 0
    // to 4500. For a panel wider than the plan the inner max makes the upper limit 0, as
    // std::clamp must not get an upper limit below the lower one.
    place.setX(std::clamp(place.x(), 0.0, std::max(0.0, planSize.width() - panel->width())));
    place.setY(std::clamp(place.y(), 0.0, std::max(0.0, planSize.height() - panel->height())));
    panel->moveToTwips(place);
}

// Keeps the place the panel has now. A member shown only for the move is first given this floor,
// then the move is ended, and movePanel gets the position last.
void KeyboardMove::store() {
    if (ended_ || !plan_) return;
    FrmFloors& plan = *plan_;
    NamePanel* panel = plan.namePanel(slot_);
    if (!panel) {
        end();
        return;
    }
    ProjectDocument& document = plan.document();
    if (placedForTheMove_) {
        // The member now belongs to this floor: his list entry loses the mark
        // of a member on no plan and stays the one chosen.
        reportingStep(QStringLiteral("NameToFloor_ERR: "), [&] {
            StaffListModel& list = document.staffList();
            const int row = list.rowOfSlot(slot_);
            if (row >= 0 && hasUnplacedMark(list.text(row))) {
                // The name is read before the entry is removed, because the row then no longer
                // stands for it. The entry added instead may get a different row, so the one
                // addItem returns is selected.
                const QString name = withoutUnplacedMark(list.text(row));
                list.removeItem(row);
                list.setListIndex(list.addItem(name, slot_));
            }
            // Also reached without a mark in the list: a member coming from another floor has only
            // his floor changed.
            if (StaffMember* member = document.project().member(slot_))
                member->floor = document.floorTabs().selectedCaption();
        });
    }
    // Stored as a panel dropped with its top-left corner at that point.
    const QPointF at = panel->geometryTwips().topLeft();
    // The plan's mouseDownPoint may still hold the spot of an earlier mouse press. It is zero
    // while movePanel runs and gets its old value back afterwards.
    const QPointF grab = plan.mouseDownPoint;
    plan.mouseDownPoint = QPointF();
    const int slot = slot_;
    // The move ends before movePanel, so signals raised while storing find it already over. From
    // here only local copies are used, as the object is due for deletion.
    end();
    movePanel(plan, slot, at, true);
    plan.mouseDownPoint = grab;
}

void KeyboardMove::cancel() {
    if (ended_ || !plan_) return;
    FrmFloors& plan = *plan_;
    // A panel placed for the move goes away together with the pictures of display fields 1 and 2;
    // one that was there before returns to start_. The member's floor needs no undoing, since only
    // store sets it.
    if (placedForTheMove_) {
        plan.unloadPanel(slot_);
        for (int field : {1, 2}) {
            if (plan.displayPicture(field, slot_)) plan.unloadPicture(field, slot_);
        }
    } else if (NamePanel* panel = plan.namePanel(slot_)) {
        panel->moveToTwips(start_);
    }
    end();
}

void KeyboardMove::end() {
    if (ended_) return;
    ended_ = true;
    qApp->removeEventFilter(this);
    if (plan_) plan_->document().showStatus(QString());
    // Deletion waits for the event loop, because end can be called from this object's own
    // eventFilter, which is still running then.
    deleteLater();
}

// Must agree with the switch in eventFilter, whose default cancels: a key added here without a
// case there would break off the move.
bool KeyboardMove::handlesKey(const QKeyEvent& key) const {
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

// Returning true swallows the event; false passes it on as if there were no move.
bool KeyboardMove::eventFilter(QObject* watched, QEvent* event) {
    if (ended_ || !plan_) return false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    // The application's filter also sees key events sent to objects that are not widgets, such as
    // the native window object. Passing over those keeps one press from counting twice.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the keys typed in the window that shows the plan move it.
    if (!widget || widget->window() != plan_->window()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!handlesKey(*key)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The key comes as a key press rather than running a shortcut.
        event->accept();
        // Nothing moves yet; the step is made when the key press itself arrives.
        return false;
    }
    // Right alone calls nudge(1, 0), with Shift nudge(10, 0), which is ten times StepTwips. Up
    // counts as negative because y grows downwards.
    const int steps = key->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (key->key()) {
        case Qt::Key_Left:
            nudge(-steps, 0);
            break;
        case Qt::Key_Right:
            nudge(steps, 0);
            break;
        case Qt::Key_Up:
            nudge(0, -steps);
            break;
        case Qt::Key_Down:
            nudge(0, steps);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            store();
            break;
        // Only Escape arrives here, as handlesKey has let every other key without a case go.
        default:
            cancel();
            break;
    }
    // The key stops here, so an arrow does not also act on the widget that has the focus.
    return true;
}

}  // namespace tallimar
