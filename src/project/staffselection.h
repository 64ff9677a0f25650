#pragma once

#include <QObject>

namespace tallimar {

// The chosen staff member, by staff slot, that the plan, the staff list and
// the information form all follow. -1 is nobody; before any project was
// opened it is 0, a slot that is nobody's either.
class StaffSelection : public QObject {
    Q_OBJECT

public:
    explicit StaffSelection(QObject* parent = nullptr) : QObject(parent) {}

    int slot() const { return slot_; }
    // Chooses the member at a slot; the watchers hear of it only when
    // another one than before is chosen.
    void choose(int slot);

Q_SIGNALS:
    void chosen(int slot, int previousSlot);

private:
    int slot_ = 0;
};

}  // namespace tallimar
