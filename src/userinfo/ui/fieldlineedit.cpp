#include "userinfo/ui/fieldlineedit.h"

#include "userinfo/recordbinding.h"

namespace tallimar {

FieldLineEdit::FieldLineEdit(FieldKind kind, const FieldDef& column, QWidget* parent)
    : QLineEdit(parent), kind_(kind), column_(column) {
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void FieldLineEdit::showBoundValue(const QVariant& value) {
    shown_ = RecordBinding::displayText(column_, value);
    setText(shown_);
    setCursorPosition(0);
}

void FieldLineEdit::focusBoundControl() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

}  // namespace tallimar
