#include "userinfo/ui/staffmembers.h"

#include "platform/busycursor.h"
#include "platform/messages.h"
#include "project/floortabs.h"
#include "project/projectdocument.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/userinfo.h"
#include "userinfo/userinfotabs.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

const QString AddUserLabel = QStringLiteral("AddUser_ERR: ");
const QString DeleteUserLabel = QStringLiteral("DeleteUser_ERR: ");
QString DeletedText() { return QCoreApplication::translate("StaffMembers", "This staff member has been deleted."); }

// One step of adding a member; a failure is reported twice over, as the
// standard message and as what it means to the user, and the caller goes on.
template <class Step>
bool addingStep(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        showStandardError(AddUserLabel, std::current_exception());
        showMessage(QCoreApplication::translate("StaffMembers", "There was an error while adding the new Staff Member"),
                    MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
}

void showStaffMembersCaption(ProjectDocument& document) {
    StaffListModel& list = document.staffList();
    list.setCaption(QStringLiteral("Staff Members: ") + numberText(list.count()));
}

// Puts the keyboard into the new member's last name, its placeholder
// selected, so that typing replaces it.
void focusNewMembersName(FrmUserInfo& form, int loadIndex) {
    if (!isStaffTable(form.binding.recordSource()) || form.shownLoadIndex() != loadIndex) return;
    FieldLineEdit* lastName = form.textFields(form.lastNameIndex);
    if (!lastName || !lastName->isEnabled() || !lastName->isVisible()) return;
    form.raise();
    form.activateWindow();
    lastName->setFocus(Qt::OtherFocusReason);
    lastName->selectAll();
}

// Shows the new member on the open information form, on the General tab,
// where his name is typed.
void showOnOpenForm(FrmUserInfo& form, int loadIndex) {
    // No refresh of the binding here: the member shown before must first be
    // saved from the record he was read from, which showMember does.
    if (isStaffTable(form.binding.recordSource())) {
        form.showMember(loadIndex);
    } else {
        form.showTab(generalTabCaption());
    }
    focusNewMembersName(form, loadIndex);
}

}  // namespace

void addMember(ProjectDocument& document, float x, float y, QPointer<FrmUserInfo>& kept, QWidget* owner) {
    if (!document.session().mayAddMembers()) return;
    addingStep([&] { document.requestNameEditingEnd(false); });
    BusyCursor busy;

    // A member is placed only where a floorplan shows (a point inside it
    // comes from the plan alone); a point on or beyond the plan's left or top
    // edge lists him as not placed.
    const QString shownFloor = document.floorTabs().selectedCaption();
    const bool placed = x > 0 && y > 0 && !shownFloor.trimmed().isEmpty();
    const QString floor = placed ? shownFloor : notPlacedFloor();
    const QPointF place = placed ? QPointF(x, y) : QPointF();

    // Without his row there is no member to show: adding stops here.
    std::optional<int> added;
    bool full = false;
    if (!addingStep([&] {
            try {
                added = document.addMember(floor, placed ? std::optional<QPointF>(place) : std::nullopt);
            } catch (const StaffLimitReached&) {
                full = true;
            }
        })) {
        return;
    }
    if (full) {
        busy.restore();
        showMessage(QCoreApplication::translate("StaffMembers",
                                                "The number of Staff Members in a project\nCannot exceed 32000.\n"),
                    MessageButtons::Ok, MessageIcon::Exclamation,
                    QCoreApplication::translate("StaffMembers", "Add Staff Member ERROR"));
        return;
    }
    if (!added) return;
    const int slot = *added;
    const int loadIndex = document.project().loadIndexAt(slot);

    // The plan has shown him already, when he is on it. The list shows his
    // entry; one with a red panel on the plan is not chosen in the list.
    addingStep([&] {
        StaffListModel& list = document.staffList();
        const int row = list.addItem(staffDisplayName(newMemberLastName(), newMemberFirstName(), placed), slot);
        list.setListIndex(row);
        document.selection().choose(slot);
        if (placed) list.setListIndex(-1);
    });

    if (FrmUserInfo* form = kept.data(); form && !form->isUnloaded()) {
        addingStep([&] { showOnOpenForm(*form, loadIndex); });
    } else if (x == 0 && y == 0) {
        addingStep([&] {
            LoadUserForm(document, kept, owner, loadIndex);
            if (FrmUserInfo* opened = kept.data(); opened && !opened->isUnloaded())
                focusNewMembersName(*opened, loadIndex);
        });
    }
    // Without the form the name is typed straight onto the new panel.
    if (placed && (!kept || kept->isUnloaded())) document.requestNameEditing(slot);
    document.selection().choose(slot);
    showStaffMembersCaption(document);
}

void deleteMember(ProjectDocument& document, int staffSlot, FrmUserInfo* shownForm) {
    // The question lets the user close the form before it is needed.
    const QPointer<FrmUserInfo> form = shownForm;
    if (!document.session().mayRemoveMembers()) return;
    const StaffMember* member = document.project().member(staffSlot);
    if (!member) return;
    const int loadIndex = member->loadIndex;

    std::optional<StaffNames> names;
    if (!reportingStep(DeleteUserLabel, [&] {
            if (!document.project().database) throw objectInvalidError();
            names = readStaffNames(*document.project().database, loadIndex);
        })) {
        return;
    }
    if (!names) {
        showMessage(DeletedText(), MessageButtons::Ok, MessageIcon::Critical);
        document.reloadMembers();
        return;
    }
    if (showMessage(removeMemberQuestion(*names), MessageButtons::YesNo, MessageIcon::Question,
                    QCoreApplication::translate("StaffMembers", "Remove User")) != MessageResult::Yes) {
        return;
    }
    BusyCursor busy;
    // Names being edited on the plan are saved before anyone goes.
    reportingStep(DeleteUserLabel, [&] { document.requestNameEditingEnd(false); });

    // The plan takes the member's panel away when it hears he is gone.
    try {
        const ProjectDocument::Deletion deletion = document.deleteMember(staffSlot);
        if (deletion == ProjectDocument::Deletion::Refused) return;
        if (deletion == ProjectDocument::Deletion::AlreadyGone) {
            busy.restore();
            showMessage(DeletedText(), MessageButtons::Ok, MessageIcon::Critical);
            document.reloadMembers();
            return;
        }
    } catch (const EngineError& e) {
        busy.restore();
        if (e.number() == EngineErrorCode::RecordLocked) {
            showMessage(
                QCoreApplication::translate("StaffMembers", "Could not delete Staff Member. ") + e.description(),
                MessageButtons::Ok, MessageIcon::Critical);
        } else {
            showStandardError(DeleteUserLabel, e);
        }
        return;
    } catch (...) {
        busy.restore();
        showStandardError(DeleteUserLabel, std::current_exception());
        return;
    }

    // What was typed for the member who went has nowhere to go.
    if (form && !form->isUnloaded() && form->shownLoadIndex() == loadIndex)
        reportingStep(DeleteUserLabel, [&] { form->binding.showRecord(); });

    StaffListModel& list = document.staffList();
    reportingStep(DeleteUserLabel, [&] { list.removeItem(list.rowOfSlot(staffSlot)); });
    showStaffMembersCaption(document);

    if (list.count() == 0) {
        document.requestMemberDetailsClose();
        document.selection().choose(-1);
        return;
    }
    // The first member left is chosen as a click in the list would choose him.
    reportingStep(DeleteUserLabel, [&] { list.setListIndex(0); });
    document.requestListChoice();
}

}  // namespace tallimar
