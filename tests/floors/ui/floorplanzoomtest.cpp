/*
 * Drives the floorplan window through zoom steps, keys, wheel, mouse and scroll bars, and checks
 * the zoom factor, the panels and the place of the plan after each. A test sets the zoom options,
 * opens a project and loads its floor at factor 1; from there each step starts from what the one
 * before left behind. The plan is a widget inside the workspace's viewport, so its position is
 * also what the scroll bars show, with the sign turned. Positions of widgets and mouse are in
 * pixels, those of members and panels in twips, 15 to a pixel.
 */
#include "floorplanfixture.h"

#include "floors/locating.h"
#include "floors/ui/highlight.h"
#include "floors/ui/panelfont.h"
#include "floors/ui/panellayer.h"
#include "floors/ui/scrollingworkspace.h"
#include "platform/twips.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <string>

namespace tallimar {
namespace {

class FloorplanZoomTest : public FloorplanFixture {
protected:
    // Call it after startOver, which puts the fixture's own options back, and before the first
    // step that has to follow them.
    void useZoomOptions(bool zoomEntire, int percent, bool maxZoom100) {
        ProjectOptions& o = state().project().options;
        o.ZoomEntire = zoomEntire;
        o.ZoomPercent = percent;
        o.MaxZoom100 = maxZoom100;
    }

    // The room the main window gives a fitted plan, in twips.
    QSizeF fittingRoom() const {
        // The frame counts as part of the window. If it adds nothing to the 1280 pixels, the width
        // is 19200 - 600 = 18600 twips. The height also loses the tab bar and the button bar.
        const QSize outer = main->frameGeometry().size();
        return QSizeF(pixelsToTwips(outer.width()) - 600,
                      pixelsToTwips(outer.height() - main->PicTabBack->height() - main->PicButtonBack->height()) - 800);
    }
};

TEST_F(FloorplanZoomTest, ZoomStepsFollowTheOptions) {
    constexpr float Fitted = 0;  // the factor that fits the main window
    const struct {
        const char* what;
        bool zoomEntire;
        int percent;
        bool maxZoom100;
        QSize plan;
        // One sign for each entry of `factors`, read by the same index.
        const char* steps;  // '+' zooms in, '-' out
        // Steps add the percentage of full size and do not multiply: 20 percent gives 1.2, 1.4,
        // 1.6. From 1 to 5 that takes 20 steps, and the 21st stays at 5. Downwards a step that is
        // refused repeats the last factor, as 0.25 does where another 25 percent would leave
        // nothing.
        std::vector<float> factors;
        // The state of the two commands after the last step. A factor that no longer changes does
        // not by itself disable its command: at 5, zooming in stays enabled.
        bool zoomInEnabled;
        bool zoomOutEnabled;
    } cases[] = {
        {"whole plan and back", true, 20, true, QSize(2000, 1500), "--+", {Fitted, Fitted, 1}, false, true},
        {"steps in up to five times",
         false,
         20,
         false,
         QSize(300, 200),
         "+++++++++++++++++++++",
         {1.2f, 1.4f, 1.6f, 1.8f, 2,    2.2f, 2.4f, 2.6f, 2.8f, 3, 3.2f,
          3.4f, 3.6f, 3.8f, 4,    4.2f, 4.4f, 4.6f, 4.8f, 5,    5},
         true,
         true},
        {"steps out until the plan is small",
         false,
         20,
         true,
         QSize(2000, 1500),
         "----",
         {0.8f, 0.6f, 0.4f, 0.4f},
         true,
         false},
        {"steps out never reach zero",
         false,
         25,
         true,
         QSize(5000, 40),
         "----",
         {0.75f, 0.5f, 0.25f, 0.25f},
         true,
         true},
        {"no percentage keeps the factor", false, 0, false, QSize(2000, 1500), "-+", {1, 1}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes first in the round, because it makes a new main window and resets the options that
        // the next line sets.
        startOver();
        useZoomOptions(c.zoomEntire, c.percent, c.maxZoom100);
        openProject(c.plan, {{1, "Smith", "Anna", "4711", 600, 300}});
        ASSERT_TRUE(loadMain());
        // Negative means that no fitted step has been seen yet in this case.
        float fitted = -1;
        QSize fittedSize;
        for (size_t i = 0; i < c.factors.size(); ++i) {
            SCOPED_TRACE(i);
            if (c.steps[i] == '+') {
                zoomIn(*floors());
            } else {
                zoomOut(*floors(), c.zoomEntire);
            }
            FrmFloors* form = floors();
            ASSERT_NE(form, nullptr);
            // The form is the plan's size times the factor, rounded to whole pixels: 2000 by 1500
            // at 0.8 is 1600 by 1200.
            EXPECT_EQ(form->size(), QSize(std::lround(c.plan.width() * double(floors()->zoomFactor())),
                                          std::lround(c.plan.height() * double(floors()->zoomFactor()))));
            if (c.factors[i] != Fitted) {
                EXPECT_FLOAT_EQ(floors()->zoomFactor(), c.factors[i]);
                continue;
            }
            // The fitted plan fills the room in one direction and fits in the other.
            const QSizeF room = fittingRoom();
            const QSizeF shown = form->sizeTwips();
            // 15 twips are one pixel, the most that rounding the form's size may add.
            EXPECT_LE(shown.width(), room.width() + 15);
            EXPECT_LE(shown.height(), room.height() + 15);
            EXPECT_TRUE(std::abs(shown.width() - room.width()) <= 15 || std::abs(shown.height() - room.height()) <= 15);
            // The first fitted step is remembered. A second one must arrive at the same factor and
            // size instead of shrinking the plan further.
            if (fitted < 0) {
                fitted = floors()->zoomFactor();
                fittedSize = form->size();
            } else {
                EXPECT_NEAR(floors()->zoomFactor(), fitted, 1e-3);
                EXPECT_EQ(form->size(), fittedSize);
            }
        }
        EXPECT_EQ(commandEnabled("MnuZoomIn"), c.zoomInEnabled);
        EXPECT_EQ(commandEnabled("MnuZoomOut"), c.zoomOutEnabled);
    }
}

// A floor of many members is drawn in bands on several threads straight
// into the window's pixels: the window shows what one thread draws, at
// full size and zoomed out to the whole floor.
TEST_F(FloorplanZoomTest, AFloorOfManyMembersShowsTheSameDrawnOnSeveralThreads) {
    // The thread count is static and outlives the test. The destructor resets it on every way out,
    // also when an ASSERT returns early.
    struct ThreadsAsBefore {
        ~ThreadsAsBefore() { PanelLayer::setDrawingThreads(0); }
    } restore;
    // Member holds bare char pointers, so the strings must outlive openProject. The vector is
    // filled completely before any c_str() is taken, since growing it could move the strings and
    // leave the pointers dangling.
    std::vector<std::string> names;
    for (int i = 1; i <= 2000; ++i) names.push_back("Member" + std::to_string(i));
    std::vector<Member> members;
    // A fixed seed puts the members at the same places in each run.
    QRandomGenerator random(5);
    for (int i = 1; i <= 2000; ++i) {
        members.push_back(
            {i, names[size_t(i - 1)].c_str(), "Anna", "4711", int(random.bounded(19000)), int(random.bounded(18000))});
    }
    openProject(QSize(1400, 1000), members);
    ASSERT_TRUE(loadMain());
    useZoomOptions(true, 20, true);
    const auto shown = [&](int threads) {
        PanelLayer::setDrawingThreads(threads);
        // repaint draws at once, where update would only ask for it, so the window holds the
        // drawing made with this thread count when it is grabbed.
        floors()->planView->viewport()->repaint();
        // Reads the pixels already in the window. Grabbing the widget instead would draw it once
        // more and upset the count of drawings below.
        return main->screen()->grabWindow(main->winId()).toImage();
    };
    for (const bool fitted : {false, true}) {
        SCOPED_TRACE(fitted ? "the whole floor" : "full size");
        if (fitted) zoomOut(*floors(), true);
        // Lets pending paints finish first, so that the counter read next changes only through the
        // two drawings that follow.
        QCoreApplication::processEvents();
        const int before = PanelLayer::drawingsInBands();
        const QImage onOne = shown(1);
        EXPECT_EQ(PanelLayer::drawingsInBands(), before);
        const QImage onSeveral = shown(4);
        // Exactly one more drawing in bands shows that the second image really took the threaded
        // path; otherwise equal images would prove nothing.
        EXPECT_EQ(PanelLayer::drawingsInBands(), before + 1);
        EXPECT_EQ(onSeveral, onOne);
    }
}

TEST_F(FloorplanZoomTest, PanelsScaleWithTheirPlacesAndFonts) {
    useZoomOptions(false, 50, true);
    openProject(QSize(2000, 1500), {{1, "Smith", "Anna", "4711", 4000, 3000}});
    ASSERT_TRUE(loadMain());
    // Copied as a number, because the step changes the panel in place.
    const double fullWidth = panelOf(1)->width();

    zoomOut(*floors(), false);

    ASSERT_FLOAT_EQ(floors()->zoomFactor(), 0.5f);
    const NamePanel* panel = panelOf(1);
    // Place and font follow the factor exactly: 4000 and 3000 twips become 2000 and 1500, and 9
    // points become 4.5.
    EXPECT_DOUBLE_EQ(panel->left(), 2000);
    EXPECT_DOUBLE_EQ(panel->top(), 1500);
    EXPECT_FLOAT_EQ(panel->fontSize(), 4.5f);
    EXPECT_FLOAT_EQ(floors()->textMeasurer.fontSize(), 4.5f);
    // The width comes from measuring the text in the smaller font, and letters do not shrink
    // evenly, so only about half is expected.
    EXPECT_NEAR(panel->width(), fullWidth / 2, fullWidth / 5);
}

TEST_F(FloorplanZoomTest, LoadingTheFloorAgainShowsItAtFullSize) {
    useZoomOptions(false, 50, true);
    openProject(QSize(2000, 1500), {{1, "Smith", "Anna", "4711", 4000, 3000}});
    ASSERT_TRUE(loadMain());
    zoomOut(*floors(), false);
    ASSERT_FLOAT_EQ(floors()->zoomFactor(), 0.5f);

    // Unlike a zoom step, a load starts over at factor 1, even for the floor already shown.
    ASSERT_TRUE(loadMain());

    EXPECT_FLOAT_EQ(floors()->zoomFactor(), 1);
    EXPECT_DOUBLE_EQ(panelOf(1)->left(), 4000);
    EXPECT_DOUBLE_EQ(panelOf(1)->top(), 3000);
    EXPECT_TRUE(commandEnabled("MnuZoomOut"));
}

TEST_F(FloorplanZoomTest, StepsKeepThePanelsOfTheMembersStillOnTheFloorAndDropTheOthers) {
    useZoomOptions(false, 20, false);
    openProject(QSize(2000, 1500), {{1, "Smith", "Anna", "1", 1500, 1500}, {2, "Lee", "Kim", "2", 6000, 1500}});
    ASSERT_TRUE(loadMain());
    // Compared by address later: a step must resize the panel it has, not replace it.
    const NamePanel* smith = panelOf(1);
    const QSizeF fullSize = smith->geometryTwips().size();

    // Meanwhile the second member went to another floor.
    state().project().staff[size_t(slotOf(2))].floor = QStringLiteral("Annex");
    zoomOut(*floors(), false);

    EXPECT_EQ(panelOf(1), smith);
    EXPECT_EQ(panelOf(2), nullptr);
    EXPECT_EQ(floors()->panels().size(), 1u);
    // 1500 * 0.8 = 1200 twips, and 9 * 0.8 = 7.2 points for the font.
    EXPECT_NEAR(smith->left(), 1200, 1e-3);
    EXPECT_NEAR(smith->top(), 1200, 1e-3);
    EXPECT_FLOAT_EQ(smith->fontSize(), 7.2f);

    zoomIn(*floors());

    EXPECT_EQ(panelOf(1), smith);
    // Exact equality: going out and back in leaves no rounding behind in place or size.
    EXPECT_EQ(smith->geometryTwips(), QRectF(QPointF(1500, 1500), fullSize));
    EXPECT_FLOAT_EQ(smith->fontSize(), 9);
}

// A member's floor is the shown one whatever its case and the blanks
// around it, and no other floor is, however like it; loads and zoom steps
// alike place exactly those members.
TEST_F(FloorplanZoomTest, StepsPlaceTheMembersOfTheFloorWrittenAnyWay) {
    useZoomOptions(false, 20, false);
    const struct {
        // The names that must not match are one letter longer, one letter different, one letter
        // shorter and wholly different.
        const char* floor;
        bool shown;
    } cases[] = {
        {"Main", true},   {"main", true},  {" MAIN ", true}, {"mAiN  ", true},
        {"Mains", false}, {"Maim", false}, {"Mai", false},   {"Annex", false},
    };
    openProject(QSize(2000, 1500), {{1, "Smith", "Anna", "1", 1500, 1500}, {2, "Lee", "Kim", "2", 6000, 1500}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        // Changes the second member in memory only. The load below does not read the staff again,
        // so the name written here is what gets compared.
        state().project().staff[size_t(slotOf(2))].floor = QString::fromUtf8(c.floor);
        // The load also brings the plan back to factor 1, so each round takes its steps from the
        // same start.
        ASSERT_TRUE(loadMain());
        EXPECT_EQ(panelOf(2) != nullptr, c.shown) << "loaded";
        zoomOut(*floors(), false);
        EXPECT_EQ(panelOf(2) != nullptr, c.shown) << "zoomed out";
        zoomIn(*floors());
        EXPECT_EQ(panelOf(2) != nullptr, c.shown) << "zoomed in";
        EXPECT_NE(panelOf(1), nullptr);
    }
}

TEST_F(FloorplanZoomTest, ZoomingOutKeepsTheSelectionRedInTheCornerAndZoomingInDropsIt) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent panels" : "opaque panels");
        startOver();
        state().project().options.TransparentBackground = transparent;
        openProject(QSize(2000, 1500), {{1, "Smith", "Anna", "1", 1500, 1500}, {2, "Lee", "Kim", "2", 6000, 1500}});
        ASSERT_TRUE(loadMain());
        // Moved away from the corner, so that the check after the step shows it was put back.
        floors()->move(-100, -40);
        state().selection().choose(slotOf(1));

        zoomOut(*floors(), true);

        EXPECT_EQ(floors()->pos(), QPoint(0, 0));
        EXPECT_EQ(state().selection().slot(), slotOf(1));
        // The unselected panel gives the normal look when zoomed out. The selected one must be
        // that same look with the highlight applied to it.
        const PanelLook other = loadedPanelLook(transparent, true);
        EXPECT_EQ(panelOf(2)->look(), other);
        EXPECT_EQ(panelOf(1)->look(), highlightedByLocate(other, transparent));
        // A transparent panel has no background to colour, so its text turns red; an opaque one
        // gets a red background.
        if (transparent) {
            EXPECT_EQ(panelOf(1)->look().textColour, PanelColour::Red);
        } else {
            EXPECT_EQ(panelOf(1)->look().backColour, PanelColour::Red);
        }

        zoomIn(*floors());

        EXPECT_FLOAT_EQ(floors()->zoomFactor(), 1);
        // -1 means no selection. Zooming in clears it together with the red.
        EXPECT_EQ(state().selection().slot(), -1);
        EXPECT_EQ(panelOf(1)->look(), loadedPanelLook(transparent));
    }
}

TEST_F(FloorplanZoomTest, TheKeypadsPlusAndMinusZoomButTheMainKeyboardsDoNot) {
    useZoomOptions(false, 20, false);
    openProject(QSize(2000, 1500), {});
    ASSERT_TRUE(loadMain());
    // The factors carry on from one press to the next. Qt gives both plus keys the same key code,
    // and only the keypad modifier tells them apart, so each plain press must leave the factor of
    // the line before.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        float factor;
    } presses[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, 1.2f},  {Qt::Key_Plus, Qt::NoModifier, 1.2f},
        {Qt::Key_Minus, Qt::KeypadModifier, 1.0f}, {Qt::Key_Minus, Qt::NoModifier, 1.0f},
        {Qt::Key_Minus, Qt::KeypadModifier, 0.8f},
    };
    for (const auto& press : presses) {
        QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers);
        QApplication::sendEvent(floors()->planView, &event);
        EXPECT_FLOAT_EQ(floors()->zoomFactor(), press.factor) << press.key << " " << int(press.modifiers);
    }
}

TEST_F(FloorplanZoomTest, TheWheelWithCtrlZoomsANotchAStepAndWithoutCtrlDoesNot) {
    useZoomOptions(false, 20, false);
    openProject(QSize(2000, 1500), {});
    ASSERT_TRUE(loadMain());
    // The factors carry on from turn to turn. Two halves of 60 add up to one step, yet a single
    // event of -240, two notches at once, is also just one step: 1.2 goes to 1.0, not to 0.8.
    const struct {
        int delta;  // eighths of a degree, 120 a notch
        Qt::KeyboardModifiers modifiers;
        float factor;
    } turns[] = {
        {120, Qt::ControlModifier, 1.2f},
        {120, Qt::NoModifier, 1.2f},
        // A fine-grained wheel zooms once its turns add up to a notch.
        {60, Qt::ControlModifier, 1.2f},
        {60, Qt::ControlModifier, 1.4f},
        {-120, Qt::ControlModifier, 1.2f},
        {-240, Qt::ControlModifier, 1.0f},
    };
    for (const auto& turn : turns) {
        // Wheel events of a scroll area arrive at its viewport, so they are sent there and not to
        // the view.
        QWidget* viewport = floors()->planView->viewport();
        const QPoint at(50, 50);
        QWheelEvent wheel(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, turn.delta),
                          Qt::NoButton, turn.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        EXPECT_FLOAT_EQ(floors()->zoomFactor(), turn.factor) << turn.delta << " " << int(turn.modifiers);
    }
}

TEST_F(FloorplanZoomTest, ADrawingStaysSharpWhenEnlarged) {
    useZoomOptions(false, 100, false);
    openProject(QSize(100, 50), {});
    // A black bar from x 20 to 40 on white.
    const QString drawing = folder.writeFile(
        QStringLiteral("plan.svg"),
        QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
                          "<rect width='100' height='50' fill='#ffffff'/>"
                          "<rect x='20' y='0' width='20' height='50' fill='#000000'/></svg>"));
    // Loaded by its path, in place of the project's own PNG, so this plan is a drawing and not
    // pixels.
    ASSERT_TRUE(loadFloor(*main, drawing));
    EXPECT_EQ(floors()->size(), QSize(100, 50));

    zoomIn(*floors());

    // A step of 100 percent doubles the plan.
    ASSERT_FLOAT_EQ(floors()->zoomFactor(), 2);
    ASSERT_EQ(floors()->size(), QSize(200, 100));
    const QImage shown = floors()->planView->grab().toImage();
    // The bar's edges move from 20 and 40 to 40 and 80. Pixels 39 and 80 must be pure white and 40
    // and 79 pure black; an enlarged bitmap could show greys there.
    for (const auto& [x, grey] : std::vector<std::pair<int, int>>{{39, 255}, {40, 0}, {79, 0}, {80, 255}}) {
        EXPECT_EQ(qGray(shown.pixel(x, 50)), grey) << x;
    }
}

class FloorplanMouseTest : public FloorplanFixture {};

TEST_F(FloorplanMouseTest, DraggingTheBarePlanMovesItWithTheMouseWithoutLimit) {
    // The member sits at pixel 400, 400, clear of the points pressed below, so the mouse meets the
    // bare plan.
    openProject(QSize(2000, 1500), {{1, "Smith", "Anna", "1", 6000, 6000}});
    ASSERT_TRUE(loadMain());
    FrmFloors* form = floors();
    QWidget* plan = form->planView->viewport();

    mouse(plan, QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(main->LblStatus->text(), QStringLiteral("Click and drag floorplan to reposition."));

    mouse(plan, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    // The pressed point is kept in twips: 100 pixels * 15 = 1500.
    EXPECT_FLOAT_EQ(floors()->mouseDownPoint.x(), 1500);
    EXPECT_FLOAT_EQ(floors()->mouseDownPoint.y(), 1500);
    // Mouse positions count from the plan's own corner, so the plan moves by the distance from the
    // pressed point: 160 - 100 = 60 and 130 - 100 = 30.
    mouse(plan, QEvent::MouseMove, QPoint(160, 130), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form->pos(), QPoint(60, 30));
    // The plan came along: the mouse is over the point it pressed again.
    mouse(plan, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form->pos(), QPoint(60, 30));
    mouse(plan, QEvent::MouseMove, QPoint(-400, -300), Qt::NoButton, Qt::LeftButton);
    // -400 - 100 = -500 is added to 60 and -300 - 100 = -400 to 30. The plan may leave the
    // workspace's corner in either direction.
    EXPECT_EQ(form->pos(), QPoint(-440, -370));
    mouse(plan, QEvent::MouseButtonRelease, QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->pos(), QPoint(-440, -370));

    // The next load puts it back in the corner.
    ASSERT_TRUE(loadMain());
    EXPECT_EQ(floors()->pos(), QPoint(0, 0));
}

class FloorplanScrollTest : public FloorplanFixture {
protected:
    QScrollBar* across() const { return main->Workspace->horizontalScrollBar(); }
    QScrollBar* down() const { return main->Workspace->verticalScrollBar(); }
    // Asked afresh each time, because the viewport shrinks when scroll bars appear.
    QSize view() const { return main->Workspace->viewport()->size(); }
    // Each bar's thumb stands for the part of the plan shown.
    void expectBarsFollowThePlan() const {
        // A bar's value is how many pixels of the plan lie before the view's edge, so a plan at
        // -200 gives 200.
        EXPECT_EQ(across()->value(), -floors()->x());
        EXPECT_EQ(down()->value(), -floors()->y());
        EXPECT_EQ(down()->pageStep(), view().height());
    }
};

TEST_F(FloorplanScrollTest, TheBarsOfALargePlanRunFromItsTopToItsBottomAndMoveIt) {
    openProject(QSize(3000, 2000), {});
    ASSERT_TRUE(loadMain());
    ASSERT_EQ(floors()->pos(), QPoint(0, 0));
    ASSERT_TRUE(down()->isVisible());
    ASSERT_TRUE(across()->isVisible());
    // The top of the plan shows: both thumbs at their start.
    EXPECT_EQ(down()->value(), down()->minimum());
    EXPECT_EQ(across()->value(), across()->minimum());
    EXPECT_EQ(down()->maximum(), 2000 - view().height());
    expectBarsFollowThePlan();

    // Moving a thumb to its end shows the plan's end.
    down()->setValue(down()->maximum());
    across()->setValue(across()->maximum());
    // QRect's bottomRight is the last pixel inside, one short of the edge, hence the added point.
    EXPECT_EQ(floors()->geometry().bottomRight() + QPoint(1, 1), QPoint(view().width(), view().height()));
    expectBarsFollowThePlan();

    // The wheel over the plan scrolls it back up.
    const QPoint at(100, 100);
    QWheelEvent wheel(QPointF(at), QPointF(floors()->planView->viewport()->mapToGlobal(at)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(floors()->planView->viewport(), &wheel);
    // Without Ctrl the wheel scrolls and does not zoom; a positive turn goes towards the top.
    EXPECT_LT(down()->value(), down()->maximum());
    expectBarsFollowThePlan();

    // A plan dragged past its start: the bars tell where it is.
    floors()->move(120, 80);
    expectBarsFollowThePlan();
    // The range grows to -80 so that it holds the plan's place 80 pixels below the top. Setting 0
    // then brings the plan back to the edge.
    EXPECT_EQ(down()->minimum(), -80);
    down()->setValue(0);
    EXPECT_EQ(floors()->y(), 0);
}

TEST_F(FloorplanScrollTest, APlanThatFitsTheWorkspaceShowsNoBars) {
    openProject(QSize(300, 200), {});
    ASSERT_TRUE(loadMain());
    EXPECT_FALSE(down()->isVisible());
    EXPECT_FALSE(across()->isVisible());
    floors()->move(200, 150);
    QCoreApplication::processEvents();
    EXPECT_FALSE(down()->isVisible());
    EXPECT_FALSE(across()->isVisible());
    // Partly out of sight, it can be scrolled back.
    floors()->move(view().width() - 100, 0);
    // The bars come and go while events are processed, so their visibility is checked only
    // afterwards.
    QCoreApplication::processEvents();
    EXPECT_TRUE(across()->isVisible());
    across()->setValue(across()->maximum());
    QCoreApplication::processEvents();
    // At the maximum the plan's right edge meets the view's. All of it is in sight again, and the
    // bar goes.
    EXPECT_EQ(floors()->x(), view().width() - 300);
    EXPECT_FALSE(across()->isVisible());
}

TEST_F(FloorplanScrollTest, ZoomingInKeepsThePointInTheMiddleOfTheWorkspace) {
    openProject(QSize(3000, 2000), {});
    ASSERT_TRUE(loadMain());
    zoomOut(*floors(), true);
    const float fitted = floors()->zoomFactor();
    ASSERT_LT(fitted, 1.0f);
    ASSERT_EQ(floors()->pos(), QPoint(0, 0));
    // Measured while the whole plan shows without bars. With the plan at the corner, dividing this
    // by the factor gives the plan's point in the middle, in pixels at full size.
    const QPointF middle(view().width() / 2.0, view().height() / 2.0);

    zoomIn(*floors());
    QCoreApplication::processEvents();

    ASSERT_FLOAT_EQ(floors()->zoomFactor(), 1.0f);
    // The point that was in the middle is in the middle of the view left
    // beside the scroll bars the larger plan brings.
    ASSERT_TRUE(down()->isVisible());
    // That point must lie in the middle of the new, smaller view. Say the fitted factor is 0.4 and
    // the view shrinks from 1200 to 1180 pixels: 590 - 600 / 0.4 = -910.
    const QPointF expected = QPointF(view().width() / 2.0, view().height() / 2.0) - middle / double(fitted);
    EXPECT_NEAR(floors()->x(), expected.x(), 1.0);
    EXPECT_NEAR(floors()->y(), expected.y(), 1.0);
    // Neither its top nor its bottom: the middle shows.
    EXPECT_GT(down()->value(), down()->minimum());
    EXPECT_LT(down()->value(), down()->maximum());
    expectBarsFollowThePlan();
}

TEST_F(FloorplanScrollTest, LocatingBringsTheMemberNearTheMiddleWithoutPushingThePlanPastItsEdge) {
    // The plan is 45000 by 30000 twips, so the second member is at its exact centre and the others
    // lie 20 pixels from a corner.
    const struct {
        const char* what;
        int x;
        int y;
    } members[] = {
        {"near the top left corner", 300, 300},
        {"in the middle", 22500, 15000},
        {"near the bottom right corner", 44700, 29700},
    };
    std::vector<Member> placed;
    // The text of the case doubles as the member's last name.
    for (int i = 0; i < 3; ++i) placed.push_back({i + 1, members[i].what, "", "", members[i].x, members[i].y});
    openProject(QSize(3000, 2000), placed);
    ASSERT_TRUE(loadMain());
    const MainWindowMeasures measures = main->frameMeasures();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(members[i].what);
        StaffListModel& list = *state().staffList;
        // The list is sorted by name and not by load index, so the row is looked up from the
        // member's slot.
        list.setListIndex(list.rowOfSlot(slotOf(i + 1)));
        locateChosenMember(*main);
        // Where the plan would go if centring were the only rule. Only the middle member gets
        // exactly this; for the corner ones the plan stops where its edge meets the view's.
        const QPoint centred =
            twipsToPixels(locatedFloorplanPlace(measures.width, measures.height, members[i].x, members[i].y, 1.0f))
                .toPoint();
        const QPoint at = floors()->pos();
        switch (i) {
            case 0:
                EXPECT_EQ(at, QPoint(0, 0));
                break;
            case 1:
                EXPECT_EQ(at, centred);
                break;
            case 2:
                // The plan's bottom right corner stays on that of the view, so no empty space
                // shows beyond it.
                EXPECT_EQ(at, QPoint(view().width() - 3000, view().height() - 2000));
                break;
        }
        expectBarsFollowThePlan();
    }
}

TEST_F(FloorplanMouseTest, TheRightButtonOpensTheFloorplanMenuAndKeepsAPlaceForANewMember) {
    openProject(QSize(2000, 1500), {});
    ASSERT_TRUE(loadMain());
    QMenu* menu = main->findChild<QMenu*>(QStringLiteral("POPFloorplan"));
    ASSERT_NE(menu, nullptr);

    mouse(floors()->planView->viewport(), QEvent::MouseButtonPress, QPoint(200, 150), Qt::RightButton, Qt::RightButton);

    EXPECT_TRUE(menu->isVisible());
    // Size 9 is the panel font size the fixture sets, and the factor is 1, so the form measures
    // with the same font.
    const QFontMetricsF metrics(panelFont(9));
    const QString text = QStringLiteral("New Staff Member ");
    // 200 * 15 = 3000 less half the text's width, and below 150 * 15 = 2250 less its whole height:
    // a panel placed there is centred above the clicked point. The blank at the end of the text
    // counts in the width.
    EXPECT_FLOAT_EQ(floors()->mouseDownPoint.x(),
                    3000 - std::lround(pixelsToTwips(metrics.horizontalAdvance(text)) / 2));
    EXPECT_FLOAT_EQ(floors()->mouseDownPoint.y(), 2250 - std::lround(pixelsToTwips(metrics.height())));
    // The menu is still open after the press has been handled, so the test closes it before the
    // window goes.
    menu->hide();
}

}  // namespace
}  // namespace tallimar
