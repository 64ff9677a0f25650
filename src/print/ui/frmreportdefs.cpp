/*
 * Lets the user add, delete and pick reports and draws the picked one as a sample. The combo box
 * holds the state the methods share: a change of its index runs showReport, which reads the report
 * afresh from the database, so code that rebuilds the list blocks its signals first. Drags in the
 * sample arrive as signals, are stored, and the report is drawn again from what was stored.
 * Adding, deleting and resizing need the user's ModifyReports right. On closing, the selected name
 * goes to the print window set.
 */
#include "print/ui/frmreportdefs.h"

#include "platform/messages.h"
#include "platform/twips.h"
#include "print/printjobs.h"
#include "print/reportdefinitions.h"
#include "print/reportsample.h"
#include "print/ui/frmcolumns.h"
#include "print/ui/printwindowset.h"
#include "print/ui/reportsampleview.h"
#include "print/ui/taborder.h"
#include "project/missingright.h"
#include "project/projectdocument.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tallimar {

namespace {

// Takes its measures in twips and gives the widget back, so that making, placing and keeping it
// fit in one expression.
template <class W>
W* placed(W* widget, int left, int top, int width, int height, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsToPixels(QRect(left, top, width, height)));
    return widget;
}

}  // namespace

FrmReportDefs::FrmReportDefs(ProjectDocument& document, PrintWindowSet& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      document_(document),
      windows_(windows) {
    setObjectName(QStringLiteral("FrmReportDefs"));
    setWindowTitle(tr("Report Writer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPixels(QSize(7590, 4380)));

    placed(new QLabel(tr("Report Definition"), this), 270, 195, 2085, 195, "Label12");
    reports_ = placed(new QComboBox(this), 270, 420, 2970, 315, "cboReports");
    reports_->setToolTip(tr("Select a report to display"));
    display_ = new ReportSampleView(this);
    display_->move(twipsToPixels(QPoint(250, 860)));
    auto* add = placed(new QPushButton(tr("&Add Report"), this), 264, 3900, 1410, 345, "CmdAddReport");
    auto* remove = placed(new QPushButton(tr("&Delete Report"), this), 1755, 3915, 1410, 345, "CmdDeleteReport");
    auto* columns = placed(new QPushButton(tr("&Columns"), this), 3240, 3915, 1410, 345, "CmdColumns");
    columns->setToolTip(tr("Allows you to choose the fields for the report"));
    auto* exit = placed(new QPushButton(tr("E&xit"), this), 5850, 3900, 1410, 345, "cmdExit");
    chainTabOrder({reports_, add, remove, columns, exit});
    if (!document_.project().options.DisplayToolTips) {
        reports_->setToolTip(QString());
        columns->setToolTip(QString());
    }

    connect(reports_, &QComboBox::currentIndexChanged, this, [this] { showReport(); });
    connect(add, &QPushButton::clicked, this, &FrmReportDefs::addReport);
    connect(remove, &QPushButton::clicked, this, &FrmReportDefs::deleteSelectedReport);
    connect(columns, &QPushButton::clicked, this, [this] { chooseColumns(); });
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    connect(display_, &ReportSampleView::columnWidthDropped, this, &FrmReportDefs::storeColumnWidth);
    connect(display_, &ReportSampleView::rowHeightDropped, this, &FrmReportDefs::storeRowHeight);
    // Closed with the project, it hands no report to the print dialog.
    connect(&document_, &ProjectDocument::projectClosed, this, [this] {
        // Blocked, so that dropping the selection does not run showReport while the project
        // closes. The signals stay blocked, since close() leads to the window's deletion;
        // closeEvent clears the sample itself.
        reports_->blockSignals(true);
        reports_->setCurrentIndex(-1);
        close();
    });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    listReports();
}

// The handler keeps this, so it must not outlive the window. It answers true once it has told the
// user.
std::function<bool(const EngineError&)> FrmReportDefs::tellRefusal() const {
    return [this](const EngineError& error) {
        if (!isMissingRight(error)) return false;
        const UserNotice notice = missingRightNotice(error, windowTitle());
        showMessage(notice.text, notice.buttons, notice.icon, notice.title);
        return true;
    };
}

bool FrmReportDefs::mayModify() const { return document_.session().user.ModifyReports; }

void FrmReportDefs::listReports() {
    // Filled inside the step and used after it: when reading fails, the list ends up empty instead
    // of keeping old names. The namespace in the call is needed, as the plain name would find this
    // method.
    QStringList names;
    reportingStep(QStringLiteral("ListReports_ERR: "),
                  [&] { names = tallimar::listReports(document_.project().requireDatabase()); });
    // A combo box selects its first item when items are added to an empty list, which would draw a
    // report nobody chose. The signals stay blocked until the index is back at -1.
    reports_->blockSignals(true);
    reports_->clear();
    reports_->addItems(names);
    reports_->setCurrentIndex(-1);
    reports_->blockSignals(false);
}

void FrmReportDefs::showFromMenu() {
    show();
    raise();
    activateWindow();
    // A report already selected is kept. Otherwise the change from -1 to 0 runs showReport through
    // the signal.
    if (reports_->currentIndex() < 0 && reports_->count() > 0) reports_->setCurrentIndex(0);
}

void FrmReportDefs::showFromPrintDialog(const QString& report) {
    show();
    raise();
    activateWindow();
    if (!report.isEmpty()) selectReport(report);
}

QString FrmReportDefs::selectedReport() const {
    return reports_->currentIndex() >= 0 ? reports_->currentText() : QString();
}

// Trims the name asked for but not the listed ones, takes the first match and leaves the selection
// alone when there is none.
void FrmReportDefs::selectReport(const QString& name) {
    for (int i = 0; i < reports_->count(); ++i) {
        if (reports_->itemText(i).compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            // Setting the index the box already has emits no signal, so the report is drawn
            // directly in that case.
            if (reports_->currentIndex() == i)
                showReport();
            else
                reports_->setCurrentIndex(i);
            return;
        }
    }
}

void FrmReportDefs::showReport() {
    const QString name = selectedReport();
    if (name.isEmpty()) {
        display_->clear();
        return;
    }
    // Choosing the columns again draws the report, which must not ask again.
    if (drawing_) return;
    drawing_ = true;
    // A return in the step leaves only the lambda, so this flag carries the need for new columns
    // out to the code after it.
    bool reselect = false;
    reportingStep(QStringLiteral("ShowReport_ERR: "), [&] {
        Database& db = document_.project().requireDatabase();
        const auto report = readReport(db, name);
        if (!report) {
            display_->clear();
            showMessage(reportNotFoundMessage(name), MessageButtons::Ok, MessageIcon::Exclamation, tr("ERROR"));
            return;
        }
        if (const auto problem = reportSampleProblem(db, *report)) {
            display_->clear();
            showMessage(problem->text, problem->buttons, problem->icon, problem->title);
            reselect = true;
            return;
        }
        display_->showReport(db, *report, listedLoadIndexes(document_));
    });
    // Reset before the chooser opens: once accepted, chooseColumns calls showReport, which would
    // return at once with the flag still set.
    drawing_ = false;
    // The deleted tab or field still stands among the columns, to be taken off.
    if (reselect && chooseColumns()) return;
}

bool FrmReportDefs::chooseColumns() {
    const QString name = selectedReport();
    if (name.isEmpty()) return false;
    FrmColumns chooser(document_, name, this);
    if (chooser.exec() != QDialog::Accepted) return false;
    showReport();
    return true;
}

void FrmReportDefs::addReport() {
    if (!mayModify()) return;
    reportingStep(
        QStringLiteral("AddReport_ERR: "),
        [&] {
            QStringList existing;
            for (int i = 0; i < reports_->count(); ++i) existing << reports_->itemText(i);
            for (;;) {
                const QString typed = askInput(newReportPrompt(), newReportTitle(), newReportDefault());
                const NewReportName checked = checkNewReportName(typed, existing);
                // Inside the switch, continue goes round the loop and asks again, while break
                // leaves just the switch and goes on to create the report. An empty name ends the
                // whole step without a message.
                switch (checked.outcome) {
                    case NewReportName::Outcome::TooLong:
                        showMessage(checked.message, MessageButtons::Ok, MessageIcon::Exclamation);
                        continue;
                    case NewReportName::Outcome::Duplicate:
                        showMessage(checked.message);
                        continue;
                    case NewReportName::Outcome::Empty:
                        return;
                    case NewReportName::Outcome::Accepted:
                        break;
                }
                // The record comes first, so that listReports finds the new name. selectReport
                // then draws it, since the fresh list stands at -1 and the index change emits the
                // signal.
                createReportRecord(document_.project().requireDatabase(), document_.session(), checked.name);
                listReports();
                selectReport(checked.name);
                return;
            }
        },
        tellRefusal());
}

void FrmReportDefs::deleteSelectedReport() {
    const QString name = selectedReport();
    if (name.isEmpty() || !mayModify()) return;
    if (showMessage(tr("Remove '") + name + tr("'?"), MessageButtons::YesNo, MessageIcon::Question,
                    tr("Remove Report")) != MessageResult::Yes)
        return;
    // The list is touched only after the deletion succeeded; a refusal or failure leaves the
    // selection and the sample as they were.
    if (!reportingStep(
            QStringLiteral("DeleteReport_ERR: "),
            [&] { deleteReport(document_.project().requireDatabase(), document_.session(), name); }, tellRefusal()))
        return;
    display_->clear();
    reports_->blockSignals(true);
    reports_->removeItem(reports_->currentIndex());
    // Removing item 0 of three leaves the box at index 0 again, and setting 0 would then emit
    // nothing. Going through -1 makes the last line a real change that draws the next report.
    reports_->setCurrentIndex(-1);
    reports_->blockSignals(false);
    if (reports_->count() > 0) reports_->setCurrentIndex(0);
}

// Draws again whether or not the width was stored: after a failure the heading keeps its stored
// width. storeRowHeight works the same way, with one height for the report instead of one for a
// slot.
void FrmReportDefs::storeColumnWidth(int slot, int width) {
    const QString name = selectedReport();
    if (name.isEmpty() || !mayModify()) return;
    reportingStep(
        QStringLiteral("SaveColumnWidth_ERR: "),
        [&] { saveColumnWidth(document_.project().requireDatabase(), document_.session(), name, slot, width); },
        tellRefusal());
    showReport();
}

void FrmReportDefs::storeRowHeight(int height) {
    const QString name = selectedReport();
    if (name.isEmpty() || !mayModify()) return;
    reportingStep(
        QStringLiteral("SaveRowHeight_ERR: "),
        [&] { saveRowHeight(document_.project().requireDatabase(), document_.session(), name, height); },
        tellRefusal());
    showReport();
}

// The name goes over even when it is empty: an open print dialog then just lists its reports
// again, and with none open an earlier name still waiting is replaced.
void FrmReportDefs::closeEvent(QCloseEvent* event) {
    // The print dialog prints the report last looked at here.
    windows_.chooseReportToPrint(selectedReport());
    display_->clear();
    QDialog::closeEvent(event);
}

}  // namespace tallimar
