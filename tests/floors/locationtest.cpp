/*
 * Checks how a member's new place is stored: storeMemberPlace takes it at the current font scale,
 * keeps it so in the member's slot and writes it to the member's row divided by that scale. The
 * fixture opens a project of one row with the Relocate right given and a scale of 1; the tests
 * then vary the scale, the right or the slot. Both sides are read back, the slot from the project
 * and the row through the open database.
 */
#include "app/programstate.h"
#include "errornumber.h"
#include "floors/location.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "statefixture.h"

namespace tallimar {
namespace {

class LocationTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        ProjectFile project(folder.filePath(QStringLiteral("l.tlm")));
        project.addStaff(7, QStringLiteral("Walker"), QStringLiteral("Ruth"), QString(), QStringLiteral("X"));
        project.close();
        path = project.path();
        state().project().database = Database::open(path);
        // Slot 1 holds LoadIndex 7, the row added above; slot 2 holds 9, which has no row.
        state().project().staff = membersNumbered({0, 7, 9, 0});
        state().project().staff[1].floor = QStringLiteral("Level 2");
        state().project().staff[2].floor = QStringLiteral("Level 2");
        state().session().user.Relocate = true;
        state().document().setFontScale(1.0f);
    }

    // Reads the first row without a search, which suffices while SetUp adds a single one.
    QVariantList stored() {
        auto rs = state().project().database->openRecordset(QStringLiteral("Tallimar"));
        return {rs->value(QStringLiteral("Floor")), rs->value(QStringLiteral("LocationX")),
                rs->value(QStringLiteral("LocationY"))};
    }
    QString path;
};

TEST_F(LocationTest, ThePlaceIsKeptInMemoryAndWrittenAtFontScale) {
    state().document().setFontScale(0.8f);
    storeMemberPlace(state().document(), 2122.5f, 1655.0f, 1);
    EXPECT_FLOAT_EQ(state().project().staff[1].x, 2122.5f);
    EXPECT_FLOAT_EQ(state().project().staff[1].y, 1655.0f);
    // 2122.5 / 0.8 = 2653.125 and 1655 / 0.8 = 2068.75, rounded by the column.
    EXPECT_EQ(stored(), QVariantList({QStringLiteral("Level 2"), 2653, 2069}));
}

TEST_F(LocationTest, WithoutRelocateNothingChanges) {
    state().session().user.Relocate = false;
    storeMemberPlace(state().document(), 100, 200, 1);
    EXPECT_FLOAT_EQ(state().project().staff[1].x, 0);
    // The slot says "Level 2", so a floor of "X" shows that the row was not written.
    EXPECT_EQ(stored(), QVariantList({QStringLiteral("X"), 0, 0}));
}

TEST_F(LocationTest, AMemberNoLongerInTheTableMovesNobodyElse) {
    // LoadIndex 9 is not in the table.
    EXPECT_EQ(errorNumberOf([] { storeMemberPlace(state().document(), 100, 200, 2); }), EngineErrorCode::RecordDeleted);
    EXPECT_EQ(stored(), QVariantList({QStringLiteral("X"), 0, 0}));
}

}  // namespace
}  // namespace tallimar
