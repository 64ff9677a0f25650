#include "userinfo/ui/captionfield.h"

namespace tallimar {

CaptionField::CaptionField(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(0, 0, 2, 0);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

}  // namespace tallimar
