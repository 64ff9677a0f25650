#include "floorplanfixture.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanel.h"
#include "platform/recordset.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

class PlanFollowsAdditionsTest : public FloorplanFixture {
protected:
    void SetUp() override {
        FloorplanFixture::SetUp();
        UserPermissions& user = state().session().user;
        user.UserName = QStringLiteral("Default");
        user.AddUsers = user.RemoveUsers = user.ModifyInfo = true;
        openProject(QSize(1800, 1200), {{1, "Smith", "Anna", "231", 1500, 900}});
        ASSERT_TRUE(loadMain());
    }
};

// Whoever adds a member through the document, the plan shows him when he is
// on the floor shown: his panel red where he was placed, his place stored,
// the panel red before back to normal, nothing chosen in the list.
TEST_F(PlanFollowsAdditionsTest, AMemberAddedOnTheShownFloorGetsARedPanelWhereHeWasPlaced) {
    ProgramState& s = state();
    const int smith = slotOf(1);
    s.selection().choose(smith);
    floors()->highlightPanel(smith, FrmFloors::HighlightWay::NewMember);
    s.staffList->setListIndex(0);

    const std::optional<int> added = s.document().addMember(QStringLiteral("Main"), QPointF(600, 300));
    ASSERT_TRUE(added);
    NamePanel* panel = floors()->namePanel(*added);
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->left(), 600 * floors()->zoomFactor(), 0.5);
    EXPECT_NEAR(panel->top(), 300 * floors()->zoomFactor(), 0.5);
    EXPECT_TRUE(panel->caption().startsWith(QStringLiteral("New, Staff Member\n")));
    EXPECT_EQ(panel->look().backColour, PanelColour::Red);
    EXPECT_NE(floors()->namePanel(smith)->look().backColour, PanelColour::Red);
    EXPECT_EQ(s.selection().slot(), *added);
    EXPECT_EQ(s.staffList->listIndex(), -1);
    EXPECT_FALSE(editingOnPlan());
}

// One added on no plan, or on a floor not shown, gets no panel, and no panel
// stays red.
TEST_F(PlanFollowsAdditionsTest, AMemberAddedOffTheShownFloorGetsNoPanelAndNoneStaysRed) {
    ProgramState& s = state();
    const int smith = slotOf(1);
    for (const char* floor : {"X", "Annex"}) {
        SCOPED_TRACE(floor);
        floors()->highlightPanel(smith, FrmFloors::HighlightWay::Locate);
        const std::optional<int> added = s.document().addMember(
            QLatin1String(floor),
            QLatin1String(floor) == QLatin1String("X") ? std::nullopt : std::optional<QPointF>(QPointF(600, 300)));
        ASSERT_TRUE(added);
        EXPECT_FALSE(floors()->namePanel(*added));
        EXPECT_NE(floors()->namePanel(smith)->look().backColour, PanelColour::Red);
    }
}

// Asked to, the plan lets the user type a new member's name onto his panel,
// the last name selected; never for a user who may not change information.
TEST_F(PlanFollowsAdditionsTest, ANameIsTypedOntoThePanelOnlyByAUserWhoMayChangeInformation) {
    ProgramState& s = state();
    const std::optional<int> added = s.document().addMember(QStringLiteral("Main"), QPointF(600, 300));
    ASSERT_TRUE(added);
    s.session().user.ModifyInfo = false;
    s.document().requestNameEditing(*added);
    EXPECT_FALSE(editingOnPlan());
    s.session().user.ModifyInfo = true;
    s.document().requestNameEditing(*added);
    EXPECT_TRUE(editingOnPlan());
    EXPECT_EQ(floors()->lastNameBox->selectedText(), QStringLiteral("New"));
    endNameEditing(*floors(), *added);
}

// Asked to end the typing of a name, the plan saves what was typed and
// closes its boxes, and the list entry shows the name saved.
TEST_F(PlanFollowsAdditionsTest, EndingNameEditingSavesTheTypedNameAndTheListShowsIt) {
    ProgramState& s = state();
    const int smith = slotOf(1);
    for (const bool showInList : {false, true}) {
        SCOPED_TRACE(showInList);
        s.selection().choose(smith);
        startNameEditing(*floors(), smith);
        ASSERT_TRUE(editingOnPlan());
        const QString typed = showInList ? QStringLiteral("Smyth") : QStringLiteral("Smithe");
        floors()->lastNameBox->setText(typed);
        s.document().requestNameEditingEnd(showInList);
        EXPECT_FALSE(editingOnPlan());
        auto rs = s.project().database->openRecordset(QStringLiteral("Tallimar"));
        rs->findFirst(QStringLiteral("[LoadIndex] = 1"));
        EXPECT_EQ(rs->value(QStringLiteral("LastName")).toString(), typed);
        EXPECT_EQ(s.staffList->text(s.staffList->rowOfSlot(smith)), typed + QStringLiteral(", Anna"));
    }
}

// A name typed on the panel is one change to undo: the undo and the redo
// show in the file, the list and the panel; a panel whose names were left
// as they were adds nothing to undo.
TEST_F(PlanFollowsAdditionsTest, ANameTypedOnThePanelIsTakenBackAndDoneAgainByUndoAndRedo) {
    ProgramState& s = state();
    ProjectDocument& document = s.document();
    const int smith = slotOf(1);
    const auto storedName = [&]() -> QString {
        auto rs = s.project().database->openRecordset(QStringLiteral("Tallimar"));
        rs->findFirst(QStringLiteral("[LoadIndex] = 1"));
        return rs->value(QStringLiteral("LastName")).toString() + QStringLiteral(", ") +
               rs->value(QStringLiteral("FirstName")).toString();
    };
    const auto typeName = [&](const QString& last, const QString& first) {
        s.selection().choose(smith);
        startNameEditing(*floors(), smith);
        ASSERT_TRUE(editingOnPlan());
        if (!last.isEmpty()) floors()->lastNameBox->setText(last);
        if (!first.isEmpty()) floors()->firstNameBox->setText(first);
        document.requestNameEditingEnd(false);
        ASSERT_FALSE(editingOnPlan());
    };
    document.undoStack().clear();
    typeName(QString(), QString());
    EXPECT_EQ(document.undoStack().count(), 0);

    typeName(QStringLiteral("Smythe"), QStringLiteral("Ann"));
    ASSERT_EQ(document.undoStack().count(), 1);
    const struct {
        const char* step;
        bool (ProjectDocument::*replay)();
        const char* name;
    } steps[] = {
        {"typed", nullptr, "Smythe, Ann"},
        {"undone", &ProjectDocument::undo, "Smith, Anna"},
        {"redone", &ProjectDocument::redo, "Smythe, Ann"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        if (step.replay) {
            ASSERT_TRUE((document.*step.replay)());
        }
        const QString name = QString::fromLatin1(step.name);
        EXPECT_EQ(storedName(), name);
        EXPECT_EQ(s.staffList->text(s.staffList->rowOfSlot(smith)), name);
        ASSERT_NE(floors()->namePanel(smith), nullptr);
        EXPECT_TRUE(floors()->namePanel(smith)->caption().startsWith(name))
            << floors()->namePanel(smith)->caption().toStdString();
    }
}

// The right to change information gone while a name is typed on the panel
// (as the command enabling then ends the editing): nothing is stored, the
// list shows the member as stored, and there is nothing to undo.
TEST_F(PlanFollowsAdditionsTest, ANameTypedByAUserWhoLostTheRightToChangeInformationIsNotStored) {
    ProgramState& s = state();
    const int smith = slotOf(1);
    s.document().undoStack().clear();
    s.selection().choose(smith);
    startNameEditing(*floors(), smith);
    ASSERT_TRUE(editingOnPlan());
    floors()->lastNameBox->setText(QStringLiteral("Smythe"));
    s.session().user.ModifyInfo = false;
    s.document().requestNameEditingEnd(true);
    EXPECT_FALSE(editingOnPlan());
    auto rs = s.project().database->openRecordset(QStringLiteral("Tallimar"));
    rs->findFirst(QStringLiteral("[LoadIndex] = 1"));
    EXPECT_EQ(rs->value(QStringLiteral("LastName")).toString(), QStringLiteral("Smith"));
    EXPECT_EQ(s.staffList->text(s.staffList->rowOfSlot(smith)), QStringLiteral("Smith, Anna"));
    ASSERT_NE(floors()->namePanel(smith), nullptr);
    EXPECT_TRUE(floors()->namePanel(smith)->caption().startsWith(QStringLiteral("Smith, Anna")))
        << floors()->namePanel(smith)->caption().toStdString();
    EXPECT_EQ(s.document().undoStack().count(), 0);
}

}  // namespace
}  // namespace tallimar
