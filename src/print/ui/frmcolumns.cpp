/*
 * Lets the user pick and order a report's columns in two lists and writes the choice back on OK.
 * The lists are only a view: chooser_ holds the contents of both, the buttons and double clicks
 * change it by row number, and showLists() fills the widgets from it again. The constructor loads
 * the definition and sets filled_ when that worked; store() does not write without it.
 */
#include "print/ui/frmcolumns.h"

#include "platform/messages.h"
#include "platform/twips.h"
#include "print/ui/taborder.h"
#include "project/missingright.h"
#include "project/projectdocument.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tallimar {

namespace {

template <class W>
W* placed(W* widget, int left, int top, int width, int height, const char* name) {
    // The frame passes no name and so stays without an object name. Left and top count from the
    // widget's parent, which is the frame for the right-hand list and its two buttons.
    if (name) widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsToPixels(QRect(left, top, width, height)));
    return widget;
}

void tell(const QString& message) {
    if (!message.isEmpty()) showMessage(message);
}

}  // namespace

FrmColumns::FrmColumns(ProjectDocument& document, const QString& report, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      document_(document),
      report_(report) {
    setObjectName(QStringLiteral("FrmColumns"));
    setWindowTitle(tr("Report Columns"));
    setModal(true);
    setFixedSize(twipsToPixels(QSize(8055, 3990)));

    placed(new QLabel(tr("Available Fields"), this), 150, 150, 2400, 225, "Label1");
    from_ = placed(new QListWidget(this), 120, 375, 2400, 2595, "LstFrom");
    auto* add = placed(new QPushButton(tr("&Add ->"), this), 2670, 945, 1125, 345, "cmdAdd");
    auto* remove = placed(new QPushButton(tr("<- &Remove"), this), 2670, 1425, 1125, 345, "CmdRemove");
    auto* frame = placed(new QGroupBox(tr("Show These Columns"), this), 3960, 150, 3930, 3150, nullptr);
    to_ = placed(new QListWidget(frame), 105, 240, 2400, 2595, "LstTo");
    auto* up = placed(new QPushButton(tr("Move &Up"), frame), 2640, 240, 1125, 345, "CmdMoveUp");
    auto* down = placed(new QPushButton(tr("Move &Down"), frame), 2640, 675, 1125, 345, "CmdmoveDown");
    auto* ok = placed(new QPushButton(tr("OK"), this), 2610, 3510, 1110, 345, "CmdOk");
    auto* cancel = placed(new QPushButton(tr("Cancel"), this), 4275, 3510, 1110, 345, "cmdCancel");
    ok->setDefault(true);
    chainTabOrder({from_, add, remove, to_, up, down, ok, cancel});

    connect(add, &QPushButton::clicked, this, &FrmColumns::addSelected);
    connect(from_, &QListWidget::itemDoubleClicked, this, &FrmColumns::addSelected);
    connect(remove, &QPushButton::clicked, this, &FrmColumns::removeSelected);
    connect(to_, &QListWidget::itemDoubleClicked, this, &FrmColumns::removeSelected);
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(true); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(false); });
    connect(ok, &QPushButton::clicked, this, [this] { store(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog reaches the database through document_, so it does not stay open beyond the
    // project.
    connect(&document_, &ProjectDocument::projectClosed, this, &QDialog::reject);

    reportingStep(QStringLiteral("FillColumnLists_ERR: "), [&] {
        Database& db = document_.project().requireDatabase();
        const auto definition = readReport(db, report_);
        if (!definition) {
            showMessage(reportNotFoundMessage(report_), MessageButtons::Ok, MessageIcon::Exclamation, tr("ERROR"));
            return;
        }
        chooser_ = ColumnChooser::forReport(db, *definition, document_.project().visibleTabs);
        // Set last, so that an error on the way or a report that is not found leaves it false; the
        // lists then stay empty and store() writes nothing.
        filled_ = true;
    });
    showLists();
}

void FrmColumns::showLists() {
    from_->clear();
    from_->addItems(chooser_.available());
    to_->clear();
    to_->addItems(chooser_.chosen());
}

void FrmColumns::addSelected() {
    // A list can have a current item that is not selected; such a row counts as no choice and is
    // passed as -1.
    const int row = from_->currentItem() && from_->currentItem()->isSelected() ? from_->currentRow() : -1;
    const QString message = chooser_.add(row);
    if (!message.isEmpty()) {
        tell(message);
        return;
    }
    showLists();
}

void FrmColumns::removeSelected() {
    const int row = to_->currentItem() && to_->currentItem()->isSelected() ? to_->currentRow() : -1;
    const QString message = chooser_.remove(row);
    if (!message.isEmpty()) {
        tell(message);
        return;
    }
    showLists();
}

void FrmColumns::moveSelected(bool up) {
    int row = to_->currentItem() && to_->currentItem()->isSelected() ? to_->currentRow() : -1;
    const QString message = up ? chooser_.moveUp(row) : chooser_.moveDown(row);
    if (!message.isEmpty()) {
        tell(message);
        return;
    }
    showLists();
    // Filling the lists again drops the selection, so the row is made current once more and a
    // further click on a move button has a row to work on.
    to_->setCurrentRow(row);
}

bool FrmColumns::store() {
    // The menu is not the only way here: the right is checked where the columns are written.
    if (!document_.session().user.ModifyReports || !filled_) {
        // Without a loaded definition the chooser's empty lists do not stand for the report's
        // columns, so nothing is written.
        reject();
        return false;
    }
    reportingStep(
        QStringLiteral("ReWriteColumns_ERR: "),
        [&] {
            const QStringList failures =
                reWriteColumns(document_.project().requireDatabase(), document_.session(), report_, chooser_.chosen());
            for (const QString& failure : failures) showMessage(failure);
        },
        [this](const EngineError& error) {
            // False leaves the error to reportingStep(); true tells it that the notice for the
            // missing right was shown here.
            if (!isMissingRight(error)) return false;
            const UserNotice notice = missingRightNotice(error, windowTitle());
            showMessage(notice.text, notice.buttons, notice.icon, notice.title);
            return true;
        });
    accept();
    return true;
}

}  // namespace tallimar
