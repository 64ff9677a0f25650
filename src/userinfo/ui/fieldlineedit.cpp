#include "userinfo/ui/fieldlineedit.h"

#include "platform/displaytext.h"
#include "userinfo/fieldbehaviour.h"
#include "userinfo/recordbinding.h"

#include <QFocusEvent>
#include <QTimer>

namespace tallimar {

FieldLineEdit::FieldLineEdit(FieldKind kind, const FieldDef& column, QWidget* parent)
    : QLineEdit(parent), kind_(kind), column_(column) {
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void FieldLineEdit::showBoundValue(const QVariant& value) {
    setText(tallimar::displayText(RecordBinding::displayText(column_, value)));
    // What the box holds (cut for display and to its length) counts as
    // unchanged, so an untouched box never writes a cut value back.
    shown_ = text();
    setCursorPosition(0);
}

void FieldLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (kind_ != FieldKind::Text || !selectsPlaceholderOnFocus(column_.name, text())) return;
    selectAll();
    // A click places the cursor after the focus arrived; the selection is
    // made again once the click is done.
    if (event->reason() == Qt::MouseFocusReason) {
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && selectsPlaceholderOnFocus(column_.name, text())) selectAll();
        });
    }
}

void FieldLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only the focus going to another control counts as leaving the field,
    // not the window losing the focus to a message or another program.
    if (kind_ != FieldKind::Number || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason) {
        return;
    }
    const QString cleaned = cleanedNumberText(text());
    if (cleaned != text()) setText(cleaned);
}

void FieldLineEdit::focusBoundControl() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

}  // namespace tallimar
