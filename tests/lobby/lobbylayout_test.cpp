/*
 * Checks the calculations behind the lobby screen: fitting the plan, taking the floors in turn,
 * choosing seconds and font sizes, placing and parting the name panels, and gathering a floor's
 * names. The functions are called directly with plain numbers, with no window opened. Most tests
 * are tables of cases, where the text or the numbers printed on failure tell which case broke.
 * Places of members are in twips, 15 to a pixel, while pictures, panels and plan areas are in
 * pixels.
 */
#include "lobby/lobbylayout.h"
#include "platform/fielddef.h"
#include "project/project.h"
#include "project/stafflistmodel.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// The smaller of the two scales wins and the space left over is halved. For the tall plan the
// scales are 1600/500 = 3.2 and 800/1000 = 0.8, so it becomes 400 by 800 and starts at 10 + (1600
// - 400) / 2 = 610. An empty picture or area gives an empty rectangle.
TEST(LobbyLayoutTest, PlanFillsTheAreaKeepingItsProportions) {
    struct Case {
        const char* what;
        QSizeF picture;
        QRectF area;
        QRectF expected;
    };
    const Case cases[] = {
        {"a wide plan in a tall area fills its width", {2000, 1000}, {0, 0, 1000, 1000}, {0, 250, 1000, 500}},
        {"a tall plan in a wide area fills its height", {500, 1000}, {10, 20, 1600, 800}, {610, 20, 400, 800}},
        {"a small plan grows to the area", {100, 50}, {0, 0, 1920, 960}, {0, 0, 1920, 960}},
        {"no picture, no plan", {0, 0}, {0, 0, 800, 600}, {}},
        {"no area, no plan", {100, 100}, {0, 0, 0, 600}, {}},
    };
    for (const Case& c : cases) {
        const QRectF plan = fittedPlan(c.picture, c.area);
        EXPECT_EQ(plan, c.expected) << c.what;
    }
}

TEST(LobbyLayoutTest, FloorsFollowInTurnAndStartOverAfterTheLast) {
    struct Case {
        int current;
        int count;
        int next;
    };
    // An index outside the floors, such as -1 before the first or 5 of 3, leads to floor 0. A lone
    // floor follows itself, and with no floors the answer is -1.
    const Case cases[] = {{-1, 3, 0}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {0, 1, 0}, {5, 3, 0}, {0, 0, -1}, {-1, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(nextLobbyFloor(c.current, c.count), c.next) << c.current << " of " << c.count;
    }
}

TEST(LobbyLayoutTest, SecondsOutsideWhatAScreenCanKeepGiveTheDefault) {
    // Both ends, 3 and 3600, are still accepted. A value outside them becomes 15, not the nearer
    // end.
    const std::pair<int, int> cases[] = {{15, 15}, {3, 3}, {2, 15}, {0, 15}, {-10, 15}, {3600, 3600}, {3601, 15}};
    for (const auto& [stored, used] : cases) EXPECT_EQ(lobbySecondsOrDefault(stored), used) << stored;
}

TEST(LobbyLayoutTest, TextsGrowWithTheScreenAndNeverShrinkBelowADesksSize) {
    // A panel's text is a fortieth of the screen's height: 1080 / 40 = 27. A height of 300 would
    // give 7.5, so the smallest size of 14 takes over.
    EXPECT_EQ(lobbyPanelFontPixels(1080), 27);
    EXPECT_EQ(lobbyPanelFontPixels(2160), 54);
    EXPECT_EQ(lobbyPanelFontPixels(300), 14);
    EXPECT_GT(lobbyHeaderFontPixels(1080), lobbyPanelFontPixels(1080));
    EXPECT_EQ(lobbyHeaderFontPixels(200), 24);
    // On the plan: twice the desk's 9 points (12 pixels) at the plan's scale,
    // within the screen's size and the smallest.
    EXPECT_EQ(lobbyPanelFontPixelsOnPlan(1080, 1.0, 9), 24);
    // Doubling 12 pixels at scale 2.0 gives 48, held to the screen's 27; at 0.25 it gives 6,
    // raised to 14. In the last case 12 points are 16 pixels, and 16 * 2 * 1.5 = 48 stays under
    // the 54 of that screen.
    EXPECT_EQ(lobbyPanelFontPixelsOnPlan(1080, 2.0, 9), 27);
    EXPECT_EQ(lobbyPanelFontPixelsOnPlan(1080, 0.25, 9), 14);
    EXPECT_EQ(lobbyPanelFontPixelsOnPlan(2160, 1.5, 12), 48);
}

// The place is turned from twips into picture pixels, scaled and moved to the plan's corner; then
// the template's middle is added and half the panel's size taken off. For x = 7500 that is 500
// pixels, 250 at half size, so the left edge is 100 + 250 + 29.25 - 20. A panel that would pass an
// edge is pushed back until it touches it, in each direction by itself.
TEST(LobbyLayoutTest, PanelIsCentredOnTheDeskAndKeptOnThePlan) {
    // A picture of 1000 by 500 pixels shown at half size from (100, 50).
    const QSizeF picture(1000, 500);
    const QRectF plan(100, 50, 500, 250);
    const QSizeF panel(40, 20);
    struct Case {
        const char* what;
        QPointF place;
        QPointF topLeft;
    };
    // The template panel of 1755 by 690 twips has its middle 58.5 by 23
    // pixels from the place: 29.25 by 11.5 at half size.
    const Case cases[] = {
        {"top-left corner", {0, 0}, {100 + 29.25 - 20, 50 + 11.5 - 10}},
        {"in the middle", {7500, 3750}, {100 + 250 + 29.25 - 20, 50 + 125 + 11.5 - 10}},
        {"beyond the right and bottom edges", {15000, 7500}, {600 - 40, 300 - 20}},
        {"left of the plan", {-6000, 1500}, {100, 50 + 50 + 11.5 - 10}},
        {"above the plan", {3000, -3000}, {100 + 100 + 29.25 - 20, 50}},
    };
    for (const Case& c : cases) {
        const QRectF rect = lobbyPanelRect(c.place, panel, picture, plan);
        EXPECT_NEAR(rect.left(), c.topLeft.x(), 1e-9) << c.what;
        EXPECT_NEAR(rect.top(), c.topLeft.y(), 1e-9) << c.what;
        EXPECT_EQ(rect.size(), panel) << c.what;
    }
}

TEST(LobbyLayoutTest, PanelsCoveringEachOtherArePartedUpAndDownOnThePlan) {
    const QRectF plan(0, 0, 1000, 600);
    struct Case {
        const char* what;
        std::vector<QRectF> panels;
    };
    // The panels overlap at the start and have different tops, so their order from top to bottom
    // is defined. At the plan's edges there is room on one side only, so the panels have to move
    // away from the edge together.
    const Case cases[] = {
        {"two at one desk", {{100, 100, 120, 40}, {110, 110, 120, 40}}},
        {"three in a row", {{100, 100, 120, 40}, {150, 115, 120, 40}, {200, 130, 120, 40}}},
        {"two at the plan's bottom edge", {{400, 560, 120, 40}, {420, 550, 120, 40}}},
        {"two at its top edge", {{400, 0, 120, 40}, {420, 10, 120, 40}}},
    };
    for (const Case& c : cases) {
        std::vector<QRectF> parted = c.panels;
        spreadLobbyPanels(parted, plan);
        for (size_t i = 0; i < parted.size(); ++i) {
            EXPECT_TRUE(plan.contains(parted[i])) << c.what;
            EXPECT_EQ(parted[i].size(), c.panels[i].size()) << c.what;
            EXPECT_EQ(parted[i].left(), c.panels[i].left()) << c.what << ": only up and down";
            // Never further than the panels are high together.
            EXPECT_LE(std::abs(parted[i].top() - c.panels[i].top()), 40.0 * double(parted.size())) << c.what;
            // Panels may touch, since a shared area without width or height does not count as
            // covering.
            for (size_t j = i + 1; j < parted.size(); ++j) {
                const QRectF shared = parted[i].intersected(parted[j]);
                EXPECT_TRUE(shared.width() <= 0 || shared.height() <= 0) << c.what << ": " << i << " and " << j;
                // The one above stays above.
                EXPECT_EQ(parted[i].top() < parted[j].top(), c.panels[i].top() < c.panels[j].top()) << c.what;
            }
        }
    }
    // Panels apart already stay where they are.
    std::vector<QRectF> apart{{0, 0, 100, 40}, {0, 40, 100, 40}, {500, 0, 100, 40}};
    // The first two panels share the edge at 40, so this also shows that touching panels are not
    // moved.
    const std::vector<QRectF> before = apart;
    spreadLobbyPanels(apart, plan);
    EXPECT_EQ(apart, before);
}

// A name needs both a member on the asked floor and an entry in the list; the entry gives the
// caption's first line and the display field the second.
TEST(LobbyLayoutTest, NamesOfTheFloorComeFromTheListWithTheirDisplayLines) {
    Project project;
    project.displayField1.TableName = QStringLiteral("Tallimar");
    project.displayField1.FieldName = QStringLiteral("Extension");
    project.displayField1.FieldType = FieldType::Text;
    auto member = [](int loadIndex, const char* floor, float x, float y, const char* extension) {
        StaffMember m;
        m.loadIndex = loadIndex;
        m.floor = QString::fromUtf8(floor);
        m.x = x;
        m.y = y;
        m.displayValues[0] = QString::fromUtf8(extension);
        return m;
    };
    // List entries refer to members by slot, so the order of these calls must agree with the
    // numbers in setEntries.
    project.clearStaff(1);
    project.appendMember(member(1, "Main", 300, 600, "231"));     // slot 1
    project.appendMember(member(2, " main ", 900, 150, ""));      // slot 2, the floor written loosely
    project.appendMember(member(3, "Second", 100, 100, "400"));   // slot 3, another floor
    project.appendMember(member(4, "X", 0, 0, "500"));            // slot 4, on no plan
    project.appendMember(member(5, "Main", 1200, 1200, "777"));   // slot 5, not listed (narrowed away)
    StaffListModel list;
    list.setEntries({{QStringLiteral("Smith, Anna"), 1},
                     {QStringLiteral("Brown, Carl"), 2},
                     {QStringLiteral("Young, Dora"), 3},
                     {QStringLiteral("- Able, Eve"), 4}});

    // Case and surrounding blanks do not matter in floor names: "MAIN" finds both "Main" and "
    // main ".
    const std::vector<LobbyName> names = lobbyNames(project, list, QStringLiteral("MAIN"));
    ASSERT_EQ(names.size(), 2u);
    // The result does not keep the list's order, as Brown is its second entry but comes first
    // here. His empty extension still gives a second line, holding a single blank.
    EXPECT_EQ(names[0].slot, 2);
    EXPECT_EQ(names[0].caption, QStringLiteral("Brown, Carl\n "));
    EXPECT_EQ(names[0].place, QPointF(900, 150));
    EXPECT_EQ(names[1].slot, 1);
    EXPECT_EQ(names[1].caption, QStringLiteral("Smith, Anna\n231"));
    EXPECT_TRUE(lobbyNames(project, list, QStringLiteral("Roof")).empty());
    EXPECT_TRUE(lobbyNames(project, list, QString()).empty());
}

}  // namespace
}  // namespace tallimar
