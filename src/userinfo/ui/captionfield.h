#pragma once

#include <QLineEdit>

namespace tallimar {

// The caption of a field (the array captionFields): the column's name as
// right-aligned text without a border. Its tag holds the field's column type
// code as text (" 10"), so a click on it selects a field of the right kind.
// In design mode the text can be typed over, which renames the column.
class CaptionField : public QLineEdit {
    Q_OBJECT

public:
    explicit CaptionField(QWidget* parent);

    QString tag;
    // The column type code held in the tag.
    int typeCode() const { return tag.trimmed().toInt(); }
};

}  // namespace tallimar
