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
    state().ProjectDb = Database::open(project.path());
    state().StaffLoadIndex = {0, 9};
    state().StaffFloor = {QString(), QStringLiteral("Level 2")};
    state().StaffX.assign(2, 0);
    state().StaffY.assign(2, 0);
    state().CurrentUser.Relocate = true;

    dialogs->expectMessage(QStringLiteral("Write_Location_ERR:  3167"));
    writeLocationReporting(100, 200, 1);
    EXPECT_FLOAT_EQ(state().StaffX[1], 100);
}

}  // namespace
}  // namespace tallimar
