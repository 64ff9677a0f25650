#include "print/printsettings.h"

#include "platform/settingsstore.h"
#include "testfolder.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(PrintSettings, SurviveAReopenForTheirProjectOnly) {
    TestFolder folder;
    const QString office = QStringLiteral("/projects/Office.tlm");
    const QString annex = QStringLiteral("/projects/Annex.tlm");
    PrintSettings changed;
    changed.floorplanTitle = QStringLiteral("Level 2");
    changed.printBoxes = false;
    changed.currentReport = QStringLiteral("Phones");
    changed.badgeTitle = QStringLiteral("Visitor");
    changed.badgeScale = QStringLiteral("50");
    changed.titleFontSize = QStringLiteral("14");
    changed.badgeColour = 0x00FF8000;
    changed.badge3D = false;
    changed.badgeDefaultTab = QStringLiteral("Rooms");
    {
        SettingsStore store(folder.path());
        savePrintSettings(store, office, changed);
        EXPECT_EQ(store.value(QStringLiteral("TALLIMAR"), QStringLiteral("Office"), QStringLiteral("Badge 3D")),
                  QStringLiteral("0"));
        EXPECT_EQ(store.value(QStringLiteral("TALLIMAR"), QStringLiteral("Office"), QStringLiteral("Print Boxes")),
                  QStringLiteral("False"));
    }
    SettingsStore reopened(folder.path());
    EXPECT_EQ(loadPrintSettings(reopened, office), changed);
    EXPECT_EQ(loadPrintSettings(reopened, annex), PrintSettings());
}

// A server project's settings are kept under its database's name, with or
// without the password its location was given with.
TEST(PrintSettings, AServerProjectKeepsThemUnderItsDatabasesName) {
    TestFolder folder;
    PrintSettings changed;
    changed.floorplanTitle = QStringLiteral("Level 3");
    SettingsStore store(folder.path());
    savePrintSettings(store, QStringLiteral("postgresql://kim:secret@host:5432/office"), changed);
    EXPECT_EQ(store.value(QStringLiteral("TALLIMAR"), QStringLiteral("office"), QStringLiteral("FloorPlan Title")),
              QStringLiteral("Level 3"));
    EXPECT_EQ(loadPrintSettings(store, QStringLiteral("postgresql://kim@host:5432/office")), changed);
}

TEST(PrintSettings, BoundTheBadgePreview) {
    const struct {
        const char* scale;
        const char* subTitleSize;
        QString problem;
    } cases[] = {
        {"1", "4", {}},
        {"200", "30", {}},
        {"0", "20", badgeScaleMessage()},
        {"201", "20", badgeScaleMessage()},
        {"abc", "20", badgeScaleMessage()},
        {"100", "3", badgeFontSizeMessage()},
        {"100", "31", badgeFontSizeMessage()},
    };
    for (const auto& c : cases) {
        PrintSettings settings;
        settings.badgeScale = QString::fromLatin1(c.scale);
        settings.subTitleFontSize = QString::fromLatin1(c.subTitleSize);
        EXPECT_EQ(badgePreviewProblem(settings), c.problem) << c.scale << " " << c.subTitleSize;
    }
}

}  // namespace
}  // namespace tallimar
