/*
 * Lays out a floorplan page from top to bottom: heading, scaled picture, then a panel for each
 * staff member who belongs on it. One running heading height and one scale place everything, so a
 * member's place in picture twips becomes a page place by multiplying by the scale and adding the
 * heading. The choice of floorplans and the reading of display pictures are separate steps that a
 * caller can use to fill the job. Failure, cancelling and the count of panels drawn come back in
 * the outcome.
 */
#include "print/floorplanprinter.h"

#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/engineerror.h"
#include "platform/fielddef.h"
#include "platform/pictures.h"
#include "platform/recordset.h"
#include "print/pageheading.h"
#include "print/pageprinter.h"

#include <algorithm>

#include <QCoreApplication>

namespace tallimar {

namespace {

// Set while the program starts, which works because printSerifFamily builds its text from a
// literal and needs no other static object.
const QString Serif = printSerifFamily();
const QString Sans = QStringLiteral("Arial");

}  // namespace

// Both places and sizes are unscaled picture twips. The edges themselves are out, and so is a
// strip at the bottom: with a height of 5000, y = 4899 is printed and y = 4900 is not.
bool isPrintedPlace(double x, double y, double pictureWidth, double pictureHeight) {
    return x > 0 && x < pictureWidth && y > 0 && y < pictureHeight - 100;
}

double floorplanScale(double pageWidth, double pageHeight, double headingHeight, double pictureWidth,
                      double pictureHeight) {
    // Guards the divisions below. With scale 0 the picture has no area, and isPrintedPlace then
    // turns down every member, so the page holds the heading only.
    if (pictureWidth <= 0 || pictureHeight <= 0) return 0;
    // The heading is added to the page height, as printouts always have been.
    return std::min(pageWidth / (1.05 * pictureWidth), (pageHeight + headingHeight) / (1.2 * pictureHeight));
}

FloorplanChoice floorplansToPrint(const QString& entryText, int entryIndex, int floorCount) {
    FloorplanChoice choice;
    // The text decides before the index does, so the first entry works whatever index comes with
    // it. With no floors it gives neither positions nor a message.
    if (entryText.toUpper() == allFloorplansEntry().toUpper()) {
        for (int position = 0; position < floorCount; ++position) choice.positions.push_back(position);
    } else if (entryIndex >= 1 && entryIndex <= floorCount) {
        choice.positions.push_back(entryIndex - 1);
    } else {
        choice.message = QCoreApplication::translate("FloorplanPrinter", "Select a floorplan from the list.");
    }
    return choice;
}

UserNotice floorplanUserNotice(int number, const QString& description) {
    return {standardErrorText(QStringLiteral("Print Error: "), number, description), MessageIcon::Exclamation,
            QCoreApplication::translate("FloorplanPrinter", "Error")};
}

QHash<int, QImage> readDisplayPictures(Database& db, const QString& table, const QString& field) {
    QHash<int, QImage> pictures;
    auto records = db.openRecordset(table);
    const int key = records->fieldIndex(QStringLiteral("LoadIndex"));
    const int column = records->fieldIndex(field);
    records->scanColumns({key, column}, [&](const Recordset::ScannedRow& row) {
        const QVariant loadIndex = row.value(0);
        const QByteArray bytes = row.value(1).toByteArray();
        // The first row with picture data wins for a LoadIndex. A row without such data is passed
        // over and does not claim the key, so a later row can still supply the picture.
        if (!loadIndex.isValid() || pictures.contains(loadIndex.toInt()) || !isPictureData(bytes)) return;
        pictures.insert(loadIndex.toInt(), loadPictureBytes(bytes));
    });
    return pictures;
}

FloorplanOutcome printFloorplan(PagePrinter& printer, const FloorplanJob& job) {
    FloorplanOutcome outcome;
    if (!printer.isActive()) {
        outcome.failure = noPrinterFailure();
        return outcome;
    }
    // From here on heading is the height used so far; the floor name adds its own line to it
    // before the scale is worked out.
    double heading = bankersRound(printDateAndTitle(printer, job.printDate, job.date, job.title));
    if (job.printName) {
        printer.setFont(Serif, 12);
        printer.printText(printer.pageWidth() / 2.0 - printer.textWidth(job.floorName) / 2, heading, job.floorName);
        heading += bankersRound(printer.textHeight(job.floorName));
    }

    const QSize natural = pictureSizeTwips(job.picture);
    const double pictureWidth = natural.width();
    const double pictureHeight = natural.height();
    const double scale =
        floorplanScale(printer.pageWidth(), printer.pageHeight(), heading, pictureWidth, pictureHeight);
    outcome.scale = scale;
    outcome.pictureRect = QRectF(0, heading, pictureWidth * scale, pictureHeight * scale);
    printer.drawPicture(outcome.pictureRect, job.picture);

    // Trimmed and put in capitals once, ahead of the loop, for comparing floors without regard to
    // case.
    const QString floor = job.floorName.trimmed().toUpper();
    const int total = int(job.staff.size());
    for (int i = 0; i < total; ++i) {
        // Asked before each member, also those on other floors, so i counts the staff list and not
        // the panels. What was drawn before a cancel stays on the page.
        if (job.progress && !job.progress(i, total)) {
            outcome.cancelled = true;
            break;
        }
        const PlanMember& member = job.staff[size_t(i)];
        if (floor != member.floor.toUpper() || !isPrintedPlace(member.x, member.y, pictureWidth, pictureHeight))
            continue;
        const QString name = member.nameLine.trimmed();
        // The font shrinks or grows with the plan, and must be set before any of the measuring
        // below.
        printer.setFont(Sans, job.panelFontSize * scale);
        const double X = bankersRound(member.x * scale);
        // With scale 0.5 and heading 600, a member at 3000, 4000 lands at X = 1500, Y = 2600.
        const double Y = bankersRound(member.y * scale + heading);
        const double nameHeight = bankersRound(printer.textHeight(name));
        // Leaves out a panel whose name and one more line of that height, plus 8 twips, would pass
        // the printable bottom. With a name height of 180 that takes 368 twips below Y.
        if (Y + 2 * nameHeight + 8 > printer.printableHeight()) continue;
        const QString text1 = job.field1.showsText() ? member.text1 : QString();
        const QString text2 = job.field2.showsText() ? member.text2 : QString();
        auto pictureSize = [&](const DisplayFieldRef& field) {
            return QSizeF(bankersRound(field.PictureWidth * scale), bankersRound(field.PictureHeight * scale));
        };
        const double nameWidth = bankersRound(printer.textWidth(name));
        // The box is as wide as the widest text and as high as all the lines together. Picture
        // fields add nothing to either.
        double W = nameWidth;
        double H = nameHeight;
        for (const auto* field : {&job.field1, &job.field2}) {
            if (!field->showsText()) continue;
            const QString& text = field == &job.field1 ? text1 : text2;
            W = std::max(W, double(bankersRound(printer.textWidth(text))));
            H += bankersRound(printer.textHeight(text));
        }
        // Drawn before the texts because its white fill would cover them. It starts 5 twips
        // outside the panel and is 8 larger, which leaves 3 twips at the right and bottom.
        if (job.boxes) printer.drawBox(QRectF(X - 5, Y - 5, W + 8, H + 8), Qt::black, Qt::white);
        printer.printText(X + (W - nameWidth) / 2, Y, name);
        double below1 = 0;  // what field #1 takes under the name
        if (job.field1.showsPicture()) {
            const QSizeF size = pictureSize(job.field1);
            // Taken even when the member has no picture, so a picture in field 2 keeps the same
            // place for everyone.
            below1 = size.height();
            const QImage picture = job.displayPicture ? job.displayPicture(1, member.loadIndex) : QImage();
            if (!picture.isNull())
                printer.drawPicture(QRectF(QPointF(X + (W - size.width()) / 2, Y + nameHeight + 6), size), picture);
        } else if (job.field1.showsText()) {
            below1 = bankersRound(printer.textHeight(text1));
            printer.printText(X + (W - bankersRound(printer.textWidth(text1))) / 2, Y + nameHeight + 4, text1);
        }
        if (job.field2.showsPicture()) {
            const QSizeF size = pictureSize(job.field2);
            const QImage picture = job.displayPicture ? job.displayPicture(2, member.loadIndex) : QImage();
            // Below the name and whatever field 1 took: with a name height of 180 and below1 at
            // 300, the picture starts 486 twips under Y.
            if (!picture.isNull())
                printer.drawPicture(QRectF(QPointF(X + (W - size.width()) / 2, Y + nameHeight + below1 + 6), size),
                                    picture);
        } else if (job.field2.showsText()) {
            const double textAbove = job.field1.showsText() ? below1 : 0;
            printer.printText(X + (W - bankersRound(printer.textWidth(text2))) / 2, Y + nameHeight + textAbove + 4,
                              text2);
        }
        ++outcome.namesPrinted;
    }
    return outcome;
}

}  // namespace tallimar
