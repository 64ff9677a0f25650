/*
 * Checks the colours and background of a name panel as pure values: loadedPanelLook gives the
 * starting look, and each change of selection or editing turns one look into the next. The
 * functions share a signature, taking the current look and whether panels are transparent, so one
 * table runs them from both starting looks. Opaque panels show a click or a locate in their
 * background, transparent ones in their text.
 */
#include "floors/panellook.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// Colours are written with blue in the high byte and red in the low one, so 0x0000FF is red.
constexpr quint32 Black = 0x000000;
constexpr quint32 DarkBlue = 0x800000;
constexpr quint32 LightRed = 0x0000FF;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 LightYellow = 0x80FFFF;
constexpr quint32 PureBlue = 0xFF0000;

PanelLook look(bool opaque, quint32 back, quint32 text, bool raised) { return PanelLook{opaque, back, text, raised}; }

TEST(PanelLookTest, EachChangeOfSelectionGivesItsLook) {
    const PanelLook opaque = loadedPanelLook(false);
    const PanelLook transparent = loadedPanelLook(true);
    EXPECT_EQ(opaque, look(true, LightYellow, Black, true));
    EXPECT_EQ(transparent, look(false, LightYellow, DarkBlue, false));
    EXPECT_EQ(loadedPanelLook(true, true), look(false, LightYellow, PureBlue, false));

    const struct {
        const char* change;
        PanelLook (*apply)(const PanelLook&, bool);
        PanelLook opaqueResult;
        PanelLook transparentResult;
    } cases[] = {
        {"clicked", highlightedByClick, look(true, LightRed, Black, true), look(true, LightYellow, LightRed, false)},
        {"another clicked", unhighlightedByClick, look(true, LightYellow, Black, true),
         look(false, LightYellow, DarkBlue, false)},
        {"located", highlightedByLocate, look(true, LightRed, Black, true), look(false, LightYellow, LightRed, false)},
        {"another located", unhighlightedByLocate, look(true, LightYellow, Black, true),
         look(false, LightYellow, PureBlue, false)},
        {"editing", editingLook, look(true, LightYellow, LightRed, true), look(false, LightYellow, White, false)},
        {"edited", notEditingLook, look(true, LightYellow, Black, true), look(false, LightYellow, DarkBlue, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        EXPECT_EQ(c.apply(opaque, false), c.opaqueResult);
        EXPECT_EQ(c.apply(transparent, true), c.transparentResult);
    }

    // A transparent panel clicked, then located away from: its background
    // colour returns but stays unshown only when it was unshown before.
    const PanelLook clicked = highlightedByClick(transparent, true);
    // The click had turned the background on; leaving by locate turns it off again and gives the
    // text pure blue, where leaving by click gives dark blue.
    EXPECT_EQ(unhighlightedByLocate(clicked, true), look(true, LightYellow, PureBlue, false));
}

}  // namespace
}  // namespace tallimar
