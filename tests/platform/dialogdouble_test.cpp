/*
 * Checks the dialog double that other tests use in place of real message boxes, input boxes and
 * file dialogs. A test first queues the dialogs it expects with their answers, then the code under
 * test asks, and verifyAllConsumed() reports what was never asked for.
 */
#include "dialogdouble.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace tallimar;

TEST(DialogDoubleTest, AnswersExpectedDialogsInOrderAndRecordsThem) {
    DialogDouble dialogs;
    dialogs.expectMessage(QStringLiteral("Remove 'Ground'?"), MessageResult::No);
    // The second argument is only a part of the prompt: the full text asked below is "Type the
    // name of the floorplan."
    dialogs.expectInput(QStringLiteral("Second floor"), QStringLiteral("name of the floorplan"));
    dialogs.expectOpenFile(QStringLiteral("/plans/a.png"));
    dialogs.expectSaveFile(std::nullopt);

    EXPECT_EQ(dialogs.message(QStringLiteral("Remove 'Ground'?"), MessageButtons::YesNo, MessageIcon::Question,
                              QStringLiteral("Remove Floorplan")),
              MessageResult::No);
    EXPECT_EQ(dialogs.inputBox(QStringLiteral("Type the name of the floorplan."), QStringLiteral("Floorplan Name"),
                               QStringLiteral("a")),
              QStringLiteral("Second floor"));
    EXPECT_EQ(dialogs.openFile({}), std::optional<QString>(QStringLiteral("/plans/a.png")));
    EXPECT_EQ(dialogs.saveFile({}), std::nullopt);
    dialogs.verifyAllConsumed();

    // All four dialogs are recorded in the order they were shown, file dialogs included.
    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Remove Floorplan"));
    EXPECT_EQ(dialogs.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialogs.shown()[1].defaultText, QStringLiteral("a"));
}

TEST(DialogDoubleTest, FailsTheTestOnADialogItWasNotTold) {
    DialogDouble dialogs;
    // The macro catches the failure the double raises and demands this text in it, so the expected
    // failure does not fail this test.
    EXPECT_NONFATAL_FAILURE(dialogs.message(QStringLiteral("Something went wrong")), "Something went wrong");

    dialogs.expectMessage(QStringLiteral("Save changes?"), MessageResult::Yes);
    // Starts as Cancel, so that a Yes below can only have come from the double.
    MessageResult answer = MessageResult::Cancel;
    EXPECT_NONFATAL_FAILURE(answer = dialogs.message(QStringLiteral("Delete everything?"), MessageButtons::YesNo),
                            "Delete everything?");
    // An unexpected box is answered with its first button and leaves the expectation waiting.
    EXPECT_EQ(answer, MessageResult::Yes);
    EXPECT_NONFATAL_FAILURE(dialogs.inputBox(QStringLiteral("Name?")), "Name?");
    // The first check reports the waiting expectation and also clears it, which is why the second
    // one passes.
    EXPECT_NONFATAL_FAILURE(dialogs.verifyAllConsumed(), "Save changes?");
    dialogs.verifyAllConsumed();
}
