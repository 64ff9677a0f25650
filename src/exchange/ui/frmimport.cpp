/*
 * Shows the records of a chosen file beside the project's columns and imports them according to
 * how the two are lined up. Row i of LstTo is the target of field i, and arrow i says whether that
 * field is imported; dragging a column to another row changes the mapping. startImport picks and
 * reads the file before the window is shown, which fills data_ and builds the arrows. runImport
 * then turns rows, arrows and options into a request for importStaff, and the window closes only
 * after a completed import.
 */
#include "exchange/ui/frmimport.h"

#include "directory/directorycolumns.h"
#include "exchange/staffimport.h"
#include "platform/busycursor.h"
#include "platform/dialogservice.h"
#include "platform/engineerror.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/projectfolder.h"
#include "project/stafflistmodel.h"
#include "search/searchablecolumns.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallimar {

namespace {

const QString ArrowOn = QString(QChar(0x2192));  // a right arrow
const QString ArrowOff = QStringLiteral("~");
// Height of one line in twips, 1440 to the inch: 13 pixels at 96 dots per inch. Values, arrows and
// list rows share it.
constexpr int ArrowTwips = 195;
// The table position is stored in the list item itself, so it stays with the column name when the
// row is dragged, and runImport reads it back.
constexpr int TablePositionRole = Qt::UserRole;

// The first tab is replaced by the staff table whatever it holds, so position 0 stands for that
// table wherever these tabs are used. Tabs A, B become the staff table and B.
QStringList importedTabs(const ProjectDocument& document) {
    QStringList tabs = document.project().visibleTabs;
    if (tabs.isEmpty()) {
        tabs << staffTableName();
    } else {
        tabs[0] = staffTableName();
    }
    return tabs;
}

QLabel* makeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A progress window of the import: it blocks the other windows, so that
// nothing changes the project while the work lets events run.
class ImportProgress {
public:
    ImportProgress(QWidget* parent, const QString& text) : dialog_(parent) {
        dialog_.setObjectName(QStringLiteral("FrmProgress"));
        dialog_.setWindowTitle(QCoreApplication::translate("tallimar::FrmImport", "Import"));
        dialog_.setLabelText(text);
        dialog_.setCancelButtonText(QCoreApplication::translate("tallimar::FrmImport", "&Cancel"));
        // A modal QProgressDialog processes events inside setValue, and that is how a click on
        // Cancel gets through while the work runs on this thread.
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(500);
        dialog_.setRange(0, Steps);
        dialog_.setValue(0);
    }
    ~ImportProgress() { dialog_.reset(); }

    // The callback holds a pointer to this object, which therefore has to outlive the work it is
    // passed to. It returns false once the user has cancelled.
    ExchangeProgress callback() {
        return [this](qint64 done, qint64 total) {
            // Scales to a fixed range because the 64-bit counts may not fit the dialog's int: 512
            // of 2048 gives 250 of 1000. A total of 0 shows no progress, and a count beyond the
            // total stops at 1000.
            dialog_.setValue(total > 0 ? int(std::min<qint64>(Steps, done * Steps / total)) : 0);
            // Asked after setValue, so that a click handled during that call counts at once.
            return !dialog_.wasCanceled();
        };
    }

private:
    static constexpr int Steps = 1000;
    QProgressDialog dialog_;
};

}  // namespace

// lineHeight has to be the row height of the list beside it, or values and columns drift apart
// further down.
ImportValuesLabel::ImportValuesLabel(int lineHeight, QWidget* parent) : QFrame(parent), lineHeight_(lineHeight) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setMinimumWidth(160);
}

void ImportValuesLabel::setValues(const QStringList& values) {
    values_ = values;
    update();
}

// Puts a space and a line break after each value, so "a" and "b" give "a \nb \n". Line breaks
// inside a value are kept here, while the painting turns them into spaces.
QString ImportValuesLabel::text() const {
    QString caption;
    for (const QString& value : values_) caption += value + QStringLiteral(" \n");
    return caption;
}

void ImportValuesLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    for (int i = 0; i < values_.size(); ++i) {
        // contentsRect starts inside the frame, so line i begins at the frame width plus i line
        // heights, the same place as arrow i.
        const QRect line(inside.left() + 2, inside.top() + i * lineHeight_, inside.width() - 4, lineHeight_);
        // A value on two lines of the file still takes one line here.
        QString shown = values_[i];
        shown.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        // Values are right-aligned and shortened at the left, so the end of a long one stays
        // readable next to its arrow.
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         fontMetrics().elidedText(shown + QLatin1Char(' '), Qt::ElideLeft, line.width()));
    }
}

FrmImport::FrmImport(ProjectDocument& document, std::shared_ptr<DialogService> dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document_(document),
      dialogs_(std::move(dialogs)) {
    setObjectName(QStringLiteral("FrmImport"));
    setWindowTitle(tr("Import"));
    // Closing deletes the window later, from the event loop; runImport relies on that when it goes
    // on after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // Set before the child widgets are made, since the values label and the arrow column are built
    // with it.
    lineHeight_ = twipsToPixels(ArrowTwips);

    LblImportfile = makeLabel(QString(), "LblImportfile", this);
    LblProjectFile = makeLabel(QString(), "LblProjectFile", this);

    PicContain = new QScrollArea(this);
    PicContain->setObjectName(QStringLiteral("PicContain"));
    // The holder stretches to the width of the scroll area, while the minimum height set in
    // sizeColumns is what makes it scroll.
    PicContain->setWidgetResizable(true);
    PicContain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PicContain->setMinimumSize(480, 260);
    PicContain->verticalScrollBar()->setSingleStep(twipsToPixels(ArrowTwips));
    PicContain->verticalScrollBar()->setPageStep(twipsToPixels(2 * ArrowTwips));
    PicListHolder = new QWidget;
    PicListHolder->setObjectName(QStringLiteral("PicListHolder"));
    QFont small = PicListHolder->font();
    small.setPointSize(8);
    PicListHolder->setFont(small);
    LblFrom = new ImportValuesLabel(lineHeight_, PicListHolder);
    LblFrom->setObjectName(QStringLiteral("LblFrom"));
    arrowColumn_ = new QWidget(PicListHolder);
    arrowColumn_->setFixedWidth(lineHeight_ + 6);
    LstTo = new QListWidget(PicListHolder);
    LstTo->setObjectName(QStringLiteral("LstTo"));
    LstTo->setFrameShape(QFrame::Box);
    LstTo->setLineWidth(1);
    LstTo->setUniformItemSizes(true);
    // Any space between rows would add up down the list and push the columns out of line with
    // values and arrows.
    LstTo->setSpacing(0);
    // The list never scrolls by itself. PicContain scrolls the holder, so the three columns move
    // together.
    LstTo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstTo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's own dragging stays off because eventFilter moves the rows.
    LstTo->setDragEnabled(false);
    LstTo->setMinimumWidth(160);
    // An item view gets its mouse events on the viewport, so a filter on the list itself would not
    // see them.
    LstTo->viewport()->installEventFilter(this);
    auto* columns = new QHBoxLayout(PicListHolder);
    // Without margins and with top alignment the three columns start at the same height, which the
    // line positions depend on.
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(LblFrom, 1, Qt::AlignTop);
    columns->addWidget(arrowColumn_, 0, Qt::AlignTop);
    columns->addWidget(LstTo, 1, Qt::AlignTop);
    // The scroll area takes ownership of the holder, which was created without a parent.
    PicContain->setWidget(PicListHolder);

    Label2 = makeLabel(tr("Scan Data"), "Label2", this);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    LBlRecord = makeLabel(tr("Record"), "LBlRecord", this);
    LblRecordNumber = makeLabel(QStringLiteral("1"), "LblRecordNumber", this);
    Cmdlast = makeButton(QStringLiteral("&<<"), "Cmdlast", this);
    cmdnext = makeButton(QStringLiteral("&>>"), "cmdnext", this);
    Option2 = new QRadioButton(tr("&Replace data in matching records (matched on LastName, FirstName)"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    OptAddnew = new QRadioButton(tr("&Add new records"), this);
    OptAddnew->setObjectName(QStringLiteral("OptAddnew"));
    cmdOK = makeButton(tr("&OK"), "cmdOK", this);
    cmdOK->setDefault(true);
    cmdCancel = makeButton(tr("&Cancel"), "cmdCancel", this);

    // Adding members needs the right to add them, replacing their data the
    // right to change it; a mode the user may not use is not offered.
    const bool mayAdd = document_.session().mayAddMembers();
    const bool mayReplace = document_.session().mayModifyInfo();
    // Replacing is preselected unless adding is the only mode allowed. With neither right Option2
    // is checked but disabled, and OK is disabled too.
    Option2->setEnabled(mayReplace);
    OptAddnew->setEnabled(mayAdd);
    (mayReplace || !mayAdd ? Option2 : OptAddnew)->setChecked(true);
    cmdOK->setEnabled(mayAdd || mayReplace);

    auto* paging = new QHBoxLayout;
    paging->addWidget(Label2);
    paging->addSpacing(12);
    paging->addWidget(LBlRecord);
    paging->addWidget(LblRecordNumber);
    paging->addWidget(Cmdlast);
    paging->addWidget(cmdnext);
    paging->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblImportfile);
    layout->addWidget(LblProjectFile);
    layout->addWidget(PicContain, 1);
    layout->addLayout(paging);
    layout->addWidget(Option2);
    layout->addWidget(OptAddnew);
    layout->addLayout(buttons);
    setTabOrder(LstTo, Cmdlast);
    setTabOrder(Cmdlast, cmdnext);
    setTabOrder(cmdnext, Option2);
    setTabOrder(Option2, OptAddnew);
    setTabOrder(OptAddnew, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(Cmdlast, &QPushButton::clicked, this, &FrmImport::showPreviousRecord);
    connect(cmdnext, &QPushButton::clicked, this, &FrmImport::showNextRecord);
    connect(cmdOK, &QPushButton::clicked, this, &FrmImport::runImport);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(&document_, &ProjectDocument::projectClosed, this, &QDialog::close);

    // No file has been read yet, so the height comes from the target list; loadImportFile sizes
    // the columns again once the number of fields is known.
    fillTargetList();
    sizeColumns();
}

// The order of the columns found is the first mapping: field 0 faces the first row, field 1 the
// second, until the user drags them.
void FrmImport::fillTargetList() {
    std::vector<SearchableColumn> columns;
    reportingStep(QStringLiteral("FillFieldList_ERR: "),
                  [&] { columns = searchableColumns(document_.project().requireDatabase(), importedTabs(document_)); });
    for (const SearchableColumn& column : columns) {
        // Only the directory synchronisation writes a member's key.
        if (column.tablePosition == 0 && column.column.compare(directoryKeyColumn(), Qt::CaseInsensitive) == 0) {
            // A column of the same name in another tab's table has a position other than 0 and
            // stays in the list.
            continue;
        }
        auto* item = new QListWidgetItem(column.column, LstTo);
        item->setData(TablePositionRole, column.tablePosition);
        item->setSizeHint(QSize(150, lineHeight_));
    }
}

// The longer side sets the height for all three columns. With 30 target columns, 12 fields,
// 13-pixel lines and a frame of 1 it is 30 * 13 + 2 = 392 pixels.
void FrmImport::sizeColumns() {
    const int lines = std::max(LstTo->count(), data_.fieldCount);
    const int height = lines * lineHeight_ + 2 * LstTo->frameWidth();
    LstTo->setFixedHeight(height);
    LblFrom->setFixedHeight(height);
    arrowColumn_->setFixedHeight(height);
    PicListHolder->setMinimumHeight(height);
}

// Returns an empty string when the user cancels or there is no dialog service. The file label
// changes only when a file was chosen.
QString FrmImport::getImportFileName() {
    if (!dialogs_) return {};
    FileDialogRequest request;
    request.title = tr("Import File");
    request.filterDescriptions = {tr("All Files (*.*)")};
    request.filterPatterns = {QStringLiteral("*.*")};
    request.fileMustExist = true;
    request.pathMustExist = true;
    request.fileName = projectFolder(document_.project());
    const std::optional<QString> path = dialogs_->openFile(request);
    if (!path || path->isEmpty()) return {};
    LblImportfile->setText(tr("Data in: '%1'").arg(QFileInfo(*path).fileName()));
    return *path;
}

bool FrmImport::loadImportFile(const QString& path) {
    BusyCursor busy;
    ImportFileRead read;
    try {
        // Lives only inside the try block, so the modal progress window is gone before a message
        // is shown.
        ImportProgress progress(this, tr("Loading Import Records..."));
        read = readImportFile(path, document_.staffList().count(), progress.callback());
    } catch (const EngineError& error) {
        busy.restore();
        showMessage(tr("Error: ") + QString::number(error.number()) + error.description(), MessageButtons::Ok,
                    MessageIcon::Exclamation, tr("Import Error"));
        return false;
    }
    busy.restore();
    // Shown whether or not the file was loaded, so a notice can also accompany records that are
    // then displayed.
    if (read.notice) showMessage(read.notice->text, read.notice->buttons, read.notice->icon, read.notice->title);
    if (!read.loaded) return false;
    // Records shown before are replaced only after a successful read. The calls below need the new
    // data: the arrows and the height depend on its field count, and showImportRecord takes the
    // record number from the label.
    data_ = std::move(read.data);
    makeArrows();
    sizeColumns();
    LblRecordNumber->setText(QStringLiteral("1"));
    showImportRecord();
    return true;
}

// Builds one arrow per field of the file, each switched on. The old ones are deleted first, so
// choices made for an earlier file do not carry over.
void FrmImport::makeArrows() {
    for (QToolButton* arrow : pnlarrow) delete arrow;
    pnlarrow.clear();
    QFont font = arrowColumn_->font();
    font.setBold(true);
    font.setPointSize(8);
    for (int field = 0; field < data_.fieldCount; ++field) {
        auto* arrow = new QToolButton(arrowColumn_);
        arrow->setObjectName(QStringLiteral("pnlarrow"));
        arrow->setAutoRaise(true);
        arrow->setCheckable(true);
        arrow->setChecked(true);
        arrow->setText(ArrowOn);
        arrow->setFont(font);
        arrow->setToolTip(tr("Click to import or skip this value"));
        // Placed by hand, as the arrow column has no layout: with a frame of 1 and 13-pixel lines,
        // field 2 sits at 1 + 2 * 13 = 27.
        arrow->setGeometry(3, LstTo->frameWidth() + field * lineHeight_, lineHeight_, lineHeight_);
        // Follows the checked state instead of the click, so toggleArrow changes the text as well.
        // The arrow is the sender, so the connection ends when it is deleted.
        connect(arrow, &QToolButton::toggled, this, [arrow](bool on) { arrow->setText(on ? ArrowOn : ArrowOff); });
        // A child added to a window that is already visible stays hidden until it is shown.
        arrow->show();
        pnlarrow.push_back(arrow);
    }
}

// A field without an arrow counts as off.
bool FrmImport::arrowOn(int field) const {
    return field >= 0 && size_t(field) < pnlarrow.size() && pnlarrow[size_t(field)]->isChecked();
}

void FrmImport::toggleArrow(int field) {
    if (field >= 0 && size_t(field) < pnlarrow.size()) pnlarrow[size_t(field)]->toggle();
}

// Entry i of the result is the column that now stands beside field i.
QStringList FrmImport::targetColumns() const {
    QStringList names;
    for (int row = 0; row < LstTo->count(); ++row) names << LstTo->item(row)->text();
    return names;
}

// The label's text is the only record of the position. It counts from 1, hence the record - 1 when
// data_.records is indexed.
int FrmImport::shownRecord() const { return LblRecordNumber->text().toInt(); }

void FrmImport::showImportRecord() {
    const int record = shownRecord();
    if (record < 1 || size_t(record) > data_.records.size()) return;
    // Works on a copy, so the padding does not reach data_. With 5 fields, a record of 3 values
    // gets 2 empty ones and a longer record is cut to 5, which also clears lines left from the
    // record shown before.
    QStringList values = data_.records[size_t(record - 1)];
    while (values.size() < data_.fieldCount) values << QString();
    LblFrom->setValues(values.mid(0, data_.fieldCount));
}

void FrmImport::showPreviousRecord() {
    const int record = shownRecord();
    if (record <= 1) {
        QApplication::beep();
        return;
    }
    LblRecordNumber->setText(QString::number(record - 1));
    showImportRecord();
}

void FrmImport::showNextRecord() {
    const int record = shownRecord();
    // The number counts from 1, so with 3 records it stops at 3. An empty file stops here as well.
    if (size_t(record) >= data_.records.size()) {
        QApplication::beep();
        return;
    }
    LblRecordNumber->setText(QString::number(record + 1));
    showImportRecord();
}

bool FrmImport::eventFilter(QObject* watched, QEvent* event) {
    // The pressed column follows the mouse through the list while the left
    // button is held, so the user drags it beside its value.
    if (watched == LstTo->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // indexAt gives row -1 below the last entry, so a press there, or with another button,
            // starts no drag.
            pressedRow_ = mouse->button() == Qt::LeftButton ? LstTo->indexAt(mouse->position().toPoint()).row() : -1;
        } else if (event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int row = LstTo->indexAt(mouse->position().toPoint()).row();
            // Acts only when the pointer has reached a different row; outside the entries the
            // column stays at the last row it took.
            if ((mouse->buttons() & Qt::LeftButton) && pressedRow_ >= 0 && row >= 0 && row != pressedRow_) {
                // The target row needs no correction after the removal. Dragging A from row 0 to
                // row 2 of A, B, C, D leaves B, C, D, and inserting at 2 gives B, C, A, D, with A
                // under the pointer.
                QListWidgetItem* item = LstTo->takeItem(pressedRow_);
                LstTo->insertItem(row, item);
                LstTo->setCurrentRow(row);
                // The drag continues from the new row, so the next move takes the same column.
                pressedRow_ = row;
                // Consumes the event, so that the list does not also change its selection for this
                // move.
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            pressedRow_ = -1;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmImport::runImport() {
    ImportRequest request;
    request.mode = OptAddnew->isChecked() ? ImportMode::AddNew : ImportMode::ReplaceMatching;
    request.visibleTabs = importedTabs(document_);
    // Targets are pushed in row order and the switches below in field order, so index i means the
    // same field in both. There may be more targets than fields.
    for (int row = 0; row < LstTo->count(); ++row) {
        request.targets.push_back({LstTo->item(row)->text(), LstTo->item(row)->data(TablePositionRole).toInt()});
    }
    for (int field = 0; field < data_.fieldCount; ++field) request.fieldsOn.push_back(arrowOn(field));
    request.loadIndexUsed = document_.project().loadIndexUsed;
    request.rights.addUsers = document_.session().mayAddMembers();
    request.rights.modifyInfo = document_.session().mayModifyInfo();

    BusyCursor busy;
    ImportResult result;
    {
        // This block ends before the outcome is reported, so the modal progress window does not
        // stand in front of the messages.
        ImportProgress progress(this, tr("Importing..."));
        // False means the step did not complete. The window then stays open with the mapping as
        // the user left it.
        if (!reportingStep(request.mode == ImportMode::AddNew ? QStringLiteral("importtoTable_New_ERR: ")
                                                              : QStringLiteral("importtoTable_Existing_ERR: "),
                           [&] {
                               result = importStaff(document_.project().requireDatabase(), data_, request,
                                                    progress.callback());
                           })) {
            return;
        }
    }
    busy.restore();
    // Only a completed import goes on to close the window; after the other outcomes the file, the
    // mapping and the options remain for another try.
    switch (result.outcome) {
        case ImportResult::Outcome::Refused:
            if (result.notice) {
                showMessage(result.notice->text, result.notice->buttons, result.notice->icon, result.notice->title);
            }
            return;
        case ImportResult::Outcome::Failed:
            if (result.failure) showStandardError(result.failureLabel, *result.failure);
            return;
        case ImportResult::Outcome::Cancelled:
            // Nothing was imported; the user may try again.
            return;
        case ImportResult::Outcome::Imported:
            break;
    }
    // The deletion is deferred, so document_ can still be used on the next line, which brings the
    // imported members into the project's list.
    close();
    document_.reloadMembers();
}

// Returns null when no file was chosen or it could not be loaded. Otherwise the window deletes
// itself on closing, so the pointer is good only until then.
FrmImport* startImport(ProjectDocument& document, std::shared_ptr<DialogService> dialogs, QWidget* mainWindow) {
    auto* window = new FrmImport(document, std::move(dialogs), mainWindow);
    const QString path = window->getImportFileName();
    if (path.isEmpty() || !window->loadImportFile(path)) {
        // The window was never shown, so it is deleted directly instead of being closed.
        delete window;
        return nullptr;
    }
    window->LblProjectFile->setText(
        FrmImport::tr("Fields in: '%1'").arg(QFileInfo(document.project().path).fileName()));
    // Comes after loading and labelling, so that the size used for centring already includes the
    // new texts and columns.
    window->adjustSize();
    if (mainWindow) window->move(mainWindow->geometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace tallimar
