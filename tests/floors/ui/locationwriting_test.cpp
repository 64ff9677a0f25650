/*
 * Checks that writeLocationReporting, given a member whose record is missing from the table,
 * reports error 3167 and still leaves the new place in memory.
 */
#include "floors/ui/locationwriting.h"
#include "app/programstate.h"
#include "platform/database.h"
#include "projectfile.h"
#include "statefixture.h"

namespace tallimar {
namespace {

class LocationWritingTest : public StateFixture {};

TEST_F(LocationWritingTest, AMemberNoLongerInTheTableIsReportedAndKeepsTheScreenPlace) {
    ProjectFile project(folder.filePath(QStringLiteral("l.tlm")));
    project.addStaff(7, QStringLiteral("Walker"), QStringLiteral("Ruth"));
    project.close();
    state().project().database = Database::open(project.path());
    // The table has number 7 alone, so the member in slot 1, number 9, has no record to be found.
    state().project().staff = membersNumbered({0, 9});
    state().project().staff[1].floor = QStringLiteral("Level 2");
    state().session().user.Relocate = true;

    dialogs->expectMessage(QStringLiteral("Write_Location_ERR:  3167"));
    writeLocationReporting(state().document(), 100, 200, 1);
    EXPECT_FLOAT_EQ(state().project().staff[1].x, 100);
}

}  // namespace
}  // namespace tallimar
