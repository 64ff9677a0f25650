/*
 * Checks the messages shown around the visible-tabs computation: one for a user without a
 * permissions entry, one carrying the number of the error when a step fails. Each expected text is
 * announced to dialogs before the call that shows it.
 */
#include "app/programstate.h"
#include "platform/database.h"
#include "projectfile.h"
#include "statefixture.h"
#include "userinfo/ui/userinfo.h"

namespace tallimar {
namespace {

class TabsReportingTest : public StateFixture {};

TEST_F(TabsReportingTest, AUserWithoutPermissionsIsToldAndAFailingStepIsReported) {
    ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
    project.addUser(QStringLiteral("Admin"));
    project.addTab(QStringLiteral("Contact"));
    project.close();
    state().project().database = Database::open(project.path());

    state().session().user.UserName = QStringLiteral("O'Neill");
    dialogs->expectMessage(QStringLiteral("Error: Could not get permissions for UserName: O'Neill"));
    buildVisibleTabsReporting(state().document());
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Critical);
    EXPECT_EQ(state().project().visibleTabs, QStringList{QString()});

    // Without a database the next build fails, yet the list is still rebuilt and ends up holding
    // the staff tab alone.
    state().project().database.reset();
    dialogs->expectMessage(QStringLiteral("CreateTabsArray_ERR:  3420"));
    buildVisibleTabsReporting(state().document());
    EXPECT_EQ(state().project().visibleTabs, QStringList{QStringLiteral("Tallimar")});
}

}  // namespace
}  // namespace tallimar
