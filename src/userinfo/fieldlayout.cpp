/*
 * Works out, in twips, where captions, fields, buttons and the window's own parts go. Stored
 * values pass through storedTwips into a PlacementRow; captionRect uses that row and the text
 * width, and the resulting caption width then goes into fieldRect, so the caption has to be
 * computed first. The functions keep no state, and each result depends on the arguments and the
 * constants of the header, apart from text measures, which also depend on the fonts available.
 */
#include "userinfo/fieldlayout.h"

#include "platform/twips.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tallimar {

std::optional<int> storedTwips(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // NaN must be caught here: clamp would let it through, and converting it to int is undefined.
    if (!ok || std::isnan(number)) return std::nullopt;
    // Clamping comes before the conversion, since 1e12 does not fit an int; it ends as 32767. In
    // the default rounding mode halves go to the even number, so 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(std::clamp(number, -32768.0, 32767.0)));
}

PlacementRow placementRowOf(const QVariant& left, const QVariant& top, const QVariant& width, const QVariant& height) {
    return {storedTwips(left).value_or(0), storedTwips(top).value_or(0), storedTwips(width), storedTwips(height)};
}

QSize fieldTemplateSize(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text:
            return {2025, 315};
        case FieldKind::Memo:
            return {1425, 765};
        case FieldKind::Number:
            return {2010, 315};
        case FieldKind::Date:
            return {2055, 315};
        case FieldKind::Checkbox:
            return {255, 255};
        case FieldKind::Picture:
            return {1368, 1428};
        case FieldKind::None:
            break;
    }
    return {};
}

QRect captionRect(FieldKind kind, const std::optional<PlacementRow>& captionRow,
                  const std::optional<PlacementRow>& fieldRow, int textWidth) {
    QPoint at(0, 0);
    // A caption row wins even when it says 0, 0. Without one, a checkbox at 3000, 600 puts its
    // caption at 3255, 600, the box being 255 wide.
    if (captionRow) {
        at = {captionRow->left, captionRow->top};
    } else if (kind == FieldKind::Checkbox && fieldRow && fieldRow->left != 0) {
        at = {fieldRow->left + fieldTemplateSize(FieldKind::Checkbox).width(), fieldRow->top};
    }
    return {at, QSize(textWidth + CaptionWidthPadding, CaptionTemplateSize.height())};
}

QRect fieldRect(FieldKind kind, const std::optional<PlacementRow>& fieldRow, int captionWidth) {
    const QSize templateSize = fieldTemplateSize(kind);
    const int left = fieldRow ? fieldRow->left : 0;
    const int top = fieldRow ? fieldRow->top : 0;
    if (kind == FieldKind::Checkbox) {
        if (left == 0 && top == 0) return {QPoint(captionWidth, 0), templateSize};
        return {QPoint(left, top), templateSize};
    }
    // Both must be non-zero. A Number field stored at 0, 900 with a caption 1200 wide goes to
    // 1000, 900 at template size, and its stored width and height are ignored.
    if (left != 0 && top != 0) {
        return {QPoint(left, top), QSize(fieldRow->width.value_or(templateSize.width()),
                                         fieldRow->height.value_or(templateSize.height()))};
    }
    const int shift = kind == FieldKind::Number ? NumberFieldShift : 0;
    return {QPoint(captionWidth - shift, top), templateSize};
}

QRect dateButtonRect(const QRect& dateField) {
    // Uses left plus width because QRect::right() is one less, which would make the button overlap
    // the field.
    return {QPoint(dateField.left() + dateField.width(), dateField.top()), DateButtonSize};
}

QRect captionResized(const QRect& caption, const QSize& textSize) {
    const int width = textSize.width() + CaptionWidthPadding;
    const int height = textSize.height() + CaptionHeightPadding;
    // A caption at left 1000, 900 wide, whose text grows to 900 becomes 1200 wide and moves to
    // left 700, so its right edge stays at 1900. A long text can make left negative.
    return {caption.left() - (width - caption.width()), caption.top(), width, height};
}

QRect addPictureButtonRect(const QRect& picture) {
    // A picture of template size at 0, 0 gets this button at 30, 1023 and the remove button at
    // 405, 1023.
    return {QPoint(picture.left() + 30, picture.top() + picture.height() - PictureButtonSize.height() - 30),
            PictureButtonSize};
}

QRect removePictureButtonRect(const QRect& picture) {
    const QRect add = addPictureButtonRect(picture);
    return {QPoint(add.left() + add.width(), add.top()), PictureButtonSize};
}

QFont fieldFont(double pointSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize > 0 ? pointSize : DefaultFieldFontSize);
    return font;
}

QSize textSizeTwips(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    // Rounds up to whole pixels before converting, so the measured text is not cut off by a
    // fraction of a pixel.
    return {int(std::ceil(metrics.horizontalAdvance(text))) * TwipsPerPixel,
            int(std::ceil(metrics.height())) * TwipsPerPixel};
}

QSize initialFormSize(int storedWidth, int storedHeight) {
    // One measure that is too small discards both: 3399 x 5000 opens at 7704 x 5724.
    if (storedWidth < 3400 || storedHeight < 2900) return {7704, 5724};
    return {storedWidth, storedHeight};
}

QSize clientSizeOf(const QSize& formSize) { return formSize - FormFrameAllowance; }
QSize formSizeOf(const QSize& clientSize) { return clientSize + FormFrameAllowance; }

QPoint formPositionOver(const QRect& owner, const QSize& formSize) {
    // A window larger than its owner starts to the left of it or above it.
    return {owner.left() + owner.width() / 2 - formSize.width() / 2,
            owner.top() + owner.height() / 2 - formSize.height() / 2};
}

std::optional<FormLayout> formLayoutFor(const QSize& formSize) {
    if (formSize.width() < FormLayoutMinimum || formSize.height() < FormLayoutMinimum) return std::nullopt;
    FormLayout layout;
    const QRect strip = TabStripDesignRect;
    // A 3000 x 3000 window gives a strip of 2645 x 1980 and a field area of 2445 x 1555. The field
    // area ends 125 twips before the strip's right edge and 80 above its bottom at any size, so
    // the margins here and the two below must change together.
    layout.tabStrip =
        QRect(strip.left(), strip.top(), formSize.width() - strip.left() - 250, formSize.height() - strip.top() - 525);
    layout.fieldArea =
        QRect(FieldAreaDesignRect.topLeft(), QSize(layout.tabStrip.width() - 200, layout.tabStrip.height() - 425));
    layout.designBoxLeft = formSize.width() - DesignBoxDesignRect.width();
    return layout;
}

}  // namespace tallimar
