#pragma once

#include "print/printnotices.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/fieldlayout.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class QPainter;

namespace tallimar {

class Database;
class PagePrinter;

// The white strip at the top of a badge, left for the clip's hole; it does
// not grow or shrink with the badge's scale.
constexpr int BadgeHoleHeight = 735;

// One field of the badge's tab: its column, type, value for the staff
// member and its rows in the tab's field-definitions table.
struct BadgeField {
    QString name;
    int type = 0;
    QVariant value;  // null when the member has no record or no value
    std::optional<PlacementRow> fieldRow;
    std::optional<PlacementRow> captionRow;
};

struct BadgeJob {
    QSize formSize;  // the information form's stored size, twips
    double fieldFontSize = DefaultFieldFontSize;
    double scale = 1;  // the dialog's percentage divided by 100
    QString title;
    QString subTitle;
    double titleFontSize = 20;
    double subTitleFontSize = 20;
    quint32 colour = 12632256;  // &H00BBGGRR
    bool look3D = true;
    std::vector<BadgeField> fields;
};

// The badge laid out in twips, the top-left corner at 0, 0.
struct BadgeLayout {
    enum class ItemKind { HoleStrip, Label, Border, Text, Memo, Picture, Checkbox, Caption };
    struct Item {
        ItemKind kind = ItemKind::Text;
        QRectF rect;
        QString text;
        double fontSize = 0;
        bool checked = false;
        QImage picture;
    };
    QSizeF size;
    double headerHeight = 0;  // of title and sub-title, unscaled
    QColor background;
    bool look3D = true;
    double scale = 1;
    std::vector<Item> items;  // in drawing order
};

// The message when the form is too small for a badge, or empty.
QString badgeFormSizeProblem(const QSize& formSize);
inline QString selectTabMessage() { return QCoreApplication::translate("Badge", "Select a tab from the list."); }

// The fields of a tab for one member: every column but the first that the
// form shows, with its value and its places. A tab without its table fails
// with "Can't display tab: " and the tab's name.
struct BadgeFields {
    std::vector<BadgeField> fields;
    std::optional<UserNotice> failure;
};
BadgeFields readBadgeFields(Database& db, const QString& tab, int loadIndex);

// Places the title, the sub-title and every field as the information form
// places them, scaled, under the hole strip and the titles.
BadgeLayout layoutBadge(const BadgeJob& job);
// Draws the badge with its top-left corner at the painter's origin; the
// painter's units are twips.
void paintBadge(QPainter& painter, const BadgeLayout& layout);
// Prints the badge at the top-left corner of the page, at the printer's own
// resolution.
std::optional<UserNotice> printBadge(PagePrinter& printer, const BadgeLayout& layout);

}  // namespace tallimar
