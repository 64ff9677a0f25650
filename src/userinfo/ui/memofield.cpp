/*
 * Wraps a column's text at the editor's width and lets Tab move on to the next control; a null
 * value shows as empty text.
 */
#include "userinfo/ui/memofield.h"

namespace tallimar {

MemoField::MemoField(const FieldDef& column, QWidget* parent) : QPlainTextEdit(parent), column_(column) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(2);
}

void MemoField::showBoundValue(const QVariant& value) {
    shown_ = value.isNull() ? QString() : value.toString();
    setPlainText(shown_);
}

}  // namespace tallimar
