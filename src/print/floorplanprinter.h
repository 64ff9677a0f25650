#pragma once

#include "print/printnotices.h"
#include "project/displayfield.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tallimar {

class Database;
class PagePrinter;

// A staff member of the staff list, as its floor, place and display fields.
struct PlanMember {
    QString nameLine;  // the list entry's text
    QString floor;
    double x = 0;
    double y = 0;
    int loadIndex = 0;
    QString text1;  // display field values, for text fields
    QString text2;
};

struct FloorplanJob {
    QString floorName;
    QImage picture;
    QString title;
    bool boxes = true;
    bool printDate = true;
    bool printName = true;
    QDate date;  // today when not given
    double panelFontSize = 8;
    // Shown under each name: nothing, a line of text, or a picture of the
    // field's size (twips at scale 1).
    DisplayFieldRef field1;
    DisplayFieldRef field2;
    std::vector<PlanMember> staff;  // in staff list order
    // The picture of display field 1 or 2 of a member, by LoadIndex; a null
    // image draws nothing.
    std::function<QImage(int field, int loadIndex)> displayPicture;
    PrintProgress progress;
};

struct FloorplanOutcome {
    std::optional<UserNotice> failure;
    double scale = 0;
    QRectF pictureRect;  // where the plan was drawn, twips
    int namesPrinted = 0;
    bool cancelled = false;
};

// Draws one floorplan as one page: the heading (date, title, floor name),
// the picture scaled to the page, and every member placed on that floor
// well inside the picture, with its display fields, in a box or not.
FloorplanOutcome printFloorplan(PagePrinter& printer, const FloorplanJob& job);

// Whether a member's place is printed on a picture of that size.
bool isPrintedPlace(double x, double y, double pictureWidth, double pictureHeight);
// The scale of a picture on a page with a heading of that height.
double floorplanScale(double pageWidth, double pageHeight, double headingHeight, double pictureWidth,
                      double pictureHeight);

// The floor-tab positions a choice of the floorplan drop-down prints, in
// order: every floor for its first entry, "All Floorplans", else the one of
// the chosen entry (entry 1 is position 0). No entry chosen gives no
// positions and the message to show.
struct FloorplanChoice {
    std::vector<int> positions;
    QString message;
};
inline QString allFloorplansEntry() { return QStringLiteral("All Floorplans"); }
FloorplanChoice floorplansToPrint(const QString& entryText, int entryIndex, int floorCount);

// The message of a floorplan that failed to print (its picture unreadable,
// say); the other floorplans of "All Floorplans" still print.
UserNotice floorplanUserNotice(int number, const QString& description);

// The pictures of one picture column by LoadIndex, read once.
QHash<int, QImage> readDisplayPictures(Database& db, const QString& table, const QString& field);

}  // namespace tallimar
