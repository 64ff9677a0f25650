/*
 * Turns the open project and the choices of a print dialog into finished job objects, and sets up
 * the page that PDF printouts are made on. The staff list decides who is printed and in what
 * order: each of its rows carries a staff slot, which the project turns into a member or a
 * LoadIndex. The report job takes only those indexes, while the floorplan job copies each member's
 * name, place and display values. A badge request may instead end with a notice, so its failure
 * has to be looked at before its job is used.
 */
#include "print/printjobs.h"

#include "platform/database.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"

#include <QHash>
#include <QLocale>

#include <array>

#include <memory>

namespace tallimar {

QPageSize localePaperSize() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// Points are 1/72 inch, so the margin of 36 gives half an inch on each side, whatever the paper or
// the orientation.
QPageLayout printoutPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation) {
    return QPageLayout(
        paper, orientation,
        QMarginsF(PrintoutMarginPoints, PrintoutMarginPoints, PrintoutMarginPoints, PrintoutMarginPoints),
        QPageLayout::Point);
}

std::unique_ptr<QPdfWriter> printoutPdfWriter(const QString& path, const QPageSize& paper,
                                              QPageLayout::Orientation orientation) {
    auto writer = std::make_unique<QPdfWriter>(path);
    // At 1200 dots an inch the 36 point margin comes to 36 / 72 * 1200 = 600 dots.
    writer->setResolution(PrintoutResolution);
    writer->setCreator(QStringLiteral("Tallimar"));
    writer->setPageLayout(printoutPageLayout(paper, orientation));
    return writer;
}

ReportJob reportJob(const ProjectDocument& document, const ReportChoices& choices) {
    ReportJob job;
    job.reportName = choices.reportName;
    job.title = choices.title;
    job.printDate = choices.printDate;
    job.staff = listedLoadIndexes(document);
    return job;
}

std::vector<int> listedLoadIndexes(const ProjectDocument& document) {
    std::vector<int> staff;
    const StaffListModel& list = *document.sharedStaffList();
    staff.reserve(size_t(list.count()));
    // A row's item data is a staff slot, not a LoadIndex, so it goes through the project before it
    // is stored.
    for (int row = 0; row < list.count(); ++row) staff.push_back(document.project().loadIndexAt(list.itemData(row)));
    return staff;
}

FloorplanJob floorplanJob(const ProjectDocument& document, int position, const FloorplanChoices& choices) {
    const Project& project = document.project();
    FloorplanJob job;
    // Positions count from 0 and must not be negative. One past the end of the names or paths
    // leaves the name or picture empty, and the plan is still made.
    job.floorName = position < project.floorNames.size() ? project.floorNames.at(position) : QString();
    if (position < project.floorPaths.size())
        job.picture = loadPictureFile(resolveProjectRelative(project.path, project.floorPaths.at(position)));
    job.title = choices.title;
    job.boxes = choices.boxes;
    job.printDate = choices.printDate;
    job.printName = choices.printName;
    job.panelFontSize = project.options.PanelFontSize > 0 ? project.options.PanelFontSize : 8;
    job.field1 = project.displayField1;
    job.field2 = project.displayField2;

    const StaffListModel& list = *document.sharedStaffList();
    for (int row = 0; row < list.count(); ++row) {
        const int slot = list.itemData(row);
        const StaffMember* member = project.member(slot);
        // A row whose slot holds no member is passed over, so the job can have fewer people than
        // the list has rows.
        if (!member) continue;
        PlanMember plan;
        plan.nameLine = list.text(row);
        plan.floor = member->floor;
        plan.x = member->x;
        plan.y = member->y;
        plan.loadIndex = member->loadIndex;
        plan.text1 = member->displayValues[0];
        plan.text2 = member->displayValues[1];
        job.staff.push_back(plan);
    }

    // Pictures shown under the names are read once for the whole plan.
    if (project.database && (job.field1.showsPicture() || job.field2.showsPicture())) {
        // Shared, because the callback below outlives this function and every copy of it must
        // reach the same pictures. Index 0 holds those of field 1, index 1 those of field 2.
        auto pictures = std::make_shared<std::array<QHash<int, QImage>, 2>>();
        for (int field = 1; field <= 2; ++field) {
            const DisplayFieldRef& ref = project.displayField(field);
            if (ref.showsPicture())
                (*pictures)[size_t(field - 1)] = readDisplayPictures(*project.database, ref.TableName, ref.FieldName);
        }
        job.displayPicture = [pictures](int field, int loadIndex) {
            // Any field number but 2 reads the first set. A member without a picture gets a null
            // image.
            return (*pictures)[size_t(field == 2 ? 1 : 0)].value(loadIndex);
        };
    }
    return job;
}

BadgeRequest badgeRequest(const ProjectDocument& document, const BadgeChoices& choices) {
    const Project& project = document.project();
    BadgeRequest request;
    BadgeJob& job = request.job;
    job.formSize = QSize(project.options.UserFormWidth, project.options.UserFormHeight);
    if (project.options.UserInfoFontSize > 0) job.fieldFontSize = project.options.UserInfoFontSize;
    // A percentage becomes a factor: 50 gives 0.5. The bounds are not checked here.
    job.scale = choices.scalePercent / 100.0;
    // A title of blanks alone counts as none; any other keeps its outer spaces.
    job.title = choices.title.trimmed().isEmpty() ? QString() : choices.title;
    job.subTitle = choices.subTitle.trimmed().isEmpty() ? QString() : choices.subTitle;
    job.titleFontSize = choices.titleFontSize;
    job.subTitleFontSize = choices.subTitleFontSize;
    job.colour = choices.colour;
    job.look3D = choices.look3D;

    // The checks run from the form size to the tab to the fields, and the first problem ends the
    // request. The database is asked for only once the first two have passed.
    if (const QString problem = badgeFormSizeProblem(job.formSize); !problem.isEmpty()) {
        request.failure = UserNotice{problem, MessageIcon::Information};
        return request;
    }
    if (choices.tab.trimmed().isEmpty()) {
        request.failure = UserNotice{selectTabMessage(), MessageIcon::Information};
        return request;
    }
    BadgeFields fields = readBadgeFields(project.requireDatabase(), choices.tab, project.loadIndexAt(choices.slot));
    if (fields.failure) {
        request.failure = fields.failure;
        return request;
    }
    job.fields = std::move(fields.fields);
    return request;
}

}  // namespace tallimar
