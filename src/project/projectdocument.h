#pragma once

#include "project/documentchanges.h"
#include "project/project.h"
#include "project/session.h"
#include "project/stafflist.h"
#include "project/staffselection.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tallimar {

class Database;
class FloorTabs;
class MemberChangeWatch;
class StaffListModel;

// Raised when a new member cannot be numbered: every LoadIndex is taken.
class StaffLimitReached : public std::runtime_error {
public:
    StaffLimitReached() : std::runtime_error("every staff number is taken") {}
};

// The open project and the logged-in user, and every change to the project's
// staff and floors. Each operation checks the user's right first: refused, it
// changes nothing and tells nobody. Done, it tells the windows through one
// of the signals, so that the plan, the staff list and the form each show
// the change without any of them knowing the others. Failures of the
// project file are raised as EngineError, for the window that asked to show.
class ProjectDocument : public QObject {
    Q_OBJECT

public:
    explicit ProjectDocument(QObject* parent = nullptr);
    ~ProjectDocument() override;

    Project& project() { return project_; }
    const Project& project() const { return project_; }
    Session& session() { return session_; }
    const Session& session() const { return session_; }
    // The listed members as the staff list shows them.
    StaffListModel& staffList() { return *staffList_; }
    const std::shared_ptr<StaffListModel>& sharedStaffList() const { return staffList_; }
    // The floor tab strip as the main window shows it.
    FloorTabs& floorTabs() { return *floorTabs_; }
    const FloorTabs& floorTabs() const { return *floorTabs_; }
    const std::shared_ptr<FloorTabs>& sharedFloorTabs() const { return floorTabs_; }
    StaffSelection& selection() { return selection_; }
    const StaffSelection& selection() const { return selection_; }
    bool isOpen() const { return project_.isOpen(); }

    // 1.0 with small system fonts, 0.8 with large ones: stored places are
    // multiplied by it when read and divided by it when written. Measured
    // once at start; 0 before that.
    float fontScale() const { return fontScale_; }
    void setFontScale(float scale) { fontScale_ = scale; }

    // Takes the opened database as the open project, closing the one open
    // before; the windows hear that one closed while its connection still
    // holds, so that they can write what they kept. They hear of the new one
    // by finishOpening(), once the project's options, login and members are
    // read.
    void beginOpening(std::shared_ptr<Database> database, const QString& path);
    void finishOpening();
    // Gives up a project half opened (a cancelled login, a staff table that
    // cannot be read): its connection is closed and no project is open.
    void abandonOpening();
    // Closes the connection and forgets the project; the user's name and
    // password stay, to be tried first at the next login.
    void close();
    // Forgets the open project and the user altogether, as at start.
    void reset();

    // Adds a member with a new LoadIndex: his staff row, then his record in
    // a new slot after all others. floor is the floorplan he is placed on
    // (place in twips of the unzoomed plan) or notPlacedFloor(). Returns the
    // new slot; nothing when the user may not add members. Raises
    // StaffLimitReached, or the EngineError of a row that cannot be added.
    std::optional<int> addMember(const QString& floor, const std::optional<QPointF>& place);

    enum class Deletion { Refused, Deleted, AlreadyGone };
    // Deletes the member at a slot with all his rows. AlreadyGone when
    // another copy deleted him first; raises the EngineError that stopped
    // the deletion, in which case nothing of him is deleted.
    Deletion deleteMember(int slot);

    // Places the member at a slot on a floor (notPlacedFloor() and 0, 0 for
    // the staff list) and writes the place into his staff row at once.
    // False when the user may not relocate staff.
    bool moveMember(int slot, const QString& floor, const QPointF& place);

    // Lists every member again: refills the staff list from the project,
    // with the display fields' values, and chooses the first entry. The
    // plan then shows every placed member afresh. Each failing step is kept
    // and the next one taken; membersReloadMet tells what it met.
    void reloadMembers();

    // The member's names as saved: his list entry shows them (keeping the
    // mark of a member on no plan and the chosen row), then the windows
    // hear that he changed.
    void showMemberNames(int slot, const QString& lastName, const QString& firstName);
    // Reads the member's names from his staff row and shows them so. False
    // when another copy deleted the row; raises the EngineError of a row
    // that cannot be read.
    bool reloadMemberNames(int slot);
    // A picture of the member was stored: the plan shows his pictures afresh.
    void notePictureChanged(int slot);

    // The member's names or display values were saved elsewhere (the form,
    // editing on the plan): the windows show them afresh.
    void noteMemberChanged(int slot);

    // Adds a floorplan: its row in "Floorplans" with its name and stored
    // picture path. False when the user may not add floorplans. A server
    // project keeps the picture's bytes too: those given (an undone removal
    // puts back what it kept), else the file's.
    bool addFloor(const QString& name, const QString& storedPath, const QByteArray& picture = {});
    // Removes the floorplan of that name; false when the user may not.
    bool removeFloor(const QString& name);
    // The floor tabs were built again from the project.
    void noteFloorsChanged();

    // What windows need to hear about without another window asking them:
    // the status line, and the commands to enable again.
    void showStatus(const QString& text);
    void requestCommandEnabling();
    void requestPermissionsApplied();
    void requestCommandsReset();
    // The display options of the name panels changed: the plan shown is
    // loaded again to show them.
    void requestFloorplanReload();

    // A picture shown as display field 1 or 2 was taken off the member's
    // record before it is saved: the plan takes it off his panel.
    void notePictureRemoved(int slot, int displayField);
    // A member just added on the plan, with no form to type his name in:
    // the plan lets the user type it onto his panel. Nothing when the user
    // may not change information.
    void requestNameEditing(int slot);
    // A name being typed on the plan is saved and its editing ended before
    // another window reads or changes members; with showInList his list
    // entry shows the typed name at once.
    void requestNameEditingEnd(bool showInList);

    // Asks the window showing a member's details (the information form,
    // when open) to show the member at a slot. False when it could not: it
    // had to keep the record it shows, or found him gone.
    bool showMemberDetails(int slot);
    // For that window: the member asked for could not be shown.
    void refuseMemberDetails() { memberDetailsRefused_ = true; }
    // Whether that window is open; it says so as it opens and closes.
    bool memberDetailsOpen() const { return memberDetailsOpen_; }
    void setMemberDetailsOpen(bool open) { memberDetailsOpen_ = open; }
    // The table of the tab that window shows, while it is open.
    const QString& memberDetailsTable() const { return memberDetailsTable_; }
    void setMemberDetailsTable(const QString& table) { memberDetailsTable_ = table; }

    // Whether the information form is being designed (its toolbox is
    // open): no project may be opened or made meanwhile, the plan's panels
    // wait, and picture fields show no member's picture. The form says so
    // as the toolbox opens and closes.
    bool designing() const { return designing_; }
    void setDesigning(bool on);

    // Narrows the staff list to the entries at these rows (a search's
    // matches) under that caption: the first of them is selected, nobody is
    // chosen yet, and the plan then shows only the members left in the list.
    void narrowMembers(const std::vector<int>& rows, const QString& caption);

    // The staff list chose an entry: the plan ends any name typed on the
    // panel of the member chosen before and takes the red off its panels
    // (listEntryChosen).
    void noteListEntryChosen();
    // Asks for the member of the staff list's chosen entry to be chosen as a
    // click in the list would choose him (listChoiceRequested), by whichever
    // window shows the list; a window that changed the list's entry uses it.
    void requestListChoice();
    // Asks for the floor tabs to be loaded from the project's floorplans,
    // the user told of every floorplan whose picture is missing
    // (floorTabsLoadingRequested), by the window that shows the tabs.
    void requestFloorTabsLoading();
    // Asks for the floorplan window to be unloaded, a name being typed on it
    // saved first (floorplanUnloadRequested): the project it shows is about
    // to go or to be replaced.
    void requestFloorplanUnload();
    // The staff list's entries, read only.
    const StaffListModel& staffList() const { return *staffList_; }
    // Asks the window showing a member's details to close, his record saved
    // first (memberDetailsCloseRequested): the project it shows is about to
    // go or to be replaced. False when it stays open because the record
    // could not be saved (the user was told why).
    bool requestMemberDetailsClose();
    // Asks the window showing a member's details to store what is typed
    // there now, staying open (memberDetailsSaveRequested): work that writes
    // members on its own (a directory sync) then writes after it, not under
    // it. False when what is typed could not be stored (the user was told
    // why); true also with no such window open.
    bool requestMemberDetailsSave();
    // For that window: what is typed could not be stored.
    void refuseMemberDetailsSave() { memberDetailsSaveRefused_ = true; }

    // What other copies change of the staff (members moved, added, renamed
    // or deleted) is followed while a project is open: finishOpening starts
    // looking every half second, and each change is shown as a member of
    // this copy's (memberChangedElsewhere, memberRemoved). A project whose
    // change log cannot be made (read-only) is not followed.
    bool followsOtherCopies() const { return changeWatch_ != nullptr; }
    // Shows what other copies changed since the last look; false when
    // nothing shown changed, also when a window asked to wait. The timer
    // calls it. Many members changed at once (an import) are shown by
    // listing every member again (reloadMembers).
    bool showOtherCopiesChanges();
    // A window whose work must finish before the members it shows change
    // under it (a drag, a name being typed) says so while busy() holds;
    // what other copies changed meanwhile is shown after it.
    void holdOtherCopiesChangesWhile(QObject* window, std::function<bool()> busy);

    // The changes the user made to the plan and the list, to be taken back
    // (undo) and done again (redo); emptied when the project closes or
    // another opens.
    QUndoStack& undoStack() { return undoStack_; }
    const QUndoStack& undoStack() const { return undoStack_; }
    // Takes back the last change (or does again the last one taken back)
    // through the same operations, rights and locks as the change itself,
    // storing it at once. False when there is none or the user may not make
    // it; raises ChangeRefused when another copy changed the member since,
    // or the EngineError that stopped it (a lock): the change then stays
    // where it was on the stack.
    bool undo();
    bool redo();
    // The floor and place the staff row of a member holds now, or nothing
    // when another copy deleted him. Raises the EngineError of a failed read.
    std::optional<StoredPlace> storedPlace(int loadIndex);
    // Moves the member at a slot to a place as the staff row stores it, his
    // list entry marked or not as he is on no floor tab or on one, and the
    // plan shown afresh (memberPlaceRestored). As moveMember otherwise.
    bool moveMemberStored(int slot, const StoredPlace& place);
    // Puts a deleted member's rows back, under his LoadIndex or, when that
    // was given to someone else since, a new one, and lists every member
    // again. Returns the LoadIndex he has; nothing when the user may not add
    // members. Raises StaffLimitReached or the EngineError that stopped it.
    std::optional<int> restoreMember(int loadIndex, const MemberRows& rows);

    // Gives the floorplan of that name another picture (its stored path),
    // the place of everyone on it multiplied by the change in width and
    // height (1, 1 keeps them), all in one transaction with their history,
    // and as one change to undo. False when the user may not edit floors.
    bool replaceFloorPicture(const QString& floor, const QString& storedPath, double widthFactor, double heightFactor);
    // Stores the picture path of a floorplan and, for each member on it,
    // the stored place placeOf gives (nothing leaves him where he is);
    // returns what changed, nothing when the user may not edit floors. A
    // server project keeps picture as the floorplan's own bytes too. The
    // windows hear floorPictureReplaced.
    std::optional<std::vector<PlaceShift>> storeFloorPicture(
        const QString& floor, const QString& storedPath,
        const std::function<std::optional<QPointF>(int loadIndex, const QPointF& stored)>& placeOf,
        const QByteArray& picture = {});

    // Gives the member at a slot another last and first name, written into
    // his staff row at once, as one change to undo; his list entry and
    // panel follow (memberChanged); names as stored change nothing. False
    // when the user may not change information. Raises the EngineError
    // that stopped it: a row another copy holds (RecordLocked) or deleted
    // (RecordDeleted), in which case nothing is written.
    bool renameMember(int slot, const QString& lastName, const QString& firstName);
    // The names the staff row of a member holds now, or nothing when
    // another copy deleted him. Raises the EngineError of a failed read.
    std::optional<StoredNames> storedNames(int loadIndex);

Q_SIGNALS:
    void projectOpened();
    void projectClosed();
    void memberAdded(int slot);
    void memberChanged(int slot);
    void memberPictureChanged(int slot);
    void memberMoved(int slot);
    void memberRemoved(int slot);
    void floorsChanged();
    void membersReloaded();
    // What listing every member again met, for the windows to tell, just
    // before membersReloaded.
    void membersReloadMet(const MembersReload& reload);
    void statusTextChanged(const QString& text);
    void commandEnablingRequested();
    void permissionsApplyRequested();
    void commandsResetRequested();
    void memberPictureRemoved(int slot, int displayField);
    void nameEditingRequested(int slot);
    void nameEditingEndRequested(bool showInList);
    void memberDetailsRequested(int slot);
    void designingChanged(bool on);
    // The staff list was narrowed to some of its members.
    void membersNarrowed();
    void floorplanReloadRequested();
    void listEntryChosen();
    void listChoiceRequested();
    void floorTabsLoadingRequested();
    void floorplanUnloadRequested();
    // Another copy moved, added or renamed the member at a slot: his list
    // entry shows it already; the plan shows his panel where he is now.
    void memberChangedElsewhere(int slot);
    // A member was put back where a change had taken him from (or moved
    // again by a redo), by no window's own dragging.
    void memberPlaceRestored(int slot);
    // The picture of a floorplan was replaced and the places on it changed.
    void floorPictureReplaced(const QString& floor);
    void memberDetailsCloseRequested();
    // A change was taken back or done again (undo, redo): what a window
    // read of the members it shows may have changed.
    void changeReplayed();
    void memberDetailsSaveRequested();

private:
    void startFollowingOtherCopies();
    void stopFollowingOtherCopies();
    bool showOtherCopysChange(int loadIndex);
    void recountStaffCaption();

    float positionScale() const;
    // Runs an undo or redo of the change next on the stack.
    bool replay(bool backwards);
    void pushChange(DocumentChange* change);
    // The member's list entry as his name, without the mark of no plan.
    QString memberName(int slot) const;

    float fontScale_ = 0;
    bool memberDetailsRefused_ = false;
    bool memberDetailsSaveRefused_ = false;
    bool memberDetailsOpen_ = false;
    bool designing_ = false;
    // While a change is taken back or done again, the operations it runs
    // push nothing onto the stack.
    bool replaying_ = false;
    QUndoStack undoStack_;
    QString memberDetailsTable_;
    Project project_;
    Session session_;
    StaffSelection selection_;
    std::shared_ptr<StaffListModel> staffList_;
    std::shared_ptr<FloorTabs> floorTabs_;
    std::unique_ptr<MemberChangeWatch> changeWatch_;
    QObject* changeTimer_ = nullptr;
    std::vector<int> changesWaiting_;
    bool everyMemberWaiting_ = false;
    std::vector<std::pair<QPointer<QObject>, std::function<bool()>>> changeHolds_;
};

}  // namespace tallimar
