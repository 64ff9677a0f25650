#include "userinfo/ui/captionfield.h"

#include "platform/twips.h"
#include "userinfo/fieldlayout.h"

namespace tallimar {

CaptionField::CaptionField(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    // The text keeps to the right of the box less the box's padding, so it
    // reads from the caption's stored left and ends before the field, and a
    // longer text grows to the left as it is typed.
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(0, 0, twipsToPixels(CaptionWidthPadding) - 2, 0);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

}  // namespace tallimar
