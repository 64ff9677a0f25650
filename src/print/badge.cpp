/*
 * Builds a staff badge in separate steps: reading, layout and drawing. readBadgeFields collects
 * the columns of a tab with one member's values and form positions, which the caller puts into a
 * BadgeJob. layoutBadge turns the job into a list of items in twips without touching a painter,
 * and paintBadge draws that list from front to back of the vector, so later items cover earlier
 * ones. printBadge runs the same drawing on the printer. The fonts measured during layout have to
 * match those used in painting, or text and boxes drift apart.
 */
#include "print/badge.h"

#include "platform/conversions.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/pictures.h"
#include "platform/recordset.h"
#include "platform/twips.h"
#include "print/pageprinter.h"
#include "userinfo/userinfotabs.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace tallimar {

namespace {

const QColor LabelBackground(255, 255, 128);

// An invalid value gives an empty text, so the field's box is still drawn, but blank.
QString valueText(const BadgeField& field) {
    if (!field.value.isValid()) return {};
    switch (field.type) {
        case FieldType::DateTime:
            return defaultDateText(field.value.toDateTime());
        case FieldType::Single:
            return field.value.typeId() == QMetaType::Double ? defaultNumberText(field.value.toDouble())
                                                             : field.value.toString();
        default:
            return field.value.toString();
    }
}

// Measures in the font paintBadge will draw with: Arial for fields and captions, bold Times New
// Roman for the titles. layoutBadge uses the result as twips without converting it.
double textWidthAt(double points, const QString& text, bool serifBold = false) {
    return QFontMetricsF(
               printFont(serifBold ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"), points, serifBold))
        .horizontalAdvance(text);
}

double lineHeightAt(double points, bool serifBold = false) {
    return QFontMetricsF(
               printFont(serifBold ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"), points, serifBold))
        .height();
}

// Draws two nested lines on each side, all inside r. Each pen is centred on its path, so with px =
// 10 the insets of 5 and 15 fill the bands 0 to 10 and 10 to 20. The light sides come last and
// therefore win at the corners they share with the dark ones.
void sunkenEdge(QPainter& painter, const QRectF& r, double px) {
    // Dark grey and black along the top and left, light grey and white along
    // the bottom and right: the edge of a field set into the card.
    auto edge = [&](const QColor& colour, double inset, bool topLeft) {
        painter.setPen(QPen(colour, px));
        const QRectF e = r.adjusted(inset, inset, -inset, -inset);
        if (topLeft) {
            painter.drawLine(e.topLeft(), e.topRight());
            painter.drawLine(e.topLeft(), e.bottomLeft());
        } else {
            painter.drawLine(e.bottomLeft(), e.bottomRight());
            painter.drawLine(e.topRight(), e.bottomRight());
        }
    };
    edge(QColor(128, 128, 128), px / 2, true);
    edge(Qt::black, px * 1.5, true);
    edge(Qt::white, px / 2, false);
    edge(QColor(192, 192, 192), px * 1.5, false);
}

void frame(QPainter& painter, const QRectF& r, bool look3D, double px) {
    if (look3D) {
        sunkenEdge(painter, r, px);
    } else {
        painter.setPen(QPen(Qt::black, px));
        // drawRect fills with the current brush, which would cover the text box or picture already
        // painted beneath the frame.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(px / 2, px / 2, -px / 2, -px / 2));
    }
}

BadgeLayout::Item itemOf(BadgeLayout::ItemKind kind, const QRectF& rect, const QString& text = {},
                         double fontSize = 0) {
    BadgeLayout::Item item;
    item.kind = kind;
    item.rect = rect;
    item.text = text;
    item.fontSize = fontSize;
    return item;
}

}  // namespace

// layoutBadge takes 200 off the form's width and 1700 off its height without checking, so call
// this first. The smallest accepted form, 3400 by 2900 at scale 1 and without titles, gives a
// badge of 3300 by 2435.
QString badgeFormSizeProblem(const QSize& formSize) {
    if (formSize.width() < 3400 || formSize.height() < 2900)
        return QCoreApplication::translate("Badge", "The User Form is not large enough to create a badge.");
    return {};
}

BadgeFields readBadgeFields(Database& db, const QString& tab, int loadIndex) {
    BadgeFields result;
    const QString table = tabTableName(tab.trimmed());
    if (!db.hasTable(table)) {
        result.failure =
            UserNotice{QCoreApplication::translate("Badge", "Can't display tab: %1").arg(tab), MessageIcon::Critical};
        return result;
    }
    auto records = db.openRecordset(table);
    records->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
    // Without a matching record the fields are still listed, with invalid values, so the badge
    // shows the tab's layout with empty boxes.
    const bool found = !records->noMatch() && !records->eof();
    std::unique_ptr<Recordset> defs;
    // The definitions table is optional. Without it the fields have no placement rows, and
    // layoutBadge passes that on to captionRect and fieldRect.
    if (db.hasTable(fieldDefsTableName(table))) defs = db.openRecordset(fieldDefsTableName(table));
    // Searches in defs, a recordset of its own, so the position of records on the member's row is
    // not disturbed while the loop reads values.
    auto rowOf = [&](const QString& name) -> std::optional<PlacementRow> {
        if (!defs) return std::nullopt;
        defs->findFirst(QStringLiteral("[Name] = ") + quotedCriteriaText(name));
        if (defs->noMatch()) return std::nullopt;
        auto measure = [&](const char* column) {
            // A definitions table may lack a measure column; an empty value is then passed on
            // instead of reading a field that does not exist.
            return defs->hasField(QString::fromLatin1(column)) ? defs->value(QString::fromLatin1(column)) : QVariant();
        };
        return placementRowOf(measure("Left"), measure("Top"), measure("Width"), measure("height"));
    };
    for (int i = 1; i < records->fieldCount(); ++i) {
        const FieldDef& column = records->field(i);
        if (!isFieldKind(column.type)) continue;
        BadgeField field;
        field.name = column.name;
        field.type = column.type;
        if (found) field.value = records->value(i);
        field.fieldRow = rowOf(column.name);
        // A caption has its own row under the column's name plus "_L": the column "Phone" has its
        // caption placed by "Phone_L".
        field.captionRow = rowOf(column.name + QStringLiteral("_L"));
        result.fields.push_back(std::move(field));
    }
    return result;
}

BadgeLayout layoutBadge(const BadgeJob& job) {
    using Kind = BadgeLayout::ItemKind;
    BadgeLayout layout;
    layout.background = colourFromBgr(job.colour);
    layout.look3D = job.look3D;
    layout.scale = job.scale;
    const double scale = job.scale;
    // Only the form's part scales; the last 100 twips are a fixed margin. A form 5000 wide at
    // scale 0.5 gives 4800 * 0.5 + 100 = 2500.
    const double width = (job.formSize.width() - 200) * scale + 100;

    double header = 0;
    // The labels are kept aside because the border's height depends on theirs, yet the border has
    // to come before them in the drawing order.
    std::vector<BadgeLayout::Item> labels;
    // A blank title takes no room, so the sub-title and the fields move up.
    if (!job.title.trimmed().isEmpty()) {
        const double size = job.titleFontSize * scale;
        const double height = lineHeightAt(size, true);
        labels.push_back(itemOf(Kind::Label, QRectF(15, BadgeHoleHeight + 15, width - 110, height), job.title, size));
        header = height;
    }
    if (!job.subTitle.trimmed().isEmpty()) {
        const double size = job.subTitleFontSize * scale;
        const double height = lineHeightAt(size, true);
        labels.push_back(
            itemOf(Kind::Label, QRectF(15, BadgeHoleHeight + header + 15, width - 110, height), job.subTitle, size));
        header += height;
    }
    // Kept unscaled because onBadge adds it to form positions before scaling. A header of 300 at
    // scale 0.5 is kept as 600, and a field at 1000 lands at (1000 + 600) * 0.5 + 735 = 1535. A
    // scale of 0 would otherwise divide by zero.
    layout.headerHeight = scale > 0 ? header / scale : 0;
    // The header is already in badge units, so it is added after scaling. A form 4000 high at
    // scale 0.5 with a header of 300 gives 2300 * 0.5 + 300 + 500 + 735 = 2685, and the border
    // ends 380 above that, at 2305.
    const double height = (job.formSize.height() - 1700) * scale + header + 500 + BadgeHoleHeight;
    layout.size = QSizeF(width, height);

    layout.items.push_back(itemOf(Kind::HoleStrip, QRectF(0, 0, width, BadgeHoleHeight)));
    layout.items.push_back(
        itemOf(Kind::Border, QRectF(0, BadgeHoleHeight, width - 80, height - 380 - BadgeHoleHeight)));
    layout.items.insert(layout.items.end(), labels.begin(), labels.end());

    // A size of zero or less falls back to the default. It stays unscaled here, because captions
    // are measured and placed in form units and only the finished rectangles and item fonts are
    // scaled.
    const double fontSize = (job.fieldFontSize > 0 ? job.fieldFontSize : DefaultFieldFontSize);
    // A place on the form becomes a place on the badge: scaled, and moved
    // down by the hole strip and the titles.
    auto onBadge = [&](const QRect& r) {
        return QRectF(r.left() * scale, (r.top() + layout.headerHeight) * scale + BadgeHoleHeight, r.width() * scale,
                      r.height() * scale);
    };
    for (const BadgeField& field : job.fields) {
        const FieldKind kind = fieldKindOf(field.type);
        if (kind == FieldKind::None) continue;
        // Rounded up, so the width handed to captionRect is not smaller than the text.
        const int textWidth = int(std::ceil(textWidthAt(fontSize, field.name)));
        // The caption has to be placed first: its width is an input to the field's own place.
        const QRect caption = captionRect(kind, field.captionRow, field.fieldRow, textWidth);
        const QRect place = fieldRect(kind, field.fieldRow, caption.width());
        BadgeLayout::Item item = itemOf(Kind::Text, onBadge(place), valueText(field), fontSize * scale);
        switch (kind) {
            case FieldKind::Memo:
                item.kind = Kind::Memo;
                break;
            case FieldKind::Picture:
                item.kind = Kind::Picture;
                item.text.clear();
                // Bytes that are not a picture leave the image null, and paintBadge then draws
                // just the empty frame.
                if (field.value.isValid() && isPictureData(field.value.toByteArray()))
                    item.picture = loadPictureBytes(field.value.toByteArray());
                break;
            case FieldKind::Checkbox:
                item.kind = Kind::Checkbox;
                item.text.clear();
                // Only a false value is unchecked; an empty one shows checked.
                item.checked = !(field.value.isValid() && !field.value.toBool());
                break;
            default:
                break;
        }
        // The box goes in before its caption, so the caption stays readable where the two overlap.
        layout.items.push_back(item);
        layout.items.push_back(itemOf(Kind::Caption, onBadge(caption), field.name, fontSize * scale));
    }
    return layout;
}

void paintBadge(QPainter& painter, const BadgeLayout& layout) {
    using Kind = BadgeLayout::ItemKind;
    // Paired with the restore at the end, so the caller gets back its pen, font, brush and render
    // hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double px = TwipsPerPixel;
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), layout.background);
    for (const auto& item : layout.items) {
        switch (item.kind) {
            case Kind::HoleStrip:
                painter.fillRect(item.rect, Qt::white);
                break;
            case Kind::Border:
                painter.setPen(QPen(Qt::black, 2 * px));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(item.rect);
                break;
            case Kind::Label:
                painter.fillRect(item.rect, LabelBackground);
                painter.setPen(Qt::black);
                painter.setFont(printFont(QStringLiteral("Times New Roman"), item.fontSize, true));
                painter.drawText(item.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item.text);
                break;
            case Kind::Text:
            case Kind::Memo:
                painter.fillRect(item.rect, Qt::white);
                frame(painter, item.rect, layout.look3D, px);
                painter.setPen(Qt::black);
                painter.setFont(printFont(QStringLiteral("Arial"), item.fontSize));
                // This inner save limits the clip to one item; without the restore after the text,
                // later items would be cut to this box. Text too long for the box is cut off
                // inside its frame.
                painter.save();
                painter.setClipRect(item.rect.adjusted(px, px, -px, -px));
                painter.drawText(item.rect.adjusted(2 * px, px, -2 * px, -px),
                                 item.kind == Kind::Memo ? Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap
                                                         : Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                 item.text);
                painter.restore();
                break;
            case Kind::Picture:
                // The image is stretched to fill the rectangle, so its proportions follow the
                // field's place and not the picture.
                if (!item.picture.isNull()) painter.drawImage(item.rect, item.picture);
                frame(painter, item.rect, layout.look3D, px);
                break;
            case Kind::Checkbox: {
                // A white square in its edge, with a tick when checked.
                const QRectF box = item.rect;
                painter.fillRect(box, Qt::white);
                if (layout.look3D) {
                    // Edge and tick are measured in thirteenths of the box's width, not in
                    // TwipsPerPixel, so the whole checkbox scales with the badge.
                    sunkenEdge(painter, box, box.width() / 13);
                } else {
                    // The pen is two units wide and centred one unit inside the edge. In a box 130
                    // wide the line covers 0 to 20 and does not spill outside.
                    painter.setPen(QPen(Qt::black, 2 * box.width() / 13));
                    painter.drawRect(
                        box.adjusted(box.width() / 13, box.width() / 13, -box.width() / 13, -box.width() / 13));
                }
                if (item.checked) {
                    const double u = box.width() / 13;
                    painter.setPen(QPen(Qt::black, 1.5 * u));
                    // Short stroke down, then long stroke up: in a box 130 wide the tick runs from
                    // (35, 65) through (55, 85) to (95, 40).
                    const QPointF points[] = {box.topLeft() + QPointF(3.5 * u, 6.5 * u),
                                              box.topLeft() + QPointF(5.5 * u, 8.5 * u),
                                              box.topLeft() + QPointF(9.5 * u, 4 * u)};
                    painter.drawPolyline(points, 3);
                }
                break;
            }
            case Kind::Caption:
                painter.setPen(Qt::black);
                painter.setFont(printFont(QStringLiteral("Arial"), item.fontSize));
                // As on the form, the text ends the caption's padding before its
                // right edge, so it reads from the caption's left.
                painter.drawText(item.rect.adjusted(0, 0, -CaptionWidthPadding * layout.scale, 0),
                                 Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
                break;
        }
    }
    painter.restore();
}

// An empty result means the badge was painted. The printer must already be active, since its
// painter is used at once, and no page is started or ended here.
std::optional<UserNotice> printBadge(PagePrinter& printer, const BadgeLayout& layout) {
    if (!printer.isActive()) return noPrinterFailure();
    paintBadge(printer.painter(), layout);
    return std::nullopt;
}

}  // namespace tallimar
