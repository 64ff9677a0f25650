#pragma once

#include "platform/fielddef.h"
#include "userinfo/boundcontrol.h"

#include <QByteArray>
#include <QFrame>
#include <QImage>

namespace tallimar {

// The picture of a Picture field (the array pictureFields): the stored picture
// file's bytes, drawn stretched to the field's size inside a single border.
class PictureField : public QFrame, public BoundControl {
    Q_OBJECT

public:
    PictureField(const FieldDef& column, QWidget* parent);

    // Puts a picture into the field (bytes of a picture file), or clears it
    // with empty bytes; the record gets it when it is next saved.
    void setPictureBytes(const QByteArray& bytes);
    const QByteArray& pictureBytes() const { return bytes_; }
    bool hasPicture() const { return !image_.isNull(); }

    QString dataField() const override { return column_.name; }
    // The column was renamed: the control is bound to its new name.
    void setDataField(const QString& name) { column_.name = name; }
    QVariant boundValue() const override { return bytes_; }
    void showBoundValue(const QVariant& value) override;
    bool boundValueChanged() const override { return bytes_ != shown_; }
    void acceptBoundValue() override { shown_ = bytes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FieldDef column_;
    QByteArray bytes_;
    QByteArray shown_;
    QImage image_;
};

}  // namespace tallimar
