/*
 * Keeps one open project together with its session, selected member, staff list and undo stack,
 * and turns the user's edits into database writes that the windows learn of by signals. An edit
 * checks the session's permission, writes the database, brings the project in memory into line
 * where it needs to, and pushes a change for undo. Undo and redo run through the same editing
 * methods with replaying_ set, so a replayed edit records no second change. Opening starts with
 * beginOpening and ends with either finishOpening or abandonOpening. While a project is open, a
 * timer collects members changed by other copies and shows them once no window asks to hold them.
 * Places are stored unscaled and held in memory multiplied by positionScale().
 */
#include "project/projectdocument.h"

#include "directory/directorycolumns.h"
#include "history/movehistory.h"
#include "platform/busycursor.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/displaytext.h"
#include "platform/recordset.h"
#include "platform/statement.h"
#include "platform/valueconversion.h"
#include "project/displayfield.h"
#include "project/floorpicturecache.h"
#include "project/floortabs.h"
#include "project/memberchanges.h"
#include "project/projectchecks.h"
#include "project/projectcopy.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace tallimar {

namespace {

const QString FloorplansTable = QStringLiteral("Floorplans");

}  // namespace

ProjectDocument::ProjectDocument(QObject* parent)
    : QObject(parent), staffList_(std::make_shared<StaffListModel>()), floorTabs_(std::make_shared<FloorTabs>()) {}

ProjectDocument::~ProjectDocument() = default;

// First half of opening: the document takes the new database before anyone is told it is open.
// When the same Database object is handed in again, it is neither closed nor announced as closed,
// and the undo stack survives. With another one, projectClosed goes out while the old database is
// still open, so listeners can still use it, and the undo stack is cleared because its changes
// belong to the old project.
void ProjectDocument::beginOpening(std::shared_ptr<Database> database, const QString& path) {
    stopFollowingOtherCopies();
    if (project_.database && project_.database != database) Q_EMIT projectClosed();
    if (project_.database && project_.database != database) project_.database->close();
    if (project_.database != database) undoStack_.clear();
    project_.database = std::move(database);
    project_.path = path;
    selection_.choose(-1);
}

// Following starts before projectOpened is sent, so whatever other copies note while the windows
// are still loading is queued and not missed.
void ProjectDocument::finishOpening() {
    startFollowingOtherCopies();
    Q_EMIT projectOpened();
}

// The way out when opening fails after beginOpening. It sends projectClosed without asking whether
// a project was open, so listeners drop whatever they had begun to show. The session is left as it
// is, unlike in close().
void ProjectDocument::abandonOpening() {
    stopFollowingOtherCopies();
    if (project_.database) project_.database->close();
    project_.database.reset();
    project_.path.clear();
    undoStack_.clear();
    Q_EMIT projectClosed();
}

// Closing an already closed document is harmless: the state is cleared again but projectClosed is
// not sent. The signal comes last, so listeners find an empty project, no selection and an empty
// undo stack.
void ProjectDocument::close() {
    stopFollowingOtherCopies();
    const bool wasOpen = isOpen();
    if (project_.database) project_.database->close();
    project_ = Project();
    // The whole session is replaced so that no permission of the closed project carries over; only
    // the name and password are put back, for use with the next project.
    const UserPermissions known = session_.user;
    session_ = Session();
    session_.user.UserName = known.UserName;
    session_.user.Password = known.Password;
    selection_.choose(-1);
    undoStack_.clear();
    if (wasOpen) Q_EMIT projectClosed();
}

// Puts the document back to its starting state without sending projectClosed. Unlike close(), it
// forgets the user name and password too, chooses slot 0 instead of -1, and returns the font scale
// to unset. It calls no close() on the database, only lets go of this document's share of it.
void ProjectDocument::reset() {
    stopFollowingOtherCopies();
    project_ = Project();
    session_ = Session();
    selection_.choose(0);
    fontScale_ = 0;
    undoStack_.clear();
    setDesigning(false);
}

// Factor between stored and shown places: shown = stored * scale, stored = shown / scale. An unset
// scale of 0 counts as 1, which also keeps the divisions elsewhere from dividing by zero. With a
// scale of 1.25, a stored 400 is shown at 500.
float ProjectDocument::positionScale() const { return fontScale_ > 0 ? fontScale_ : 1.0f; }

// Writes the staff row first and appends the member in memory only afterwards, so a failed write
// leaves no member without a row. The place arrives in shown units: at scale 1.25 an x of 500 is
// stored as 400 while the member in memory keeps 500. Without a place the row gets none and the
// member sits at 0, 0. Returns the new slot, or nothing when the user may not add members.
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
    if (!replaying_) {
        pushChange(new MemberChange(MemberChange::Kind::Added, *loadIndex,
                                    QCoreApplication::translate("ProjectDocument", "The new staff member"), {}));
    }
    Q_EMIT memberAdded(slot);
    return slot;
}

// Refused means no permission or no such slot; AlreadyGone means the row was no longer in the
// table, and then neither an undo step nor a signal follows. The slot itself stays in the project;
// listeners take the member out of view when memberRemoved arrives.
ProjectDocument::Deletion ProjectDocument::deleteMember(int slot) {
    if (!session_.mayRemoveMembers()) return Deletion::Refused;
    const StaffMember* member = project_.member(slot);
    if (!member) return Deletion::Refused;
    if (!project_.database) throw objectInvalidError();
    const int loadIndex = member->loadIndex;
    // What he has is kept for the undo before it goes.
    MemberRows rows = replaying_ ? MemberRows() : readMemberRows(*project_.database, loadIndex);
    if (!deleteStaffMember(*project_.database, loadIndex)) return Deletion::AlreadyGone;
    // The name is looked up in the staff list, so this must happen before memberRemoved is sent
    // and the entry disappears from the list.
    if (!replaying_) {
        pushChange(new MemberChange(MemberChange::Kind::Deleted, loadIndex, memberName(slot), std::move(rows)));
    }
    Q_EMIT memberRemoved(slot);
    return Deletion::Deleted;
}

// Takes the place in shown units. The order is memory, then database, then undo step, then signal:
// when the write throws, the member keeps the new place in memory, but no undo step is pushed and
// memberMoved is not sent.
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
    Database& db = *project_.database;
    const int loadIndex = member->loadIndex;
    // Converted back to stored units, so the row does not depend on the font scale in use: at
    // scale 1.25 a drop at x 500 is written as 400.
    const StoredPlace after{floor, place.x() / double(positionScale()), place.y() / double(positionScale())};
    StoredPlace before;
    // The row and its line of history land together or not at all.
    db.changeTogether({}, [&] {
        auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
        // Editing whatever record the search left current would move someone
        // else: a member no longer in the table is reported as deleted.
        if (staff->noMatch()) throw EngineError(EngineErrorCode::RecordDeleted, QStringLiteral("Record is deleted."));
        before = {staff->value(QStringLiteral("Floor")).toString(),
                  staff->value(QStringLiteral("LocationX")).toDouble(),
                  staff->value(QStringLiteral("LocationY")).toDouble()};
        staff->edit();
        staff->setValue(QStringLiteral("Floor"), floor);
        staff->setValue(QStringLiteral("LocationX"), after.x);
        staff->setValue(QStringLiteral("LocationY"), after.y);
        staff->update();
        // A drop on the same stored place still writes the row but ends here, without a line of
        // history; the same test below keeps it off the undo stack.
        if (before.sameAs(after)) return;
        MoveRecord move;
        move.loadIndex = loadIndex;
        move.oldFloor = before.floor;
        move.oldX = before.x;
        move.oldY = before.y;
        move.newFloor = after.floor;
        move.newX = after.x;
        move.newY = after.y;
        move.loginName = session_.user.UserName;
        move.movedAt = QDateTime::currentDateTime();
        recordMove(db, move);
    });
    if (!replaying_ && !before.sameAs(after)) pushChange(new MoveChange(loadIndex, memberName(slot), before, after));
    Q_EMIT memberMoved(slot);
    return true;
}

// Reads the place from the table and not from memory, in stored units, so it can be compared with
// the places a change has kept. Gives nothing when the member's row is gone.
std::optional<StoredPlace> ProjectDocument::storedPlace(int loadIndex) {
    if (!project_.database) throw objectInvalidError();
    auto staff = project_.database->openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
    staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
    if (staff->noMatch()) return std::nullopt;
    return StoredPlace{staff->value(QStringLiteral("Floor")).toString(),
                       staff->value(QStringLiteral("LocationX")).toDouble(),
                       staff->value(QStringLiteral("LocationY")).toDouble()};
}

// Counterpart of moveMember for places in stored units. It multiplies by the scale because
// moveMember divides by it again, so the stored place comes back as it was given, whatever the
// scale is now. It also corrects the member's list entry, which moveMember leaves alone.
bool ProjectDocument::moveMemberStored(int slot, const StoredPlace& place) {
    const QPointF shown(place.x * double(positionScale()), place.y * double(positionScale()));
    if (!moveMember(slot, place.floor, shown)) return false;
    const int row = staffList_->rowOfSlot(slot);
    if (row >= 0) {
        const QString entry = staffList_->text(row);
        const bool marked = entry.startsWith(QLatin1String("- "));
        const bool onTab = project_.floorNames.contains(place.floor, Qt::CaseInsensitive);
        // An entry beginning with "- " is a member on none of the project's floors, so marked and
        // onTab should differ. When they are equal the mark is out of date: "- Doe, Ann" now on a
        // floor becomes "Doe, Ann", and an unmarked entry whose floor is unknown gets the mark.
        if (marked == onTab) {
            const QString name = marked ? entry.mid(2) : QStringLiteral("- ") + entry;
            const int selected = staffList_->listIndex();
            staffList_->removeItem(row);
            staffList_->addItem(name, slot);
            // Removing and adding may move the entry, so the selected row number is put back; it
            // is the position that is kept, not the member.
            staffList_->setListIndex(selected);
        }
    }
    Q_EMIT memberPlaceRestored(slot);
    return true;
}

// Swaps a floor's picture and, when the new one has another size, moves the members on it in
// proportion. The old path and picture are read before storeFloorPicture overwrites them, since
// undo needs both. With factors 1.5 and 2, a member stored at 100, 200 goes to 150, 400.
bool ProjectDocument::replaceFloorPicture(const QString& floor, const QString& storedPath, double widthFactor,
                                          double heightFactor) {
    if (!session_.user.EditFloors) return false;
    Database& db = project_.requireDatabase();
    QString oldPath;
    QByteArray oldPicture;
    {
        auto floors = db.openRecordset(FloorplansTable, Database::RecordsetType::Dynaset);
        floors->findFirst(QStringLiteral("[Floor Name] = ") + quotedCriteriaText(floor));
        if (floors->noMatch()) throw EngineError(EngineErrorCode::RecordDeleted, QStringLiteral("Record is deleted."));
        oldPath = floors->value(QStringLiteral("Floor Path")).toString();
        if (floors->hasField(FloorPictureColumn)) oldPicture = floors->value(FloorPictureColumn).toByteArray();
    }
    // A server project keeps the picture itself, as adding a floorplan does:
    // its path names a file on this machine only.
    QByteArray newPicture;
    if (db.isServer()) {
        QFile file(storedPath);
        if (file.open(QIODevice::ReadOnly)) newPicture = file.readAll();
    }
    // With both factors exactly 1 the callback answers nothing for every member, so no place is
    // written and no history is added; only the picture changes.
    const bool scaling = widthFactor != 1.0 || heightFactor != 1.0;
    const std::optional<std::vector<PlaceShift>> shifts = storeFloorPicture(
        floor, storedPath,
        [&](int, const QPointF& stored) -> std::optional<QPointF> {
            if (!scaling) return std::nullopt;
            return QPointF(stored.x() * widthFactor, stored.y() * heightFactor);
        },
        newPicture);
    if (!shifts) return false;
    if (!replaying_) {
        pushChange(new FloorPictureChange(floor, oldPath, storedPath, *shifts, oldPicture, newPicture));
    }
    return true;
}

// Writes the picture and whatever places placeOf answers, and returns the shifts really made.
// placeOf gets and gives stored units; nothing means the member stays. The caller pushes the undo
// step, so this can serve for a first change and for replaying one. Nothing is returned when the
// user may not edit floors.
std::optional<std::vector<PlaceShift>> ProjectDocument::storeFloorPicture(
    const QString& floor, const QString& storedPath,
    const std::function<std::optional<QPointF>(int loadIndex, const QPointF& stored)>& placeOf,
    const QByteArray& picture) {
    if (!session_.user.EditFloors) return std::nullopt;
    Database& db = project_.requireDatabase();
    const bool keepPicture = db.isServer();
    // A server project whose table lacks the picture column gets it here, before the grouped
    // change begins, because the row written there sets that column.
    if (keepPicture && db.tableDef(FloorplansTable).indexOf(FloorPictureColumn) < 0) {
        db.appendField(FloorplansTable, FieldDef::ofType(FloorPictureColumn, FieldType::Binary));
    }
    std::vector<PlaceShift> shifts;
    const QDateTime now = QDateTime::currentDateTime();
    // The picture, every place and their history land together or not at all.
    db.changeTogether({}, [&] {
        // Emptied at the start so that the shifts of one run of this body are never added to those
        // of another.
        shifts.clear();
        auto floors = db.openRecordset(FloorplansTable, Database::RecordsetType::Dynaset);
        floors->findFirst(QStringLiteral("[Floor Name] = ") + quotedCriteriaText(floor));
        if (floors->noMatch()) throw EngineError(EngineErrorCode::RecordDeleted, QStringLiteral("Record is deleted."));
        floors->edit();
        floors->setValue(QStringLiteral("Floor Path"), storedPath);
        // An empty picture is written as null, which clears the one stored before instead of
        // leaving it beside a path it does not belong to.
        if (keepPicture) floors->setValue(FloorPictureColumn, picture.isEmpty() ? QVariant() : QVariant(picture));
        floors->update();

        std::vector<MoveRecord> moves;
        auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
        const int floorColumn = staff->fieldIndex(QStringLiteral("Floor"));
        const int xColumn = staff->fieldIndex(QStringLiteral("LocationX"));
        const int yColumn = staff->fieldIndex(QStringLiteral("LocationY"));
        const int indexColumn = staff->fieldIndex(QStringLiteral("LoadIndex"));
        // The rows are read first and written after: a record set reads its
        // rows again after every write, which row by row would read the
        // table once for every member.
        struct OnFloor {
            qint64 bookmark;
            int loadIndex;
            QString floor;
            QPointF stored;
        };
        std::vector<OnFloor> onFloor;
        for (; !staff->eof(); staff->moveNext()) {
            const QString rowFloor = staff->value(floorColumn).toString();
            if (rowFloor.compare(floor, Qt::CaseInsensitive) != 0) continue;
            onFloor.push_back({staff->bookmark(), staff->value(indexColumn).toInt(), rowFloor,
                               QPointF(staff->value(xColumn).toDouble(), staff->value(yColumn).toDouble())});
        }
        for (const OnFloor& row : onFloor) {
            const QPointF stored = row.stored;
            const int loadIndex = row.loadIndex;
            const std::optional<QPointF> place = placeOf(loadIndex, stored);
            // A place that does not change is neither written nor recorded, so the shifts, the
            // history lines and the changed rows match one to one.
            if (!place || *place == stored) continue;
            // The bookmark returns to the exact row found in the first pass; no search by number
            // is needed, and the writes in between do not matter to it.
            staff->setBookmark(row.bookmark);
            staff->edit();
            staff->setValue(xColumn, place->x());
            staff->setValue(yColumn, place->y());
            staff->update();
            shifts.push_back({loadIndex, stored.x(), stored.y(), place->x(), place->y()});
            MoveRecord move;
            move.loadIndex = loadIndex;
            move.oldFloor = move.newFloor = row.floor;
            move.oldX = stored.x();
            move.oldY = stored.y();
            move.newX = place->x();
            move.newY = place->y();
            move.loginName = session_.user.UserName;
            move.movedAt = now;
            moves.push_back(move);
        }
        recordMoves(db, moves);
    });
    // Memory follows only after the grouped change has gone through; an error there leaves the
    // members where they were. The map from number to slot spares a search through the staff for
    // each shift. It starts at slot 1, so slot 0 is never matched.
    std::unordered_map<int, int> slots;
    for (size_t slot = 1; slot < project_.staff.size(); ++slot) slots[project_.staff[slot].loadIndex] = int(slot);
    for (const PlaceShift& shift : shifts) {
        const auto found = slots.find(shift.loadIndex);
        if (StaffMember* member = found == slots.end() ? nullptr : project_.member(found->second)) {
            member->x = float(shift.newX * positionScale());
            member->y = float(shift.newY * positionScale());
        }
    }
    // floorNames and floorPaths run in parallel, so the floor's index in one is its index in the
    // other. A floor not among the names gives -1 and no path is changed.
    const int tab = int(project_.floorNames.indexOf(floor));
    // The tabs keep the picture's full path; a bare name lies beside the
    // project. A server project's picture is the one its database keeps, shown
    // from this machine's copy of it, as opening the project shows it.
    QString shownPath = keepPicture ? cachedFloorPicture(project_.path, storedPath, picture) : QString();
    if (shownPath.isEmpty() && !keepPicture) {
        shownPath = QFileInfo(storedPath).isRelative() ? QFileInfo(project_.path).absoluteDir().filePath(storedPath)
                                                       : storedPath;
    }
    // Reached with an empty path when a server project's cache gave no file for the picture; the
    // stored path then stands in.
    if (shownPath.isEmpty()) shownPath = storedPath;
    if (tab >= 0 && tab < project_.floorPaths.size()) project_.floorPaths[tab] = shownPath;
    Q_EMIT floorPictureReplaced(floor);
    return shifts;
}

// Puts a deleted member's rows back, under the old number if it is still free and otherwise under
// a new one. The number returned may therefore differ from the one asked for, and a caller that
// keeps numbers must take it over. All members are listed again afterwards, so slots known before
// the call may no longer fit.
std::optional<int> ProjectDocument::restoreMember(int loadIndex, const MemberRows& rows) {
    if (!session_.mayAddMembers()) return std::nullopt;
    Database& db = project_.requireDatabase();
    int restored = loadIndex;
    // His own slot still holds him until the members are listed again; only
    // a staff row says whether his number is taken.
    if (!isMemberGone(db, restored)) {
        std::optional<int> fresh = project_.takeNewLoadIndex();
        // Another copy may have handed out numbers this one has not listed yet.
        while (fresh && !isMemberGone(db, *fresh)) fresh = project_.takeNewLoadIndex();
        if (!fresh) throw StaffLimitReached();
        restored = *fresh;
    }
    restoreMemberRows(db, rows, restored);
    reloadMembers();
    return restored;
}

// Name for the undo texts, taken from the staff list without its "- " mark. A member that a search
// has left out of the list has no entry there and gets the general wording.
QString ProjectDocument::memberName(int slot) const {
    const int row = staffList_->rowOfSlot(slot);
    if (row < 0) return QCoreApplication::translate("ProjectDocument", "This member");
    const QString entry = staffList_->text(row);
    return entry.startsWith(QLatin1String("- ")) ? entry.mid(2) : entry;
}

// The stack takes ownership of the change, drops those that could have been redone, and calls the
// change's redo() at once. Callers push only after the edit has been made, so that first redo()
// must not make it a second time.
void ProjectDocument::pushChange(DocumentChange* change) { undoStack_.push(change); }

bool ProjectDocument::undo() { return replay(true); }
bool ProjectDocument::redo() { return replay(false); }

// Applies the change first and moves the stack only if that succeeded, so a refused or failing
// replay leaves the change where it was, to be tried again. With an index of 3, undo takes command
// 2 and redo takes command 3; below 0 or at the count there is nothing to replay.
bool ProjectDocument::replay(bool backwards) {
    const int index = undoStack_.index();
    const int at = backwards ? index - 1 : index;
    if (at < 0 || at >= undoStack_.count()) return false;
    // command() hands out a const pointer, while reverting or reapplying may alter the change, for
    // example when a restored member comes back under another number.
    auto* change = const_cast<DocumentChange*>(static_cast<const DocumentChange*>(undoStack_.command(at)));
    bool done = false;
    {
        // While this is set, the editing methods push no change. Pushing one in the middle of a
        // replay would drop the redoable changes and could destroy the very one being run. The
        // earlier value is put back on both ways out, also when the replay throws.
        const bool wasReplaying = std::exchange(replaying_, true);
        try {
            done = backwards ? change->revert(*this) : change->reapply(*this);
        } catch (...) {
            replaying_ = wasReplaying;
            throw;
        }
        replaying_ = wasReplaying;
    }
    if (!done) return false;
    if (backwards) {
        undoStack_.undo();
    } else {
        undoStack_.redo();
    }
    Q_EMIT changeReplayed();
    return true;
}

// Lists all members anew from the database and chooses the first. The watch is moved to the
// present before the rows are read: a change arriving in between is then reported again later,
// whereas moving it afterwards would lose that change. The queue can be emptied for the same
// reason, as the listing covers it.
void ProjectDocument::reloadMembers() {
    BusyCursor busy;
    // What other copies noted so far is in the listing that follows.
    if (changeWatch_) {
        try {
            changeWatch_->startFromNow();
        } catch (const EngineError&) {
            // Read again at the next look, which shows it once more.
        }
        changesWaiting_.clear();
        everyMemberWaiting_ = false;
    }
    staffList_->clear();
    // A display field without a table name gives null, so listStaff must accept null for either
    // field.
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

// Cuts the list down to the given rows, which are positions in the list as it is now. The entries
// are copied before setEntries replaces the list; positions out of range are left out. The first
// row becomes current, yet no member is chosen, unlike after reloadMembers. Members left out
// remain in the project.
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

// Changes only what is shown; the database is not written. The "- " mark is carried over, so "-
// Doe, Ann" renamed to Roe becomes "- Roe, Ann". A member not in the list still gets his
// memberChanged signal.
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

// Fetches the names from the staff row and shows them. Returns false, with the list untouched,
// when the row is gone.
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

// Adds the floor's row and its undo step but sends no floorsChanged; that is for the caller to
// announce through noteFloorsChanged. A picture handed in wins over the file, so a removed floor
// can come back even if its file no longer exists. The file is read only for a server project and
// only when no picture was given.
bool ProjectDocument::addFloor(const QString& name, const QString& storedPath, const QByteArray& picture) {
    if (!session_.mayAddFloors()) return false;
    if (!project_.database) throw objectInvalidError();
    // A server project keeps the picture itself: its path has no folder there.
    const bool keepPicture = project_.database->isServer();
    if (keepPicture && project_.database->tableDef(FloorplansTable).indexOf(FloorPictureColumn) < 0) {
        project_.database->appendField(FloorplansTable, FieldDef::ofType(FloorPictureColumn, FieldType::Binary));
    }
    auto floors = project_.database->openRecordset(FloorplansTable);
    floors->addNew();
    floors->setValue(QStringLiteral("Floor Name"), name);
    floors->setValue(QStringLiteral("Floor Path"), storedPath);
    QByteArray kept = picture;
    if (keepPicture && kept.isEmpty()) {
        QFile file(storedPath);
        if (file.open(QIODevice::ReadOnly)) kept = file.readAll();
    }
    if (keepPicture && !kept.isEmpty()) floors->setValue(FloorPictureColumn, kept);
    floors->update();
    // The undo step keeps the picture actually stored, which may have come from the file, so
    // redoing does not depend on that file.
    if (!replaying_)
        pushChange(new FloorChange(FloorChange::Kind::Added, name, storedPath, keepPicture ? kept : QByteArray()));
    return true;
}

bool ProjectDocument::removeFloor(const QString& name) {
    if (!session_.mayRemoveFloors()) return false;
    if (!project_.database) throw objectInvalidError();
    auto floors = project_.database->openRecordset(FloorplansTable, Database::RecordsetType::Dynaset);
    floors->findFirst(QStringLiteral("[Floor Name] = ") + quotedCriteriaText(name));
    // A floor that is already gone counts as removed, but with nothing to put back no undo step is
    // pushed.
    if (floors->noMatch()) return true;
    const QString storedPath = floors->value(QStringLiteral("Floor Path")).toString();
    // A server project's picture lives in the row: an undo must have it to put back.
    const QByteArray picture = project_.database->isServer() && floors->hasField(FloorPictureColumn)
                                   ? floors->value(FloorPictureColumn).toByteArray()
                                   : QByteArray();
    floors->deleteRecord();
    if (!replaying_) pushChange(new FloorChange(FloorChange::Kind::Removed, name, storedPath, picture));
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

// Asks by signal and reads the answer from a flag the listener may set while the signal is being
// delivered. The connection must therefore be direct; a queued listener would answer after the
// return. The flag is cleared before and after, so an old refusal cannot count for the next
// request.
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

// The answer is whether the details are closed once the listeners have run: a window that declines
// to close keeps memberDetailsOpen_ set and the result is false.
bool ProjectDocument::requestMemberDetailsClose() {
    Q_EMIT memberDetailsCloseRequested();
    return !memberDetailsOpen_;
}

// With no details open there is nothing to save and the answer is true. Otherwise it works like
// showMemberDetails: a listener refuses by setting the flag during the signal.
bool ProjectDocument::requestMemberDetailsSave() {
    memberDetailsSaveRefused_ = false;
    if (memberDetailsOpen_) Q_EMIT memberDetailsSaveRequested();
    return !std::exchange(memberDetailsSaveRefused_, false);
}

}  // namespace tallimar

namespace tallimar {

namespace {

// How often the project is looked at for what other copies changed: well
// inside the two seconds in which the windows should follow them.
constexpr int OtherCopiesLookMs = 500;

}  // namespace

// Stops any earlier following first, so there is never more than one timer. If the change log
// cannot be prepared, no timer is started and the project is simply not followed.
void ProjectDocument::startFollowingOtherCopies() {
    stopFollowingOtherCopies();
    if (!project_.database || !project_.database->isOpen()) return;
    try {
        ensureMemberChangeLog(*project_.database);
        changeWatch_ = std::make_unique<MemberChangeWatch>(project_.database);
    } catch (const EngineError&) {
        // A project this copy may not change cannot note changes either:
        // it is shown as it was opened.
        changeWatch_.reset();
        return;
    }
    auto* timer = new QTimer(this);
    // At 500 ms there are about four looks within two seconds, so a look that fails or is held
    // back still leaves room for another.
    timer->setInterval(OtherCopiesLookMs);
    connect(timer, &QTimer::timeout, this, [this] {
        try {
            showOtherCopiesChanges();
        } catch (const EngineError&) {
            // A look that fails (the file busy a moment) is simply taken again.
        }
    });
    timer->start();
    changeTimer_ = timer;
}

// Safe to call when nothing is being followed. The holds the windows registered are kept, as they
// belong to the windows and go on counting for the next project.
void ProjectDocument::stopFollowingOtherCopies() {
    delete changeTimer_;
    changeTimer_ = nullptr;
    changeWatch_.reset();
    changesWaiting_.clear();
    everyMemberWaiting_ = false;
}

// Lets a window put off showing other copies' changes, for example while the user is in the middle
// of something. The callback is asked at each look with changes waiting, until its window is
// destroyed; it needs no unregistering.
void ProjectDocument::holdOtherCopiesChangesWhile(QObject* window, std::function<bool()> busy) {
    changeHolds_.emplace_back(window, std::move(busy));
}

// Gathers changes first and shows them only if no window is busy. What is held back stays in
// changesWaiting_ and is shown at a later look, even if nothing new has changed by then. Returns
// whether anything visible changed.
bool ProjectDocument::showOtherCopiesChanges() {
    if (!changeWatch_ || !project_.database || !project_.database->isOpen()) return false;
    const std::vector<int> changed = changeWatch_->changedMembers();
    // A member changed again while still waiting is queued once; his row is read when he is shown,
    // so one reading covers all his changes.
    QSet<int> queued(changesWaiting_.begin(), changesWaiting_.end());
    for (const int loadIndex : changed) {
        if (!queued.contains(loadIndex)) {
            queued.insert(loadIndex);
            changesWaiting_.push_back(loadIndex);
        }
    }
    everyMemberWaiting_ = everyMemberWaiting_ || changeWatch_->everyMemberChanged();
    if (changesWaiting_.empty() && !everyMemberWaiting_) return false;
    // Holds of destroyed windows go before any callback is asked, since a callback may refer to
    // its window.
    changeHolds_.erase(
        std::remove_if(changeHolds_.begin(), changeHolds_.end(), [](const auto& hold) { return hold.first.isNull(); }),
        changeHolds_.end());
    for (const auto& hold : changeHolds_) {
        if (hold.second && hold.second()) return false;
    }
    // Each member read alone costs a pass over the staff table; many are
    // read in one listing of them all.
    if (everyMemberWaiting_ || changesWaiting_.size() >= size_t(ManyMemberChanges)) {
        changesWaiting_.clear();
        everyMemberWaiting_ = false;
        reloadMembers();
        return true;
    }
    const std::vector<int> waiting = std::exchange(changesWaiting_, {});
    bool shown = false;
    // The call stands left of the || on purpose: the other way round, the first change shown would
    // keep the remaining members from being read.
    for (const int loadIndex : waiting) shown = showOtherCopysChange(loadIndex) || shown;
    return shown;
}

void ProjectDocument::recountStaffCaption() {
    // A caption that counts the members counts them again; one of a search
    // says what the search found and stays.
    const QString counted = QStringLiteral("Staff Members: ");
    if (staffList_->caption().startsWith(counted)) staffList_->setCaption(counted + numberText(staffList_->count()));
}

// Brings one member into line with his row as another copy left it: taken out if the row is gone,
// added if he is new, otherwise updated. Changes made by this copy may come through here too; they
// read back equal to what is shown and end without a signal.
bool ProjectDocument::showOtherCopysChange(int loadIndex) {
    const QString staff = project_.database->storedTableName(staffTableName());
    // A display field of the staff row is read with it; one of another tab
    // keeps what the listing read.
    QString columns = QStringLiteral("\"LastName\", \"FirstName\", \"Floor\", \"LocationX\", \"LocationY\"");
    // Numbers of the display fields that are really in the query, in column order. The names and
    // the place take columns 0 to 4, so entry i is column 5 + i. If only field 2 is in the staff
    // table, its value is column 5 but belongs in displayValues[1].
    std::vector<int> shownFields;
    const TableDef staffColumns = project_.database->tableDef(staff);
    for (const int number : {1, 2}) {
        const DisplayFieldRef& field = project_.displayField(number);
        if (!isStaffTableField(field) || field.FieldType == FieldType::Binary) continue;
        const int index = staffColumns.indexOf(field.FieldName);
        if (index < 0) continue;
        columns += QStringLiteral(", ") + quoteIdentifier(staffColumns.fields[size_t(index)].name);
        shownFields.push_back(number);
    }
    // The mark of having left the company directory, after the display fields.
    const int leftIndex = staffColumns.indexOf(leftDirectoryColumn());
    if (leftIndex >= 0) columns += QStringLiteral(", ") + quoteIdentifier(staffColumns.fields[size_t(leftIndex)].name);
    PreparedStatement row(
        *project_.database,
        QStringLiteral("SELECT %1 FROM %2 WHERE \"LoadIndex\" = ?").arg(columns, quoteIdentifier(staff)));
    row.bind(1, loadIndex);
    const bool found = row.step();
    int slot = project_.slotOf(loadIndex);
    if (!found) {
        // Added and deleted again before this copy ever listed him: there is nothing to take out.
        if (slot == -1) return false;
        const int listRow = staffList_->rowOfSlot(slot);
        // He is nobody's any more, so his number is not shown again.
        project_.member(slot)->loadIndex = 0;
        // A deletion of this copy's own has taken his entry out already and
        // was told then.
        if (listRow < 0) return false;
        staffList_->removeItem(listRow);
        if (selection_.slot() == slot) selection_.choose(-1);
        recountStaffCaption();
        Q_EMIT memberRemoved(slot);
        return true;
    }
    // A floor that is no floorplan of the project shows him on none, as listing him would.
    const QString storedFloor = row.columnText(2);
    const bool placed = isPlacedOnFloor(project_.floorNames, floorTabs_->visible(), storedFloor);
    const QString floor = placed ? storedFloor : notPlacedFloor();
    const double storedX = row.column(3).toDouble();
    const double storedY = row.column(4).toDouble();
    const QString entry = staffDisplayName(row.columnText(0), row.columnText(1), placed);
    const bool added = slot == -1;
    // A row whose number no member can have is not listed, here as anywhere.
    if (added && (loadIndex < 1 || loadIndex > MaxLoadIndex)) return false;
    if (added) {
        StaffMember member;
        member.loadIndex = loadIndex;
        member.displayValues = {QStringLiteral(" "), QStringLiteral(" ")};
        slot = project_.appendMember(member);
        // Marks the number as taken in this copy as well, so that it is not regarded as free for a
        // member added here. The size test guards the index.
        if (size_t(loadIndex) < project_.loadIndexUsed.size()) project_.loadIndexUsed[size_t(loadIndex)] = true;
    }
    StaffMember* member = project_.member(slot);
    // A place this copy wrote itself reads back rounded to whole twips: it
    // is no move, and the panel where the user put it stays as it is.
    const double scale = double(positionScale());
    // Compares in stored units. Rounding to whole units is off by at most 0.5, and the 0.51 leaves
    // a little for float precision. At scale 1.25 a panel dropped at 501 is 400.8 stored and reads
    // back as 401: a difference of 0.2 is no move.
    const auto differs = [scale](float shown, double stored) {
        return std::fabs(double(shown) / scale - stored) > 0.51;
    };
    const bool moved = added || member->floor != floor || differs(member->x, storedX) || differs(member->y, storedY);
    if (moved) {
        member->floor = floor;
        member->x = float(storedX * scale);
        member->y = float(storedY * scale);
    }
    bool valuesChanged = false;
    for (size_t i = 0; i < shownFields.size(); ++i) {
        const QString value = displayText(defaultValueText(row.column(int(5 + i))));
        QString& shown = member->displayValues[size_t(shownFields[i] - 1)];
        // A new member's blank keeps the room of his panel's line.
        if (value == shown || (value.isEmpty() && shown == QStringLiteral(" "))) continue;
        // Only a new member's empty value becomes a blank; for one already shown, a value that was
        // emptied elsewhere is really emptied.
        shown = value.isEmpty() && added ? QStringLiteral(" ") : value;
        valuesChanged = true;
    }
    const int listRow = staffList_->rowOfSlot(slot);
    // A member a search left out of the list stays out of it.
    const bool renamed = listRow >= 0 ? staffList_->text(listRow) != entry : added;
    if (renamed) {
        // The entry goes to its sorted place; the chosen entry stays chosen.
        const int chosenRow = staffList_->listIndex();
        const int chosenSlot = chosenRow >= 0 ? staffList_->itemData(chosenRow) : -1;
        if (listRow >= 0) staffList_->removeItem(listRow);
        staffList_->addItem(entry, slot);
        // The chosen entry is found again by its slot, because its row may have shifted when the
        // other entry moved. If "Adams" at row 0 becomes "Young", a chosen "Baker" goes from row 1
        // to row 0.
        if (chosenSlot != -1) staffList_->setListIndex(staffList_->rowOfSlot(chosenSlot));
        if (added) recountStaffCaption();
    }
    // The mark follows the display fields, so with two of them it is column 7 and with none column
    // 5. It is set here, ahead of the test below, so that the list is updated even when nothing
    // else has changed.
    const bool leftChanged =
        leftIndex >= 0 && staffList_->setLeft(slot, row.column(int(5 + shownFields.size())).toBool());
    if (!moved && !renamed && !valuesChanged && !leftChanged) return false;
    Q_EMIT memberChangedElsewhere(slot);
    return true;
}

}  // namespace tallimar

namespace tallimar {

// Writes both names in one grouped change and then shows them. Names equal to the stored ones
// count as success but leave no undo step and no signal. The old names come from the row and not
// from the list, so undo restores what was really stored.
bool ProjectDocument::renameMember(int slot, const QString& lastName, const QString& firstName) {
    if (!session_.mayModifyInfo()) return false;
    const StaffMember* member = project_.member(slot);
    if (!member) return false;
    Database& db = project_.requireDatabase();
    const int loadIndex = member->loadIndex;
    const QString lastColumn = QStringLiteral("LastName");
    const QString firstColumn = QStringLiteral("FirstName");
    StoredNames before;
    bool changed = false;
    db.changeTogether({}, [&] {
        auto staff = db.openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
        staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
        // Editing whatever record the search left current would rename someone else.
        if (staff->noMatch()) throw EngineError(EngineErrorCode::RecordDeleted, QStringLiteral("Record is deleted."));
        before = {staff->value(lastColumn).toString(), staff->value(firstColumn).toString()};
        if (before.lastName == lastName && before.firstName == firstName) return;
        staff->edit();
        try {
            staff->setValue(lastColumn, typedFieldValue(staff->field(lastColumn), lastName));
            staff->setValue(firstColumn, typedFieldValue(staff->field(firstColumn), firstName));
            staff->update();
        } catch (...) {
            // A value the field does not accept would leave the record set in the middle of an
            // edit; the edit is dropped before the error goes on to the caller. Only an edit still
            // open is cancelled, as update() may already have ended it.
            if (staff->editing()) staff->cancelUpdate();
            throw;
        }
        changed = true;
    });
    if (!changed) return true;
    if (!replaying_) pushChange(new RenameChange(loadIndex, before, {lastName, firstName}));
    showMemberNames(slot, lastName, firstName);
    return true;
}

// Names as the table holds them now, as plain text so they compare with those a change has kept; a
// null name reads as empty. Gives nothing when the row is gone.
std::optional<StoredNames> ProjectDocument::storedNames(int loadIndex) {
    const std::optional<StaffNames> names = readStaffNames(project_.requireDatabase(), loadIndex);
    if (!names) return std::nullopt;
    return StoredNames{names->lastName.toString(), names->firstName.toString()};
}

}  // namespace tallimar
