#include "project/projectdocument.h"

#include "platform/busycursor.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/floortabs.h"
#include "project/projectchecks.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"

#include <utility>

namespace tallimar {

namespace {

const QString FloorplansTable = QStringLiteral("Floorplans");

}  // namespace

ProjectDocument::ProjectDocument(QObject* parent)
    : QObject(parent), staffList_(std::make_shared<StaffListModel>()), floorTabs_(std::make_shared<FloorTabs>()) {}

void ProjectDocument::beginOpening(std::shared_ptr<Database> database, const QString& path) {
    if (project_.database && project_.database != database) Q_EMIT projectClosed();
    if (project_.database && project_.database != database) project_.database->close();
    project_.database = std::move(database);
    project_.path = path;
    selection_.choose(-1);
}

void ProjectDocument::finishOpening() { Q_EMIT projectOpened(); }

void ProjectDocument::abandonOpening() {
    if (project_.database) project_.database->close();
    project_.database.reset();
    project_.path.clear();
    Q_EMIT projectClosed();
}

void ProjectDocument::close() {
    const bool wasOpen = isOpen();
    if (project_.database) project_.database->close();
    project_ = Project();
    const UserPermissions known = session_.user;
    session_ = Session();
    session_.user.UserName = known.UserName;
    session_.user.Password = known.Password;
    selection_.choose(-1);
    if (wasOpen) Q_EMIT projectClosed();
}

void ProjectDocument::reset() {
    project_ = Project();
    session_ = Session();
    selection_.choose(0);
    fontScale_ = 0;
    setDesigning(false);
}

float ProjectDocument::positionScale() const { return fontScale_ > 0 ? fontScale_ : 1.0f; }

std::optional<int> ProjectDocument::addMember(const QString& floor, const std::optional<QPointF>& place) {
    if (!session_.mayAddMembers()) return std::nullopt;
    if (!project_.database) throw objectInvalidError();
    const std::optional<int> loadIndex = project_.takeNewLoadIndex();
    if (!loadIndex) throw StaffLimitReached();
    const std::optional<QPointF> stored = place ? std::optional<QPointF>(*place / positionScale()) : std::nullopt;
    addStaffRow(*project_.database, *loadIndex, floor, stored);

    StaffMember member;
    member.loadIndex = *loadIndex;
    member.floor = floor;
    member.x = place ? float(place->x()) : 0.0f;
    member.y = place ? float(place->y()) : 0.0f;
    // A blank, not nothing: the panel of a new member keeps the room of its lines.
    member.displayValues = {QStringLiteral(" "), QStringLiteral(" ")};
    const int slot = project_.appendMember(member);
    Q_EMIT memberAdded(slot);
    return slot;
}

ProjectDocument::Deletion ProjectDocument::deleteMember(int slot) {
    if (!session_.mayRemoveMembers()) return Deletion::Refused;
    const StaffMember* member = project_.member(slot);
    if (!member) return Deletion::Refused;
    if (!project_.database) throw objectInvalidError();
    if (!deleteStaffMember(*project_.database, member->loadIndex)) return Deletion::AlreadyGone;
    Q_EMIT memberRemoved(slot);
    return Deletion::Deleted;
}

bool ProjectDocument::moveMember(int slot, const QString& floor, const QPointF& place) {
    if (!session_.mayRelocate()) return false;
    StaffMember* member = project_.member(slot);
    if (!member) return false;
    // The place is kept even when it cannot be written: the plan shows it
    // where the user put it.
    member->floor = floor;
    member->x = float(place.x());
    member->y = float(place.y());
    if (!project_.database) throw objectInvalidError();
    auto staff = project_.database->openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
    staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(member->loadIndex));
    // Editing whatever record the search left current would move someone
    // else: a member no longer in the table is reported as deleted.
    if (staff->noMatch()) throw EngineError(EngineErrorCode::RecordDeleted, QStringLiteral("Record is deleted."));
    staff->edit();
    staff->setValue(QStringLiteral("Floor"), floor);
    staff->setValue(QStringLiteral("LocationX"), place.x() / double(positionScale()));
    staff->setValue(QStringLiteral("LocationY"), place.y() / double(positionScale()));
    staff->update();
    Q_EMIT memberMoved(slot);
    return true;
}

void ProjectDocument::reloadMembers() {
    BusyCursor busy;
    staffList_->clear();
    auto openTable = [this](const DisplayFieldRef& field) -> std::unique_ptr<Recordset> {
        if (field.TableName.trimmed().isEmpty()) return nullptr;
        if (!project_.database) throw objectInvalidError();
        return openDisplayFieldTable(*project_.database, field);
    };
    std::unique_ptr<Recordset> first;
    std::unique_ptr<Recordset> second;
    MembersReload reload;
    reload.failures.run([&] { first = openTable(project_.displayField1); });
    reload.failures.run([&] { second = openTable(project_.displayField2); });
    reload.failures.run([&] { reload.listing = listStaff(*this, first.get(), second.get()); });
    // The windows tell what it met before they follow the new list.
    Q_EMIT membersReloadMet(reload);
    if (staffList_->count() > 0) {
        staffList_->setListIndex(0);
        selection_.choose(staffList_->itemData(0));
    }
    Q_EMIT membersReloaded();
}

void ProjectDocument::narrowMembers(const std::vector<int>& rows, const QString& caption) {
    std::vector<StaffListModel::Entry> kept;
    kept.reserve(rows.size());
    for (const int row : rows) {
        if (row >= 0 && row < staffList_->count()) kept.push_back({staffList_->text(row), staffList_->itemData(row)});
    }
    staffList_->setEntries(std::move(kept));
    if (staffList_->count() > 0) staffList_->setListIndex(0);
    selection_.choose(-1);
    staffList_->setCaption(caption);
    Q_EMIT membersNarrowed();
}

void ProjectDocument::showMemberNames(int slot, const QString& lastName, const QString& firstName) {
    const int row = staffList_->rowOfSlot(slot);
    if (row >= 0) {
        const QString entry = staffList_->text(row);
        const QString mark = entry.startsWith(QLatin1String("- ")) ? QStringLiteral("- ") : QString();
        // The entry moves to its new sorted place; the selection keeps its
        // position in the list.
        const int selected = staffList_->listIndex();
        staffList_->removeItem(row);
        staffList_->addItem(mark + lastName + QStringLiteral(", ") + firstName, slot);
        staffList_->setListIndex(selected);
    }
    noteMemberChanged(slot);
}

bool ProjectDocument::reloadMemberNames(int slot) {
    if (!project_.database) throw objectInvalidError();
    const std::optional<StaffNames> names = readStaffNames(*project_.database, project_.loadIndexAt(slot));
    if (!names) return false;
    showMemberNames(slot, names->lastName.toString(), names->firstName.toString());
    return true;
}

void ProjectDocument::notePictureChanged(int slot) {
    if (project_.member(slot)) Q_EMIT memberPictureChanged(slot);
}

void ProjectDocument::noteMemberChanged(int slot) {
    if (project_.member(slot)) Q_EMIT memberChanged(slot);
}

bool ProjectDocument::addFloor(const QString& name, const QString& storedPath) {
    if (!session_.mayAddFloors()) return false;
    if (!project_.database) throw objectInvalidError();
    auto floors = project_.database->openRecordset(FloorplansTable);
    floors->addNew();
    floors->setValue(QStringLiteral("Floor Name"), name);
    floors->setValue(QStringLiteral("Floor Path"), storedPath);
    floors->update();
    return true;
}

bool ProjectDocument::removeFloor(const QString& name) {
    if (!session_.mayRemoveFloors()) return false;
    if (!project_.database) throw objectInvalidError();
    auto floors = project_.database->openRecordset(FloorplansTable, Database::RecordsetType::Dynaset);
    floors->findFirst(QStringLiteral("[Floor Name] = ") + quotedCriteriaText(name));
    if (!floors->noMatch()) floors->deleteRecord();
    return true;
}

void ProjectDocument::noteFloorsChanged() { Q_EMIT floorsChanged(); }

void ProjectDocument::showStatus(const QString& text) { Q_EMIT statusTextChanged(text); }
void ProjectDocument::requestCommandEnabling() { Q_EMIT commandEnablingRequested(); }
void ProjectDocument::requestPermissionsApplied() { Q_EMIT permissionsApplyRequested(); }
void ProjectDocument::requestCommandsReset() { Q_EMIT commandsResetRequested(); }

void ProjectDocument::requestFloorplanReload() { Q_EMIT floorplanReloadRequested(); }

void ProjectDocument::notePictureRemoved(int slot, int displayField) {
    if (project_.member(slot)) Q_EMIT memberPictureRemoved(slot, displayField);
}

void ProjectDocument::requestNameEditing(int slot) {
    if (session_.user.ModifyInfo && project_.member(slot)) Q_EMIT nameEditingRequested(slot);
}

bool ProjectDocument::showMemberDetails(int slot) {
    memberDetailsRefused_ = false;
    Q_EMIT memberDetailsRequested(slot);
    return !std::exchange(memberDetailsRefused_, false);
}

void ProjectDocument::requestNameEditingEnd(bool showInList) { Q_EMIT nameEditingEndRequested(showInList); }

void ProjectDocument::setDesigning(bool on) {
    if (designing_ == on) return;
    designing_ = on;
    Q_EMIT designingChanged(on);
}

void ProjectDocument::noteListEntryChosen() { Q_EMIT listEntryChosen(); }

void ProjectDocument::requestListChoice() { Q_EMIT listChoiceRequested(); }

void ProjectDocument::requestFloorTabsLoading() { Q_EMIT floorTabsLoadingRequested(); }

void ProjectDocument::requestFloorplanUnload() { Q_EMIT floorplanUnloadRequested(); }

bool ProjectDocument::requestMemberDetailsClose() {
    Q_EMIT memberDetailsCloseRequested();
    return !memberDetailsOpen_;
}

}  // namespace tallimar
