/*
 * Keeps one set of printing windows for a document and opens them on demand. The show functions
 * for the windows check that a project is open, put the services and owner into the set, and then
 * ask it for the window, which is made when there is none and reused while it lives. The pointers
 * become null when a window is deleted, so the next call makes a new one.
 */
#include "print/ui/printwindows.h"

#include "print/ui/frmprint.h"
#include "print/ui/frmprintbadge.h"
#include "print/ui/frmreportdefs.h"
#include "print/ui/printwindowset.h"
#include "project/projectdocument.h"

namespace tallimar {

PrintWindowSet::PrintWindowSet(ProjectDocument& document) : QObject(&document), document_(document) {
    setObjectName(QStringLiteral("PrintWindowSet"));
    // What the Report Writer chose is the open project's.
    connect(&document, &ProjectDocument::projectClosed, this, [this] { reportToPrint_.clear(); });
}

PrintWindowSet& PrintWindowSet::of(ProjectDocument& document) {
    // The set is a child of its document: that is how it is found again here, and the document
    // deletes it.
    if (auto* set = document.findChild<PrintWindowSet*>(QString(), Qt::FindDirectChildrenOnly)) return *set;
    return *new PrintWindowSet(document);
}

FrmPrint& PrintWindowSet::printWindow() {
    if (!print_) print_ = new FrmPrint(document_, *this, owner);
    return *print_;
}

FrmReportDefs& PrintWindowSet::reportWriter() {
    if (!reportWriter_) reportWriter_ = new FrmReportDefs(document_, *this, owner);
    return *reportWriter_;
}

void PrintWindowSet::setBadgePreview(FrmPrintBadge* preview) {
    // Passing the same preview again must not close it; passing null closes the one shown.
    if (badgePreview_ && badgePreview_ != preview) badgePreview_->close();
    badgePreview_ = preview;
}

void PrintWindowSet::chooseReportToPrint(const QString& report) {
    if (!document_.isOpen()) return;
    if (print_) {
        // Reports may have been added or deleted meanwhile.
        print_->relistReports();
        if (!report.isEmpty()) print_->chooseReport(report);
        return;
    }
    reportToPrint_ = report;
}

// Hands the name out once: a second call gives an empty string.
QString PrintWindowSet::takeReportToPrint() { return std::exchange(reportToPrint_, QString()); }

void showPrintWindow(ProjectDocument& document, const PrintServices& services, QWidget* parent) {
    if (!document.isOpen()) return;
    PrintWindowSet& set = PrintWindowSet::of(document);
    // Set before the window is asked for, because its constructor receives this set and the owner.
    set.services = services;
    set.owner = parent;
    FrmPrint& window = set.printWindow();
    window.show();
    window.raise();
    window.activateWindow();
}

void showReportWriter(ProjectDocument& document, const PrintServices& services, QWidget* parent) {
    if (!document.isOpen() || !document.session().user.ModifyReports) return;
    PrintWindowSet& set = PrintWindowSet::of(document);
    set.services = services;
    set.owner = parent;
    set.reportWriter().showFromMenu();
}

void showPrinterSetup() { choosePrinter(QStringLiteral("MnuPrintSetup_ERR: ")); }

}  // namespace tallimar
