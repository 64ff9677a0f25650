/*
 * Drives keyboard moves from start to end: startKeyboardMove or the MoveToFloor command begins
 * one, arrow keys sent to the plan view shift the panel, Enter stores the place and Escape puts
 * things back. The position lives in three places, the panel's geometry, the staff entry in memory
 * and the record in the file, and the tests check where these agree and where they may differ. The
 * office has to be open first, as the move works on its plan and its slots.
 */
#include "dragdropfixture.h"

#include "app/ui/commandactions.h"
#include "floors/ui/keyboardmove.h"
#include "floors/ui/namepanel.h"
#include "secondcopy.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

namespace tallimar {
namespace {

constexpr double Step = KeyboardMove::StepTwips;

// Moving a member with the keyboard on the office of the drag and drop
// tests: Smith at (3000, 1500) and Lee on floor "Main", Doe on no floor.
class KeyboardMoveTest : public DragDropFixture {
protected:
    // Keys as typed into the main window, which holds the plan.
    void type(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
        for (const auto& [key, modifiers] : keys) QTest::keyClick(floors()->planView, key, modifiers);
    }
    // The default modifier lets plain keys stand in the same list as keys pressed with Shift.
    static std::pair<Qt::Key, Qt::KeyboardModifiers> key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return {k, m};
    }
    // Also false while there is no plan, so the null pointer is not followed.
    bool moving() const { return floors() && keyboardMoveOf(*floors()) != nullptr; }
};

TEST_F(KeyboardMoveTest, ArrowKeysNudgeThePanelAndEnterStoresItAsADropWould) {
    openOffice();
    const int slot = slotOf(Smith);
    ASSERT_TRUE(startKeyboardMove(*main, slot, 0));
    EXPECT_TRUE(moving());
    type({key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Down, Qt::ShiftModifier), key(Qt::Key_Up),
          key(Qt::Key_Left)});
    // Two steps right and one left leave one across; Shift makes the Down ten steps, and the Up
    // takes one off, which leaves nine.
    const QPointF moved(3000 + Step, 1500 + 9 * Step);
    EXPECT_EQ(panelOf(Smith)->geometryTwips().topLeft(), moved);
    // Nothing is stored before Enter.
    EXPECT_EQ(stored(Smith).x, 3000);
    EXPECT_EQ(stored(Smith).y, 1500);

    type({key(Qt::Key_Return)});
    EXPECT_FALSE(moving());
    EXPECT_EQ(panelOf(Smith)->geometryTwips().topLeft(), moved);
    const Stored smith = stored(Smith);
    EXPECT_EQ(smith.floor, QStringLiteral("Main"));
    EXPECT_EQ(smith.x, int(moved.x()));
    EXPECT_EQ(smith.y, int(moved.y()));
    // The place in memory is a float and the one in the record whole twips, hence the two kinds of
    // comparison.
    EXPECT_FLOAT_EQ(state().project().staff[size_t(slot)].x, float(moved.x()));
    EXPECT_EQ(state().selection().slot(), slot);
    // The keys are the plan's again: another arrow moves nothing.
    type({key(Qt::Key_Right)});
    EXPECT_EQ(panelOf(Smith)->geometryTwips().topLeft(), moved);
}

TEST_F(KeyboardMoveTest, ARecordAnotherCopyHoldsIsToldAsForADropAndTheScreenKeepsThePlace) {
    openOffice();
    const int slot = slotOf(Smith);
    ASSERT_TRUE(startKeyboardMove(*main, slot, 0));
    type({key(Qt::Key_Right)});
    {
        // The other copy must hold the record before Enter is pressed, or the write would succeed
        // and the expected message would not come. It lives only in this block, so it is gone when
        // the record is read below.
        SecondCopy other(projectPath, QStringLiteral("edit-row"));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        dialogs->expectMessage(QStringLiteral("The location of this name will not be saved! "));
        type({key(Qt::Key_Return)});
        EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Critical);
    }
    EXPECT_FALSE(moving());
    EXPECT_EQ(panelOf(Smith)->geometryTwips().topLeft(), QPointF(3000 + Step, 1500));
    // After the failed write the panel and memory both have the new place, one step to the right,
    // while the record still says 3000.
    EXPECT_FLOAT_EQ(state().project().staff[size_t(slot)].x, float(3000 + Step));
    EXPECT_EQ(stored(Smith).x, 3000);
}

TEST_F(KeyboardMoveTest, EscapePutsThePanelBackAndStoresNothing) {
    openOffice();
    ASSERT_TRUE(startKeyboardMove(*main, slotOf(Lee), 0));
    type({key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Up), key(Qt::Key_Escape)});
    EXPECT_FALSE(moving());
    // The three arrows had taken the panel two steps left and one up; Escape returns it to where
    // the move began, not just one key back.
    EXPECT_EQ(panelOf(Lee)->geometryTwips().topLeft(), QPointF(6000, 4500));
    EXPECT_EQ(stored(Lee).x, 6000);
    EXPECT_EQ(stored(Lee).y, 4500);
}

TEST_F(KeyboardMoveTest, AMemberOnNoFloorGetsAPanelThatEnterKeepsAndEscapeTakesAway) {
    // The panel shows where the list's "Move Name to Floorplan" puts a name.
    const QPointF first(1000 - 877.5, 500 - 345);
    const struct {
        // Key_Enter is the key of the number pad; the other tests that store a move press
        // Key_Return, so both ways of ending are covered.
        Qt::Key ending;
        bool kept;
    } cases[] = {{Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept ? "Enter" : "Escape");
        // The Enter case leaves Doe on "Main", so the Escape case needs a fresh office in which
        // she is on no floor again.
        startOver();
        openOffice();
        ASSERT_TRUE(startKeyboardMove(*main, slotOf(Doe), 0));
        ASSERT_NE(panelOf(Doe), nullptr);
        EXPECT_EQ(panelOf(Doe)->geometryTwips().topLeft(), first);
        type({key(Qt::Key_Right), key(Qt::Key_Down), key(c.ending)});
        EXPECT_FALSE(moving());
        const Stored doe = stored(Doe);
        if (c.kept) {
            ASSERT_NE(panelOf(Doe), nullptr);
            EXPECT_EQ(panelOf(Doe)->geometryTwips().topLeft(), first + QPointF(Step, Step));
            EXPECT_EQ(entryOf(Doe), QStringLiteral("Doe, Jane"));
            EXPECT_EQ(selectedEntry(), QStringLiteral("Doe, Jane"));
            EXPECT_EQ(doe.floor, QStringLiteral("Main"));
            // Whole twips in the record, halves to the even neighbour.
            EXPECT_EQ(doe.x, 168);
            // With a step of 45, across gives 122.5 + 45 = 167.5, which goes to the even 168, and
            // down gives 155 + 45 = 200 with nothing to round.
            EXPECT_EQ(doe.y, 200);
        } else {
            EXPECT_EQ(panelOf(Doe), nullptr);
            // The list puts "- " before a member who is on no floor, and the record says "X" for
            // the same; Enter clears both, Escape leaves both.
            EXPECT_EQ(entryOf(Doe), QStringLiteral("- Doe, Jane"));
            EXPECT_EQ(doe.floor, QStringLiteral("X"));
        }
    }
}

TEST_F(KeyboardMoveTest, WithoutTheRightToRelocateNothingMoves) {
    openOffice();
    state().session().user.Relocate = false;
    // The right was taken away after the office was opened, so the commands are worked out anew
    // before their state is read.
    state().document().requestCommandEnabling();
    EXPECT_FALSE(main->commands().isEnabled(CommandId::MoveToFloor));
    // Called directly, past the disabled command, to show that the function itself refuses and
    // creates no panel.
    EXPECT_FALSE(startKeyboardMove(*main, slotOf(Doe), 0));
    EXPECT_FALSE(moving());
    EXPECT_EQ(panelOf(Doe), nullptr);
    type({key(Qt::Key_Right), key(Qt::Key_Return)});
    EXPECT_EQ(stored(Doe).floor, QStringLiteral("X"));
}

TEST_F(KeyboardMoveTest, TheCommandAsksForTheFloorAndNeedsAChosenMember) {
    openOffice();
    state().document().requestCommandEnabling();
    QAction* moveTo = main->commands().action(CommandId::MoveToFloor);
    ASSERT_TRUE(moveTo->isEnabled());

    state().selection().choose(-1);
    dialogs->expectMessage(QStringLiteral("Select a name to move. "));
    moveTo->trigger();
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Move to"));
    EXPECT_FALSE(moving());

    // Cancelling the floor's question moves nothing; choosing the floor starts the move.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        state().selection().choose(slotOf(Smith));
        QStringList floorsOffered;
        // trigger() does not return while the floor's question is open, so the answer is queued
        // beforehand and runs in the dialog's own event loop. The captured locals are still alive
        // then, since trigger() returns only after the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* asking = qobject_cast<FrmMoveTo*>(QApplication::activeModalWidget());
            ASSERT_NE(asking, nullptr);
            for (int i = 0; i < asking->CboFloor->count(); ++i) floorsOffered << asking->CboFloor->itemText(i);
            if (accept) {
                asking->accept();
            } else {
                asking->reject();
            }
        });
        moveTo->trigger();
        EXPECT_EQ(floorsOffered, QStringList{QStringLiteral("Main")});
        EXPECT_EQ(moving(), accept);
    }
    // The accepting case comes last in the loop, so its move is still under way here and these
    // keys finish it one step down.
    type({key(Qt::Key_Down), key(Qt::Key_Return)});
    EXPECT_EQ(stored(Smith).y, 1500 + int(Step));
}

}  // namespace
}  // namespace tallimar
