#pragma once

#include "platform/fielddef.h"
#include "userinfo/boundcontrol.h"
#include "userinfo/fieldkinds.h"

#include <QLineEdit>

namespace tallimar {

// The one-line input of a Text, Number or Date field (the arrays textFields,
// numberFields and dateFields), bound to its column.
class FieldLineEdit : public QLineEdit, public BoundControl {
    Q_OBJECT

public:
    FieldLineEdit(FieldKind kind, const FieldDef& column, QWidget* parent);

    FieldKind kind() const { return kind_; }
    const FieldDef& column() const { return column_; }

    QString dataField() const override { return column_.name; }
    // The column was renamed: the control is bound to its new name.
    void setDataField(const QString& name) { column_.name = name; }
    QVariant boundValue() const override { return text(); }
    void showBoundValue(const QVariant& value) override;
    bool boundValueChanged() const override { return text() != shown_; }
    void acceptBoundValue() override { shown_ = text(); }
    void focusBoundControl() override;

protected:
    // A Number field left empty gets "0"; a new member's
    // placeholder name is selected as its field gets the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FieldKind kind_;
    FieldDef column_;
    QString shown_;
};

}  // namespace tallimar
