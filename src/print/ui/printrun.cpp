#include "print/ui/printrun.h"

#include "platform/busycursor.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "print/pageprinter.h"
#include "print/printjobs.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace tallimar {

namespace {

void tell(const UserNotice& notice) { showMessage(notice.text, notice.buttons, notice.icon, notice.title); }

}  // namespace

PrintResult printWithProgress(QPrinter& printer, const QString& statusText, const PrintDrawing& drawing,
                              QWidget* parent) {
    QProgressDialog progress(statusText, QObject::tr("Cancel"), 0, 1, parent);
    progress.setObjectName(QStringLiteral("FrmPrintStatus"));
    progress.setWindowTitle(programTitle());
    // The other windows wait while the pages are drawn, as the printer does.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);
    QCoreApplication::processEvents();

    bool cancelled = false;
    const PrintProgress tellProgress = [&](int done, int total) {
        // Events are let through now and then, not for every row of a long report.
        if (done % 32 == 0 || done + 1 == total) {
            if (progress.maximum() != std::max(1, total)) progress.setMaximum(std::max(1, total));
            progress.setValue(std::min(done, std::max(1, total)));
            QCoreApplication::processEvents();
            cancelled = cancelled || progress.wasCanceled();
        }
        return !cancelled;
    };

    // A PDF file gets the page the batch program prints on, on the paper and
    // the way round chosen, so that both put the text at the same places.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QPageLayout chosen = printer.pageLayout();
        printer.setResolution(PrintoutResolution);
        printer.setPageLayout(printoutPageLayout(chosen.pageSize(), chosen.orientation()));
    }

    std::optional<UserNotice> failure;
    {
        BusyCursor busy;
        PagePrinter pages(printer);
        failure = drawing(pages, tellProgress);
        if (cancelled && pages.isActive()) printer.abort();
        pages.end();
    }
    progress.close();
    if (cancelled) return PrintResult::Cancelled;
    if (failure && !failure->isEmpty()) {
        tell(*failure);
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}

void previewPrintout(QPrinter& printer, const QString& title, const PrintDrawing& drawing, QWidget* parent) {
    auto* preview = new QPrintPreviewDialog(&printer, parent);
    preview->setObjectName(QStringLiteral("PrintPreview"));
    preview->setWindowTitle(title);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview, [drawing](QPrinter* target) {
        PagePrinter pages(*target);
        // The preview draws the pages again whenever it is zoomed or turned;
        // a failure is told when the printout itself is made.
        drawing(pages, {});
        pages.end();
    });
    preview->open();
}

void choosePrinter(const QString& errorLabel) {
    // A cancelled dialog is no failure; the printer simply stays as it was.
    reportingStep(errorLabel, [] {
        if (platformServices().dialogs) platformServices().dialogs->printerSetup();
    });
}

}  // namespace tallimar
