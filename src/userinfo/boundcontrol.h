#pragma once

#include <QString>
#include <QVariant>

namespace tallimar {

// A control of the information form bound by column name to the form's
// record binding. The control keeps what the user makes of the value; the
// binding reads it back when the record is saved.
class BoundControl {
public:
    virtual ~BoundControl() = default;

    // The column the control shows.
    virtual QString dataField() const = 0;
    // What the control holds: text as a QString (empty when cleared), a
    // checkbox as a bool, a picture as its bytes (empty when none).
    virtual QVariant boundValue() const = 0;
    // Shows the record's value (null shows as empty) and takes it as the
    // unchanged state.
    virtual void showBoundValue(const QVariant& value) = 0;
    // True when what the control holds differs from what was last shown or
    // saved.
    virtual bool boundValueChanged() const = 0;
    // What the control holds is now what the record holds.
    virtual void acceptBoundValue() = 0;
    // Puts the keyboard focus into the control, to point out a refused value.
    virtual void focusBoundControl() {}
};

}  // namespace tallimar
