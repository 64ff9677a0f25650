/*
 * Checks that the column names and the settings table's name are recognised in any letter case,
 * but only whole: "DirectoryKeys" and "DirectorySettings" are refused.
 */
#include "directory/directorycolumns.h"

#include <gtest/gtest.h>

TEST(DirectoryColumnsTest, NamesAreRecognisedWhateverTheirCase) {
    EXPECT_TRUE(isDirectoryColumn(QStringLiteral("directorykey")));
    EXPECT_TRUE(isDirectoryColumn(QStringLiteral("LEFTDIRECTORY")));
    EXPECT_FALSE(isDirectoryColumn(QStringLiteral("DirectoryKeys")));
    EXPECT_TRUE(isDirectorySettingsTable(QStringLiteral("directory settings")));
    EXPECT_FALSE(isDirectorySettingsTable(QStringLiteral("DirectorySettings")));
}
