#include "floors/floortabsloader.h"

#include "app/programstate.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "projectfile.h"
#include "statefixture.h"

namespace tallimar {
namespace {

class FloorTabsLoaderTest : public StateFixture {
protected:
    // A project in its own folder; pictures are any file of the name.
    void open(ProjectFile& project) {
        project.close();
        state().project().path = project.path();
        state().project().database = Database::open(project.path());
    }

    QString picture(const QString& name) { return folder.writeFile(name, QByteArrayLiteral("picture")); }

    int floorRecords() {
        return state().project().database->openRecordset(QStringLiteral("Floorplans"))->recordCount();
    }
};

TEST_F(FloorTabsLoaderTest, BareNamesLieInTheProjectFolderAndFullPathsStayAsTheyAre) {
    TestFolder elsewhere;
    const QString absolute = elsewhere.writeFile(QStringLiteral("Plan.bmp"), QByteArrayLiteral("picture"));
    picture(QStringLiteral("Plan.bmp"));
    ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
    project.addFloor(QStringLiteral("Near"), QStringLiteral("Plan.bmp"));
    project.addFloor(QStringLiteral("Far"), absolute);
    open(project);

    LoadFloorTabs();

    EXPECT_EQ(state().project().floorPaths,
              QStringList({folder.filePath(QStringLiteral("Plan.bmp")), absolute, QString()}));
    EXPECT_EQ(state().project().floorNames, QStringList({"Near", "Far", ""}));
    EXPECT_EQ(state().floorTabs->captions(), QStringList({"Near", "Far"}));
    EXPECT_TRUE(state().floorTabs->visible());
}

TEST_F(FloorTabsLoaderTest, AFloorWithoutItsPictureGetsNoTabAndIsKeptOrRemovedAsAnswered) {
    const struct {
        bool mayRemove;
        MessageResult answer;
        const char* message;
        MessageIcon icon;
        int recordsLeft;
    } cases[] = {
        {true, MessageResult::No, " was not found. Do you want to load this floorplan in the future?",
         MessageIcon::Question, 2},
        {true, MessageResult::Yes, " was not found. Do you want to load this floorplan in the future?",
         MessageIcon::Question, 3},
        {false, MessageResult::Ok, " was not found.", MessageIcon::Information, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TestFolder projectFolder;
        projectFolder.writeFile(QStringLiteral("one.png"), QByteArrayLiteral("picture"));
        projectFolder.writeFile(QStringLiteral("three.png"), QByteArrayLiteral("picture"));
        ProjectFile project(projectFolder.filePath(QStringLiteral("Office.tlm")));
        project.addFloor(QStringLiteral("One"), QStringLiteral("one.png"));
        project.addFloor(QStringLiteral("Two"), QStringLiteral("two.png"));
        project.addFloor(QStringLiteral("Three"), QStringLiteral("three.png"));
        open(project);
        state().session().user.RemoveFloors = c.mayRemove;
        const QString missing = projectFolder.filePath(QStringLiteral("two.png"));
        dialogs->expectMessage(missing + QString::fromLatin1(c.message), c.answer);

        LoadFloorTabs();

        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->shown().back().text, missing + QString::fromLatin1(c.message));
        EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Load Floorplan"));
        EXPECT_EQ(dialogs->shown().back().icon, c.icon);
        EXPECT_EQ(state().floorTabs->captions(), QStringList({"One", "Three"}));
        EXPECT_EQ(state().project().floorPaths,
                  QStringList({projectFolder.filePath(QStringLiteral("one.png")),
                               projectFolder.filePath(QStringLiteral("three.png")), QString()}));
        EXPECT_EQ(state().project().floorNames, QStringList({"One", "Three", ""}));
        EXPECT_EQ(floorRecords(), c.recordsLeft);
        state().project().database->close();
        dialogs->clear();
    }
}

TEST_F(FloorTabsLoaderTest, TheDefaultFloorMatchesTrimmedInAnyCaseAndIsForgottenWhenItsPictureIsMissing) {
    picture(QStringLiteral("ground.png"));
    picture(QStringLiteral("main.png"));
    ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
    project.addFloor(QStringLiteral("Ground"), QStringLiteral("ground.png"));
    project.addFloor(QStringLiteral("MAIN"), QStringLiteral("main.png"));
    project.addFloor(QStringLiteral("Roof"), QStringLiteral("roof.png"));
    open(project);

    dialogs->expectMessage(QStringLiteral("roof.png was not found."));
    state().project().options.DefaultFloorplan = QStringLiteral("  main ");
    LoadFloorTabs();
    EXPECT_EQ(state().project().options.DefaultFloorIndex, 1);
    EXPECT_EQ(state().project().options.DefaultFloorplan, QStringLiteral("  main "));

    dialogs->expectMessage(QStringLiteral("roof.png was not found."));
    state().project().options.DefaultFloorplan = QStringLiteral("Roof");
    LoadFloorTabs();
    EXPECT_EQ(state().project().options.DefaultFloorIndex, -1);
    EXPECT_EQ(state().project().options.DefaultFloorplan, QString());
}

}  // namespace
}  // namespace tallimar
