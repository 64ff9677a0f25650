#pragma once

#include <QDialog>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>

#include <optional>

class QComboBox;
class QKeyEvent;

namespace tallimar {

class FloorplanFrame;
class FrmFloors;
class ProjectDocument;

// Moving a member without a mouse: the user picks a floor, the member's
// panel shows on it, the arrow keys nudge the panel (with Shift ten times as
// far), Enter stores the place as a drop would and Escape puts everything
// back. Storing goes through the same steps as dropping a dragged panel, so
// it takes the same right and writes the record the same way.

// The dialog that asks for the floor, the floor shown chosen at first.
class FrmMoveTo : public QDialog {
    Q_OBJECT

public:
    FrmMoveTo(const QStringList& floors, int chosen, QWidget* parent);

    QComboBox* CboFloor = nullptr;
    int chosenFloor() const;
};

// Asks for the floor (nothing when cancelled or when the project has none).
std::optional<int> askMoveFloor(const ProjectDocument& document, QWidget* parent);

// The chosen member moved by keys: asks for the floor, then starts moving.
// Tells the user when no member is chosen.
void moveChosenMemberByKeys(FloorplanFrame& frame, QWidget* parent);

// Shows the floor at that tab position and starts moving the member's panel
// on it; a member not on that floor gets a panel there for the while. False
// when the user may not relocate staff or the floor cannot be shown.
bool startKeyboardMove(FloorplanFrame& frame, int slot, int floorPosition);

// The move under way on a plan, or null.
class KeyboardMove;
KeyboardMove* keyboardMoveOf(const FrmFloors& plan);

// Lives on the plan while the keys move a panel; it takes the keys that
// reach the plan's main window until Enter or Escape.
class KeyboardMove : public QObject {
    Q_OBJECT

public:
    // One arrow key moves this far in twips of the plan shown; with Shift
    // ten times as far.
    static constexpr double StepTwips = 45;

    KeyboardMove(FrmFloors& plan, int slot, const QPointF& startTopLeft, bool placedForTheMove);
    ~KeyboardMove() override;

    int slot() const { return slot_; }
    // Stored or cancelled; the object goes once control returns to the event loop.
    bool ended() const { return ended_; }
    // Moves the panel by steps (not yet stored).
    void nudge(int stepsRight, int stepsDown);
    // Stores the place shown, as a drop there would, and ends.
    void store();
    // Puts the panel back where it was (or takes away the one made for the
    // move) and ends.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handlesKey(const QKeyEvent& key) const;
    void end();

    QPointer<FrmFloors> plan_;
    int slot_;
    QPointF start_;
    bool placedForTheMove_;
    bool ended_ = false;
};

}  // namespace tallimar
