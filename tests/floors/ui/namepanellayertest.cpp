/*
 * Grabs the plan twice at each zoom step, with the panel layer off and then on, and expects not
 * one pixel to differ. After each grab drewPanelsLastTime is asked whether the layer did the
 * drawing, as two equal images would prove nothing if both had been drawn the same way.
 */
#include "floorplanfixture.h"

#include "floors/ui/namepanellayer.h"
#include "floors/ui/zoom.h"

#include <QImage>

#include <string>

namespace tallimar {
namespace {

class NamePanelLayerTest : public FloorplanFixture {
protected:
    // Enough members, crowded so that many panels overlap, for the layer to
    // draw them together.
    void openCrowdedProject() {
        names_.clear();
        std::vector<Member> members;
        constexpr int Count = 400;
        // Room for both strings of each member, 400 * 2 = 800, so that push_back does not move a
        // string whose c_str() was already handed over. The clear above keeps this true for the
        // second case.
        names_.reserve(Count * 2);
        for (int i = 0; i < Count; ++i) {
            names_.push_back("Name" + std::to_string(i * 37 % 1000));
            // The remainder is taken before the sum, so the numbers have four digits, 1000 to
            // 9999: i = 2 gives 1000 + 15838 % 9000 = 7838.
            names_.push_back(std::to_string(1000 + i * 7919 % 9000));
            members.push_back({i + 1, names_[names_.size() - 2].c_str(), i % 3 ? "Anna" : "Li", names_.back().c_str(),
                               (i * 1187) % 16000, (i * 613) % 11000});
        }
        openProject(QSize(1200, 800), members);
    }

    // The plan as the view shows it, its panels drawn together or each by
    // itself.
    static QImage plan(bool together) {
        floors()->panelLayer()->setEnabled(together);
        return floors()->planView->grab().toImage();
    }

    static int differingPixels(const QImage& a, const QImage& b) {
        // Images of different size give -1, which fails the comparison with 0 and keeps the loop
        // from reading outside the smaller one.
        if (a.size() != b.size()) return -1;
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
        }
        return count;
    }

    std::vector<std::string> names_;
};

TEST_F(NamePanelLayerTest, PanelsDrawnTogetherLookExactlyAsEachDrawnByItselfAtEveryZoomStep) {
    const struct {
        const char* what;
        bool transparent;
    } cases[] = {{"opaque panels", false}, {"transparent panels", true}};
    for (const auto& c : cases) {
        startOver();
        ProjectOptions& o = state().project().options;
        o.ZoomEntire = false;
        o.ZoomPercent = 20;
        o.MaxZoom100 = false;
        o.TransparentBackground = c.transparent;
        openCrowdedProject();
        ASSERT_TRUE(loadMain()) << c.what;
        ASSERT_EQ(floors()->panels().size(), 400u) << c.what;
        // A panel highlighted and one raised above the others, as a drag
        // leaves it, stay as they were.
        floors()->highlightPanel(5, FrmFloors::HighlightWay::Click);
        floors()->bringToFront(floors()->namePanel(9));
        // "0" matches neither branch, so the first comparison is made at the zoom the plan opened
        // with; two steps out and three in follow.
        for (const char step : std::string("0--+++")) {
            if (step == '-') zoomOut(*floors(), false);
            if (step == '+') zoomIn(*floors());
            const QImage alone = plan(false);
            EXPECT_FALSE(floors()->panelLayer()->drewPanelsLastTime());
            const QImage together = plan(true);
            EXPECT_TRUE(floors()->panelLayer()->drewPanelsLastTime()) << c.what << " at " << floors()->zoomFactor();
            EXPECT_EQ(differingPixels(alone, together), 0) << c.what << " at " << floors()->zoomFactor();
        }
    }
}

}  // namespace
}  // namespace tallimar
