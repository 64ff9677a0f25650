#pragma once

#include "print/ui/frmprint.h"
#include "print/ui/frmprintbadge.h"
#include "print/ui/frmreportdefs.h"
#include "print/ui/printwindows.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace tallimar {

class ProjectDocument;

// The printing windows of one project document, kept with the document so
// that the print dialog and the Report Writer find each other (the Report
// Writer hands its report to the print dialog as it closes) without any
// window of the program being looked up by name.
class PrintWindowSet : public QObject {
    Q_OBJECT

public:
    static PrintWindowSet& of(ProjectDocument& document);

    ProjectDocument& document() { return document_; }
    PrintServices services;
    QPointer<QWidget> owner;  // the main window the dialogs stand over

    // The print dialog, made (not shown) when there is none yet.
    FrmPrint& printWindow();
    FrmPrint* openPrintWindow() const { return print_; }
    // The Report Writer, made (not shown) when there is none yet.
    FrmReportDefs& reportWriter();
    FrmReportDefs* openReportWriter() const { return reportWriter_; }
    // The badge preview shown now, replacing one already shown.
    void setBadgePreview(FrmPrintBadge* preview);
    FrmPrintBadge* badgePreview() const { return badgePreview_; }

    // The Report Writer closed on a report: the print dialog chooses it, now
    // when it is open, else the next time it opens.
    void chooseReportToPrint(const QString& report);
    QString takeReportToPrint();

private:
    explicit PrintWindowSet(ProjectDocument& document);

    ProjectDocument& document_;
    QPointer<FrmPrint> print_;
    QPointer<FrmReportDefs> reportWriter_;
    QPointer<FrmPrintBadge> badgePreview_;
    QString reportToPrint_;
};

}  // namespace tallimar
