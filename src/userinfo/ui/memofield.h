#pragma once

#include "platform/fielddef.h"
#include "userinfo/boundcontrol.h"

#include <QPlainTextEdit>

namespace tallimar {

// The multi-line input of a Memo field (the array memoFields).
class MemoField : public QPlainTextEdit, public BoundControl {
    Q_OBJECT

public:
    MemoField(const FieldDef& column, QWidget* parent);

    const FieldDef& column() const { return column_; }

    QString dataField() const override { return column_.name; }
    // The column was renamed: the control is bound to its new name.
    void setDataField(const QString& name) { column_.name = name; }
    QVariant boundValue() const override { return toPlainText(); }
    void showBoundValue(const QVariant& value) override;
    bool boundValueChanged() const override { return toPlainText() != shown_; }
    void acceptBoundValue() override { shown_ = toPlainText(); }
    void focusBoundControl() override { setFocus(Qt::OtherFocusReason); }

private:
    FieldDef column_;
    QString shown_;
};

}  // namespace tallimar
