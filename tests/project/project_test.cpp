#include "project/project.h"

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

TEST(ProjectTest, MembersAreFoundBySlotAndANewOneTakesTheSlotAfterAllOthers) {
    Project project;
    StaffMember added;
    added.loadIndex = 7;
    // Slot 0 is nobody's, even in a project whose list was never filled.
    EXPECT_EQ(project.appendMember(added), 1);
    EXPECT_EQ(project.loadIndexAt(0), 0);
    EXPECT_EQ(project.loadIndexAt(1), 7);
    EXPECT_EQ(project.member(2), nullptr);
    EXPECT_EQ(project.member(-1), nullptr);

    // A list filled for three rows has room up to slot 4; the next member
    // goes after that room.
    project.clearStaff(5);
    EXPECT_FALSE(project.loadIndexUsed[7]);
    project.staff[2].loadIndex = 9;
    project.staff[2].displayValues = {QStringLiteral("231"), QStringLiteral("Level 2")};
    EXPECT_EQ(project.slotOf(9), 2);
    EXPECT_EQ(project.slotOf(7), -1);
    EXPECT_EQ(project.displayValue(1, 2), QStringLiteral("231"));
    EXPECT_EQ(project.displayValue(2, 2), QStringLiteral("Level 2"));
    EXPECT_EQ(project.displayValue(1, 8), QString());
    EXPECT_EQ(project.appendMember(added), 5);
}

}  // namespace
