/*
 * Collects rectangles by pass and colour and paints each group with one call, pass 0 before pass
 * 1; add() may be called any number of times before draw(), which empties the batch for the next
 * round.
 */
#include "floors/ui/fillbatch.h"

#include <QPainter>

#include <algorithm>

namespace tallimar {

void FillBatch::add(int pass, const QRect& pixels, const QColor& colour) {
    if (pixels.isEmpty() || pass < 0 || pass >= Passes) return;
    std::vector<Group>& groups = groups_[pass];
    size_t& used = used_[pass];
    // Groups past the used count are leftovers of an earlier round; their colours no longer count.
    auto group = std::find_if(groups.begin(), groups.begin() + std::ptrdiff_t(used),
                              [&](const Group& g) { return g.colour == colour; });
    if (group == groups.begin() + std::ptrdiff_t(used)) {
        if (used == groups.size()) groups.emplace_back();
        group = groups.begin() + std::ptrdiff_t(used++);
        group->colour = colour;
    }
    group->rects.push_back(pixels);
}

void FillBatch::draw(QPainter& painter) {
    bool started = false;
    for (int pass = 0; pass < Passes; ++pass) {
        for (size_t i = 0; i < used_[pass]; ++i) {
            Group& group = groups_[pass][i];
            if (!started) {
                painter.save();
                painter.setPen(Qt::NoPen);
                started = true;
            }
            painter.setBrush(group.colour);
            painter.drawRects(group.rects.data(), int(group.rects.size()));
            // Has to be emptied here, as add() takes a leftover group over without clearing its
            // rectangles.
            group.rects.clear();
        }
        used_[pass] = 0;
    }
    if (started) painter.restore();
}

}  // namespace tallimar
