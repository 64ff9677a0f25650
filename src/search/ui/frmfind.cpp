/*
 * Runs the window that narrows the staff list to the members found. The constructor builds the
 * controls and fills the field list; findUsers packs the text, the selected columns and the listed
 * members into a StaffSearch, lets findStaff run it, and either shows the notice or hands the
 * matching rows to the document. A row of LstFields and the element of columns_ with the same
 * index describe the same column, so the two are refilled together.
 */
#include "search/ui/frmfind.h"

#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "search/staffsearch.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallimar {

namespace {

// These texts are only marked for translation here and translated by tr() at use, so the context
// must stay the class's full name for tr() to find them.
const char* const TxtFindTip =
    QT_TRANSLATE_NOOP("tallimar::FrmFind", "Enter text to search for. Matching staff members will be listed");
const char* const LstFieldsTip = QT_TRANSLATE_NOOP("tallimar::FrmFind", "Select one or more fields to search");
const char* const CmdOKTip = QT_TRANSLATE_NOOP("tallimar::FrmFind", "Click to search  for matching staff members");
const char* const CmdFindAllTip = QT_TRANSLATE_NOOP("tallimar::FrmFind", "Lists all staff members");

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The visible tabs with the staff table in the first place, as searching
// and listing the fields expect them.
QStringList searchedTabs(const ProjectDocument& document) {
    QStringList tabs = document.project().visibleTabs;
    if (tabs.isEmpty()) {
        tabs << staffTableName();
    } else {
        // Replaces the first entry instead of inserting one, so the later tabs keep their
        // positions.
        tabs[0] = staffTableName();
    }
    return tabs;
}

}  // namespace

FrmFind::FrmFind(ProjectDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document_(document) {
    setObjectName(QStringLiteral("FrmFind"));
    setWindowTitle(tr("Find"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Label1 = boldLabel(tr("&Find What:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TxtFind = new QLineEdit(this);
    TxtFind->setObjectName(QStringLiteral("TxtFind"));
    Label1->setBuddy(TxtFind);
    Label3 = new QLabel(tr("(Type 'True' or 'False' for checkbox fields)"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2 = boldLabel(tr("F&rom Fields:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    LstFields = new QListWidget(this);
    LstFields->setObjectName(QStringLiteral("LstFields"));
    // A plain click switches a row on or off, so several fields can be chosen without a modifier
    // key.
    LstFields->setSelectionMode(QAbstractItemView::MultiSelection);
    LstFields->setMinimumSize(200, 160);
    Label2->setBuddy(LstFields);

    CmdOK = new QPushButton(tr("&Find"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    // Enter in the text field presses this button.
    CmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    CmdFindAll = new QPushButton(tr("&List All"), this);
    CmdFindAll->setObjectName(QStringLiteral("CmdFindAll"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addSpacing(12);
    buttons->addWidget(CmdFindAll);
    buttons->addStretch();

    auto* fields = new QVBoxLayout;
    fields->addWidget(Label1);
    fields->addWidget(TxtFind);
    fields->addWidget(Label3);
    fields->addSpacing(6);
    fields->addWidget(Label2);
    fields->addWidget(LstFields, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    // The window takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(TxtFind, LstFields);
    setTabOrder(LstFields, CmdOK);
    setTabOrder(CmdOK, cmdCancel);
    setTabOrder(cmdCancel, CmdFindAll);

    if (document_.project().options.DisplayToolTips) {
        TxtFind->setToolTip(tr(TxtFindTip));
        LstFields->setToolTip(tr(LstFieldsTip));
        CmdOK->setToolTip(tr(CmdOKTip));
        CmdFindAll->setToolTip(tr(CmdFindAllTip));
    }
    TxtFind->installEventFilter(this);
    LstFields->installEventFilter(this);

    connect(CmdOK, &QPushButton::clicked, this, &FrmFind::findUsers);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(CmdFindAll, &QPushButton::clicked, this, &FrmFind::findAllUsers);
    // The fields belong to the project shown: another project, another window.
    connect(&document_, &ProjectDocument::projectClosed, this, &QDialog::close);

    // Needs LstFields to exist. A failure is reported and leaves the list empty, and the window
    // still opens.
    fillFieldList();
}

bool FrmFind::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (watched == TxtFind) {
            document_.showStatus(tr("Type search text. Type 'True' or 'False' for checkbox fields"));
        } else if (watched == LstFields) {
            document_.showStatus(tr("Click one or more fields to search."));
        }
    }
    // The events are only watched, not consumed, so the controls still receive them.
    return QDialog::eventFilter(watched, event);
}

void FrmFind::fillFieldList() {
    LstFields->clear();
    // Emptied before the attempt, so a failure leaves both the list and columns_ empty and not out
    // of step.
    columns_.clear();
    reportingStep(QStringLiteral("FillFieldList_ERR: "), [&] {
        columns_ = searchableColumns(document_.project().requireDatabase(), searchedTabs(document_));
    });
    // Only the column's name is shown. Equal names from two tabs look alike, and the row alone
    // tells them apart.
    for (const SearchableColumn& column : columns_) LstFields->addItem(column.column);
}

void FrmFind::findUsers() {
    StaffSearch search;
    search.text = TxtFind->text();
    search.visibleTabs = searchedTabs(document_);
    for (int row = 0; row < LstFields->count(); ++row) {
        if (LstFields->item(row)->isSelected() && size_t(row) < columns_.size()) {
            search.columns.push_back(columns_[size_t(row)]);
        }
    }
    const StaffListModel& list = document_.staffList();
    search.listedLoadIndexes.reserve(size_t(list.count()));
    for (int row = 0; row < list.count(); ++row) {
        // One element per list row, in order: findStaff answers with indexes into this vector, and
        // narrowMembers gets them as rows.
        search.listedLoadIndexes.push_back(document_.project().loadIndexAt(list.itemData(row)));
    }

    BusyCursor busy;
    StaffSearchResult result;
    // On a failure the window stays open with its text and fields, ready for another try.
    if (!reportingStep(QStringLiteral("Find_users_ERR: "),
                       [&] { result = findStaff(document_.project().requireDatabase(), search); })) {
        return;
    }
    // The cursor is given back before a message can wait for the user, or it would look busy for
    // as long as the message is open.
    busy.restore();
    if (result.notice) {
        showMessage(result.notice->text, result.notice->buttons, result.notice->icon, result.notice->title);
        return;
    }
    // Closing deletes the window only later, from the event loop, so document_ can still be used
    // below.
    close();
    BusyCursor listing;
    document_.narrowMembers(result.matchingRows,
                            foundStaffCaption(int(result.matchingRows.size()), result.staffRecords));
}

void FrmFind::findAllUsers() { document_.reloadMembers(); }

FrmFind* showFindWindow(ProjectDocument& document, QWidget* mainWindow) {
    // A window closed a moment ago waits to be deleted, hidden: it is not the open one.
    FrmFind* window = nullptr;
    if (mainWindow) {
        // The window is created below as a direct child of the main window, so looking deeper is
        // not needed. Without a main window there is nothing to look through, and each call makes
        // a new one.
        for (FrmFind* open : mainWindow->findChildren<FrmFind*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) window = open;
        }
    }
    if (!window) {
        window = new FrmFind(document, mainWindow);
        window->adjustSize();
        // Puts centre on centre, which needs the size adjustSize has just set: a main window
        // centred at 500, 400 and a dialog of 300 by 200 give the corner 351, 301.
        if (mainWindow) window->move(mainWindow->geometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
    window->TxtFind->setFocus();
    return window;
}

}  // namespace tallimar
