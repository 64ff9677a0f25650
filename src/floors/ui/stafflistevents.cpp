#include "floors/ui/stafflistevents.h"

#include "app/programstate.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/namepanelitem.h"
#include "platform/messages.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"

namespace tallimar {

void LstNames_Click() {
    const QString label = QStringLiteral("LstNames_Click_ERR: ");
    ProgramState& s = state();
    const StaffListModel& list = *s.staffList;
    if (list.listIndex() < 0) return;
    int slot = -1;
    int loadIndex = 0;
    if (!reportingStep(label, [&] {
            slot = list.itemData(list.listIndex());
            loadIndex = s.project().staff.at(size_t(slot)).loadIndex;
        })) {
        return;
    }
    if (memberIsGone(loadIndex)) {
        showMessage(QStringLiteral("This staff member has been deleted."), MessageButtons::Ok, MessageIcon::Critical);
        s.document().reloadMembers();
        return;
    }
    reportingStep(label, [&] {
        FrmFloors* form = FrmFloors::loaded();
        if (!form) return;
        if (s.selection().slot() != -1) {
            if (NamePanelItem* panel = form->namePanel(s.selection().slot())) {
                endNameEditing(s.selection().slot());
                panel->showUnhighlightedByLocate();
            }
        }
        // The red leaves whichever panel has it: the member chosen now is
        // not highlighted until located.
        form->unhighlightPanel(FrmFloors::HighlightWay::Locate);
    });
    bool refilled = false;
    reportingStep(label, [&] {
        if (s.document().showMemberDetails(slot)) return;
        s.document().reloadMembers();
        refilled = true;
    });
    // A list listed afresh has given its members new slots.
    if (refilled) return;
    reportingStep(label, [&] { s.selection().choose(slot); });
}

}  // namespace tallimar
