/*
 * Runs loadFloorTabsAsking on a project of three floors of which only the first has its picture on
 * disk, once for each pairing of the user's right with an answer. The answers are queued in the
 * dialog double before the call; afterwards the messages it showed, the tab captions and the
 * number of Floorplans records are compared. The tabs come out alike in each case, and only the
 * records left differ.
 */
#include "floors/ui/floortabsprompts.h"
#include "app/programstate.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "projectfile.h"
#include "statefixture.h"

namespace tallimar {
namespace {

class FloorTabsPromptsTest : public StateFixture {};

TEST_F(FloorTabsPromptsTest, AFloorWithoutItsPictureIsToldAndKeptOrRemovedAsAnswered) {
    const struct {
        bool mayRemove;
        MessageResult answer;
        const char* message;
        MessageIcon icon;
        MessageButtons buttons;
        // No for "Two" deletes its record and Yes for "Three" keeps that one, so 3 - 1 = 2 are
        // left; with Yes twice, or without the right to remove, the 3 stay.
        int recordsLeft;
    } cases[] = {
        {true, MessageResult::No, " was not found. Do you want to load this floorplan in the future?",
         MessageIcon::Question, MessageButtons::YesNo, 2},
        {true, MessageResult::Yes, " was not found. Do you want to load this floorplan in the future?",
         MessageIcon::Question, MessageButtons::YesNo, 3},
        {false, MessageResult::Ok, " was not found.", MessageIcon::Information, MessageButtons::Ok, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TestFolder projectFolder;
        projectFolder.writeFile(QStringLiteral("one.png"), QByteArrayLiteral("picture"));
        ProjectFile project(projectFolder.filePath(QStringLiteral("Office.tlm")));
        project.addFloor(QStringLiteral("One"), QStringLiteral("one.png"));
        project.addFloor(QStringLiteral("Two"), QStringLiteral("two.png"));
        project.addFloor(QStringLiteral("Three"), QStringLiteral("three.png"));
        project.close();
        state().project().path = project.path();
        state().project().database = Database::open(project.path());
        state().session().user.RemoveFloors = c.mayRemove;
        const QString two = projectFolder.filePath(QStringLiteral("two.png"));
        const QString three = projectFolder.filePath(QStringLiteral("three.png"));
        dialogs->expectMessage(two + QString::fromLatin1(c.message), c.answer);
        // "Three" is answered Yes whatever the case, so a No for "Two" is seen to cost that record
        // alone.
        dialogs->expectMessage(three + QString::fromLatin1(c.message), MessageResult::Yes);

        loadFloorTabsAsking(state().document());

        // Told in the order of the table, each with its own question.
        ASSERT_EQ(dialogs->shown().size(), 2u);
        EXPECT_EQ(dialogs->shown().front().text, two + QString::fromLatin1(c.message));
        EXPECT_EQ(dialogs->shown().back().text, three + QString::fromLatin1(c.message));
        for (const DialogDouble::Shown& shown : dialogs->shown()) {
            EXPECT_EQ(shown.title, QStringLiteral("Load Floorplan"));
            EXPECT_EQ(shown.icon, c.icon);
            EXPECT_EQ(shown.buttons, c.buttons);
        }
        // A floor whose record is kept still gets no tab while its picture is missing.
        EXPECT_EQ(state().floorTabs->captions(), QStringList({"One"}));
        EXPECT_EQ(state().project().database->openRecordset(QStringLiteral("Floorplans"))->recordCount(),
                  c.recordsLeft);
        state().project().database->close();
        // The next case expects exactly two messages again, so these must not be counted with
        // them.
        dialogs->clear();
    }
}

}  // namespace
}  // namespace tallimar
