/*
 * Checks the list of recently opened projects, first as a plain function over string lists and
 * then as kept in the settings store. The second test writes through one store, lets it go out of
 * scope and reads through a new one over the same path, so what it finds has to come from the
 * file.
 */
#include "options/recentprojects.h"
#include "platform/settingsstore.h"
#include "testfolder.h"

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

// Numbers start at 1, so paths(2) gives /p/1.tlm and /p/2.tlm; in an expected list the first is
// the newest.
QStringList paths(int count, const QString& prefix = QStringLiteral("/p/")) {
    QStringList list;
    for (int i = 1; i <= count; ++i) list << prefix + QString::number(i) + QStringLiteral(".tlm");
    return list;
}

TEST(RecentProjectsTest, TheProjectOpenedGoesFirstOnceAndTheOldestFallsOffAfterEight) {
    const struct Case {
        const char* what;
        QStringList before;
        QString opened;
        QStringList after;
    } cases[] = {
        {"into an empty list", {}, "/p/a.tlm", {"/p/a.tlm"}},
        {"one named already moves to the head",
         {"/p/a.tlm", "/p/b.tlm", "/p/c.tlm"},
         "/p/c.tlm",
         {"/p/c.tlm", "/p/a.tlm", "/p/b.tlm"}},
        {"the head stays", {"/p/a.tlm", "/p/b.tlm"}, "/p/a.tlm", {"/p/a.tlm", "/p/b.tlm"}},
        {"another case is another file", {"/p/a.tlm"}, "/p/A.tlm", {"/p/A.tlm", "/p/a.tlm"}},
        {"the ninth pushes out the oldest", paths(8), "/p/new.tlm", QStringList{"/p/new.tlm"} + paths(7)},
        {"no path adds nothing", {"/p/a.tlm"}, "", {"/p/a.tlm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withRecentProject(c.before, c.opened), c.after);
    }
}

TEST(RecentProjectsTest, TheListSurvivesInTheSettingsStoreAndForgettingLeavesNoGap) {
    TestFolder folder;
    {
        SettingsStore settings(folder.filePath(QStringLiteral("settings")));
        // The paths are noted in ascending order, so /p/10.tlm ends up newest, while 1 and 2 drop
        // out of the eight places.
        for (const QString& path : paths(10)) noteRecentProject(settings, path);
    }
    SettingsStore settings(folder.filePath(QStringLiteral("settings")));
    QStringList expected;
    for (int i = 10; i >= 3; --i) expected << QStringLiteral("/p/") + QString::number(i) + QStringLiteral(".tlm");
    EXPECT_EQ(readRecentProjects(settings), expected);
    EXPECT_EQ(settings.value(QStringLiteral("TALLIMAR"), QStringLiteral("GENERAL"), QStringLiteral("Recent Project 1")),
              QStringLiteral("/p/10.tlm"));

    // The path in fourth place goes, 6 to 3 each move up one key, and seven entries remain.
    forgetRecentProject(settings, QStringLiteral("/p/7.tlm"));
    expected.removeAll(QStringLiteral("/p/7.tlm"));
    EXPECT_EQ(readRecentProjects(settings), expected);
    // The last key no longer names the project that moved up.
    EXPECT_EQ(settings.value(QStringLiteral("TALLIMAR"), QStringLiteral("GENERAL"), QStringLiteral("Recent Project 8")),
              QString());

    // An entry emptied by hand in the file leaves no gap either.
    settings.setValue(QStringLiteral("TALLIMAR"), QStringLiteral("GENERAL"), QStringLiteral("Recent Project 2"), {});
    // The list was 10, 9, 8, 6, 5, 4, 3 by now, so the second key held /p/9.tlm, at index 1.
    expected.removeAt(1);
    EXPECT_EQ(readRecentProjects(settings), expected);
}

}  // namespace
