/*
 * Drives the floorplan, the staff list and the main window with mouse and key events and checks
 * the results in the panel, the list entry, the selection, the project in memory and the record in
 * the file. The tests open an office with Smith and Lee placed and Doe unplaced, and compare looks
 * with the functions that compute them. A loop that opens the office anew calls startOver first;
 * options go in before openOffice and rights after it, since openOffice gives every permission. An
 * expected message is announced before the action that raises it.
 */
#include "dragdropfixture.h"

#include "floors/locating.h"
#include "floors/panellook.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/floormanagement.h"
#include "floors/ui/highlight.h"
#include "floors/ui/panelpicture.h"
#include "floors/ui/scrollingworkspace.h"
#include "inlocale.h"
#include "testpictures.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/userinfo.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace tallimar {
namespace {

class DragDropTest : public DragDropFixture {
protected:
    // 60 by 40 pixels at 15 twips each are the 900 by 600 twips given as the picture's size below.
    static QByteArray photo() { return pngBytes(QSize(60, 40)); }

    // Smith's photograph hangs below the panel as display field #2.
    void openWithPhoto() {
        // The display field is set inside the callback, which runs before openOffice loads the
        // floor, so the panels are built with the picture in place.
        openOffice([](ProjectFile& project) {
            project.db().createTable({QStringLiteral("Photos"),
                                      {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                       FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}});
            // The LoadIndex ties the row to Smith; the other members have no photograph.
            project.addRow(QStringLiteral("Photos"),
                           {{QStringLiteral("LoadIndex"), Smith}, {QStringLiteral("Photo"), photo()}});
            DisplayFieldRef& second = state().project().displayField2;
            second.TableName = QStringLiteral("Photos");
            second.FieldName = QStringLiteral("Photo");
            second.FieldType = FieldType::Binary;
            second.PictureWidth = 900;
            second.PictureHeight = 600;
        });
    }
};

TEST_F(DragDropTest, ANameDraggedFromTheListLandsCentredUnderTheMouseAtEveryZoom) {
    for (const float zoom : {1.0f, 0.5f}) {
        SCOPED_TRACE(zoom);
        startOver();
        // With ZoomEntire off and 50 per cent chosen, the zoomOut below gives a factor of 0.5,
        // which the assertion after it confirms before anything is dragged.
        state().project().options.ZoomEntire = false;
        state().project().options.ZoomPercent = 50;
        openOffice();
        if (zoom != 1.0f) zoomOut(*floors(), false);
        ASSERT_FLOAT_EQ(floors()->zoomFactor(), zoom);
        ASSERT_EQ(entryOf(Doe), QStringLiteral("- Doe, Jane"));

        // The plan's point (3000, 1995) is the pixel (200, 133).
        drag(names(), onEntryOf(Doe), onPlan(QPointF(3000, 1995)));

        EXPECT_EQ(entryOf(Doe), QStringLiteral("Doe, Jane"));
        EXPECT_EQ(selectedEntry(), QStringLiteral("Doe, Jane"));
        const NamePanel* panel = panelOf(Doe);
        ASSERT_NE(panel, nullptr);
        // The panel is centred on the drop point, so half its size, 877.5 by 345, is taken off:
        // (2122.5, 1650), the same on the screen at both zooms.
        EXPECT_EQ(panel->geometryTwips().topLeft(), QPointF(3000 - 877.5, 1995 - 345));
        // The second line holds one blank because Doe has no extension.
        EXPECT_EQ(panel->caption(), QStringLiteral("Doe, Jane\n "));
        EXPECT_EQ(panel->look(), highlightedByLocate(loadedPanelLook(false, zoom != 1.0f), false));
        EXPECT_EQ(state().selection().slot(), slotOf(Doe));
        EXPECT_EQ(state().project().staff[size_t(slotOf(Doe))].floor, QStringLiteral("Main"));
        // Memory keeps the unzoomed place with its fraction: 2122.5 at zoom 1 and 2122.5 / 0.5 =
        // 4245 at half.
        EXPECT_FLOAT_EQ(state().project().staff[size_t(slotOf(Doe))].x, 2122.5f / zoom);
        const Stored doe = stored(Doe);
        EXPECT_EQ(doe.floor, QStringLiteral("Main"));
        // Whole twips in the record, halves to the even neighbour.
        EXPECT_EQ(doe.x, zoom == 1.0f ? 2122 : 4245);
        EXPECT_EQ(doe.y, zoom == 1.0f ? 1650 : 3300);
    }
}

// Two drags of the same name differ only in the answer, so the second starts from the untouched
// state the first must leave.
TEST_F(DragDropTest, ANamePlacedAlreadyIsMovedOnlyWhenTheUserAgrees) {
    openOffice();
    const QRectF before = panelOf(Smith)->geometryTwips();
    const QString question =
        QStringLiteral("Smith, Anna has already been placed on 'Main'. Do you want to move this name to this floor?");

    dialogs->expectMessage(question, MessageResult::No);
    drag(names(), onEntryOf(Smith), onPlan(QPointF(9000, 6000)));
    const DialogDouble::Shown& asked = dialogs->shown().back();
    EXPECT_EQ(asked.title, QStringLiteral("Name Placement"));
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(panelOf(Smith)->geometryTwips(), before);
    EXPECT_EQ(stored(Smith).x, 3000);
    EXPECT_EQ(stored(Smith).y, 1500);

    // Yes moves the panel the member has on this floor.
    dialogs->expectMessage(question, MessageResult::Yes);
    drag(names(), onEntryOf(Smith), onPlan(QPointF(9000, 6000)));
    // Still two panels: the existing one was moved and no second one made for Smith.
    EXPECT_EQ(floors()->panels().size(), 2u);
    EXPECT_EQ(panelOf(Smith)->geometryTwips().topLeft(), QPointF(9000 - 877.5, 6000 - 345));
    EXPECT_EQ(stored(Smith).y, 5655);
}

TEST_F(DragDropTest, APanelDraggedByItselfOrByItsPictureKeepsTheGrabPointUnderTheMouse) {
    openWithPhoto();
    const int slot = slotOf(Smith);
    NamePanel* panel = panelOf(Smith);
    ASSERT_NE(floors()->picture2(slot), nullptr);

    // Grabbed 300 right of and 150 below its corner, the panel must land with the corner at 6000 -
    // 300 and 3000 - 150.
    drag(plan(), onPlan(panel->geometryTwips().topLeft() + QPointF(300, 150)), onPlan(QPointF(6000, 3000)));
    EXPECT_EQ(panel->geometryTwips().topLeft(), QPointF(5700, 2850));
    // A drag begins with a press, which highlights the panel as a click does and selects its
    // member.
    EXPECT_EQ(panel->look(), highlightedByClick(loadedPanelLook(false), false));
    EXPECT_EQ(state().selection().slot(), slot);
    // The picture hangs centred below the panel where it lands.
    const QRectF picture = floors()->picture2(slot)->geometryTwips();
    EXPECT_DOUBLE_EQ(picture.center().x(), panel->geometryTwips().center().x());
    // The picture's top is the panel's bottom rounded to a whole twip, so the test rounds as well.
    EXPECT_EQ(picture.top(), std::round(panel->geometryTwips().bottom()));
    const Stored moved = stored(Smith);
    EXPECT_EQ(moved.floor, QStringLiteral("Main"));
    EXPECT_EQ(moved.x, 5700);
    EXPECT_EQ(moved.y, 2850);

    // Grabbed by its picture, the panel travels as if grabbed there.
    const QPoint press = twipsToPixels(picture.topLeft() + QPointF(450, 300)).toPoint();
    // The mouse reports whole pixels, and the picture's centre need not lie on one. The offset is
    // therefore worked out from the rounded press and not from the 450 and 300 asked for.
    const QPointF grab = pixelsToTwips(QPointF(press)) - panel->geometryTwips().topLeft();
    drag(plan(), plan()->mapToGlobal(press), onPlan(QPointF(9000, 4500)));
    EXPECT_EQ(panel->geometryTwips().topLeft(), QPointF(9000, 4500) - grab);
    EXPECT_DOUBLE_EQ(floors()->picture2(slot)->geometryTwips().center().x(), panel->geometryTwips().center().x());
}

TEST_F(DragDropTest, APanelDroppedOnAnotherPanelLandsAsOnThePlanAtThatPoint) {
    openOffice();
    const NamePanel* lee = panelOf(Lee);
    // All offsets are multiples of 15 twips, a whole number of pixels, so no rounding disturbs the
    // sums: 6000 + 150 - 45 = 6105 and 4500 + 75 - 30 = 4545.
    const QPointF onLee = lee->geometryTwips().topLeft() + QPointF(150, 75);
    drag(plan(), onPlan(panelOf(Smith)->geometryTwips().topLeft() + QPointF(45, 30)), onPlan(onLee));
    EXPECT_EQ(panelOf(Smith)->geometryTwips().topLeft(), onLee - QPointF(45, 30));
    EXPECT_EQ(panelOf(Lee)->geometryTwips().topLeft(), QPointF(6000, 4500));
    EXPECT_EQ(stored(Smith).x, 6000 + 150 - 45);
    EXPECT_EQ(stored(Smith).y, 4500 + 75 - 30);
}

TEST_F(DragDropTest, APanelDroppedOnTheListLeavesTheFloor) {
    openWithPhoto();
    const int slot = slotOf(Smith);
    // Smith is dropped on Lee's entry, which shows that the entry hit does not matter: the list
    // then selects Smith.
    drag(plan(), onPlan(panelOf(Smith)->geometryTwips().center()), onEntryOf(Lee));
    EXPECT_EQ(panelOf(Smith), nullptr);
    EXPECT_EQ(floors()->picture2(slot), nullptr);
    EXPECT_EQ(entryOf(Smith), QStringLiteral("- Smith, Anna"));
    EXPECT_EQ(selectedEntry(), QStringLiteral("- Smith, Anna"));
    EXPECT_EQ(state().selection().slot(), slot);
    // A floor of "X" stands for no floor, in memory as in the record, where the place goes back to
    // 0, 0.
    EXPECT_EQ(state().project().staff[size_t(slot)].floor, QStringLiteral("X"));
    const Stored smith = stored(Smith);
    EXPECT_EQ(smith.floor, QStringLiteral("X"));
    EXPECT_EQ(smith.x, 0);
    EXPECT_EQ(smith.y, 0);
}

TEST_F(DragDropTest, NothingMovesWithoutRelocateAfterEscapeOrOutsideAnyTarget) {
    // Each row breaks one condition and leaves the others in order, so it shows by itself what
    // stops the drag.
    const struct {
        const char* what;
        bool relocate;
        bool escape;
        bool outside;
    } cases[] = {
        {"without the permission", false, false, false},
        {"given up with Escape", true, true, false},
        {"let go over the toolbar", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        openOffice();
        state().session().user.Relocate = c.relocate;
        // Runs while the button is down, before the release. The key goes to the plan also when
        // the drag began in the list.
        auto during = [&] {
            if (c.escape) QTest::keyClick(plan(), Qt::Key_Escape);
        };
        // A point of the main window that is neither plan nor list, taken in screen coordinates
        // like the other targets.
        const QPoint toolbar = main->PicButtonBack->mapToGlobal(QPoint(20, 20));
        const QPointF smithBefore = panelOf(Smith)->geometryTwips().topLeft();

        drag(plan(), onPlan(smithBefore + QPointF(45, 30)), c.outside ? toolbar : onPlan(QPointF(9000, 6000)), during);
        drag(names(), onEntryOf(Doe), c.outside ? toolbar : onPlan(QPointF(9000, 3000)), during);

        EXPECT_EQ(panelOf(Smith)->geometryTwips().topLeft(), smithBefore);
        EXPECT_EQ(panelOf(Doe), nullptr);
        EXPECT_EQ(entryOf(Doe), QStringLiteral("- Doe, Jane"));
        EXPECT_EQ(stored(Smith).x, 3000);
        EXPECT_EQ(stored(Doe).floor, QStringLiteral("X"));
        // Nothing is left following the mouse.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The image that follows the mouse is a window of its own; it may still exist but must
            // not be visible.
            EXPECT_FALSE(window->objectName() == QLatin1String("DragImage") && window->isVisible());
        }
        // An override cursor left behind would hold for the whole application.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(DragDropTest, AMemberAnotherCopyDeletedIsReportedWhenChosenAndTheListIsRebuilt) {
    for (const bool onThePlan : {true, false}) {
        SCOPED_TRACE(onThePlan ? "pressing the panel" : "clicking the list entry");
        startOver();
        openOffice();
        // Taken before the deletion, while panel and entry are still sure to be found.
        const QPoint smith = onThePlan ? onPlan(panelOf(Smith)->geometryTwips().center()) : onEntryOf(Smith);
        {
            // A second connection deletes the row unnoticed by the program, so panel and list
            // entry stay until the click checks the member.
            const auto other = Database::open(projectPath);
            auto staff = other->openRecordset(QStringLiteral("Tallimar"));
            staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
            staff->deleteRecord();
            other->close();
        }
        dialogs->expectMessage(QStringLiteral("This staff member has been deleted."));
        click(onThePlan ? plan() : names(), smith);
        EXPECT_EQ(dialogs->shown().back().icon, MessageIcon::Critical);
        // Lee and Doe remain, so the list was filled again and not merely emptied.
        ASSERT_EQ(state().staffList->count(), 2);
        EXPECT_EQ(entryOf(Smith), QString());
        EXPECT_EQ(panelOf(Smith), nullptr);
        EXPECT_NE(panelOf(Lee), nullptr);
    }
}

TEST_F(DragDropTest, ClickingPanelAThenBMovesTheHighlightAndASecondClickChangesNoColour) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent panels" : "opaque panels");
        startOver();
        state().project().options.TransparentBackground = transparent;
        openOffice();
        // Without ModifyInfo a second click opens no edit boxes.
        state().session().user.ModifyInfo = false;
        const PanelLook normal = loadedPanelLook(transparent);
        const PanelLook highlighted = highlightedByClick(normal, transparent);
        NamePanel* a = panelOf(Smith);
        NamePanel* b = panelOf(Lee);
        // An entry is chosen first, so that the -1 expected after the click on a panel means a
        // change.
        click(names(), onEntryOf(Doe));
        ASSERT_EQ(selectedEntry(), QStringLiteral("- Doe, Jane"));

        click(plan(), onPlan(a->geometryTwips().center()));
        EXPECT_EQ(a->look(), highlighted);
        EXPECT_EQ(state().selection().slot(), slotOf(Smith));
        // Choosing a panel leaves no entry of the list chosen.
        EXPECT_EQ(state().staffList->listIndex(), -1);

        click(plan(), onPlan(b->geometryTwips().center()));
        EXPECT_EQ(a->look(), unhighlightedByClick(highlighted, transparent));
        EXPECT_EQ(a->look(), normal);
        EXPECT_EQ(b->look(), highlighted);
        EXPECT_EQ(state().selection().slot(), slotOf(Lee));

        // The panel is already selected, so this click would start editing if the user had
        // ModifyInfo.
        click(plan(), onPlan(b->geometryTwips().center()));
        EXPECT_EQ(b->look(), highlighted);
        EXPECT_TRUE(floors()->firstNameBox->isHidden());
        if (!transparent) {
            // Only an opaque panel turns its background red; a transparent one keeps its yellow
            // and turns its text.
            EXPECT_EQ(highlighted.backColour, 0x000000FFu);
        }
    }
}

TEST_F(DragDropTest, LocatingMovesThePlanToTheMemberOnItsFloorAndHighlightsThePanel) {
    openOffice([](ProjectFile& project) {
        writePlan(folderOf(project) + QStringLiteral("/second.png"), QSize(900, 600));
        project.addFloor(QStringLiteral("Second"), QStringLiteral("second.png"));
        project.addStaff(4, QStringLiteral("Upstairs"), QStringLiteral("Una"), QString(), QStringLiteral("Second"),
                         4500, 3000);
    });
    ASSERT_EQ(state().floorTabs->count(), 2);
    const MainWindowMeasures measures = main->frameMeasures();
    // These plans fit the workspace: each stays wholly in it, in each
    // direction where the centring puts it or against the edge it would
    // have crossed.
    auto expectPlanAt = [&](float x, float y) {
        // The centred place before any limit, in twips at zoom 1, turned into the pixels that
        // geometry() uses.
        const QPoint centred =
            twipsToPixels(locatedFloorplanPlace(measures.width, measures.height, x, y, 1.0f)).toPoint();
        const QRect plan = floors()->geometry();
        const QSize view = main->Workspace->viewport()->size();
        EXPECT_TRUE(QRect(QPoint(0, 0), view).contains(plan));
        // A place of -40 becomes 0, and one beyond room - length becomes that difference.
        // std::clamp needs a lower bound not above the upper one, so room must be at least length,
        // which holds while the plan fits the view.
        const auto nearest = [](int place, int length, int room) { return std::clamp(place, 0, room - length); };
        EXPECT_EQ(plan.left(), nearest(centred.x(), plan.width(), view.width()));
        EXPECT_EQ(plan.top(), nearest(centred.y(), plan.height(), view.height()));
    };
    auto choose = [&](int loadIndex) { click(names(), onEntryOf(loadIndex)); };

    // On the floor shown: only the plan moves and the highlight changes.
    choose(Lee);
    NamePanel* lee = panelOf(Lee);
    // Return in the list locates the chosen member, as locateChosenMember does in the later steps.
    QTest::keyClick(staffList->LstNames, Qt::Key_Return);
    // The same panel object shows that the floor was not loaded again.
    EXPECT_EQ(panelOf(Lee), lee);
    expectPlanAt(6000, 4500);
    EXPECT_EQ(lee->look(), highlightedByLocate(loadedPanelLook(false), false));
    EXPECT_EQ(state().selection().slot(), slotOf(Lee));

    // Another member there: the first one's highlight goes.
    choose(Smith);
    // Choosing an entry is enough to take the highlight away; Smith's panel gets it only on the
    // locate that follows.
    EXPECT_EQ(lee->look(), unhighlightedByLocate(highlightedByLocate(loadedPanelLook(false), false), false));
    locateChosenMember(*main);
    expectPlanAt(3000, 1500);

    // On another floor: its tab is chosen and its plan loaded first.
    choose(4);
    locateChosenMember(*main);
    EXPECT_EQ(state().floorTabs->selected(), 1);
    EXPECT_EQ(state().project().currentFloorName, QStringLiteral("Second"));
    ASSERT_NE(panelOf(4), nullptr);
    EXPECT_EQ(panelOf(4)->look(), highlightedByLocate(loadedPanelLook(false), false));
    // Only the chosen floor has panels, so Smith's went with the floor shown before.
    EXPECT_EQ(panelOf(Smith), nullptr);
    expectPlanAt(4500, 3000);

    // On no floor, or nobody chosen.
    choose(Doe);
    dialogs->expectMessage(QStringLiteral("This user is not located on any floorplans"));
    locateChosenMember(*main);
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("LOCATE"));
    state().staffList->setListIndex(-1);
    dialogs->expectMessage(QStringLiteral("Please highlight a name before selecting 'Locate'"));
    locateChosenMember(*main);
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("LOCATE"));
}

TEST_F(DragDropTest, EditingOnThePanelWritesTheNamesAndTheDisplayFieldsWhenItEnds) {
    openOffice([](ProjectFile& project) {
        project.db().createTable({QStringLiteral("Contact"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                   FieldDef::text(QStringLiteral("Mobile"), 10, true)}});
    });
    // Display field #1 lies in a tab table that has no row for Smith yet.
    state().project().displayField1 = textField(QStringLiteral("Contact"), QStringLiteral("Mobile"));
    state().project().displayField2 = textField(QStringLiteral("Tallimar"), QStringLiteral("Extension"));
    // displayValues[0] belongs to display field #1 and [1] to #2. The values are put in by hand to
    // suit the new fields.
    for (StaffMember& member : state().project().staff) member.displayValues[1].clear();
    state().project().staff[size_t(slotOf(Smith))].displayValues[1] = QStringLiteral("4711");
    ASSERT_TRUE(loadMain());
    // The boxes take the keyboard in the active window.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main.data());
    FrmFloors* form = floors();
    NamePanel* panel = panelOf(Smith);
    const QPoint smith = onPlan(panel->geometryTwips().topLeft() + QPointF(30, 30));

    // The first click selects, the second on the selected panel opens the boxes, and a third,
    // further down, closes them and saves.
    click(plan(), smith);
    EXPECT_TRUE(form->firstNameBox->isHidden());
    click(plan(), smith);
    ASSERT_FALSE(form->firstNameBox->isHidden());
    for (QLineEdit* box : {form->lastNameBox, form->value1Box, form->value2Box}) EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(form->lastNameBox->text(), QStringLiteral("Smith"));
    EXPECT_EQ(form->value2Box->text(), QStringLiteral("4711"));
    // The limit comes from the width of the "Mobile" column, 10 characters.
    EXPECT_EQ(form->value1Box->maxLength(), 10);
    {
        // The tab table's row was made when editing started, holding only the LoadIndex.
        const auto db = Database::open(projectPath);
        auto contact = db->openRecordset(QStringLiteral("Contact"));
        ASSERT_EQ(contact->recordCount(), 1);
        EXPECT_EQ(contact->value(QStringLiteral("LoadIndex")).toInt(), Smith);
        EXPECT_TRUE(contact->value(QStringLiteral("Mobile")).isNull());
        db->close();
    }

    // A box chosen has all its text selected, so typing replaces it.
    const double widthBefore = panel->width();
    // Editing gave the last name box the focus.
    EXPECT_TRUE(form->lastNameBox->hasFocus());
    QCoreApplication::processEvents();
    QTest::keyClicks(form->lastNameBox, QStringLiteral("Smithson-Fairweather"));
    // The panel grows while the name is typed, before anything is saved.
    EXPECT_GT(panel->width(), widthBefore);
    EXPECT_EQ(panel->caption().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Smithson-Fairweather, Anna"));
    // Moving the focus is what ends the work on a box here; the events are then run so that its
    // effects are in place.
    form->firstNameBox->setFocus();
    QCoreApplication::processEvents();
    // The list entry follows as soon as the name box is left.
    EXPECT_EQ(entryOf(Smith), QStringLiteral("Smithson-Fairweather, Anna"));
    QTest::keyClicks(form->firstNameBox, QStringLiteral("Ann"));
    form->value1Box->setFocus();
    QCoreApplication::processEvents();
    // Thirteen digits are typed; the box takes the first ten and drops the rest.
    QTest::keyClicks(form->value1Box, QStringLiteral("0123456789012"));
    EXPECT_EQ(form->value1Box->text(), QStringLiteral("0123456789"));
    form->value2Box->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(form->value2Box, QStringLiteral("4712"));

    click(plan(), smith);
    EXPECT_TRUE(form->firstNameBox->isHidden());
    // The panel goes back to the look of a clicked panel, not of a loaded one, because Smith stays
    // selected.
    EXPECT_EQ(panel->look(), highlightedByClick(loadedPanelLook(false), false));
    const Stored record = stored(Smith);
    EXPECT_EQ(record.lastName, QStringLiteral("Smithson-Fairweather"));
    EXPECT_EQ(record.firstName, QStringLiteral("Ann"));
    // Opened anew, so the values come from the file; the two display fields lie in different
    // tables.
    const auto db = Database::open(projectPath);
    auto staff = db->openRecordset(QStringLiteral("Tallimar"));
    staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
    EXPECT_EQ(staff->value(QStringLiteral("Extension")).toString(), QStringLiteral("4712"));
    auto contact = db->openRecordset(QStringLiteral("Contact"));
    EXPECT_EQ(contact->value(QStringLiteral("Mobile")).toString(), QStringLiteral("0123456789"));
    db->close();
    EXPECT_EQ(state().project().staff[size_t(slotOf(Smith))].displayValues[0], QStringLiteral("0123456789"));
}

TEST_F(DragDropTest, TheDeleteKeyOnThePlanDeletesTheChosenMemberAsTheListsKeyDoes) {
    for (const bool mayRemove : {true, false}) {
        SCOPED_TRACE(mayRemove ? "with the right" : "without the right");
        startOver();
        openOffice();
        state().session().user.RemoveUsers = mayRemove;
        state().session().user.ModifyInfo = false;
        click(plan(), onPlan(panelOf(Lee)->geometryTwips().center()));
        ASSERT_EQ(state().selection().slot(), slotOf(Lee));

        if (mayRemove) {
            // The answer No comes first and must leave the panel; Yes is then queued for the key
            // pressed after the block.
            dialogs->expectMessage(QStringLiteral("Remove Lee, Kim?"), MessageResult::No);
            QTest::keyClick(floors()->planView, Qt::Key_Delete);
            ASSERT_EQ(dialogs->shown().size(), 1u);
            EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Remove User"));
            EXPECT_NE(panelOf(Lee), nullptr);
            dialogs->expectMessage(QStringLiteral("Remove Lee, Kim?"), MessageResult::Yes);
        }
        // Without the right this is the first and only key press, and with no message announced
        // none may appear.
        QTest::keyClick(floors()->planView, Qt::Key_Delete);

        EXPECT_EQ(panelOf(Lee) == nullptr, mayRemove);
        EXPECT_EQ(entryOf(Lee).isEmpty(), mayRemove);
        // stored gives back an empty record when no row matches, so an empty last name means that
        // the row is gone.
        EXPECT_EQ(stored(Lee).lastName.isEmpty(), mayRemove);
        EXPECT_EQ(dialogs->shown().size(), mayRemove ? 2u : 0u);
    }
}

TEST_F(DragDropTest, OperationsOnFloorsAndPlacesCheckTheirRightsThemselves) {
    const struct {
        const char* what;
        // A pointer to the member lets each row take away exactly one right while the others stay
        // granted.
        bool UserPermissions::*right;
        // The lambdas look up the window, the floor and the project when they are called, which is
        // after startOver and openOffice have run.
        std::function<void()> operation;
    } cases[] = {
        {"adding a floorplan", &UserPermissions::AddFloors, [this] { addFloorplan(*main, state().settings.get()); }},
        {"removing a floorplan", &UserPermissions::RemoveFloors, [this] { removeFloorplan(*main); }},
        {"editing a floorplan", &UserPermissions::EditFloors,
         [this] { editFloorplan(*main, state().shell.get(), state().project().floorPaths.at(0)); }},
        {"moving a name to the plan", &UserPermissions::Relocate,
         [] { moveChosenNameToPlan(state().document(), floors(), 9000, 3000); }},
        {"moving a name to the list", &UserPermissions::Relocate, [] { moveNameToList(*floors(), slotOf(Smith)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        openOffice();
        StaffListModel& list = *state().staffList;
        // Doe is chosen because moving a name to the plan takes the entry chosen in the list;
        // without one there would be nothing to move, right or no right.
        list.setListIndex(list.rowOfSlot(slotOf(Doe)));
        state().session().user.*c.right = false;

        // Called directly, as by a command left enabled: nothing is asked,
        // nothing opened, nothing changes.
        c.operation();
        // Objects given to deleteLater would otherwise still be there and hide a removal from the
        // checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(dialogs->shown().empty());
        EXPECT_TRUE(shell->opened.isEmpty());
        EXPECT_EQ(state().floorTabs->captions(), QStringList{QStringLiteral("Main")});
        EXPECT_EQ(state().project().database->openRecordset(QStringLiteral("Floorplans"))->recordCount(), 1);
        ASSERT_NE(floors(), nullptr);
        EXPECT_EQ(floors()->panels().size(), 2u);
        EXPECT_EQ(entryOf(Smith), QStringLiteral("Smith, Anna"));
        EXPECT_EQ(entryOf(Doe), QStringLiteral("- Doe, Jane"));
        EXPECT_EQ(stored(Smith).floor, QStringLiteral("Main"));
        EXPECT_EQ(stored(Smith).x, 3000);
        EXPECT_EQ(stored(Doe).floor, QStringLiteral("X"));
    }
}

TEST_F(DragDropTest, NumbersAndDatesEditedOnThePanelAreReadInTheFormThePanelShowsThem) {
    const struct {
        const char* locale;
        const char* number;       // 4250.5 as the panel shows it
        const char* date;         // 5 July 2001
        const char* typedNumber;  // 4250.75
        const char* typedDate;    // 3 April 2025
    } cases[] = {
        {"en_US", "4250.5", "7/5/01", "4250.75", "4/3/25"},
        {"en_GB", "4250.5", "05/07/2001", "4250.75", "03/04/2025"},
        {"de_DE", "4250,5", "05.07.01", "4250,75", "03.04.25"},
        {"fr_FR", "4250,5", "05/07/2001", "4250,75", "03/04/2025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        startOver();
        // Set before the office opens, so the panels are filled in this locale, and kept to the
        // end of the pass, so typing and saving happen in it too.
        InLocale locale(c.locale);
        // Display field #1 is a number of the staff table, #2 a date of a tab table.
        openOffice([](ProjectFile& project) {
            Database& db = project.db();
            db.appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single));
            // Written by SQL and with a point, so the stored number does not depend on the locale.
            db.execute(QStringLiteral("UPDATE \"Tallimar\" SET \"Salary\" = 4250.5 WHERE \"LoadIndex\" = 1"));
            db.createTable({QStringLiteral("Contact"),
                            {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                             FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime)}});
            project.addRow(QStringLiteral("Contact"),
                           {{QStringLiteral("LoadIndex"), Smith},
                            {QStringLiteral("Start"), QDateTime(QDate(2001, 7, 5), QTime(0, 0))}});
            state().project().displayField1 = textField(QStringLiteral("Tallimar"), QStringLiteral("Salary"));
            // The type replaces the one textField gives, so that the value is formatted and read
            // as a number and not as text.
            state().project().displayField1.FieldType = FieldType::Single;
            state().project().displayField2 = textField(QStringLiteral("Contact"), QStringLiteral("Start"));
            state().project().displayField2.FieldType = FieldType::DateTime;
        });
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), main.data());
        FrmFloors* form = floors();
        NamePanel* panel = panelOf(Smith);
        EXPECT_EQ(panel->caption().section(QLatin1Char('\n'), 1, 1), QString::fromUtf8(c.number));
        const QPoint smith = onPlan(panel->geometryTwips().topLeft() + QPointF(30, 30));
        click(plan(), smith);
        click(plan(), smith);
        ASSERT_FALSE(form->firstNameBox->isHidden());
        EXPECT_EQ(form->value1Box->text(), QString::fromUtf8(c.number));
        EXPECT_EQ(form->value2Box->text(), QString::fromUtf8(c.date));

        // Each box chosen has its text selected, so typing replaces it.
        form->value1Box->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(form->value1Box, QString::fromUtf8(c.typedNumber));
        form->value2Box->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(form->value2Box, QString::fromUtf8(c.typedDate));
        click(plan(), smith);
        ASSERT_TRUE(form->firstNameBox->isHidden());

        const auto db = Database::open(projectPath);
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        staff->findFirst(QStringLiteral("[LoadIndex] = 1"));
        // The typed text has become a number: "4250,75" of the German and French forms is 4250.75
        // in the record.
        EXPECT_EQ(staff->value(QStringLiteral("Salary")).toDouble(), 4250.75);
        auto contact = db->openRecordset(QStringLiteral("Contact"));
        // The order of day and month follows the locale: "4/3/25" in en_US and "03.04.25" in de_DE
        // are both 3 April 2025.
        EXPECT_EQ(contact->value(QStringLiteral("Start")).toDateTime(), QDateTime(QDate(2025, 4, 3), QTime(0, 0)));
        db->close();
        // In memory the values stay as text in the form the panel shows, unlike the record.
        EXPECT_EQ(state().project().staff[size_t(slotOf(Smith))].displayValues[0], QString::fromUtf8(c.typedNumber));
        EXPECT_EQ(state().project().staff[size_t(slotOf(Smith))].displayValues[1], QString::fromUtf8(c.typedDate));
    }
}

TEST_F(DragDropTest, TheListWindowSizesItsListTakesItsKeysAndOpensItsMenu) {
    openOffice();
    // The list fills the window below its title, whatever its size.
    for (const QSize& size : {QSize(2340, 2000), QSize(3000, 5000)}) {
        // Sizes are given in twips; the two differ in both directions, so the list has to follow
        // each change.
        staffList->resize(twipsToPixels(size));
        const QRect list = staffList->LstNames->geometry();
        EXPECT_GT(list.top(), 0);
        EXPECT_EQ(list.left(), 0);
        EXPECT_EQ(list.width(), staffList->width());
        // QRect::bottom() is top + height - 1, so a list that reaches the window's lower edge ends
        // at height - 1.
        EXPECT_EQ(list.bottom(), staffList->height() - 1);
    }

    // Moving over the list says what it is for.
    mouseAt(names(), QEvent::MouseMove, onEntry(0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(main->LblStatus->text(), QStringLiteral("Double click name to edit, drag name to place on floorplan."));

    // A click on an entry takes the red from the panel selected.
    click(plan(), onPlan(panelOf(Lee)->geometryTwips().center()));
    click(names(), onEntryOf(Smith));
    EXPECT_EQ(panelOf(Lee)->look(), unhighlightedByLocate(highlightedByClick(loadedPanelLook(false), false), false));
    // Choosing an entry selects Smith without colouring the panel; Return then locates the member
    // and does.
    EXPECT_EQ(panelOf(Smith)->look(), loadedPanelLook(false));
    EXPECT_EQ(state().selection().slot(), slotOf(Smith));

    QTest::keyClick(staffList->LstNames, Qt::Key_Return);
    EXPECT_EQ(panelOf(Smith)->look(), highlightedByLocate(loadedPanelLook(false), false));

    QMenu* menu = main->popupMenu(PopupMenuId::StaffList);
    click(names(), onEntryOf(Lee), Qt::RightButton);
    EXPECT_TRUE(menu->isVisible());
    // The right button chooses the name under the mouse, as a click does,
    // so the menu's commands act on it.
    EXPECT_EQ(selectedEntry(), QStringLiteral("Lee, Kim"));
    EXPECT_EQ(state().selection().slot(), slotOf(Lee));
    EXPECT_EQ(panelOf(Smith)->look(), unhighlightedByLocate(highlightedByLocate(loadedPanelLook(false), false), false));
    menu->hide();
    // The menu's command asks before it deletes. No keeps Lee, who is then located, which shows
    // that the name chosen by the right button is still the chosen one.
    dialogs->expectMessage(QStringLiteral("Remove Lee, Kim?"), MessageResult::No);
    main->findChild<QAction*>(QStringLiteral("PopDeleteFromList"))->trigger();
    QTest::keyClick(staffList->LstNames, Qt::Key_Return);
    EXPECT_EQ(panelOf(Lee)->look(), highlightedByLocate(loadedPanelLook(false), false));
}

TEST_F(DragDropTest, TheStaffListsDoubleClickAndDeleteKeyReachTheFormAndTheDeletionThroughTheMainWindow) {
    // The information form shows the tabs the user's row of "Permissions" lets him see.
    openOffice([](ProjectFile& project) { project.addUser(QStringLiteral("Default")); });
    state().session().user.UserName = QStringLiteral("Default");
    click(names(), onEntryOf(Lee));
    ASSERT_EQ(state().selection().slot(), slotOf(Lee));
    dialogs->expectMessage(QStringLiteral("Remove Lee, Kim?"), MessageResult::No);
    QTest::keyClick(staffList->LstNames, Qt::Key_Delete);
    EXPECT_EQ(dialogs->shown().size(), 1u);
    EXPECT_FALSE(entryOf(Lee).isEmpty());

    // The four events Qt sends for a double click: the second press comes as MouseButtonDblClick
    // and not as a press.
    mouseAt(names(), QEvent::MouseButtonPress, onEntryOf(Smith), Qt::LeftButton, Qt::LeftButton);
    mouseAt(names(), QEvent::MouseButtonRelease, onEntryOf(Smith), Qt::LeftButton, Qt::NoButton);
    mouseAt(names(), QEvent::MouseButtonDblClick, onEntryOf(Smith), Qt::LeftButton, Qt::LeftButton);
    mouseAt(names(), QEvent::MouseButtonRelease, onEntryOf(Smith), Qt::LeftButton, Qt::NoButton);
    FrmUserInfo* form = shownForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->shownLoadIndex(), Smith);
    // The binding is released while the form still exists, then the form is deleted by the test
    // itself.
    form->binding.unbindAll();
    delete form;
}

TEST_F(DragDropTest, AMemberWhoseRowCannotBeCheckedIsReportedAndCountsAsDeleted) {
    openOffice();
    EXPECT_FALSE(memberIsGone(state().project(), Smith));
    // 99 has no row, which is an ordinary answer and calls for no message.
    EXPECT_TRUE(memberIsGone(state().project(), 99));
    // The copy keeps the database open while the project is without it, so it can be put back at
    // the end.
    std::shared_ptr<Database> db = state().project().database;
    state().project().database.reset();
    dialogs->expectMessage(QStringLiteral("UserDeleted_ERR: "));
    // When the row cannot be read the answer is true, so a caller stops as if the member had been
    // deleted.
    EXPECT_TRUE(memberIsGone(state().project(), Smith));
    state().project().database = db;
}

}  // namespace
}  // namespace tallimar

namespace tallimar {
namespace {

TEST_F(DragDropTest, ThePlansMenusAndTheInformationFormAreOpenedByTheMainWindow) {
    openOffice([](ProjectFile& project) { project.addUser(QStringLiteral("Default")); });
    state().session().user.ModifyInfo = false;
    // (9000, 600) lies outside both panels, which start at (3000, 1500) and (6000, 4500), so it
    // hits the bare plan; the other point is inside Lee's panel.
    const std::vector<std::pair<PopupMenuId, QPointF>> menus{
        {PopupMenuId::Floorplan, QPointF(9000, 600)},
        {PopupMenuId::NameBox, panelOf(Lee)->geometryTwips().center()},
    };
    for (const auto& [id, at] : menus) {
        SCOPED_TRACE(int(id));
        QMenu* menu = main->popupMenu(id);
        // Each menu must be hidden beforehand, or its being visible after the click would prove
        // nothing.
        ASSERT_FALSE(menu->isVisible());
        click(plan(), onPlan(at), Qt::RightButton);
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }

    // A double click on a panel opens the form on its member; with the form
    // open, a press on another panel shows that one there.
    const QPoint smith = onPlan(panelOf(Smith)->geometryTwips().center());
    click(plan(), smith);
    mouseAt(plan(), QEvent::MouseButtonDblClick, smith, Qt::LeftButton, Qt::LeftButton);
    mouseAt(plan(), QEvent::MouseButtonRelease, smith, Qt::LeftButton, Qt::NoButton);
    FrmUserInfo* form = shownForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->shownLoadIndex(), Smith);
    // A single press is enough here, since the form is already open; the same form changes from
    // Smith to Lee.
    click(plan(), onPlan(panelOf(Lee)->geometryTwips().center()));
    EXPECT_EQ(form->shownLoadIndex(), Lee);
    form->binding.unbindAll();
    delete form;
}

}  // namespace
}  // namespace tallimar
