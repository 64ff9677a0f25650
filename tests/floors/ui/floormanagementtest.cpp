#include "floorplanfixture.h"

#include "app/ui/commandactions.h"
#include "floors/ui/floormanagement.h"
#include "options/options.h"
#include "platform/recordset.h"

#include <QTabBar>
#include <QTest>

namespace tallimar {
namespace {

class FloorManagementTest : public FloorplanFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the floor rights are granted before a test opens
        // its project.
        FloorplanFixture::SetUp();
        UserPermissions& user = state().session().user;
        user.AddFloors = user.RemoveFloors = user.EditFloors = true;
    }

    // Gives each stored floor as its first two columns joined by a bar, such as "Main|plan.png".
    // The end is tested before the first read, so an empty table gives an empty list.
    QStringList floorRows() {
        QStringList rows;
        auto floors = state().project().database->openRecordset(QStringLiteral("Floorplans"));
        for (; !floors->eof(); floors->moveNext()) {
            rows << floors->value(0).toString() + QLatin1Char('|') + floors->value(1).toString();
        }
        return rows;
    }
    QString projectFolder() const { return QFileInfo(state().project().path).absolutePath(); }
};

TEST_F(FloorManagementTest, APictureBesideTheProjectIsStoredByNameAndTooLongNamesAreAskedAgain) {
    openProject(QSize(300, 200), {{1, "Smith", "Anna", "1", 100, 100}});
    const QString lobby = writePlan(projectFolder() + QStringLiteral("/Lobby.png"), QSize(200, 100));
    dialogs->expectOpenFile(lobby);
    // 51 characters is one more than the limit, so this answer brings up the message and then a
    // second input, which accepts "Lobby".
    dialogs->expectInput(QString(51, QLatin1Char('x')), QStringLiteral("Type the name of the floorplan."));
    dialogs->expectMessage(QStringLiteral("The floor name cannot be more than  50 characters."));
    dialogs->expectInput(QStringLiteral("Lobby"));
    addFloorplan(*main, state().settings.get());

    // Dialogs are recorded in the order shown: 0 is the file choice, 1 the first name input, 2 the
    // length message.
    const auto& shown = dialogs->shown();
    // The picture is looked for beside the project first.
    EXPECT_EQ(shown[0].request.fileName, projectFolder());
    EXPECT_EQ(shown[1].title, QStringLiteral("Floorplan Name"));
    EXPECT_EQ(shown[1].defaultText, QStringLiteral("Lobby"));
    EXPECT_EQ(shown[2].icon, MessageIcon::Exclamation);
    EXPECT_EQ(floorRows(), QStringList({"Main|plan.png", "Lobby|Lobby.png"}));
    // The new floor is shown at once.
    EXPECT_EQ(state().floorTabs->captions(), QStringList({"Main", "Lobby"}));
    EXPECT_EQ(state().floorTabs->selected(), 1);
    EXPECT_EQ(state().project().currentFloorName, QStringLiteral("Lobby"));
}

// A picture of twice the size beside the project: the user has the places
// scaled, is told so, and the Edit menu's Undo takes picture and places back.
TEST_F(FloorManagementTest, ReplacingThePictureScalesThePlacesOnAskingAndUndoTakesItBack) {
    openProject(QSize(300, 200), {{1, "Smith", "Anna", "1", 100, 150}});
    ASSERT_TRUE(loadMain());
    // Opens a new recordset on each call, so it sees what is stored now. It reads the first record
    // only, which is enough because the project has a single member.
    auto storedX = [] {
        auto staff = state().project().database->openRecordset(QStringLiteral("Tallimar"));
        return staff->value(QStringLiteral("LocationX")).toInt();
    };
    const int before = storedX();
    const QString larger = writePlan(projectFolder() + QStringLiteral("/Main-600.png"), QSize(600, 400));
    dialogs->expectOpenFile(larger);
    // Both sides grow by the same factor, 600/300 = 400/200 = 2, so answering Yes must double the
    // stored x.
    dialogs->expectMessage(QStringLiteral("The new picture is 600 x 400 pixels, the old one 300 x 200."),
                           MessageResult::Yes);
    dialogs->expectMessage(QStringLiteral("'Main' shows the new picture. 1 staff member places were scaled to it."));
    replaceFloorplanPicture(*main);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Replace Floorplan Picture"));
    EXPECT_EQ(floorRows(), QStringList({"Main|Main-600.png"}));
    EXPECT_EQ(storedX(), 2 * before);

    main->commands().action(CommandId::Undo)->trigger();
    EXPECT_EQ(floorRows(), QStringList({"Main|plan.png"}));
    EXPECT_EQ(storedX(), before);
    EXPECT_TRUE(main->commands().action(CommandId::Redo)->isEnabled());
}

TEST_F(FloorManagementTest, AProjectsFirstFloorplanBecomesItsDefault) {
    // The callback empties the floor table, so the project opens without floors and its tabs stay
    // hidden.
    openProject(QSize(300, 200), {},
                [](ProjectFile& project) { project.db().execute(QStringLiteral("DELETE FROM \"Floorplans\"")); });
    ASSERT_FALSE(state().floorTabs->visible());
    TestFolder elsewhere;
    const QString plan = writePlan(elsewhere.filePath(QStringLiteral("Level 1.png")), QSize(200, 100));
    dialogs->expectOpenFile(plan);
    dialogs->expectInput(QStringLiteral("Level 1"));
    addFloorplan(*main, state().settings.get());
    EXPECT_EQ(floorRows(), QStringList{QStringLiteral("Level 1|") + plan});  // full path: not beside the project
    // The default is checked both as a stored setting and in the options held in memory, as adding
    // the floor must update the two together.
    EXPECT_EQ(readProjectSetting(state().settingsStore(), state().project(), QStringLiteral("Default Floorplan")),
              QStringLiteral("Level 1"));
    EXPECT_EQ(state().project().options.DefaultFloorplan, QStringLiteral("Level 1"));
    EXPECT_TRUE(state().floorTabs->visible());
}

TEST_F(FloorManagementTest, RemovingAFloorListsItsMembersAsNotPlaced) {
    openProject(QSize(300, 200), {{1, "Smith", "Anna", "1", 100, 100}});
    ASSERT_TRUE(loadMain());
    // Answering No must leave the floor's row in place; the same question is then answered Yes.
    dialogs->expectMessage(QStringLiteral("Remove 'Main'?"), MessageResult::No);
    removeFloorplan(*main);
    EXPECT_EQ(floorRows().size(), 1);

    dialogs->expectMessage(QStringLiteral("Remove 'Main'?"), MessageResult::Yes);
    removeFloorplan(*main);
    EXPECT_TRUE(floorRows().isEmpty());
    EXPECT_FALSE(state().floorTabs->visible());
    EXPECT_EQ(floors(), nullptr);
    ASSERT_EQ(state().staffList->count(), 1);
    // The leading "- " marks a member without a place: removing the floor keeps the person in the
    // list.
    EXPECT_EQ(state().staffList->text(0), QStringLiteral("- Smith, Anna"));
    EXPECT_FALSE(commandEnabled("MnuRemoveFloor"));
    EXPECT_FALSE(commandEnabled("MnuZoomIn"));
}

TEST_F(FloorManagementTest, EditingAPictureWithoutAnAssociatedProgramKeepsThePlan) {
    openProject(QSize(300, 200), {});
    ASSERT_TRUE(loadMain());
    // Makes the shell report that it could not open the file, which leads to the error message and
    // leaves the plan loaded.
    shell->answer = false;
    dialogs->expectMessage(
        QStringLiteral("ERROR: could not edit floorplan.\n\nCould not associate an editor with\nthe "
                       "extension of the floorplan file."));
    editFloorplan(*main, state().shell.get(), state().project().floorPaths.at(0));
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Edit Floorplan"));
    EXPECT_NE(floors(), nullptr);

    shell->answer = true;
    editFloorplan(*main, state().shell.get(), state().project().floorPaths.at(0));
    // No event loop runs here, so deletions requested with deleteLater() stay pending until they
    // are delivered explicitly. Without this the closed plan could still be found by the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(floors(), nullptr);
    EXPECT_EQ(shell->opened.back(), state().project().floorPaths.at(0));
}

TEST_F(FloorManagementTest, AClickOnAnyTabChosenOrNotReadsItsPlan) {
    openProject(QSize(300, 200), {{1, "Smith", "Anna", "1", 100, 100}}, [](ProjectFile& project) {
        // The picture has its own size, 250 x 150 against 300 x 200, so a later size check tells
        // which plan was loaded.
        writePlan(QFileInfo(project.path()).absolutePath() + QStringLiteral("/second.png"), QSize(250, 150));
        project.addFloor(QStringLiteral("Second"), QStringLiteral("second.png"));
    });
    QTabBar* tabs = main->TabFloors;
    ASSERT_TRUE(tabs->isVisible());
    auto clickTab = [&](int position) {
        // A real mouse click is needed, because QTabBar does not emit currentChanged when the
        // chosen tab is clicked again.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(position).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // Without a default floor the first tab looks chosen and no plan shows.
    ASSERT_EQ(tabs->currentIndex(), 0);
    ASSERT_EQ(floors(), nullptr);
    clickTab(0);
    ASSERT_NE(floors(), nullptr);
    EXPECT_EQ(state().project().currentFloorName, QStringLiteral("Main"));
    EXPECT_EQ(floors()->size(), QSize(300, 200));
    EXPECT_NE(panelOf(1), nullptr);

    // After editing, the plan is read again from its file.
    editFloorplan(*main, state().shell.get(), state().project().floorPaths.at(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(floors(), nullptr);
    // Overwrites the picture with another size, so 320 x 240 below can only come from reading the
    // file again.
    writePlan(state().project().floorPaths.at(0), QSize(320, 240));
    clickTab(0);
    ASSERT_NE(floors(), nullptr);
    EXPECT_EQ(floors()->size(), QSize(320, 240));

    // Another tab loads once; after a removal the new first tab loads too.
    int loads = 0;
    // Counts a load for each change signal that arrives while the tabs are disabled; other change
    // signals are ignored.
    QObject::connect(state().floorTabs.get(), &FloorTabs::changed, main, [&] {
        if (!state().floorTabs->enabled()) ++loads;
    });
    clickTab(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(state().project().currentFloorName, QStringLiteral("Second"));
    // Goes back to Main first, since the removal applies to the floor being shown.
    clickTab(0);
    dialogs->expectMessage(QStringLiteral("Remove 'Main'?"), MessageResult::Yes);
    removeFloorplan(*main);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(tabs->count(), 1);
    ASSERT_EQ(floors(), nullptr);
    // Second has moved from position 1 to 0 and is already the current tab, yet the click must
    // still load it.
    clickTab(0);
    ASSERT_NE(floors(), nullptr);
    EXPECT_EQ(state().project().currentFloorName, QStringLiteral("Second"));
    EXPECT_EQ(floors()->size(), QSize(250, 150));
}

}  // namespace
}  // namespace tallimar
