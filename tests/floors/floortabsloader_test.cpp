/*
 * Checks how loading a project's floors turns the records of its Floorplans table into tabs,
 * picture paths and a default floor. Each test builds a project file on disk, hands it to the
 * program state through the fixture's open, runs loadFloorTabs and compares the notices it returns
 * with the tabs and lists left in the state. The builder's records must all be added before open,
 * which closes the builder. Loading leaves the records alone; they go only through
 * forgetFloorplan.
 */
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
        // The builder lets go of the file before the state opens the same path, so the loader
        // reads finished records through the state's own database.
        project.close();
        state().project().path = project.path();
        state().project().database = Database::open(project.path());
    }

    QString picture(const QString& name) { return folder.writeFile(name, QByteArrayLiteral("picture")); }

    // Counts the stored records, including floors that got no tab, so it can differ from the
    // number of captions.
    int floorRecords() {
        return state().project().database->openRecordset(QStringLiteral("Floorplans"))->recordCount();
    }
};

// Both folders hold a Plan.bmp, so a full path wrongly resolved to the project folder would still
// find a picture; only comparing the paths shows the mistake.
TEST_F(FloorTabsLoaderTest, BareNamesLieInTheProjectFolderAndFullPathsStayAsTheyAre) {
    TestFolder elsewhere;
    const QString absolute = elsewhere.writeFile(QStringLiteral("Plan.bmp"), QByteArrayLiteral("picture"));
    picture(QStringLiteral("Plan.bmp"));
    ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
    project.addFloor(QStringLiteral("Near"), QStringLiteral("Plan.bmp"));
    project.addFloor(QStringLiteral("Far"), absolute);
    open(project);

    loadFloorTabs(state().document(), *state().floorTabs);

    // The path and name lists end with one empty entry beyond the tabs: two floors give three
    // entries but two captions.
    EXPECT_EQ(state().project().floorPaths,
              QStringList({folder.filePath(QStringLiteral("Plan.bmp")), absolute, QString()}));
    EXPECT_EQ(state().project().floorNames, QStringList({"Near", "Far", ""}));
    EXPECT_EQ(state().floorTabs->captions(), QStringList({"Near", "Far"}));
    EXPECT_TRUE(state().floorTabs->visible());
}

TEST_F(FloorTabsLoaderTest, AFloorWithoutItsPictureGetsNoTabAndIsKeptUntilForgotten) {
    for (const bool mayRemove : {true, false}) {
        SCOPED_TRACE(mayRemove);
        // A fresh folder per round gives the second round three records again, after the first has
        // deleted one.
        TestFolder projectFolder;
        projectFolder.writeFile(QStringLiteral("one.png"), QByteArrayLiteral("picture"));
        projectFolder.writeFile(QStringLiteral("three.png"), QByteArrayLiteral("picture"));
        ProjectFile project(projectFolder.filePath(QStringLiteral("Office.tlm")));
        project.addFloor(QStringLiteral("One"), QStringLiteral("one.png"));
        project.addFloor(QStringLiteral("Two"), QStringLiteral("two.png"));
        project.addFloor(QStringLiteral("Three"), QStringLiteral("three.png"));
        open(project);
        state().session().user.RemoveFloors = mayRemove;

        const std::vector<FloorTabsNotice> notices = loadFloorTabs(state().document(), *state().floorTabs);

        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].missingPicture, projectFolder.filePath(QStringLiteral("two.png")));
        EXPECT_EQ(notices[0].mayForget, mayRemove);
        EXPECT_FALSE(notices[0].failure.has_value());
        // The tabs close up over the missing floor: "Three" is the third record but has tab index
        // 1, so a tab index can't serve as a record position.
        EXPECT_EQ(state().floorTabs->captions(), QStringList({"One", "Three"}));
        EXPECT_EQ(state().project().floorPaths,
                  QStringList({projectFolder.filePath(QStringLiteral("one.png")),
                               projectFolder.filePath(QStringLiteral("three.png")), QString()}));
        EXPECT_EQ(state().project().floorNames, QStringList({"One", "Three", ""}));
        EXPECT_EQ(floorRecords(), 3);

        // The record is removed in both rounds, even with RemoveFloors false, so heeding mayForget
        // is up to the caller.
        forgetFloorplan(state().project(), notices[0].record);
        EXPECT_EQ(floorRecords(), 2);
        auto left = state().project().database->openRecordset(QStringLiteral("Floorplans"));
        QStringList names;
        for (; !left->eof(); left->moveNext()) names << left->value(QStringLiteral("Floor Name")).toString();
        EXPECT_EQ(names, QStringList({"One", "Three"}));
        left->close();
        state().project().database->close();
    }
}

TEST_F(FloorTabsLoaderTest, AFloorplansTableThatCannotBeReadEndsTheLoadingWithItsError) {
    ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
    project.addFloor(QStringLiteral("One"), QStringLiteral("one.png"));
    open(project);
    // The database object stays in place but closed, so reading the table fails and the error
    // comes back inside a notice instead of being thrown.
    state().project().database->close();

    const std::vector<FloorTabsNotice> notices = loadFloorTabs(state().document(), *state().floorTabs);

    ASSERT_EQ(notices.size(), 1u);
    ASSERT_TRUE(notices[0].failure.has_value());
    EXPECT_EQ(notices[0].failure->number(), EngineErrorCode::ObjectInvalid);
    EXPECT_TRUE(state().floorTabs->captions().isEmpty());
}

TEST_F(FloorTabsLoaderTest, TheDefaultFloorMatchesTrimmedInAnyCaseAndIsForgottenWhenItsPictureIsMissing) {
    picture(QStringLiteral("ground.png"));
    picture(QStringLiteral("main.png"));
    ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
    project.addFloor(QStringLiteral("Ground"), QStringLiteral("ground.png"));
    project.addFloor(QStringLiteral("MAIN"), QStringLiteral("main.png"));
    project.addFloor(QStringLiteral("Roof"), QStringLiteral("roof.png"));
    open(project);

    // Trimmed and compared without case, this matches "MAIN", the second tab, hence index 1; the
    // option's text keeps its spaces. The one notice is for Roof, whose picture was not written.
    state().project().options.DefaultFloorplan = QStringLiteral("  main ");
    ASSERT_EQ(loadFloorTabs(state().document(), *state().floorTabs).size(), 1u);
    EXPECT_EQ(state().project().options.DefaultFloorIndex, 1);
    EXPECT_EQ(state().project().options.DefaultFloorplan, QStringLiteral("  main "));

    // Roof has a record but no tab, so this second load replaces the earlier index 1 with -1 and
    // empties the name.
    state().project().options.DefaultFloorplan = QStringLiteral("Roof");
    ASSERT_EQ(loadFloorTabs(state().document(), *state().floorTabs).size(), 1u);
    EXPECT_EQ(state().project().options.DefaultFloorIndex, -1);
    EXPECT_EQ(state().project().options.DefaultFloorplan, QString());
}

}  // namespace
}  // namespace tallimar
