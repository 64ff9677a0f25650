#include "floorplanfixture.h"
#include "floors/ui/nameediting.h"
#include "platform/recordset.h"
#include "platform/ui/forms.h"
#include "project/floortabs.h"
#include "project/stafflistmodel.h"

#include <QLineEdit>

#include <functional>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// What the staff list's choice of an entry does to the plan and to the
// selection when it comes through the document, from windows that know
// neither the list window nor the plan.
class PlanFollowsListChoiceTest : public FloorplanFixture {
protected:
    void SetUp() override {
        FloorplanFixture::SetUp();
        UserPermissions& user = state().session().user;
        user.UserName = QStringLiteral("Default");
        user.ModifyInfo = true;
        openProject(QSize(1800, 1200), {{1, "Smith", "Anna", "231", 1500, 900}, {2, "Lee", "Kim", "7", 600, 300}});
        ASSERT_TRUE(loadMain());
    }
};

// The plan hears that an entry was chosen: the name typed on the panel of
// the member chosen before is ended and kept, and no panel stays red,
// however it became red.
TEST_F(PlanFollowsListChoiceTest, AnEntryChosenTakesTheRedOffThePlanAndEndsTyping) {
    ProgramState& s = state();
    const int smith = slotOf(1);
    for (const FrmFloors::HighlightWay way : {FrmFloors::HighlightWay::Locate, FrmFloors::HighlightWay::NewMember}) {
        for (const bool typing : {false, true}) {
            SCOPED_TRACE(std::to_string(int(way)) + (typing ? " typing" : ""));
            s.selection().choose(smith);
            floors()->highlightPanel(smith, way);
            if (typing) {
                startNameEditing(*floors(), smith);
                ASSERT_TRUE(editingOnPlan());
            }

            s.document().noteListEntryChosen();

            EXPECT_EQ(floors()->highlightedSlot(), -1);
            EXPECT_NE(floors()->namePanel(smith)->look().backColour, PanelColour::Red);
            EXPECT_FALSE(editingOnPlan());
        }
    }
}

// A window that changed the list's chosen entry asks for it to be chosen:
// the main window chooses the member as a click would, or tells that
// another copy deleted him and lists everyone again.
TEST_F(PlanFollowsListChoiceTest, AChoiceAskedOfTheDocumentChoosesTheEntrysMemberOrReportsHimGone) {
    const struct {
        const char* what;
        bool deletedElsewhere;
    } cases[] = {{"present", false}, {"deleted by another copy", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState& s = state();
        StaffListModel& list = *s.staffList;
        s.selection().choose(slotOf(1));
        const int lee = slotOf(2);
        list.setListIndex(list.rowOfSlot(lee));
        if (c.deletedElsewhere) {
            s.project().database->execute(QStringLiteral("DELETE FROM Tallimar WHERE LoadIndex = 2"));
            dialogs->expectMessage(QStringLiteral("This staff member has been deleted."));
        }

        s.document().requestListChoice();

        dialogs->verifyAllConsumed();
        if (c.deletedElsewhere) {
            EXPECT_EQ(slotOf(2), -1);
            EXPECT_EQ(list.count(), 1);
        } else {
            EXPECT_EQ(s.selection().slot(), lee);
        }
    }
}

// The opening asks through the document for the floor tabs; the main window
// loads them and tells of a floorplan whose picture is missing.
TEST_F(PlanFollowsListChoiceTest, FloorTabsAskedOfTheDocumentAreLoadedByTheMainWindow) {
    const struct {
        const char* what;
        bool pictureMissing;
    } cases[] = {{"every picture there", false}, {"a picture missing", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        state().session().user.RemoveFloors = false;
        openProject(QSize(300, 200), {{1, "Smith", "Anna", "231", 100, 100}}, [&](ProjectFile& project) {
            if (c.pictureMissing) project.addFloor(QStringLiteral("Annex"), QStringLiteral("annex.png"));
        });
        state().floorTabs->clear();
        if (c.pictureMissing) dialogs->expectMessage(QStringLiteral("annex.png was not found."));

        state().document().requestFloorTabsLoading();

        dialogs->verifyAllConsumed();
        EXPECT_EQ(state().floorTabs->captions(), QStringList{QStringLiteral("Main")});
    }
}

// The plan goes when the document asks for it (a project going or being
// replaced) or when it is unloaded by its name, keeping a name typed on it;
// from then on the main window shows no plan.
TEST_F(PlanFollowsListChoiceTest, APlanUnloadedEitherWayIsNoLongerShownAndKeepsWhatWasTyped) {
    const struct {
        const char* what;
        std::function<void()> unload;
    } cases[] = {
        {"asked of the document", [] { state().document().requestFloorplanUnload(); }},
        {"by its name", [] { UnloadForm(QStringLiteral("FrmFloors")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        UserPermissions& user = state().session().user;
        user.UserName = QStringLiteral("Default");
        user.ModifyInfo = true;
        openProject(QSize(600, 400), {{1, "Smith", "Anna", "231", 1500, 900}});
        ASSERT_TRUE(loadMain());
        const int smith = slotOf(1);
        QPointer<FrmFloors> plan = floors();
        state().selection().choose(smith);
        startNameEditing(*plan, smith);
        ASSERT_TRUE(editingOnPlan());
        plan->lastNameBox->setText(QStringLiteral("Smythe"));

        c.unload();

        EXPECT_EQ(main->shownFloorplan(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(plan.isNull());
        auto staff = state().project().database->openRecordset(QStringLiteral("Tallimar"));
        staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
        EXPECT_EQ(staff->value(QStringLiteral("LastName")).toString(), QStringLiteral("Smythe"));
    }
}

}  // namespace
}  // namespace tallimar
