/*
 * Loads floors into a real main window and checks what then stands on the screen: the plan's size
 * and place, the panels with their captions, and the pictures hung below them. Most tests write a
 * project with openProject, load it with loadMain and read the outcome through floors() and
 * panelOf(). Display fields and zoom options sit in the shared program state, so a test changes
 * them before the load or the placing that has to see them. Dialogs are answered by expectations
 * queued in `dialogs` before the call that opens them. Panel places are in twips, 15 to a pixel,
 * while widget sizes are in pixels.
 */
#include "floorplanfixture.h"

#include "floors/ui/floorpicture.h"
#include "floors/ui/panelpicture.h"
#include "platform/recordset.h"
#include "project/ui/project.h"
#include "testpictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include "floors/ui/scrollingworkspace.h"

namespace tallimar {
namespace {

class FloorplanLoadTest : public FloorplanFixture {};

TEST_F(FloorplanLoadTest, TheFloorShowsAtFullSizeInTheWorkspaceCornerWithAPanelForEachMemberOnIt) {
    openProject(QSize(600, 400), {{1, "Smith", "Anna", "4711", 3000, 1500}, {2, "Lee", "Kim", "", 600, 300}},
                [](ProjectFile& project) {
                    // This member goes to floor "X", so the staff list knows him but loading
                    // "Main" must not give him a panel. The callback runs before the fixture
                    // closes the project file and reads the list from it.
                    project.addStaff(3, QStringLiteral("Elsewhere"), QStringLiteral("Eve"), QString(),
                                     QStringLiteral("X"));
                });
    ASSERT_TRUE(loadMain());

    FrmFloors* form = floors();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The form is a child of the workspace's viewport, so the position checked next counts from
    // the workspace's corner and not from the screen's.
    EXPECT_EQ(form->parentWidget(), main->Workspace->viewport());
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(form->size(), QSize(600, 400));
    EXPECT_EQ(form->planView->size(), QSize(600, 400));
    EXPECT_FLOAT_EQ(form->imageWidthPixels, 600);
    EXPECT_FLOAT_EQ(form->imageHeightPixels, 400);
    EXPECT_FLOAT_EQ(floors()->zoomFactor(), 1);
    EXPECT_EQ(state().project().currentFloorName, QStringLiteral("Main"));

    ASSERT_EQ(form->panels().size(), 2u);
    const NamePanel* smith = panelOf(1);
    ASSERT_NE(smith, nullptr);
    EXPECT_EQ(smith->caption(), QStringLiteral("Smith, Anna\n4711"));
    EXPECT_EQ(smith->geometryTwips().topLeft(), QPointF(3000, 1500));
    EXPECT_TRUE(smith->isVisible());
    EXPECT_EQ(smith->look(), loadedPanelLook(false));
    EXPECT_FLOAT_EQ(smith->fontSize(), 9);
    // An empty extension still gives a second line holding one blank, because display field #1 is
    // in use.
    EXPECT_EQ(panelOf(2)->caption(), QStringLiteral("Lee, Kim\n "));
    EXPECT_EQ(panelOf(3), nullptr);
    // The edit boxes of in-place editing wait hidden.
    for (const QLineEdit* box : {form->lastNameBox, form->firstNameBox, form->value1Box, form->value2Box}) {
        // isHidden tells that the box itself is hidden, whatever the state of its parents.
        EXPECT_TRUE(box->isHidden());
    }
}

TEST_F(FloorplanLoadTest, AFloorLoadedAgainShowsItsPictureFileAsItIsNow) {
    openProject(QSize(300, 200), {{1, "Smith", "Anna", "1", 100, 100}});
    ASSERT_TRUE(loadMain());
    // Holding this pointer keeps the first picture alive. A picture read anew could otherwise get
    // the same address and pass for the old one in the comparison below.
    const std::shared_ptr<const FloorPicture> first = floors()->fullSizePicture();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(loadMain());
    // An unchanged file gives the very same picture object again, so it is not decoded a second
    // time.
    EXPECT_EQ(floors()->fullSizePicture(), first);

    // Another picture of the same size, written as quickly as the file
    // system's clock allows to look the same.
    const QString path = state().project().floorPaths.at(0);
    // Read before the save below, which gives the file a new time.
    const QDateTime written = QFileInfo(path).lastModified();
    QImage other(300, 200, QImage::Format_RGB32);
    other.fill(QColor(10, 20, 200));
    ASSERT_TRUE(other.save(path, "PNG"));
    {
        // setFileTime needs the file open, and the end of the block closes it before the floor is
        // loaded again. Size in pixels and modification time are now those of the first picture,
        // so neither can tell the two apart.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(written, QFileDevice::FileModificationTime);
    }
    ASSERT_TRUE(loadMain());

    const QImage shown = floors()->fullSizePicture()->rendered(QSize(300, 200));
    // PNG loses nothing and the picture has a single colour, so the middle pixel must match
    // exactly.
    EXPECT_EQ(shown.pixelColor(150, 100), QColor(10, 20, 200));
    EXPECT_EQ(floors()->panels().size(), 1u);
}

// Three pictures of equal size are asked for the same sizes in turn. If stretched copies were kept
// by size alone, one picture would show the colour of another.
TEST_F(FloorplanLoadTest, EachPictureStretchedToTheSameSizeShowsItsOwnPixels) {
    const QColor colours[] = {QColor(200, 30, 30), QColor(30, 200, 30), QColor(30, 30, 200)};
    std::vector<std::shared_ptr<const FloorPicture>> pictures;
    for (int i = 0; i < 3; ++i) {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(colours[i]);
        const QString path = folder.filePath(QStringLiteral("plan%1.png").arg(i));
        ASSERT_TRUE(image.save(path, "PNG"));
        // All three pictures stay alive together in the vector, so each stretched copy has to be
        // told apart by its picture as well as by its size.
        pictures.push_back(FloorPicture::load(path));
    }
    // Stretched again and again, back and forth, at sizes seen before.
    for (const QSize size : {QSize(150, 100), QSize(240, 160), QSize(150, 100), QSize(300, 200), QSize(240, 160)}) {
        // Within a size each request follows one for a different picture, and pictures 0 and 1
        // come round a second time, when a copy of that size may already exist.
        for (int i : {0, 1, 2, 1, 0}) {
            const QImage shown = pictures[size_t(i)]->rendered(size);
            ASSERT_EQ(shown.size(), size);
            EXPECT_EQ(shown.pixelColor(size.width() / 2, size.height() / 2), colours[i]) << i;
        }
    }
}

TEST_F(FloorplanLoadTest, AMissingPictureLeavesThePlanAsItWasAndOneThatIsNoPictureClosesIt) {
    openProject(QSize(300, 200), {{1, "Smith", "Anna", "1", 100, 100}});
    ASSERT_TRUE(loadMain());
    // loadFloor can delete the form. A QPointer turns null then, where a plain pointer would be
    // left dangling.
    const QPointer<FrmFloors> form = floors();

    const QString missing = folder.filePath(QStringLiteral("gone.png"));
    dialogs->expectMessage(QStringLiteral("Can't display floorplan.\n") + missing +
                           QStringLiteral(" does not exists."));
    // With no file to read, loadFloor fails before it touches the plan: the same form and its one
    // panel are still there afterwards.
    EXPECT_FALSE(loadFloor(*main, missing));
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("ERROR"));
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(floors(), form.data());
    EXPECT_EQ(form->panels().size(), 1u);

    // This file exists, so the failure comes from decoding its contents. That path has another
    // message, title and icon, and it leaves no plan shown.
    const QString broken = folder.writeFile(QStringLiteral("broken.png"), QByteArrayLiteral("not a picture at all"));
    dialogs->expectMessage(QStringLiteral("This floorplan does not have a valid image format."));
    EXPECT_FALSE(loadFloor(*main, broken));
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Floorplan"));
    EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Critical);
    EXPECT_EQ(floors(), nullptr);
}

// Goes through the program's own way of opening a project instead of the fixture's helper, so
// floor tabs, staff list and default floor all come from that one call.
TEST_F(FloorplanLoadTest, OpeningAProjectShowsItsDefaultFloorWithTheNamesOrSaysItCouldNotLoadIt) {
    for (const bool goodPicture : {true, false}) {
        SCOPED_TRACE(goodPicture ? "good picture" : "broken picture");
        // Each round has a folder of its own, so the good plan.png of the first round cannot be
        // found by the second.
        TestFolder projectFolder;
        ProjectFile project(projectFolder.filePath(QStringLiteral("Office.tlm")));
        const QString planPath = projectFolder.filePath(QStringLiteral("plan.png"));
        if (goodPicture) {
            QImage image(QSize(400, 300), QImage::Format_RGB32);
            image.fill(Qt::white);
            image.save(planPath, "PNG");
        } else {
            projectFolder.writeFile(QStringLiteral("plan.png"), QByteArrayLiteral("garbage"));
        }
        project.addFloor(QStringLiteral("Main"), QStringLiteral("plan.png"));
        project.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("4711"),
                         QStringLiteral("Main"), 1500, 750);
        project.addUser(QStringLiteral("Default"));
        project.close();
        // The setting says "main" while the floor is called "Main": the default floor is found
        // whatever its case.
        settings->setValue(QStringLiteral("TALLIMAR"), QStringLiteral("Office"), QStringLiteral("Default Floorplan"),
                           QStringLiteral("main"));
        // The session's user has the name of the one added to the project above, and an empty
        // password.
        state().session().user.UserName = QStringLiteral("Default");
        state().session().user.Password.clear();
        if (!goodPicture) {
            // Two messages are due: the first is the one loadFloor shows for a file that is no
            // picture, the second tells which default floor could not be loaded.
            dialogs->expectMessage(QStringLiteral("This floorplan does not have a valid image format."));
            dialogs->expectMessage(QStringLiteral("ERROR: Could not load '") + planPath + QStringLiteral("'"));
        }

        // The qualified name is needed, because the fixture's member openProject hides the free
        // function of the same name inside this class.
        tallimar::openProject(state().document(), state().settings.get(), project.path());

        if (goodPicture) {
            ASSERT_NE(floors(), nullptr);
            ASSERT_EQ(floors()->panels().size(), 1u);
            EXPECT_EQ(floors()->panels().begin()->second->caption(), QStringLiteral("Smith, Anna\n4711"));
            EXPECT_TRUE(commandEnabled("MnuZoomOut"));
        } else {
            EXPECT_EQ(floors(), nullptr);
            EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Exclamation);
        }
        // Checked within the loop, so that a message that did not come is reported under the round
        // that expected it.
        dialogs->verifyAllConsumed();
        dialogs->clear();
    }
}

// Field #1 keeps its line even when the value is empty, while an empty field #2 adds none. The
// height follows from the number of lines, the width from the longest text plus a margin.
TEST_F(FloorplanLoadTest, PanelTextsAndSizesFollowTheDisplayFields) {
    openProject(QSize(800, 600), {{1, "Smith", "Anna", "4711", 1500, 1500}, {2, "Lee", "Kim", "", 4500, 1500}});
    ASSERT_TRUE(loadMain());
    FrmFloors* form = floors();
    const NamePanel* withExtension = panelOf(1);
    const NamePanel* without = panelOf(2);
    // Both have a second line; the blank one is as high as the other.
    EXPECT_EQ(without->caption(), QStringLiteral("Lee, Kim\n "));
    EXPECT_DOUBLE_EQ(without->height(), withExtension->height());
    const QSizeF measured = form->textMeasurer.measure(withExtension->caption());
    EXPECT_DOUBLE_EQ(withExtension->height(), measured.height());
    // The panel is 4 percent wider than its text and rounded to a whole twip: a text of 1000 twips
    // gives 1040. The height has no such margin.
    EXPECT_DOUBLE_EQ(withExtension->width(), std::round(measured.width() * 1.04));

    // Display field #1 none and #2 an empty text: one line only.
    state().project().displayField1.clear();
    state().project().displayField2 = textField(QStringLiteral("Tallimar"), QStringLiteral("Extension"));
    // Both values are passed by reference and written by placeNamePanel. Field #1 is off, so the
    // text given here is dropped and comes back empty.
    QString value1 = QStringLiteral("ignored");
    QString value2;
    ASSERT_TRUE(placeNamePanel(*floors(), QStringLiteral("Lee, Kim"), 4500, 1500, slotOf(2), value1, value2));
    EXPECT_EQ(value1, QString());
    // `without` still points at the panel just placed, since placing a member again reuses his
    // panel.
    EXPECT_EQ(without->caption(), QStringLiteral("Lee, Kim"));
    EXPECT_LT(without->height(), withExtension->height());
}

TEST_F(FloorplanLoadTest, ATabTableWithTwoRowsForAMemberShowsTheFirstRowsValue) {
    openProject(QSize(800, 600), {{1, "Smith", "Anna", "4711", 1500, 1500}}, [](ProjectFile& project) {
        // A tab table is tied to the staff by LoadIndex alone and nothing makes that column
        // unique, so two rows for one member are possible.
        project.db().createTable({QStringLiteral("Contact"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                   FieldDef::text(QStringLiteral("Mobile"), 100, true)}});
        project.addRow(QStringLiteral("Contact"),
                       {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Mobile"), QStringLiteral("first")}});
        project.addRow(QStringLiteral("Contact"),
                       {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Mobile"), QStringLiteral("second")}});
    });
    // The list is filled with the display field's table open, as opening does.
    state().project().displayField1 = textField(QStringLiteral("Contact"), QStringLiteral("Mobile"));
    {
        auto records =
            state().project().database->openRecordset(QStringLiteral("Contact"), Database::RecordsetType::Dynaset);
        // openProject has already filled the list, but without this table. It is filled again here
        // with the record set as the source of display field #1, whose value lands in
        // displayValues[0].
        reportStaffListing(listStaff(state().document(), records.get(), nullptr));
    }
    EXPECT_EQ(state().project().staff[size_t(slotOf(1))].displayValues[0], QStringLiteral("first"));
    ASSERT_TRUE(loadMain());
    // The load builds the caption from the list's stored value; the record set is closed by now.
    EXPECT_EQ(panelOf(1)->caption(), QStringLiteral("Smith, Anna\nfirst"));
}

// A picture display field: the photographs of a tab table.
class FloorplanPictureTest : public FloorplanFixture {
protected:
    // At 15 twips a pixel the photograph is 900 by 1095 twips, close to the 900 by 1100 the
    // display field below asks for.
    static QByteArray photo() { return pngBytes(QSize(60, 73)); }

    // The plan is large enough to be zoomed out.
    void openWithPhotos() {
        openProject(QSize(2000, 1500), {{1, "Li", "Bo", "", 3000, 1500}, {2, "Lee", "Kim", "", 6000, 1500}},
                    [](ProjectFile& project) {
                        project.db().createTable({QStringLiteral("Photos"),
                                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                                   FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}});
                        project.addRow(QStringLiteral("Photos"),
                                       {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Photo"), photo()}});
                        // This row has no photograph, which tests a member who is in the table but
                        // has nothing to show.
                        project.addRow(QStringLiteral("Photos"), {{QStringLiteral("LoadIndex"), 2}});
                    });
        // The fixture sets field #1 to the extension. Cleared, it leaves the caption as the bare
        // name, and the picture comes from field #2 alone.
        state().project().displayField1.clear();
        DisplayFieldRef& second = state().project().displayField2;
        second.TableName = QStringLiteral("Photos");
        second.FieldName = QStringLiteral("Photo");
        second.FieldType = FieldType::Binary;
        // The size is in twips at full size; at factor 0.5 the picture is 450 by 550.
        second.PictureWidth = 900;
        second.PictureHeight = 1100;
    }
};

TEST_F(FloorplanPictureTest, APictureHangsCentredBelowAPanelWideEnoughForItAtEveryZoom) {
    openWithPhotos();
    state().project().options.ZoomEntire = false;
    state().project().options.ZoomPercent = 50;
    ASSERT_TRUE(loadMain());
    const struct {
        float zoom;
        // The expected width is the picture's plus 15 percent, rounded: 900 * 1.15 = 1035, and 450
        // * 1.15 = 517.5 becomes 518.
        double panelWidth;
        // The left edge is the panel's left plus half its width less half the picture's: 3000 +
        // 517.5 - 450 = 3067.5, and 1500 + 259 - 225 = 1534 when halved. The top stays 0 here,
        // because it depends on the font and is added in the loop.
        QRectF picture;
    } cases[] = {
        {1.0f, 1035, QRectF(3000 + 1035 / 2.0 - 450, 0, 900, 1100)},
        {0.5f, 518, QRectF(1500 + 518 / 2.0 - 225, 0, 450, 550)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        // The load leaves the plan at factor 1, so the first round takes no step and the second
        // takes one of 50 percent.
        if (c.zoom != floors()->zoomFactor()) zoomOut(*floors(), false);
        ASSERT_FLOAT_EQ(floors()->zoomFactor(), c.zoom);
        const int slot = slotOf(1);
        ASSERT_TRUE(hasNamePanel(*floors(), slot));
        const NamePanel* panel = floors()->namePanel(slot);
        EXPECT_EQ(panel->caption(), QStringLiteral("Li, Bo"));
        EXPECT_DOUBLE_EQ(panel->width(), c.panelWidth);
        ASSERT_TRUE(hasPicture2(*floors(), slot));
        const PanelPicture* picture = floors()->picture2(slot);
        EXPECT_EQ(picture->geometryTwips(), c.picture.translated(0, panel->top() + panel->height()));
        EXPECT_TRUE(picture->isVisible());
        EXPECT_FALSE(picture->shownPicture().isNull());
        // A member without a stored picture gets none, and no gap.
        EXPECT_FALSE(hasPicture2(*floors(), slotOf(2)));
    }

    // The flags pick the pictures to remove: here the one of field #2 goes and the panel stays.
    takePicturesOffPanel(*floors(), false, true, slotOf(1));
    EXPECT_FALSE(hasPicture2(*floors(), slotOf(1)));
    EXPECT_TRUE(hasNamePanel(*floors(), slotOf(1)));
}

TEST_F(FloorplanPictureTest, APictureAddedToTheSelectedMemberAppearsBelowThePanelLeftInPlace) {
    openWithPhotos();
    ASSERT_TRUE(loadMain());
    const int slot = slotOf(2);
    ASSERT_FALSE(hasPicture2(*floors(), slot));
    // Kept to show that the panel is neither moved nor widened, although a panel loaded together
    // with a picture is made wide enough for it.
    const QRectF before = floors()->namePanel(slot)->geometryTwips();
    {
        auto photos = state().project().database->openRecordset(QStringLiteral("Photos"));
        photos->findFirst(QStringLiteral("[LoadIndex] = 2"));
        photos->edit();
        photos->setValue(QStringLiteral("Photo"), photo());
        photos->update();
    }
    state().selection().choose(slot);

    // No load happens here: this call alone has to bring the stored photograph onto the plan.
    state().document().notePictureChanged(slot);

    ASSERT_TRUE(hasPicture2(*floors(), slot));
    EXPECT_EQ(floors()->namePanel(slot)->geometryTwips(), before);
    // For a QRectF bottom() is exactly top plus height, so the picture touches the panel without
    // gap or overlap.
    EXPECT_DOUBLE_EQ(floors()->picture2(slot)->geometryTwips().top(), before.bottom());
}

TEST_F(FloorplanLoadTest, APanelLiesAtItsPlaceTimesTheZoomAndPlacingItAgainMovesTheSameOne) {
    openProject(QSize(800, 600), {{1, "Smith", "Anna", "4711", 100, 100}});
    ASSERT_TRUE(loadMain());
    const int slot = slotOf(1);
    NamePanel* first = floors()->namePanel(slot);

    floors()->setZoomFactor(0.6f);
    // Differs from the stored "4711" to show that the caption takes the text passed in and not the
    // member's record.
    QString value1 = QStringLiteral("12");
    QString value2;
    ASSERT_TRUE(placeNamePanel(*floors(), QStringLiteral("Smith, Anna"), 3000, 1500, slot, value1, value2));

    EXPECT_EQ(floors()->namePanel(slot), first);
    EXPECT_EQ(floors()->panels().size(), 1u);
    // 3000 * 0.6 = 1800 and 1500 * 0.6 = 900. The small tolerance is for 0.6, which a float cannot
    // hold exactly.
    EXPECT_NEAR(first->left(), 1800, 0.01);
    EXPECT_NEAR(first->top(), 900, 0.01);
    EXPECT_EQ(first->caption(), QStringLiteral("Smith, Anna\n12"));
    // The text comes back as it was added to the caption, with the line break in front.
    EXPECT_EQ(value1, QStringLiteral("\n12"));
}

TEST_F(FloorplanLoadTest, ANameChangedInItsRecordChangesItsListEntryAndPanelInPlace) {
    openProject(QSize(800, 600), {{1, "Smith", "Anna", "4711", 1500, 1500}, {2, "Baker", "Bo", "1", 3000, 3000}});
    ASSERT_TRUE(loadMain());
    StaffListModel& list = *state().staffList;
    // The list is sorted by name, so Baker is in row 0 and Smith in row 1. As Adams the member
    // must move to row 0.
    ASSERT_EQ(list.text(1), QStringLiteral("Smith, Anna"));
    list.setListIndex(1);
    state().selection().choose(slotOf(1));
    const QPointF place = panelOf(1)->geometryTwips().topLeft();
    {
        auto staff = state().project().database->openRecordset(QStringLiteral("Tallimar"));
        staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
        staff->edit();
        staff->setValue(QStringLiteral("LastName"), QStringLiteral("Adams"));
        staff->update();
    }

    // The record set is closed by now. The call reads the name again and updates list and panel
    // without loading the floor.
    ASSERT_TRUE(state().document().reloadMemberNames(slotOf(1)));

    EXPECT_EQ(list.text(0), QStringLiteral("Adams, Anna"));
    // A row's item data is the member's slot, which stays the same when the row moves.
    EXPECT_EQ(list.itemData(0), slotOf(1));
    EXPECT_EQ(list.listIndex(), 1);  // the same position, now Baker's
    EXPECT_EQ(panelOf(1)->caption(), QStringLiteral("Adams, Anna\n4711"));
    EXPECT_EQ(panelOf(1)->geometryTwips().topLeft(), place);
}

TEST_F(FloorplanLoadTest, TheFloorplanDialogOffersThePictureTypes) {
    // No file stands for a cancelled dialog, which gives an empty path.
    dialogs->expectOpenFile(std::nullopt);
    EXPECT_EQ(askFloorplanPicture(), QString());
    const FileDialogRequest& request = dialogs->shown().back().request;
    EXPECT_EQ(request.title, QStringLiteral("Add FloorPlan"));
    EXPECT_EQ(request.filterDescriptions.value(0), QStringLiteral("All Supported Images "));
    for (const char* pattern : {"*.gif", "*.jpg", "*.bmp", "*.png", "*.svg"}) {
        // The patterns of one filter are a single string separated by semicolons. Splitting it
        // keeps the test independent of their order.
        EXPECT_TRUE(request.filterPatterns.value(0).split(QLatin1Char(';')).contains(QLatin1String(pattern)))
            << pattern;
    }
    EXPECT_EQ(request.filterDescriptions.mid(1, 3),
              QStringList({"Compuserve(*.gif)", "JPEG(*.jpg)", "Windows(*.bmp)"}));
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_TRUE(request.pathMustExist);

    const QString chosen = writePlan(folder.filePath(QStringLiteral("new.png")), QSize(10, 10));
    dialogs->expectOpenFile(chosen);
    EXPECT_EQ(askFloorplanPicture(), chosen);
}

}  // namespace
}  // namespace tallimar
