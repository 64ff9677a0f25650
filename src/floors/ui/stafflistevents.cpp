#include "floors/ui/stafflistevents.h"

#include "floors/ui/dragdrop.h"
#include "platform/messages.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"

#include <QCoreApplication>

namespace tallimar {

void chooseListedMember(ProjectDocument& document) {
    const QString label = QStringLiteral("LstNames_Click_ERR: ");
    const StaffListModel& list = document.staffList();
    if (list.listIndex() < 0) return;
    int slot = -1;
    int loadIndex = 0;
    if (!reportingStep(label, [&] {
            slot = list.itemData(list.listIndex());
            loadIndex = document.project().staff.at(size_t(slot)).loadIndex;
        })) {
        return;
    }
    if (memberIsGone(document.project(), loadIndex)) {
        showMessage(QCoreApplication::translate("StaffListEvents", "This staff member has been deleted."),
                    MessageButtons::Ok, MessageIcon::Critical);
        document.reloadMembers();
        return;
    }
    // The red leaves whichever panel has it: the member chosen now is not
    // highlighted until located.
    reportingStep(label, [&] { document.noteListEntryChosen(); });
    bool refilled = false;
    reportingStep(label, [&] {
        if (document.showMemberDetails(slot)) return;
        document.reloadMembers();
        refilled = true;
    });
    // A list listed afresh has given its members new slots.
    if (refilled) return;
    reportingStep(label, [&] { document.selection().choose(slot); });
}

}  // namespace tallimar
