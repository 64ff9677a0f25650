/*
 * Shows a bound value as a tick, null as unticked, and remembers it to detect changes.
 */
#include "userinfo/ui/fieldcheckbox.h"

namespace tallimar {

FieldCheckBox::FieldCheckBox(const FieldDef& column, QWidget* parent) : QCheckBox(parent), column_(column) {}

void FieldCheckBox::showBoundValue(const QVariant& value) {
    shown_ = !value.isNull() && value.toBool();
    setChecked(shown_);
}

}  // namespace tallimar
