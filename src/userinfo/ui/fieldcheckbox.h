#pragma once

#include "platform/fielddef.h"
#include "userinfo/boundcontrol.h"

#include <QCheckBox>

namespace tallimar {

// The box of a Checkbox field (the array checkboxFields); its caption stands apart.
class FieldCheckBox : public QCheckBox, public BoundControl {
    Q_OBJECT

public:
    FieldCheckBox(const FieldDef& column, QWidget* parent);

    QString dataField() const override { return column_.name; }
    // The column was renamed: the control is bound to its new name.
    void setDataField(const QString& name) { column_.name = name; }
    QVariant boundValue() const override { return isChecked(); }
    void showBoundValue(const QVariant& value) override;
    bool boundValueChanged() const override { return isChecked() != shown_; }
    void acceptBoundValue() override { shown_ = isChecked(); }
    void focusBoundControl() override { setFocus(Qt::OtherFocusReason); }

private:
    FieldDef column_;
    bool shown_ = false;
};

}  // namespace tallimar
