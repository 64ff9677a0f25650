/*
 * Checks that an open plan and its staff list take over what a separate staffwriter process stores
 * in the same project. The fixture opens two members on the floor, and each test then calls
 * otherCopy, which returns after the writer has reported its change and the document has been
 * asked to show it. The tests look panels and list rows up afresh after that call, because a
 * change may remove them or alter their captions.
 */
#include "floorplanfixture.h"
#include "project/stafflistmodel.h"
#include "secondcopy.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// The plan shown while another process, as another copy of the program
// would, changes the members of its floor.
class PlanFollowsOtherCopiesTest : public FloorplanFixture {
protected:
    void SetUp() override {
        FloorplanFixture::SetUp();
        UserPermissions& user = state().session().user;
        user.UserName = QStringLiteral("Default");
        user.Relocate = user.ModifyInfo = true;
        openProject(QSize(1800, 1200),
                    {{1, "Smith", "Anna", "231", 1500, 900}, {2, "Jones", "Bob", "232", 3000, 1500}});
        state().document().finishOpening();
        ASSERT_TRUE(loadMain());
        // Without this the polling in otherCopy would have nothing to report, so a project that is
        // not followed ends the set-up here.
        ASSERT_TRUE(state().document().followsOtherCopies());
    }

    // The arguments are the writer's mode, the LoadIndex and the mode's values; the project path
    // is put in front. A failed ASSERT leaves this function, not the test that called it.
    void otherCopy(const QStringList& args) {
        SecondCopy writer(QStringLiteral("staffwriter"), QStringList{state().project().path} + args);
        ASSERT_TRUE(writer.ready) << writer.lastLine.toStdString();
        ASSERT_TRUE(writer.waitForLine("done")) << writer.lastLine.toStdString();
        // The document's own timer would look within half a second; the test
        // looks itself, as often as it likes.
        QElapsedTimer waited;
        // Running out of the 10 seconds is no failure in itself; it shows in the caller's
        // expectations.
        waited.start();
        while (!state().document().showOtherCopiesChanges() && waited.elapsed() < 10000) QThread::msleep(20);
    }
};

TEST_F(PlanFollowsOtherCopiesTest, AMoveOfAnotherCopyMovesOnlyThatPanel) {
    NamePanel* smith = panelOf(1);
    ASSERT_TRUE(smith);
    const double smithLeft = smith->left();
    otherCopy({QStringLiteral("move"), QStringLiteral("2"), QStringLiteral("Main"), QStringLiteral("600"),
               QStringLiteral("300")});

    NamePanel* jones = panelOf(2);
    ASSERT_TRUE(jones);
    // Places are stored for the plan at full size, so at a zoom factor of 0.5 the stored 600 would
    // be 300 here.
    EXPECT_NEAR(jones->left(), 600 * floors()->zoomFactor(), 0.5);
    EXPECT_NEAR(jones->top(), 300 * floors()->zoomFactor(), 0.5);
    EXPECT_TRUE(jones->caption().startsWith(QStringLiteral("Jones, Bob")));
    // The other panel was not made again.
    EXPECT_EQ(panelOf(1), smith);
    EXPECT_EQ(smith->left(), smithLeft);
}

TEST_F(PlanFollowsOtherCopiesTest, AMemberTakenOffTheFloorOrDeletedLeavesThePlan) {
    struct Case {
        QStringList args;
        int loadIndex;
        const char* entry;
    };
    // The cases share one project and run in order: Smith is already off the floor when Jones is
    // deleted. A member moved to floor "X" stays listed with "- " in front, while a deleted one
    // has no entry, which the null stands for.
    const Case cases[] = {
        {{QStringLiteral("move"), QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("0"), QStringLiteral("0")},
         1,
         "- Smith, Anna"},
        {{QStringLiteral("delete"), QStringLiteral("2")}, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        otherCopy(c.args);
        EXPECT_FALSE(panelOf(c.loadIndex));
        const StaffListModel& list = *state().staffList;
        QStringList entries;
        for (int row = 0; row < list.count(); ++row) entries << list.text(row);
        if (c.entry) {
            EXPECT_TRUE(entries.contains(QLatin1String(c.entry))) << entries.join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_FALSE(entries.contains(QStringLiteral("Jones, Bob")))
                << entries.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(PlanFollowsOtherCopiesTest, ARenameOfAnotherCopyShowsOnThePanelAndInTheList) {
    otherCopy({QStringLiteral("rename"), QStringLiteral("1"), QStringLiteral("Smythe"), QStringLiteral("Anna")});
    ASSERT_TRUE(panelOf(1));
    EXPECT_TRUE(panelOf(1)->caption().startsWith(QStringLiteral("Smythe, Anna")))
        << panelOf(1)->caption().toStdString();
    // A slot without a row gives -1, which must be ruled out before the row's text is read.
    EXPECT_NE(state().staffList->rowOfSlot(slotOf(1)), -1);
    EXPECT_EQ(state().staffList->text(state().staffList->rowOfSlot(slotOf(1))), QStringLiteral("Smythe, Anna"));
}

}  // namespace
}  // namespace tallimar
