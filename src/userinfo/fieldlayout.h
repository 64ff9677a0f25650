#pragma once

#include "userinfo/fieldkinds.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>

namespace tallimar {

// Where the information form puts its captions and fields, in twips inside
// the field area. The badge printout places fields by the same rules.
//
// A caption is right-aligned text whose left edge is its stored left; a field
// with a stored non-zero left and top has its stored place and size; any
// other field sits at the stored top (0 without a row) with its left at the
// caption's width (a Number field 200 further left) and has its kind's
// template size; a checkbox keeps its stored place unless both left and top
// are 0 and always has the template size; a caption without a row sits at
// 0, 0, except a checkbox's, which goes just right of a placed box; a date
// field's button sits against its right edge.

// One row of a field-definitions table: Left and Top, and Width and height
// where they are not empty.
struct PlacementRow {
    int left = 0;
    int top = 0;
    std::optional<int> width;
    std::optional<int> height;
};

// A row's measures as the file holds them: empty (no measure), or a number
// clamped to the 16-bit range of the columns, so a position another tool
// wrote far outside (1e12) stays a place the layout arithmetic can hold.
std::optional<int> storedTwips(const QVariant& value);
// A row from its stored Left, Top, Width and height; an empty Left or Top is 0.
PlacementRow placementRowOf(const QVariant& left, const QVariant& top, const QVariant& width, const QVariant& height);

constexpr QSize CaptionTemplateSize{645, 225};
constexpr QSize DateButtonSize{330, 315};
constexpr QSize PictureButtonSize{375, 375};
// A caption is as wide as its text and this much more (and, as it is typed
// into, as high as its text and the other).
constexpr int CaptionWidthPadding = 300;
constexpr int CaptionHeightPadding = 50;
// Number fields without a place of their own stand this much further left.
constexpr int NumberFieldShift = 200;
// The font size of fields when the option gives none.
constexpr double DefaultFieldFontSize = 8;

// The template size of each kind's control; an empty size for None.
QSize fieldTemplateSize(FieldKind kind);

// The caption of a field: at its row's Left and Top (only those are read),
// 0, 0 without one, or for a checkbox without a caption row whose own row
// has a non-zero Left, just right of the box at its top. It is as wide as
// its text plus the padding and as high as the template.
QRect captionRect(FieldKind kind, const std::optional<PlacementRow>& captionRow,
                  const std::optional<PlacementRow>& fieldRow, int textWidth);

// The input control of a field given its row and the width of its caption.
// A stored size that is empty leaves that measure at the template's.
QRect fieldRect(FieldKind kind, const std::optional<PlacementRow>& fieldRow, int captionWidth);

// The calendar button of a date field: against its right edge, at its top.
QRect dateButtonRect(const QRect& dateField);

// A caption whose text changed: as wide and high as the text plus the
// paddings, its right edge kept where it was.
QRect captionResized(const QRect& caption, const QSize& textSize);

// The add-picture and remove-picture buttons over a picture field: in its
// bottom-left corner, 30 twips in, side by side.
QRect addPictureButtonRect(const QRect& picture);
QRect removePictureButtonRect(const QRect& picture);

// The font of field values and captions at a size in points; sizes of 0 or
// less are the default size.
QFont fieldFont(double pointSize);
// The size of a text in that font, in twips on the 96 dpi logical screen.
QSize textSizeTwips(const QFont& font, const QString& text);

// The window. Its stored size, like the design positions, includes the
// window's frame and title bar, which the window system draws outside the
// client area; these are the allowances the stored sizes always assumed.
constexpr QSize FormFrameAllowance{120, 405};
// Sizes at or above which a resize lays out the window again.
constexpr int FormLayoutMinimum = 3000;

// The size the window opens at: the stored one, or 7704 x 5724 when the
// stored width is below 3400 or the height below 2900.
QSize initialFormSize(int storedWidth, int storedHeight);
// The client size of a window of that size, and back.
QSize clientSizeOf(const QSize& formSize);
QSize formSizeOf(const QSize& clientSize);
// The window's top-left corner that centres it over its owner.
QPoint formPositionOver(const QRect& owner, const QSize& formSize);

// What a resize sets: the tab strip keeps its design left and top and grows
// with the window, the field area keeps its left and top and stays inside
// the strip, and the "Form Designer" box keeps to the right edge.
struct FormLayout {
    QRect tabStrip;
    QRect fieldArea;
    int designBoxLeft = 0;
};
constexpr QRect TabStripDesignRect{105, 495, 7560, 4650};
constexpr QRect FieldAreaDesignRect{180, 840, 7395, 4200};
constexpr QRect DesignBoxDesignRect{6150, 210, 1590, 255};
// Nothing for a window smaller than 3000 twips either way: it keeps the
// layout it had.
std::optional<FormLayout> formLayoutFor(const QSize& formSize);

}  // namespace tallimar
