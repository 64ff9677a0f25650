/*
 * Looks up and keeps the staff list of a project, and guards access to its database. Members are
 * reached by slot, their position in the vector, or by LoadIndex, a number searched for. Lookups
 * by slot go through member, so a slot out of range gives a plain default, not an error.
 */
#include "project/project.h"

#include "platform/database.h"
#include "platform/engineerror.h"

namespace tallimar {

Database& Project::requireDatabase() const {
    if (!database) throw objectInvalidError();
    return *database;
}

// The sign is tested before the cast, as -1 would become a huge size_t. The pointer goes stale
// when appendMember makes the vector grow.
StaffMember* Project::member(int slot) {
    return slot >= 0 && size_t(slot) < staff.size() ? &staff[size_t(slot)] : nullptr;
}

const StaffMember* Project::member(int slot) const {
    return slot >= 0 && size_t(slot) < staff.size() ? &staff[size_t(slot)] : nullptr;
}

int Project::loadIndexAt(int slot) const {
    const StaffMember* found = member(slot);
    return found ? found->loadIndex : 0;
}

int Project::slotOf(int loadIndex) const {
    for (size_t slot = 1; slot < staff.size(); ++slot) {
        if (staff[slot].loadIndex == loadIndex) return int(slot);
    }
    return -1;
}

QString Project::displayValue(int number, int slot) const {
    const StaffMember* found = member(slot);
    return found ? found->displayValues[number == 2 ? 1 : 0] : QString();
}

void Project::clearStaff(size_t slots) {
    staff.assign(slots, StaffMember());
    loadIndexUsed.assign(size_t(MaxLoadIndex) + 1, false);
}

int Project::appendMember(const StaffMember& added) {
    // Slot 0 is nobody's, so the first member ever added gets slot 1.
    if (staff.empty()) staff.resize(1);
    staff.push_back(added);
    return int(staff.size()) - 1;
}

std::optional<int> Project::takeNewLoadIndex() {
    if (loadIndexUsed.size() < size_t(MaxLoadIndex) + 1) loadIndexUsed.resize(size_t(MaxLoadIndex) + 1, false);
    // With 1, 2 and 4 flagged this returns 3.
    for (int n = 1; n <= MaxLoadIndex; ++n) {
        if (loadIndexUsed[size_t(n)]) continue;
        loadIndexUsed[size_t(n)] = true;
        return n;
    }
    return std::nullopt;
}

}  // namespace tallimar
