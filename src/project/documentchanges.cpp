/*
 * Carries out undo and redo for the changes a document keeps. Each change holds both sides of what
 * happened, so revert and reapply mostly run one helper with the sides swapped. A move or a rename
 * first compares what the project stores now with what this change last left there, and refuses
 * when they differ, so that another user's work is not overwritten. Moves, renames and deletions
 * keep the LoadIndex and look up the slot at each call. A false or empty result from the document
 * comes back as false, while ChangeRefused carries a text for the user.
 */
#include "project/documentchanges.h"

#include "project/projectdocument.h"

#include <QCoreApplication>
#include <QPointF>

#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace tallimar {

namespace {

// Takes the name kept with the change, since a deleted member has no row left to read it from.
QString deletedSince(const QString& name) {
    return QCoreApplication::translate("DocumentChanges", "%1 has been deleted by another user since.").arg(name);
}

}  // namespace

// Floor names match without regard to case. With x stored as 1200.004 against 1200 the places are
// the same, with 1200.02 they are not.
bool StoredPlace::sameAs(const StoredPlace& other) const {
    // Places are stored as single precision: a hundredth of a twip is the same place.
    return floor.compare(other.floor, Qt::CaseInsensitive) == 0 && std::abs(x - other.x) < 0.01 &&
           std::abs(y - other.y) < 0.01;
}

MoveChange::MoveChange(int loadIndex, const QString& name, const StoredPlace& before, const StoredPlace& after)
    : DocumentChange(QCoreApplication::translate("DocumentChanges", "Move %1").arg(name)),
      loadIndex_(loadIndex),
      name_(name),
      before_(before),
      after_(after) {}

// Undo expects the member where the move left him and puts him back where he was; redo expects the
// reverse.
bool MoveChange::revert(ProjectDocument& document) { return placeAt(document, after_, before_); }
bool MoveChange::reapply(ProjectDocument& document) { return placeAt(document, before_, after_); }

// Moves the member to place only if he still stands at expected. A slot below 0 means the project
// no longer lists him, so his stored place is not asked for, and either way an empty result ends
// in the refusal for a deleted member.
bool MoveChange::placeAt(ProjectDocument& document, const StoredPlace& expected, const StoredPlace& place) {
    const int slot = document.project().slotOf(loadIndex_);
    const std::optional<StoredPlace> now = slot < 0 ? std::nullopt : document.storedPlace(loadIndex_);
    if (!now) throw ChangeRefused(deletedSince(name_));
    if (!now->sameAs(expected)) {
        // Both texts go into one arg call, so a "%2" inside a member's name is not taken for the
        // floor's placeholder.
        throw ChangeRefused(
            QCoreApplication::translate("DocumentChanges", "%1 has been moved by another user since (now on '%2').")
                .arg(name_, now->floor));
    }
    return document.moveMemberStored(slot, place);
}

// For an addition the rows given here are not what a redo writes: the undo that must come first
// replaces them with the rows read at that moment.
MemberChange::MemberChange(Kind kind, int loadIndex, const QString& name, MemberRows rows)
    : DocumentChange((kind == Kind::Added ? QCoreApplication::translate("DocumentChanges", "Add %1")
                                          : QCoreApplication::translate("DocumentChanges", "Delete %1"))
                         .arg(name)),
      kind_(kind),
      loadIndex_(loadIndex),
      name_(name),
      rows_(std::move(rows)) {}

// Undoing an addition and redoing a deletion are the same removal; the other two cases are the
// same restoring.
bool MemberChange::revert(ProjectDocument& document) {
    return kind_ == Kind::Added ? remove(document) : restore(document);
}
bool MemberChange::reapply(ProjectDocument& document) {
    return kind_ == Kind::Added ? restore(document) : remove(document);
}

// Deletes the member and keeps his rows for the way back. The right is checked first, so a user
// without it gets false even when the member is already gone.
bool MemberChange::remove(ProjectDocument& document) {
    if (!document.session().mayRemoveMembers()) return false;
    const int slot = document.project().slotOf(loadIndex_);
    if (slot < 0) throw ChangeRefused(deletedSince(name_));
    // What he has now is what a redo (or an undo of the redo) puts back.
    MemberRows now = readMemberRows(document.project().requireDatabase(), loadIndex_);
    const ProjectDocument::Deletion deletion = document.deleteMember(slot);
    if (deletion == ProjectDocument::Deletion::Refused) return false;
    // The member can still be listed in this copy's project when his row has gone, so this second
    // check is needed besides the slot.
    if (deletion == ProjectDocument::Deletion::AlreadyGone) {
        throw ChangeRefused(deletedSince(name_));
    }
    // Replaced only after the deletion worked: on a refusal or an error the change keeps the rows
    // it had.
    rows_ = std::move(now);
    document.reloadMembers();
    return true;
}

// Puts the kept rows back and takes over the LoadIndex the document gave. If 12 comes back as 31,
// the next removal must look for 31, or it would miss him or hit whoever has 12 now.
bool MemberChange::restore(ProjectDocument& document) {
    const std::optional<int> loadIndex = document.restoreMember(loadIndex_, rows_);
    if (!loadIndex) return false;
    loadIndex_ = *loadIndex;
    return true;
}

FloorChange::FloorChange(Kind kind, const QString& name, const QString& storedPath, QByteArray picture)
    : DocumentChange((kind == Kind::Added ? QCoreApplication::translate("DocumentChanges", "Add Floorplan %1")
                                          : QCoreApplication::translate("DocumentChanges", "Remove Floorplan %1"))
                         .arg(name)),
      kind_(kind),
      name_(name),
      storedPath_(storedPath),
      picture_(std::move(picture)) {}

// The flag says whether to add: undoing a removal adds the floor, undoing an addition passes false
// and removes it.
bool FloorChange::revert(ProjectDocument& document) { return toggle(document, kind_ == Kind::Removed); }
bool FloorChange::reapply(ProjectDocument& document) { return toggle(document, kind_ == Kind::Added); }

// The tabs are asked for and the change noted only after the project took the change; on false
// neither happens.
bool FloorChange::toggle(ProjectDocument& document, bool add) {
    const bool done = add ? document.addFloor(name_, storedPath_, picture_) : document.removeFloor(name_);
    if (!done) return false;
    // The window that shows the floor tabs builds them again from the project.
    document.requestFloorTabsLoading();
    document.noteFloorsChanged();
    return true;
}

FloorPictureChange::FloorPictureChange(const QString& floor, const QString& oldPath, const QString& newPath,
                                       std::vector<PlaceShift> shifts, QByteArray oldPicture, QByteArray newPicture)
    : DocumentChange(QCoreApplication::translate("DocumentChanges", "Replace Floorplan Picture %1").arg(floor)),
      floor_(floor),
      oldPath_(oldPath),
      newPath_(newPath),
      oldPicture_(std::move(oldPicture)),
      newPicture_(std::move(newPicture)),
      shifts_(std::move(shifts)) {}

// Puts back the old picture and the old places in one call to the document. A shift of member 7
// from (100, 200) to (150, 300) gives him (100, 200) here and (150, 300) in reapply.
bool FloorPictureChange::revert(ProjectDocument& document) {
    std::unordered_map<int, QPointF> places;
    for (const PlaceShift& shift : shifts_) places[shift.loadIndex] = QPointF(shift.oldX, shift.oldY);
    return document
        .storeFloorPicture(
            floor_, oldPath_,
            [&](int loadIndex, const QPointF&) -> std::optional<QPointF> {
                // A member without a recorded shift, such as one put on the floor later, gets no
                // place from this change.
                const auto found = places.find(loadIndex);
                if (found == places.end()) return std::nullopt;
                return found->second;
            },
            oldPicture_)
        .has_value();
}

bool FloorPictureChange::reapply(ProjectDocument& document) {
    std::unordered_map<int, QPointF> places;
    for (const PlaceShift& shift : shifts_) places[shift.loadIndex] = QPointF(shift.newX, shift.newY);
    return document
        .storeFloorPicture(
            floor_, newPath_,
            [&](int loadIndex, const QPointF&) -> std::optional<QPointF> {
                // The point handed in is ignored here too: the recorded places are used as they
                // are, not scaled again, so repeated undo and redo add no rounding.
                const auto found = places.find(loadIndex);
                if (found == places.end()) return std::nullopt;
                return found->second;
            },
            newPicture_)
        .has_value();
}

QString StoredNames::shown() const { return lastName + QStringLiteral(", ") + firstName; }

RenameChange::RenameChange(int loadIndex, const StoredNames& before, const StoredNames& after)
    : DocumentChange(QStringLiteral("Rename ") + before.shown()),
      loadIndex_(loadIndex),
      before_(before),
      after_(after) {}

bool RenameChange::revert(ProjectDocument& document) { return nameAs(document, after_, before_); }
bool RenameChange::reapply(ProjectDocument& document) { return nameAs(document, before_, after_); }

// Stores names only if the member still bears the expected ones. The refusal texts show the
// expected name, the one the user last saw this change leave.
bool RenameChange::nameAs(ProjectDocument& document, const StoredNames& expected, const StoredNames& names) {
    const int slot = document.project().slotOf(loadIndex_);
    const std::optional<StoredNames> now = slot < 0 ? std::nullopt : document.storedNames(loadIndex_);
    if (!now) {
        throw ChangeRefused(QCoreApplication::translate("DocumentChanges", "%1 has been deleted by another user since.")
                                .arg(expected.shown()));
    }
    // Compared exactly, unlike a floor's name: a change of case alone, "Smith" to "SMITH", counts
    // as a rename by someone else.
    if (now->lastName != expected.lastName || now->firstName != expected.firstName) {
        throw ChangeRefused(
            QCoreApplication::translate("DocumentChanges", "%1 has been renamed by another user since (now '%2').")
                .arg(expected.shown(), now->shown()));
    }
    return document.renameMember(slot, names.lastName, names.firstName);
}

}  // namespace tallimar
