/*
 * Lets the user enter a directory's address and an attribute mapping, then previews or performs a
 * sync of the project's staff. A run goes through three steps: the entries are read on a worker
 * thread while a local event loop keeps the window answering, then planned and applied on the
 * window's own thread, with events processed at each progress call. Because events keep arriving,
 * busy_ marks the run: it disables the controls and makes an application-wide event filter hold
 * off the other windows. Cancel, Escape, closing the window and a closed project just set flags,
 * which the steps see at their next progress call. Busy state is lifted before a message box
 * opens, and the window closes after the run has ended.
 */
#include "directory/ui/frmdirectorysync.h"

#include "directory/directorycolumns.h"
#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/fielddef.h"
#include "platform/messages.h"
#include "project/missingright.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/session.h"
#include "search/searchablecolumns.h"
#include "userinfo/userinfotabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>

namespace tallimar {

namespace {

const QString FormName = QStringLiteral("FrmDirectorySync");
// The bar has a fixed range to which showStage scales the 64-bit counts, so a large directory
// cannot overflow the bar's int values.
constexpr int ProgressSteps = 1000;

// Auto-default is switched off because a focused auto-default button in a dialog takes Enter for
// itself, and Enter has to stay with CmdPreview.
QPushButton* makeButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeLine(const char* name, QWidget* parent) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setMinimumWidth(320);
    return line;
}

// Columns of the staff table a sync keeps to itself or never touches.
bool keptFromMapping(const QString& column) {
    // Case is ignored, so a column spelled "locationx" is kept out as well.
    for (const char* name : {"Floor", "LocationX", "LocationY"}) {
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    }
    return isDirectoryColumn(column);
}

// A project without a list of visible tabs still offers the staff table, so the field choices do
// not come out empty for want of a tab.
QStringList syncedTabs(const ProjectDocument& document) {
    QStringList tabs = document.project().visibleTabs;
    if (tabs.isEmpty()) tabs << staffTableName();
    return tabs;
}

}  // namespace

// Walks the tabs in their order and names each usable field as the mapping stores it, table prefix
// first. The order of the result is the order of the field boxes in the mapping grid.
QStringList directoryFieldChoices(Database& db, const QStringList& visibleTabs) {
    QStringList choices;
    QSet<QString> seen;
    // At least one position is looked up even for an empty list; a position that yields no table,
    // or one the database lacks, is skipped below.
    const int tabs = std::max<int>(1, int(visibleTabs.size()));
    for (int position = 0; position < tabs; ++position) {
        const QString table = visibleTabTable(visibleTabs, position);
        // Names are compared case-folded, so two tabs that rest on the same table do not list its
        // fields twice.
        if (table.isEmpty() || !db.hasTable(table) || seen.contains(table.toCaseFolded())) continue;
        seen.insert(table.toCaseFolded());
        const TableDef def = db.tableDef(table);
        const bool staff = isStaffTable(def.name);
        // The staff table goes by "General" whatever its own name is: a field Extension there
        // becomes "General/Extension", while in a table Phones it becomes "Phones/Extension".
        const QString prefix = (staff ? QStringLiteral("General") : def.name) + QLatin1Char('/');
        // The first column is the member's number.
        for (size_t i = 1; i < def.fields.size(); ++i) {
            const FieldDef& field = def.fields[i];
            // Binary is let through by name next to the searchable types, because a sync can also
            // write picture bytes.
            if (!isSearchableType(field.type) && field.type != FieldType::Binary) continue;
            // The exclusion holds for the staff table alone; a column called Floor in another
            // tab's table is still offered.
            if (staff && keptFromMapping(field.name)) continue;
            choices << prefix + field.name;
        }
    }
    return choices;
}

// Builds the controls, connects them and, as the last step, loads the stored settings into them.
// The document is held by reference, so the window must not be used after the document is gone.
FrmDirectorySync::FrmDirectorySync(ProjectDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), document_(document) {
    setObjectName(FormName);
    setWindowTitle(tr("Synchronise with Directory"));
    // An accepted close also deletes the window. That is why closeEvent refuses while a run is
    // under way: the run still works with this object's members.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* server = new QGroupBox(tr("Directory Server"), this);
    server->setObjectName(QStringLiteral("FraServer"));
    TxtServer = makeLine("TxtServer", server);
    TxtServer->setPlaceholderText(QStringLiteral("ldap://directory.example.org"));
    ChkStartTls = new QCheckBox(tr("Use StartTLS"), server);
    ChkStartTls->setObjectName(QStringLiteral("ChkStartTls"));
    TxtBindDn = makeLine("TxtBindDn", server);
    TxtPassword = makeLine("TxtPassword", server);
    TxtPassword->setEchoMode(QLineEdit::Password);
    TxtPassword->setPlaceholderText(tr("empty: an anonymous bind"));
    // Asked each time, never kept: the project is shared and its settings are plain.
    TxtPassword->setToolTip(tr("The password is used for this window only and never stored"));
    TxtBaseDn = makeLine("TxtBaseDn", server);
    TxtFilter = makeLine("TxtFilter", server);
    TxtFilter->setPlaceholderText(QStringLiteral("(objectClass=*)"));
    auto* serverLayout = new QFormLayout(server);
    serverLayout->addRow(tr("&Server:"), TxtServer);
    serverLayout->addRow(QString(), ChkStartTls);
    serverLayout->addRow(tr("&Bind DN:"), TxtBindDn);
    serverLayout->addRow(tr("Pass&word:"), TxtPassword);
    serverLayout->addRow(tr("Base &DN:"), TxtBaseDn);
    serverLayout->addRow(tr("&Filter:"), TxtFilter);

    auto* mapping = new QGroupBox(tr("Attribute Mapping"), this);
    mapping->setObjectName(QStringLiteral("FraMapping"));
    GrdMapping = new QTableWidget(0, 2, mapping);
    GrdMapping->setObjectName(QStringLiteral("GrdMapping"));
    GrdMapping->setHorizontalHeaderLabels({tr("Directory Attribute"), tr("Project Field")});
    GrdMapping->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    GrdMapping->horizontalHeader()->setStretchLastSection(true);
    GrdMapping->setColumnWidth(0, 160);
    GrdMapping->verticalHeader()->hide();
    GrdMapping->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdMapping->setSelectionMode(QAbstractItemView::SingleSelection);
    GrdMapping->setMinimumHeight(140);
    CmdAddMapping = makeButton(tr("&Add"), "CmdAddMapping", mapping);
    CmdRemoveMapping = makeButton(tr("&Remove"), "CmdRemoveMapping", mapping);
    auto* mappingButtons = new QVBoxLayout;
    mappingButtons->addWidget(CmdAddMapping);
    mappingButtons->addWidget(CmdRemoveMapping);
    mappingButtons->addStretch();
    auto* mappingLayout = new QHBoxLayout(mapping);
    mappingLayout->addWidget(GrdMapping, 1);
    mappingLayout->addLayout(mappingButtons);

    ChkRemoveLeft = new QCheckBox(tr("&Move members who left off the plan"), this);
    ChkRemoveLeft->setObjectName(QStringLiteral("ChkRemoveLeft"));
    ChkDeleteLeft = new QCheckBox(tr("D&elete members who left"), this);
    ChkDeleteLeft->setObjectName(QStringLiteral("ChkDeleteLeft"));
    // The options follow the rights their changes need.
    const Session& session = document_.session();
    ChkRemoveLeft->setEnabled(session.mayRelocate());
    ChkDeleteLeft->setEnabled(session.mayRemoveMembers());

    CmdPreview = makeButton(tr("&Preview"), "CmdPreview", this);
    // Enter previews: a sync that writes is always chosen on purpose.
    CmdPreview->setDefault(true);
    CmdSynchronise = makeButton(tr("S&ynchronise"), "CmdSynchronise", this);
    CmdSaveSettings = makeButton(tr("Save Se&ttings"), "CmdSaveSettings", this);
    CmdSaveSettings->setEnabled(session.mayModifyInfo());
    CmdClose = makeButton(tr("Close"), "CmdClose", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdPreview);
    buttons->addWidget(CmdSynchronise);
    buttons->addWidget(CmdSaveSettings);
    buttons->addStretch();
    buttons->addWidget(CmdClose);

    LblProgress = new QLabel(this);
    LblProgress->setObjectName(QStringLiteral("LblProgress"));
    PrgSync = new QProgressBar(this);
    PrgSync->setObjectName(QStringLiteral("PrgSync"));
    PrgSync->setRange(0, ProgressSteps);
    PrgSync->setValue(0);
    PrgSync->setTextVisible(false);
    CmdCancel = makeButton(tr("&Cancel"), "CmdCancel", this);
    // Enabled by setBusy for the length of a run, in opposition to the other controls.
    CmdCancel->setEnabled(false);
    auto* progress = new QHBoxLayout;
    progress->addWidget(LblProgress);
    progress->addWidget(PrgSync, 1);
    progress->addWidget(CmdCancel);

    TxtReport = new QPlainTextEdit(this);
    TxtReport->setObjectName(QStringLiteral("TxtReport"));
    TxtReport->setReadOnly(true);
    TxtReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtReport->setMinimumHeight(160);
    TxtReport->setPlaceholderText(tr("Preview shows here what a sync would change; a sync shows what it changed."));

    auto* options = new QVBoxLayout;
    options->addWidget(ChkRemoveLeft);
    options->addWidget(ChkDeleteLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(server);
    layout->addWidget(mapping, 1);
    layout->addLayout(options);
    layout->addLayout(buttons);
    layout->addLayout(progress);
    layout->addWidget(TxtReport, 2);

    setTabOrder(TxtServer, ChkStartTls);
    setTabOrder(ChkStartTls, TxtBindDn);
    setTabOrder(TxtBindDn, TxtPassword);
    setTabOrder(TxtPassword, TxtBaseDn);
    setTabOrder(TxtBaseDn, TxtFilter);
    setTabOrder(TxtFilter, GrdMapping);
    setTabOrder(GrdMapping, CmdAddMapping);
    setTabOrder(CmdAddMapping, CmdRemoveMapping);
    setTabOrder(CmdRemoveMapping, ChkRemoveLeft);
    setTabOrder(ChkRemoveLeft, ChkDeleteLeft);
    setTabOrder(ChkDeleteLeft, CmdPreview);
    setTabOrder(CmdPreview, CmdSynchronise);
    setTabOrder(CmdSynchronise, CmdSaveSettings);
    setTabOrder(CmdSaveSettings, CmdClose);
    setTabOrder(CmdClose, CmdCancel);
    setTabOrder(CmdCancel, TxtReport);

    connect(CmdAddMapping, &QPushButton::clicked, this, &FrmDirectorySync::addMapping);
    connect(CmdRemoveMapping, &QPushButton::clicked, this, &FrmDirectorySync::removeMapping);
    connect(CmdPreview, &QPushButton::clicked, this, &FrmDirectorySync::preview);
    connect(CmdSynchronise, &QPushButton::clicked, this, &FrmDirectorySync::synchronise);
    connect(CmdSaveSettings, &QPushButton::clicked, this, &FrmDirectorySync::saveSettings);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::close);
    // Sets the flag and nothing else; the step under way ends when its next progress call answers
    // false.
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    // While busy, close() would be turned down by closeEvent, so the wish is noted in projectGone_
    // and run() closes the window at its end.
    connect(&document_, &ProjectDocument::projectClosed, this, [this] {
        if (busy_) {
            // The run stops at its next step; the window goes when it has.
            projectGone_ = true;
            cancelled_ = true;
        } else {
            close();
        }
    });

    // The default mapping is replaced only once loadDirectorySettings has returned, so a throw
    // before that leaves the defaults intact.
    DirectorySettings kept;
    kept.mapping = DirectorySettings::defaultMapping();
    reportingStep(QStringLiteral("LoadDirectorySettings_ERR: "), [&] {
        Database& db = document_.project().requireDatabase();
        // Must come before showSettings, since addMappingRow fills every field box from
        // fieldChoices_.
        fieldChoices_ = directoryFieldChoices(db, syncedTabs(document_));
        kept = loadDirectorySettings(db);
    });
    showSettings(kept);
}

// A window destroyed in the middle of a run gets no setBusy(false), so the filter that
// setBusy(true) put on the application is taken off here.
FrmDirectorySync::~FrmDirectorySync() {
    if (busy_) qApp->removeEventFilter(this);
}

// Collects what the window shows, with the texts trimmed. The password is deliberately absent from
// the result, which saveSettings stores in the project; readEntries takes it from its box itself.
DirectorySettings FrmDirectorySync::settings() const {
    DirectorySettings settings;
    settings.uri = TxtServer->text().trimmed();
    settings.startTls = ChkStartTls->isChecked();
    settings.bindDn = TxtBindDn->text().trimmed();
    settings.baseDn = TxtBaseDn->text().trimmed();
    settings.filter = TxtFilter->text().trimmed();
    for (int row = 0; row < GrdMapping->rowCount(); ++row) {
        const QTableWidgetItem* attribute = GrdMapping->item(row, 0);
        const auto* field = qobject_cast<const QComboBox*>(GrdMapping->cellWidget(row, 1));
        const QString name = attribute ? attribute->text().trimmed() : QString();
        // A row begun and left without an attribute maps nothing.
        if (name.isEmpty() || !field || field->currentText().isEmpty()) continue;
        // A row with " mail " and the field General/Email gives the pair "mail", "General/Email".
        settings.mapping.push_back({name, field->currentText()});
    }
    return settings;
}

// Needs fieldChoices_ to be filled. The password box is left as it is, since the settings hold no
// password.
void FrmDirectorySync::showSettings(const DirectorySettings& settings) {
    TxtServer->setText(settings.uri);
    ChkStartTls->setChecked(settings.startTls);
    TxtBindDn->setText(settings.bindDn);
    TxtBaseDn->setText(settings.baseDn);
    TxtFilter->setText(settings.filter);
    // The old rows go first, with their field boxes; otherwise the new mapping would be added
    // below them.
    GrdMapping->setRowCount(0);
    for (const DirectoryMapping& mapping : settings.mapping) addMappingRow(mapping);
}

DirectorySyncOptions FrmDirectorySync::options() const {
    DirectorySyncOptions options;
    // The boxes are disabled while a run is under way; the rights decide.
    const Session& session = document_.session();
    // run() asks after setBusy(true), when both boxes are disabled but keep their ticks. The
    // session is therefore asked for the right, since isEnabled() would say no to everybody.
    // dryRun keeps its default here and is set by run().
    options.removeLeft = session.mayRelocate() && ChkRemoveLeft->isChecked();
    options.deleteLeft = session.mayRemoveMembers() && ChkDeleteLeft->isChecked();
    return options;
}

// Adds the row at the end. An empty mapping gives a blank row for the user to fill.
// MatchFixedString ignores case, so a stored "general/extension" still selects
// "General/Extension".
void FrmDirectorySync::addMappingRow(const DirectoryMapping& mapping) {
    const int row = GrdMapping->rowCount();
    GrdMapping->insertRow(row);
    GrdMapping->setItem(row, 0, new QTableWidgetItem(mapping.attribute));
    auto* field = new QComboBox(GrdMapping);
    field->setObjectName(QStringLiteral("CboField"));
    field->addItems(fieldChoices_);
    // A new row chooses no field: the first one offered is mapped already, so
    // taking it unasked would only refuse the mapping as mapped twice.
    int at = mapping.field.isEmpty() ? -1 : field->findText(mapping.field, Qt::MatchFixedString);
    if (at < 0 && !mapping.field.isEmpty()) {
        // A field of a tab this user does not see, or one gone since: kept
        // as it was, so saving the settings loses nothing.
        field->addItem(mapping.field);
        // With three choices offered, the stored field becomes the fourth and at is 3.
        at = field->count() - 1;
    }
    // An index of -1 leaves the box without text, and settings() passes over such a row until a
    // field is chosen.
    field->setCurrentIndex(at);
    // The table takes ownership of the box, so removing the row deletes it too.
    GrdMapping->setCellWidget(row, 1, field);
}

// addMappingRow appends, so the new row is the last one; its attribute cell is opened for typing
// at once.
void FrmDirectorySync::addMapping() {
    addMappingRow({});
    const int row = GrdMapping->rowCount() - 1;
    GrdMapping->setCurrentCell(row, 0);
    GrdMapping->editItem(GrdMapping->item(row, 0));
}

void FrmDirectorySync::removeMapping() {
    const int row = GrdMapping->currentRow();
    // currentRow() is -1 when no cell is current, and then nothing is removed.
    if (row >= 0) GrdMapping->removeRow(row);
}

// Stores what settings() returns, so unfinished rows are dropped from the project's copy. Success
// is told on the progress label; a missing right, a refused setting and a database error each have
// their own message.
void FrmDirectorySync::saveSettings() {
    try {
        saveDirectorySettings(document_.project().requireDatabase(), document_.session(), settings());
        LblProgress->setText(tr("Settings saved in the project."));
    } catch (const MissingRight& refusal) {
        const UserNotice notice = missingRightNotice(refusal, windowTitle());
        showMessage(notice.text, notice.buttons, notice.icon, notice.title);
    } catch (const DirectorySettingsError& e) {
        tellFailure(e.message());
    } catch (const EngineError& e) {
        showStandardError(QStringLiteral("SaveDirectorySettings_ERR: "), e);
    }
}

void FrmDirectorySync::preview() { run(true); }

void FrmDirectorySync::synchronise() { run(false); }

// Takes a preview or a sync from start to end. A preview goes the same way through
// applyDirectorySync, with dryRun set, so both produce their report from the same code.
void FrmDirectorySync::run(bool dryRun) {
    // Events are processed during a run, so a second start could arrive before the first has
    // returned.
    if (busy_) return;
    // Cleared for every run, or an earlier cancel would stop this one at its first progress call.
    cancelled_ = false;
    TxtReport->clear();
    // What the user typed on the information form is stored first, so the
    // sync compares with it and writes after it, never under it; what cannot
    // be stored (the user was told why) stops the sync.
    if (!dryRun && !document_.requestMemberDetailsSave()) {
        TxtReport->setPlainText(tr("What is typed on the information form could not be stored.") + QLatin1Char('\n') +
                                tr("Nothing was changed."));
        return;
    }
    // Comes before the settings are read, so the boxes cannot be edited while the run relies on
    // them.
    setBusy(true);
    // No plan means a cancel or a failure, which readAndPlan has already put in the report box.
    std::optional<DirectorySyncPlan> plan = readAndPlan();
    std::optional<DirectorySyncReport> report;
    if (plan && !projectGone_) {
        DirectorySyncOptions chosen = options();
        chosen.dryRun = dryRun;
        bool go = true;
        // Asked only when members would really be deleted: a preview, or a plan in which nobody
        // left, goes straight on.
        if (!dryRun && chosen.deleteLeft && !plan->left.empty()) {
            setBusy(false);
            const QString question =
                tr("%n member(s) who left the directory will be deleted, with everything the project holds of them. "
                   "Continue?",
                   nullptr, int(plan->left.size()));
            go = showMessage(question, MessageButtons::YesNo, MessageIcon::Question, windowTitle()) ==
                 MessageResult::Yes;
            // The held windows are collected afresh here, as the set was emptied before the
            // question.
            if (go) setBusy(true);
        }
        if (go) {
            BusyCursor pointer;
            // The list and the plan show the project as a sync that changed it left it.
            report = applyDirectorySync(
                document_, *plan, chosen,
                [this](const QString& stage, qint64 done, qint64 total) { return showProgress(stage, done, total); });
        } else {
            TxtReport->setPlainText(tr("Nothing was changed."));
        }
    }
    // Busy may be off already, after a No to the question or after tellFailure. It has to be off
    // before showReport, which may open a message box.
    if (busy_) setBusy(false);
    if (report) showReport(*report);
    // closeEvent ignores a close while busy_ is set, so this can only work after setBusy(false).
    // The close also deletes the window, so nothing may follow it.
    if (projectGone_) close();
}

// Returns a plan, or nothing once the reason stands in the report box; the caller has no more to
// say in that case.
std::optional<DirectorySyncPlan> FrmDirectorySync::readAndPlan() {
    // Taken once, so the reading and the planning work from the same mapping.
    const DirectorySettings chosen = settings();
    std::optional<DirectoryRead> read = readEntries(chosen);
    if (!read) return std::nullopt;
    // The reader may have finished before it could notice a cancel, and the project may have
    // closed while the loop was waiting, so both flags are checked besides the read's own.
    if (read->cancelled || cancelled_ || projectGone_) {
        TxtReport->setPlainText(tr("The sync was cancelled.") + QLatin1Char('\n') + tr("Nothing was changed."));
        return std::nullopt;
    }
    try {
        BusyCursor pointer;
        DirectorySyncPlan plan = planDirectorySync(
            document_.project().requireDatabase(), chosen, *read,
            [this](const QString& stage, qint64 done, qint64 total) { return showProgress(stage, done, total); });
        // showProgress processes events during the comparison, so the project can close in the
        // middle of it; a plan made for that project is then dropped.
        if (!plan.cancelled && !projectGone_) return plan;
        TxtReport->setPlainText(tr("The sync was cancelled.") + QLatin1Char('\n') + tr("Nothing was changed."));
        return std::nullopt;
    } catch (const DirectorySettingsError& e) {
        tellFailure(e.message());
    } catch (const EngineError& e) {
        tellFailure(directorySyncFailureText(e));
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and show
        // the library's what() text.
        tellFailure(tr("Out of memory"));
    } catch (const std::exception& e) {
        tellFailure(QString::fromLocal8Bit(e.what()));
    }
    return std::nullopt;
}

// Runs readDirectory on a worker thread and returns when it has ended. A cancelled read is
// returned with its mark for the caller to judge; an exception is shown here and gives no value.
std::optional<DirectoryRead> FrmDirectorySync::readEntries(const DirectorySettings& settings) {
    // An empty password binds anonymously, whatever name stands above it: a
    // name without its password is no login a server should take.
    const QString password = TxtPassword->text();
    // A copy, so that clearing the name changes neither the box nor the settings the plan carries.
    DirectorySettings used = settings;
    if (password.isEmpty()) used.bindDn.clear();

    // The network may keep the reading waiting for seconds: it runs on a
    // thread of its own while this one keeps the window answering.
    DirectoryRead read;
    // An exception leaving the thread's function would end the program, so it is carried over to
    // this thread.
    std::exception_ptr failure;
    // The function uses this method's locals by reference. That holds because wait() below keeps
    // the method from returning before the thread has ended.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            read = readDirectory(used, password, [this](const QString& stage, qint64 done, qint64 total) {
                // This callback runs on the worker, where widgets must not be touched, so the
                // display is queued to the window's thread. stage is captured by value, since the
                // call runs after the reader has moved on.
                QMetaObject::invokeMethod(
                    this, [this, stage, done, total] { showStage(stage, done, total); }, Qt::QueuedConnection);
                // The one answer the worker needs at once; it reads the atomic flag directly,
                // without waiting for the window.
                return !cancelled_.load();
            });
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    {
        BusyCursor pointer;
        QEventLoop waiting;
        // Connected before the start, so a thread that ends immediately cannot finish unheard and
        // leave the loop running for good.
        connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
        worker->start();
        waiting.exec();
        // finished is emitted while the thread is still winding up. Waiting makes read and failure
        // complete for this thread, and lets the QThread be destroyed, which Qt forbids while it
        // runs.
        worker->wait();
    }
    if (!failure) return read;
    // Thrown again on the window's thread, where the type picks the wording and a message box may
    // be opened.
    try {
        std::rethrow_exception(failure);
    } catch (const DirectoryError& e) {
        tellFailure(e.message());
    } catch (const DirectorySettingsError& e) {
        tellFailure(e.message());
    } catch (const EngineError& e) {
        tellFailure(e.description());
    } catch (const std::exception& e) {
        tellFailure(QString::fromLocal8Bit(e.what()));
    }
    return std::nullopt;
}

// The progress callback for planning and writing, which run on this thread; the worker uses
// showStage through the queue instead. Any handler may run inside this call, so callers must
// recheck projectGone_ afterwards.
bool FrmDirectorySync::showProgress(const QString& stage, qint64 done, qint64 total) {
    showStage(stage, done, total);
    // The steps on this thread let the window answer between them, so
    // Cancel is heard; every other window is held off meanwhile.
    QCoreApplication::processEvents();
    return !cancelled_;
}

void FrmDirectorySync::showStage(const QString& stage, qint64 done, qint64 total) {
    // A call queued by the worker can arrive after the run has ended; it must not overwrite the
    // final label or set the bar moving again.
    if (!busy_) return;
    LblProgress->setText(stage);
    if (total > 0) {
        PrgSync->setRange(0, ProgressSteps);
        // Multiplied before dividing, as done / total alone would be 0 in whole numbers: 50 of 200
        // gives 50000 / 200 = 250. A count beyond the total stops at 1000.
        PrgSync->setValue(int(std::min<qint64>(ProgressSteps, done * ProgressSteps / total)));
    } else {
        // Nothing known yet of how much there is: the bar only says it works.
        PrgSync->setRange(0, 0);
    }
}

void FrmDirectorySync::showReport(const DirectorySyncReport& report) {
    QString text = report.text();
    using Outcome = DirectorySyncReport::Outcome;
    if (report.outcome == Outcome::DryRun) {
        text = tr("Preview: nothing was changed.") + QLatin1Char('\n') + text;
    }
    TxtReport->setPlainText(text);
    LblProgress->setText(report.outcome == Outcome::Done ? tr("Synchronised.") : QString());
    // These two outcomes also open a box with the reason; a cancelled run is told in the report
    // alone. run() has lifted the busy state by now.
    if (report.outcome == Outcome::Refused || report.outcome == Outcome::Failed) {
        showMessage(report.why + QLatin1Char('\n') + tr("Nothing was changed."), MessageButtons::Ok,
                    MessageIcon::Exclamation, windowTitle());
    }
}

// Also used by saveSettings, when no run is under way; setBusy(false) then returns without doing
// anything.
void FrmDirectorySync::tellFailure(const QString& text) {
    // The message box must answer the user's clicks.
    setBusy(false);
    TxtReport->setPlainText(text + QLatin1Char('\n') + tr("Nothing was changed."));
    showMessage(text, MessageButtons::Ok, MessageIcon::Exclamation, windowTitle());
}

void FrmDirectorySync::setBusy(bool busy) {
    // Acting on a change alone keeps the filter's installing and removing paired, and lets callers
    // lift the state twice.
    if (busy == busy_) return;
    busy_ = busy;
    for (QWidget* control : std::initializer_list<QWidget*>{TxtServer, ChkStartTls, TxtBindDn, TxtPassword, TxtBaseDn,
                                                            TxtFilter, GrdMapping, CmdAddMapping, CmdRemoveMapping,
                                                            CmdPreview, CmdSynchronise, CmdClose}) {
        control->setEnabled(!busy);
    }
    // The rights are asked again on the way back, so that the end of a run does not enable an
    // option the session lacks the right for.
    ChkRemoveLeft->setEnabled(!busy && document_.session().mayRelocate());
    ChkDeleteLeft->setEnabled(!busy && document_.session().mayRemoveMembers());
    CmdSaveSettings->setEnabled(!busy && document_.session().mayModifyInfo());
    CmdCancel->setEnabled(busy);
    if (busy) {
        PrgSync->setRange(0, ProgressSteps);
        PrgSync->setValue(0);
        LblProgress->clear();
        // The windows open now are held off; a message a step shows meanwhile is not.
        heldWindows_.clear();
        // This window is left out of the set, so its Cancel button still gets clicks and keys.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible()) heldWindows_.insert(window);
        }
        // A filter on the application sees events before their receivers do, whichever window they
        // are meant for.
        qApp->installEventFilter(this);
        // The control that had the focus may just have been disabled; Cancel is the button still
        // of use.
        CmdCancel->setFocus();
    } else {
        qApp->removeEventFilter(this);
        heldWindows_.clear();
        PrgSync->setRange(0, ProgressSteps);
        PrgSync->setValue(0);
    }
}

// A close during a run counts as a cancel and the window stays, so the user can read the report
// and close it again.
void FrmDirectorySync::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // Closing in the middle stops the run first; nothing is half done.
        cancelled_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// QDialog answers Escape by rejecting the dialog, which would put the window away under the run;
// here the key cancels instead.
void FrmDirectorySync::keyPressEvent(QKeyEvent* event) {
    if (busy_ && event->key() == Qt::Key_Escape) {
        cancelled_ = true;
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returning true ends an event before its receiver gets it. Only input, shortcuts and closing are
// held; painting and timers pass, so the other windows go on being drawn.
bool FrmDirectorySync::eventFilter(QObject* watched, QEvent* event) {
    if (!busy_) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::Close: {
            // While the project is being read or written, no other window
            // may change it or close under the run.
            auto* widget = qobject_cast<QWidget*>(watched);
            // window() leads from a control to its top-level window, so a click on a field deep in
            // the main window is held too.
            if (widget && heldWindows_.contains(widget->window())) {
                // A close event starts out accepted; ignoring it tells Qt that the window stays
                // open.
                event->ignore();
                return true;
            }
            break;
        }
        case QEvent::Shortcut: {
            // The main window's commands reach their actions by shortcut.
            auto* widget = qobject_cast<QWidget*>(watched);
            // An action is no widget, so its shortcut is stopped whichever window it belongs to.
            // The mnemonics of this window's buttons arrive at the button itself and pass, so
            // Cancel keeps its key.
            if (!widget || heldWindows_.contains(widget->window())) return true;
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// Gives back the window already open under mainWindow, or makes one. The window deletes itself on
// closing, so the caller must not rely on the pointer after that. When one is reused, the document
// passed in plays no part.
FrmDirectorySync* showDirectorySyncWindow(ProjectDocument& document, QWidget* mainWindow) {
    // A window closed a moment ago waits to be deleted, hidden: it is not the open one.
    FrmDirectorySync* window = nullptr;
    if (mainWindow) {
        for (FrmDirectorySync* open :
             mainWindow->findChildren<FrmDirectorySync*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) window = open;
        }
    }
    if (!window) {
        window = new FrmDirectorySync(document, mainWindow);
        // Room for a mapping of several rows and a report of some lines.
        window->resize(window->sizeHint().expandedTo(QSize(560, 680)));
        // Centres the new window over the main one: with the main centre at (800, 500) and a size
        // of 560 by 680, whose own centre is (279, 339), it goes to (521, 161).
        if (mainWindow) window->move(mainWindow->geometry().center() - window->rect().center());
    }
    window->show();
    // For a window that was already open, show() changes nothing; these calls bring it to the
    // front.
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace tallimar
