/*
 * Prints a report, one or more floorplans, or a staff badge to a PDF file, and a single floorplan
 * to a PNG picture as well. Each command first finds what the request names and fills options left
 * out from the stored print settings, then builds a job, draws it through a PagePrinter and writes
 * one line on the result to out. Requests that cannot be met are refused before the output file is
 * opened wherever that can be told beforehand. PdfPrintout ties the file, its writer and the
 * printer together, and must be ended or discarded once drawing is over.
 */
#include "cli/batchprinting.h"

#include "cli/batchfailure.h"
#include "cli/batchprogress.h"
#include "cli/batchproject.h"
#include "cli/batchtext.h"
#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/pictures.h"
#include "platform/serverconnection.h"
#include "print/badge.h"
#include "print/floorplanprinter.h"
#include "print/pageprinter.h"
#include "print/printjobs.h"
#include "print/printsettings.h"
#include "print/reportdefinitions.h"
#include "print/reportprinter.h"
#include "project/stafflistmodel.h"
#include "userinfo/userinfotabs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>

namespace tallimar::batch {

namespace {

void writeLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The printer of a PDF file, or the refusal to make one.
class PdfPrintout {
public:
    // An unknown paper name raises its usage error here, while the writer is being made. After
    // that an inactive printer means the file could not be opened, which is refused before
    // anything is drawn.
    PdfPrintout(const QString& path, const QString& paper, bool landscape)
        : path_(path), writer_(pdfFile(path, paper, landscape)), printer_(std::make_unique<PagePrinter>(*writer_)) {
        if (!printer_->isActive())
            throw refusal(path + QCoreApplication::translate("BatchPrinting", ": the PDF file cannot be written"));
    }
    PagePrinter& printer() { return *printer_; }
    void end() { printer_->end(); }
    // A printout that stopped leaves no half file behind.
    void discard() {
        // Painting ends first, because the writer may still write to the file while a painter is
        // active on it.
        printer_->end();
        QFile::remove(path_);
    }

private:
    QString path_;
    // Must stay declared before printer_, which is built on it: members are made in this order and
    // destroyed in reverse, so the printer goes before its writer.
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PagePrinter> printer_;
};

// The settings stored for this project's path, which stand in for options the request does not
// give.
PrintSettings settingsFor(PrintContext& context) { return loadPrintSettings(context.settings, context.project.path()); }

// A staff list entry as the badge drop-down names it: without the mark of
// a member on no plan and without a trailing comma.
QString badgeName(const QString& entry) {
    // The outer blanks go first so that the mark is found at the very start. "- Smith, " becomes
    // "- Smith,", then "Smith,", then "Smith"; the comma inside "- Smith, Ann" stays.
    QString name = entry.trimmed();
    if (name.startsWith(QLatin1String("- "))) name = name.mid(2);
    if (name.endsWith(u',')) name.chop(1);
    return name.trimmed();
}

}  // namespace

QPageSize pageSizeNamed(const QString& name) {
    if (name.trimmed().isEmpty()) return localePaperSize();
    // Goes through Qt's page sizes by number and takes the first whose key or display name
    // matches, ignoring case and outer blanks. A blank name has already been answered with the
    // locale's paper.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
        if (size.key().compare(name.trimmed(), Qt::CaseInsensitive) == 0 ||
            size.name().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            return size;
        }
    }
    throw usageError(QCoreApplication::translate("BatchPrinting", "--paper: no page size '%1'").arg(name));
}

std::unique_ptr<QPdfWriter> pdfFile(const QString& path, const QString& paper, bool landscape) {
    return printoutPdfWriter(path, pageSizeNamed(paper), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Looks up the report before the PDF is opened, so a wrong name leaves a file already at the
// output path untouched. Title and date come from the request, else from the print settings.
int printReportCommand(PrintContext& context, std::FILE* out) {
    BatchProject& project = context.project;
    const BatchRequest& request = context.request;
    const std::optional<ReportDefinition> report = readReport(project.db(), request.name);
    if (!report) throw refusal(oneLine(reportNotFoundMessage(request.name)));
    const PrintSettings settings = settingsFor(context);

    ReportJob job = reportJob(project.document(), {report->name, request.title.value_or(settings.reportTitle),
                                                   request.printDate.value_or(settings.printReportDate)});
    // One step for each staff member of the job, so the bar appears from 1000 members on.
    BatchProgress progress(QCoreApplication::translate("BatchPrinting", "Printing"), qint64(job.staff.size()),
                           context.err);
    // The callback holds a reference to progress, which therefore has to live as long as the job
    // is being printed.
    job.progress = [&](int done, int total) { return progress.show(done, total); };

    PdfPrintout pdf(request.output, request.paper, request.landscape);
    const ReportOutcome outcome = printReport(project.db(), pdf.printer(), job);
    // The bar shares its stream with the messages below and has to be cleared before the first of
    // them.
    progress.finish();
    // These are shown whether or not the printout succeeded.
    for (const QString& message : outcome.messages) writeLine(context.err, oneLine(message));
    if (outcome.failure) {
        pdf.discard();
        throw refusal(request.output + QStringLiteral(": ") + oneLine(outcome.failure->text));
    }
    pdf.end();
    writeLine(out, QCoreApplication::translate("BatchPrinting", "Printed the report '%1', %2 pages, to %3")
                       .arg(report->name)
                       .arg(outcome.pages)
                       .arg(request.output));
    return ExitDone;
}

// Prints the floorplan named, or every one with a name when --all is given. The ending of the
// output path, in any case, chooses between a PNG picture and a PDF. A picture that fails is not
// saved, while a PDF is finished even when a floorplan in it fails.
int printFloorplanCommand(PrintContext& context, std::FILE* out) {
    BatchProject& project = context.project;
    const BatchRequest& request = context.request;
    const Project& p = project.project();
    const bool picture = request.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (picture && request.all)
        throw usageError(
            QCoreApplication::translate("BatchPrinting", "floorplan: a picture holds one floorplan, not --all"));

    std::vector<int> positions;
    QStringList names;
    // Floors without a name are passed over, but positions keep the index into floorNames, since
    // the job is made by that index. The names are collected for the refusal below, which lists
    // what could have been chosen.
    for (int i = 0; i < p.floorNames.size(); ++i) {
        if (p.floorNames.at(i).isEmpty()) continue;
        names << p.floorNames.at(i);
        if (request.all || p.floorNames.at(i).trimmed().compare(request.name.trimmed(), Qt::CaseInsensitive) == 0) {
            positions.push_back(i);
        }
    }
    if (names.isEmpty())
        throw refusal(locationWithoutPassword(project.path()) +
                      QCoreApplication::translate("BatchPrinting", ": the project has no floorplan to print"));
    if (positions.empty()) {
        throw refusal(
            QCoreApplication::translate("BatchPrinting", "floorplan: no floorplan '%1'; the floorplans are %2")
                .arg(request.name, names.join(QStringLiteral(", "))));
    }
    // When two floorplans share the name, the first is taken. The list is known to hold at least
    // one here.
    if (!request.all) positions.resize(1);

    const PrintSettings settings = settingsFor(context);
    const FloorplanChoices choices{
        request.title.value_or(settings.floorplanTitle), request.boxes.value_or(settings.printBoxes),
        request.printDate.value_or(settings.printDate), request.printFloorName.value_or(settings.printFloorName)};

    int printed = 0;
    bool failed = false;
    auto jobFor = [&](int position) { return floorplanJob(project.document(), position, choices); };
    // Reports a failure under its floorplan's name and remembers it for the exit code. The result
    // tells the caller whether the outcome may be counted.
    auto tell = [&](int position, const FloorplanOutcome& outcome) {
        if (!outcome.failure) return true;
        writeLine(context.err, p.floorNames.at(position) + QStringLiteral(": ") + oneLine(outcome.failure->text));
        failed = true;
        return false;
    };

    if (picture) {
        const QPageSize size = pageSizeNamed(request.paper);
        // Points are 1/72 inch, so the pixels are points / 72 * dpi. A4 is 595 by 842 points,
        // which at 150 dpi gives 1240 by 1754 pixels. Landscape swaps the sides before this is
        // worked out.
        QSizeF points = size.size(QPageSize::Point);
        if (request.landscape) points.transpose();
        QImage image(qRound(points.width() / 72.0 * request.dpi), qRound(points.height() / 72.0 * request.dpi),
                     QImage::Format_RGB32);
        // QImage takes its resolution in dots per metre, and an inch is 0.0254 m: 300 dpi becomes
        // 11811. It is set before painting because a painter sizes fonts given in points by it.
        image.setDotsPerMeterX(qRound(request.dpi / 0.0254));
        image.setDotsPerMeterY(qRound(request.dpi / 0.0254));
        // A new QImage holds undefined pixels, so the page is made white before anything is drawn.
        image.fill(Qt::white);
        {
            // The block makes sure that the printer is gone before the image is saved. A failure
            // returns from inside it, so no picture file is written then.
            PagePrinter printer(image);
            const FloorplanOutcome outcome = printFloorplan(printer, jobFor(positions.front()));
            printer.end();
            if (!tell(positions.front(), outcome)) return ExitRefused;
            printed = outcome.namesPrinted;
        }
        if (!image.save(request.output, "PNG")) {
            throw refusal(request.output +
                          QCoreApplication::translate("BatchPrinting", ": the picture cannot be written"));
        }
        writeLine(out, QCoreApplication::translate("BatchPrinting", "Rendered the floorplan '%1', %2 names, to %3")
                           .arg(p.floorNames.at(positions.front()))
                           .arg(printed)
                           .arg(request.output));
        return ExitDone;
    }

    PdfPrintout pdf(request.output, request.paper, request.landscape);
    int pages = 0;
    for (const int position : positions) {
        // A new page comes before each floorplan but the first, also after one that failed, so
        // that two are not drawn over each other.
        if (pages > 0) pdf.printer().newPage();
        const FloorplanOutcome outcome = printFloorplan(pdf.printer(), jobFor(position));
        // With every floorplan, one that cannot print leaves the others printed.
        if (tell(position, outcome)) printed += outcome.namesPrinted;
        ++pages;
    }
    pdf.end();
    writeLine(out,
              QStringLiteral("Printed %1 floorplans, %2 names, to %3").arg(pages).arg(printed).arg(request.output));
    // One failed floorplan is enough for the refused code, although the PDF with the others is
    // kept.
    return failed ? ExitRefused : ExitDone;
}

// Finds exactly one staff member, checks scale and tab, lays the badge out and then prints it. The
// PDF is opened after all these checks, so a refusal by one of them does not touch the output
// path.
int printBadgeCommand(PrintContext& context, std::FILE* out) {
    BatchProject& project = context.project;
    const BatchRequest& request = context.request;
    const Project& p = project.project();
    const StaffListModel& list = project.document().staffList();

    std::vector<int> rows;
    for (int row = 0; row < list.count(); ++row) {
        const int loadIndex = p.loadIndexAt(list.itemData(row));
        // A LoadIndex, when given, decides alone and the name is not looked at. Otherwise names
        // are compared without case, after badgeName has removed the list's mark and trailing
        // comma.
        if (request.loadIndex ? loadIndex == *request.loadIndex
                              : badgeName(list.text(row)).compare(request.member.trimmed(), Qt::CaseInsensitive) == 0) {
            rows.push_back(row);
        }
    }
    if (rows.empty()) {
        throw refusal(
            request.loadIndex
                ? QCoreApplication::translate("BatchPrinting", "badge: no staff member has the LoadIndex %1")
                      .arg(*request.loadIndex)
                : QCoreApplication::translate("BatchPrinting", "badge: no staff member '%1'").arg(request.member));
    }
    // A name can belong to several members. Rather than pick one, this lists each with its
    // LoadIndex, which can then be given to choose.
    if (rows.size() > 1) {
        QStringList shared;
        for (const int row : rows) {
            shared << QStringLiteral("%1 (LoadIndex %2)")
                          .arg(badgeName(list.text(row)))
                          .arg(p.loadIndexAt(list.itemData(row)));
        }
        throw refusal(QCoreApplication::translate(
                          "BatchPrinting", "badge: several members are named '%1': %2; choose one with --load-index")
                          .arg(request.member, shared.join(QStringLiteral(", "))));
    }
    const int row = rows.front();

    PrintSettings settings = settingsFor(context);
    if (request.scale) {
        settings.badgeScale = *request.scale;
        const std::optional<double> scale = toNumber(*request.scale);
        // Only a scale given in the request is checked: it must be a number from 1 to 200, so 200
        // passes and 0.5 is refused. A stored scale is taken as it is, or as 100 further down if
        // it is no number.
        if (!scale || *scale < 1 || *scale > 200) throw refusal(QStringLiteral("--scale: ") + badgeScaleMessage());
    }
    const QString tab = request.tab.value_or(settings.badgeDefaultTab).trimmed();
    if (tab.isEmpty()) throw refusal(selectTabMessage());
    const QString table = tabTableName(tab);
    bool visible = false;
    // Compared by table name and without case, against the tabs that were settled when the project
    // was opened.
    for (const QString& shown : p.visibleTabs) visible = visible || shown.compare(table, Qt::CaseInsensitive) == 0;
    if (!visible)
        throw refusal(
            QCoreApplication::translate("BatchPrinting", "badge: the tab '%1' is not one this user may see").arg(tab));

    BadgeChoices choices;
    choices.slot = list.itemData(row);
    choices.tab = tab;
    choices.title = request.title.value_or(settings.badgeTitle);
    // Without a subtitle from the request the member's own name is used.
    choices.subTitle = request.subTitle.value_or(badgeName(list.text(row)));
    // Stored sizes are text; one that cannot be read as a number falls back to 20.
    choices.titleFontSize = toNumber(settings.titleFontSize).value_or(20);
    choices.subTitleFontSize = toNumber(settings.subTitleFontSize).value_or(20);
    choices.scalePercent = toNumber(settings.badgeScale).value_or(100);
    choices.colour = settings.badgeColour;
    choices.look3D = request.look3D.value_or(settings.badge3D);
    const BadgeRequest badge = badgeRequest(project.document(), choices);
    if (badge.failure) throw refusal(oneLine(badge.failure->text));
    const BadgeLayout layout = layoutBadge(badge.job);

    PdfPrintout pdf(request.output, request.paper, request.landscape);
    // A value here is a failure, and the half-made PDF is removed before the refusal is raised.
    if (const std::optional<UserNotice> failure = printBadge(pdf.printer(), layout)) {
        pdf.discard();
        throw refusal(request.output + QStringLiteral(": ") + oneLine(failure->text));
    }
    pdf.end();
    writeLine(out, QCoreApplication::translate("BatchPrinting", "Printed the badge of %1 to %2")
                       .arg(badgeName(list.text(row)), request.output));
    return ExitDone;
}

}  // namespace tallimar::batch
