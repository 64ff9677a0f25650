#pragma once

#include "floors/zoomsteps.h"

#include <QString>

namespace tallimar {

class FrmFloors;
class ProjectDocument;
class ScrollingWorkspace;

// What the floorplan window needs of the window it is shown in, without
// knowing that window: the main window implements it and makes the plan
// window, connecting the plan's requests (pop-ups, commands, the
// information form) as it makes it.
class FloorplanFrame {
public:
    virtual ~FloorplanFrame() = default;

    // The plan window of this frame, made hidden in its workspace when none
    // is loaded.
    virtual FrmFloors& floorplan() = 0;
    // The project the frame and its plan show.
    virtual ProjectDocument& document() const = 0;
    // The plan window of this frame while it is loaded, or null: none was
    // made yet, or the one made was unloaded.
    virtual FrmFloors* shownFloorplan() const = 0;
    // The frame's outer size and the heights of its tab bar and toolbar, in
    // twips, which fitting and locating lay the plan out by.
    virtual MainWindowMeasures frameMeasures() const = 0;
    // Whether the information form is open: a click on a panel then shows
    // the member there instead of editing his name on the plan.
    virtual bool informationFormShown() const = 0;
    // The member's name as the information form heads him, "" without an
    // open form or while it heads nobody.
    virtual QString informationFormCaption() const = 0;
};

}  // namespace tallimar
