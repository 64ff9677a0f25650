#pragma once

#include <QColor>
#include <QRect>

#include <vector>

class QPainter;

namespace tallimar {

// Solid fills of many elements gathered to be drawn together, a call for
// each colour of each pass: thousands of panels filled one rectangle at a
// time would spend more on starting each fill than on its pixels. An
// element's fills of a later pass are drawn over its fills of earlier ones;
// fills of one pass of one element that overlap have one colour. Only
// elements that do not touch each other may be gathered into one batch.
class FillBatch {
public:
    // A panel's fills take two passes at most: a transparent panel's
    // shadow goes over its light.
    static constexpr int Passes = 2;

    void add(int pass, const QRect& pixels, const QColor& colour);
    // Draws the fills gathered and forgets them.
    void draw(QPainter& painter);

private:
    struct Group {
        QColor colour;
        std::vector<QRect> rects;
    };
    // Groups stay for the next fills, their room kept; only the first of
    // each pass are in use.
    std::vector<Group> groups_[Passes];
    size_t used_[Passes] = {};
};

}  // namespace tallimar
