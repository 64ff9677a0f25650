/*
 * Moves the document's one staff selection to another member and keeps the panels' look in step,
 * either for a clicked panel or for the member chosen in the list. Both ways give the old panel
 * its normal look before choosing the new slot, because choose replaces the only record of the old
 * one. Locating also brings up the member's floor and scrolls to his place before the highlight
 * changes. The work is split into separate reportingStep calls, so an early return inside one
 * skips only the rest of that step.
 */
#include "floors/ui/highlight.h"

#include "floors/locating.h"
#include "floors/panellayout.h"
#include "floors/relocation.h"
#include "floors/ui/floorplanframe.h"
#include "floors/ui/floors.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanel.h"
#include "platform/busycursor.h"
#include "platform/messages.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

const QString LocateTitle = QStringLiteral("LOCATE");

// Gives null for a missing plan as well as for slot -1 (nobody selected), so callers need a single
// check.
NamePanel* panelOf(FrmFloors* form, int slot) { return form && slot != -1 ? form->namePanel(slot) : nullptr; }

}  // namespace

void highlightName(FrmFloors& plan, int slot) {
    const QString label = QStringLiteral("highlightName_ERR: ");
    StaffSelection& selection = plan.document().selection();
    FrmFloors* form = &plan;
    reportingStep(label, [&] {
        const int previous = selection.slot();
        // Clicking the selected panel again skips only this clean-up; the last step still
        // highlights it and brings it to the front.
        if (previous == slot) return;
        NamePanel* panel = panelOf(form, previous);
        if (!panel) return;
        panel->showUnhighlightedByClick(form->transparentPanels());
        const QSizeF measured = form->textMeasurer.measure(panel->caption());
        // The panel is fitted to its caption again: the height as measured, the width multiplied
        // by PanelTextWidthAllowance.
        panel->resizeTwips(QSizeF(measured.width() * PanelTextWidthAllowance, measured.height()));
        if (nameEditingActive(plan)) endNameEditing(plan, previous);
    });
    reportingStep(label, [&] { selection.choose(slot); });
    reportingStep(label, [&] {
        NamePanel* panel = panelOf(form, slot);
        if (!panel) return;
        form->highlightPanel(slot, FrmFloors::HighlightWay::Click);
        form->bringToFront(panel);
    });
}

void locateChosenMember(FloorplanFrame& frame) {
    const QString label = QStringLiteral("LocateUser_ERR: ");
    ProjectDocument& document = frame.document();
    const Project& project = document.project();
    BusyCursor busy;
    const StaffListModel& list = document.staffList();
    if (list.listIndex() < 0) {
        // The normal pointer comes back before the message box waits for the user.
        busy.restore();
        showMessage(QCoreApplication::translate("Highlight", "Please highlight a name before selecting 'Locate'"),
                    MessageButtons::Ok, MessageIcon::None, LocateTitle);
        return;
    }
    const QString text = list.text(list.listIndex());
    const int slot = list.itemData(list.listIndex());
    const StaffMember* member = project.member(slot);
    // Past this test the member exists, so his floor and place can be read without another check.
    if (hasUnplacedMark(text) || !member) {
        busy.restore();
        showMessage(QCoreApplication::translate("Highlight", "This user is not located on any floorplans"),
                    MessageButtons::Ok, MessageIcon::None, LocateTitle);
        return;
    }
    // Both sides of the comparison are trimmed and put in upper case, so " First floor" matches a
    // tab named "FIRST FLOOR". Floor and place are copied here, and the member pointer is not used
    // again once a floor may have been loaded.
    const QString floor = member->floor.trimmed().toUpper();
    const float x = member->x;
    const float y = member->y;

    reportingStep(label, [&] {
        FloorTabs& tabs = document.floorTabs();
        // A plan fitted to the window on loading was never shown at full
        // size, so it is loaded afresh each time.
        if (floor == tabs.selectedCaption().trimmed().toUpper() && !project.currentFloorName.isEmpty()) return;
        const QStringList& captions = tabs.captions();
        for (int position = 0; position < captions.size(); ++position) {
            if (captions[position].trimmed().toUpper() != floor) continue;
            tabs.setSelected(position);
            // Captions and floorPaths run in parallel: the tab at position 2 has its plan's path
            // at position 2.
            loadFloor(frame, project.floorPaths.value(position));
            return;
        }
    });
    reportingStep(label, [&] {
        // The shown plan is asked for again in each step, since the loading above may have changed
        // it.
        if (FrmFloors* plan = frame.shownFloorplan()) scrollPlanToPlace(*plan, x, y);
    });
    reportingStep(label, [&] {
        FrmFloors* plan = frame.shownFloorplan();
        if (NamePanel* panel = panelOf(plan, document.selection().slot()))
            panel->showUnhighlightedByLocate(plan->transparentPanels());
    });
    reportingStep(label, [&] {
        document.selection().choose(slot);
        if (FrmFloors* plan = frame.shownFloorplan()) plan->highlightPanel(slot, FrmFloors::HighlightWay::Locate);
    });
}

void scrollPlanToPlace(FrmFloors& plan, float x, float y) {
    if (plan.document().project().options.DisplayEntireOnLoad) return;
    FrmFloors* form = &plan;
    const MainWindowMeasures main = form->frameMeasures();
    if (main.width <= 0 || main.height <= 0) return;
    // The member's place comes near the middle of the main window, as far
    // as the plan reaches: it is never pushed past its edge into a gap.
    form->moveToTwips(locatedFloorplanPlace(main.width, main.height, x, y, form->zoomFactor()));
    // Works from the position moveToTwips has just set, so it has to come second.
    form->move(form->keptInWorkspace(form->pos()));
}

}  // namespace tallimar
