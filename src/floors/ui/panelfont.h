#pragma once

#include <QFont>

namespace tallimar {

// The font of the name panels, "Arial" at a size in points, drawn at 96
// logical dots per inch whatever the screen reports, so that a size in
// points always takes the same twips the stored places are measured in.
QFont panelFont(double points);

}  // namespace tallimar
