/*
 * Stores the new slot before emitting, so watchers calling slot() see it.
 */
#include "project/staffselection.h"

namespace tallimar {

void StaffSelection::choose(int slot) {
    if (slot == slot_) return;
    const int previous = slot_;
    slot_ = slot;
    Q_EMIT chosen(slot, previous);
}

}  // namespace tallimar
