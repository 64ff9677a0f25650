#pragma once

#include "print/badge.h"
#include "print/floorplanprinter.h"
#include "print/reportprinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>

#include <memory>
#include <vector>

namespace tallimar {

class ProjectDocument;

// The printouts of the open project as the print dialog asks for them: the
// staff in the order of the staff list, the floorplans by floor-tab
// position, a badge for one listed member. The windows, the tests and a
// batch program build their jobs here, so that they all print the same.

// The page a printout to a PDF file is made on, whoever makes it: half-inch
// margins at a printer's resolution, so that a report has its text at the
// same places from the print dialog as from the batch program.
constexpr int PrintoutResolution = 1200;
constexpr double PrintoutMarginPoints = 36;
// The paper the locale usually prints on: Letter where inches are used, else A4.
QPageSize localePaperSize();
QPageLayout printoutPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation);
std::unique_ptr<QPdfWriter> printoutPdfWriter(const QString& path, const QPageSize& paper,
                                              QPageLayout::Orientation orientation);

// The LoadIndex of every member of the staff list, in its order.
std::vector<int> listedLoadIndexes(const ProjectDocument& document);

// The report of that name over the staff list, with the title and date as
// chosen.
struct ReportChoices {
    QString reportName;
    QString title;
    bool printDate = true;
};
ReportJob reportJob(const ProjectDocument& document, const ReportChoices& choices);

// The floorplan at a floor-tab position with everyone of the staff list,
// the display fields and the panels' font size of the project; the
// picture is read from its file (a null picture when it cannot be read).
struct FloorplanChoices {
    QString title;
    bool boxes = true;
    bool printDate = true;
    bool printName = true;
};
FloorplanJob floorplanJob(const ProjectDocument& document, int position, const FloorplanChoices& choices);

// A badge for the member at a staff slot, on the tab chosen by its caption
// ("General" for the staff table). The form's size and field font come from
// the project's options. A tab without a table leaves the job without fields
// and gives the message to show.
struct BadgeChoices {
    int slot = 0;
    QString tab;
    QString title;
    QString subTitle;
    double titleFontSize = 20;
    double subTitleFontSize = 20;
    double scalePercent = 100;
    quint32 colour = 12632256;
    bool look3D = true;
};
struct BadgeRequest {
    BadgeJob job;
    std::optional<UserNotice> failure;  // the badge cannot be made
};
BadgeRequest badgeRequest(const ProjectDocument& document, const BadgeChoices& choices);

}  // namespace tallimar
