/*
 * Lets the user build an ordered set of columns and writes them for the members of the staff list.
 * Column names start in LstFrom and move to LstTo; the order of LstTo is the order handed to the
 * writer. The items themselves travel between the lists, so a name taken from one list is in the
 * other. Members are read from the document only when the export runs, so changes made to the
 * staff list while the window is open are included. showExportWindow creates the window or finds
 * the one already open.
 */
#include "exchange/ui/frmexport.h"

#include "exchange/staffexport.h"
#include "platform/busycursor.h"
#include "platform/dialogservice.h"
#include "platform/messages.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/projectfolder.h"
#include "project/stafflistmodel.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallimar {

namespace {

// Checked in addFields before anything moves. The message there spells the number out, so the two
// have to change together.
constexpr int MaxExportFields = 15;

// Without visible tabs the staff table stands in, so there is at least one table to take columns
// from.
QStringList exportedTabs(const ProjectDocument& document) {
    QStringList tabs = document.project().visibleTabs;
    if (tabs.isEmpty()) tabs << staffTableName();
    return tabs;
}

QListWidget* makeList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Several rows can be marked at once; addFields and removeFields work on the whole selection.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMinimumSize(180, 220);
    return list;
}

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so Enter would press the one with the focus.
    // With that off, Enter goes to CmdOk, the default button.
    button->setAutoDefault(false);
    return button;
}

// Moves the selected entries of one list, in their order, to the end of the other.
void moveSelected(QListWidget* from, QListWidget* to) {
    // The row advances only past an entry that stays, because takeItem shifts the next one into
    // the same row. With A and B selected in A, B, C, both are taken at row 0; then C stays and
    // the loop ends at row 1.
    for (int row = 0; row < from->count();) {
        if (from->item(row)->isSelected()) {
            // takeItem hands the item over to the caller without deleting it, and addItem gives it
            // to the other list, which owns it from then on.
            QListWidgetItem* item = from->takeItem(row);
            item->setSelected(false);
            to->addItem(item);
        } else {
            ++row;
        }
    }
}

int selectedCount(const QListWidget* list) { return int(list->selectedItems().size()); }

}  // namespace

FrmExport::FrmExport(ProjectDocument& document, std::shared_ptr<DialogService> dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document_(document),
      dialogs_(std::move(dialogs)) {
    setObjectName(QStringLiteral("FrmExport"));
    setWindowTitle(tr("Export"));
    // close() also deletes the window once control is back in the event loop, so a pointer to it
    // must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Label1 = new QLabel(tr("Available Fields"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    LstFrom = makeList("LstFrom", this);
    Label1->setBuddy(LstFrom);
    cmdAdd = makeButton(tr("&Add ->"), "cmdAdd", this);
    CmdRemove = makeButton(tr("<- &Remove"), "CmdRemove", this);
    Frame1 = new QGroupBox(tr("Fields to Export:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    LstTo = makeList("LstTo", Frame1);
    CmdMoveUp = makeButton(tr("Move &Up"), "CmdMoveUp", this);
    CmdmoveDown = makeButton(tr("Move &Down"), "CmdmoveDown", this);
    CmdOk = makeButton(tr("&Export"), "CmdOk", this);
    CmdOk->setDefault(true);
    cmdCancel = makeButton(tr("Cancel"), "cmdCancel", this);

    auto* available = new QVBoxLayout;
    available->addWidget(Label1);
    available->addWidget(LstFrom, 1);
    auto* moving = new QVBoxLayout;
    moving->addStretch();
    moving->addWidget(cmdAdd);
    moving->addWidget(CmdRemove);
    moving->addStretch();
    auto* chosen = new QVBoxLayout(Frame1);
    chosen->addWidget(LstTo, 1);
    auto* ordering = new QVBoxLayout;
    ordering->addWidget(CmdMoveUp);
    ordering->addWidget(CmdmoveDown);
    ordering->addStretch();
    ordering->addWidget(CmdOk);
    ordering->addWidget(cmdCancel);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(available, 1);
    layout->addLayout(moving);
    layout->addWidget(Frame1, 1);
    layout->addLayout(ordering);
    setTabOrder(LstFrom, cmdAdd);
    setTabOrder(cmdAdd, CmdRemove);
    setTabOrder(CmdRemove, LstTo);
    setTabOrder(LstTo, CmdMoveUp);
    setTabOrder(CmdMoveUp, CmdmoveDown);
    setTabOrder(CmdmoveDown, CmdOk);
    setTabOrder(CmdOk, cmdCancel);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmExport::addFields);
    connect(CmdRemove, &QPushButton::clicked, this, &FrmExport::removeFields);
    // The slot ignores which item was double-clicked and moves the selection. A plain double click
    // has already selected its own entry, so that is the one that moves.
    connect(LstFrom, &QListWidget::itemDoubleClicked, this, &FrmExport::addFields);
    connect(LstTo, &QListWidget::itemDoubleClicked, this, &FrmExport::removeFields);
    connect(CmdMoveUp, &QPushButton::clicked, this, &FrmExport::moveUp);
    connect(CmdmoveDown, &QPushButton::clicked, this, &FrmExport::moveDown);
    connect(CmdOk, &QPushButton::clicked, this, &FrmExport::exportToFile);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    // The columns listed belong to the project that was open, so the window goes with it.
    connect(&document_, &ProjectDocument::projectClosed, this, &QDialog::close);

    fillExportList();
}

// Only LstFrom is refilled and LstTo is left as it is, which fits the call from the constructor,
// before any field has been chosen.
void FrmExport::fillExportList() {
    LstFrom->clear();
    QStringList names;
    // names is assigned only once exportColumnNames has returned, so an error in it leaves the
    // available list empty.
    reportingStep(QStringLiteral("FillExportList_ERR: "),
                  [&] { names = exportColumnNames(document_.project().requireDatabase(), exportedTabs(document_)); });
    LstFrom->addItems(names);
}

void FrmExport::addFields() {
    if (selectedCount(LstFrom) == 0) {
        showMessage(tr("Please Highlight one or more Fields in the list"));
        return;
    }
    // The selection is taken whole or not at all. With 12 fields chosen, 3 more make 15 and are
    // moved, while 4 more would make 16 and none of them moves.
    if (LstTo->count() + selectedCount(LstFrom) > MaxExportFields) {
        showMessage(tr("There can only be 15 fields on the report"));
        return;
    }
    moveSelected(LstFrom, LstTo);
}

// Fields go back to the end of the available list, not to the place they came from.
void FrmExport::removeFields() {
    if (selectedCount(LstTo) == 0) {
        showMessage(tr("Please Highlight a Field in the list"));
        return;
    }
    moveSelected(LstTo, LstFrom);
}

void FrmExport::moveUp() { moveCurrent(-1); }
void FrmExport::moveDown() { moveCurrent(1); }

// Moves the current entry, not the selection: with several rows marked only the one with the
// current index moves. A current row of -1 means there is none.
void FrmExport::moveCurrent(int by) {
    const int row = LstTo->currentRow();
    if (row < 0) {
        showMessage(tr("Highlight a Field in the list"));
        return;
    }
    // At either end the entry is put back where it was: row 0 moved up gives -1, which becomes 0.
    // The count is read before takeItem, so in a list of 5 the highest target is 4, which is the
    // end of the 4 entries then left.
    const int target = std::clamp(row + by, 0, LstTo->count() - 1);
    QListWidgetItem* item = LstTo->takeItem(row);
    LstTo->insertItem(target, item);
    // Taking an item out makes the list choose another current row. Selecting the moved entry
    // again, and it alone, lets repeated clicks carry the same field further.
    LstTo->clearSelection();
    LstTo->setCurrentRow(target);
    item->setSelected(true);
}

void FrmExport::exportToFile() {
    std::optional<QString> path;
    if (dialogs_) {
        FileDialogRequest request;
        request.title = tr("Export File");
        request.filterDescriptions = {tr("All Files (*.*)")};
        request.filterPatterns = {QStringLiteral("*.*")};
        request.pathMustExist = true;
        request.fileName = projectFolder(document_.project());
        path = dialogs_->saveFile(request);
    }
    // A cancelled dialog, an empty name or a missing dialog service ends the export here, with the
    // window still open and the choice kept.
    if (!path || path->isEmpty()) return;

    QStringList chosen;
    for (int row = 0; row < LstTo->count(); ++row) chosen << LstTo->item(row)->text();
    const StaffListModel& list = document_.staffList();
    std::vector<ExportMember> members;
    members.reserve(size_t(list.count()));
    // One entry per row of the staff list, in the order the list shows, pairing the row's load
    // index with its text.
    for (int row = 0; row < list.count(); ++row) {
        members.push_back({document_.project().loadIndexAt(list.itemData(row)), list.text(row)});
    }

    BusyCursor busy;
    QWidget* mainWindow = parentWidget();
    // Both windows are disabled until the work ends, so that neither the project nor the chosen
    // fields can be changed from them meanwhile.
    if (mainWindow) mainWindow->setEnabled(false);
    setEnabled(false);
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("FrmProgress"));
    progress.setWindowTitle(tr("Exporting"));
    progress.setCancelButton(nullptr);
    // An empty staff list still gets a range of 0 to 1, because QProgressDialog takes 0 to 0 as a
    // busy indicator without an end.
    progress.setRange(0, std::max<int>(1, int(members.size())));
    progress.setMinimumDuration(500);
    progress.setValue(0);
    reportingStep(QStringLiteral("ExportToFile_ERR: "), [&] {
        // The qualification is needed: inside the class the plain name finds this method, not the
        // free function that writes the file.
        tallimar::exportToFile(document_.project().requireDatabase(), *path, chosen, members,
                               [&](int line, int, const QString& text) {
                                   progress.setValue(line);
                                   progress.setLabelText(tr("Exporting: '%1'").arg(text));
                               });
    });
    progress.setValue(progress.maximum());
    // The main window is enabled before this one closes, so that it can take the focus back.
    if (mainWindow) mainWindow->setEnabled(true);
    setEnabled(true);
    busy.restore();
    // Deletion is deferred to the event loop, so progress, a local object whose parent is this
    // window, is destroyed first on return.
    close();
}

// For a window already open the document and dialogs arguments go unused, since it keeps those it
// was built with. Without a main window there is nothing to search and a new window is made.
FrmExport* showExportWindow(ProjectDocument& document, std::shared_ptr<DialogService> dialogs, QWidget* mainWindow) {
    // A window closed a moment ago waits to be deleted, hidden: it is not the open one.
    FrmExport* window = nullptr;
    if (mainWindow) {
        for (FrmExport* open : mainWindow->findChildren<FrmExport*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) window = open;
        }
    }
    if (!window) {
        window = new FrmExport(document, std::move(dialogs), mainWindow);
        window->adjustSize();
        // The size has to be settled first, as the position is worked out from it. A 400 by 300
        // window over a main window centred at (500, 400) goes to (301, 251).
        if (mainWindow) window->move(mainWindow->geometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace tallimar
