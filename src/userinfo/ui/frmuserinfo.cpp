/*
 * Runs a window that shows one staff member's record, one database table per tab, with its
 * controls made at run time from the table's columns. Choosing a tab saves the record being left,
 * unbinds and removes the old controls, reads the stored placements, makes and binds a control for
 * each column whose kind is known, and then finds the member's row. The column's index ties
 * everything together: it picks the caption, the control and the entries in formFields, and
 * eventFilter gets it back from a property on the control. Paths that leave a record go through
 * saveRecord first, and they stop when RecordBinding::mayLeave says the record must be kept.
 * Design mode rebuilds the same fields with another look and lets the designer see their events
 * first.
 */
#include "userinfo/ui/frmuserinfo.h"

#include "directory/directorycolumns.h"
#include "platform/busycursor.h"
#include "platform/contrast.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/engineerror.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "userinfo/ui/readabletext.h"
#include "project/missingright.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/stafflistmodel.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/fieldplacements.h"
#include "userinfo/membercaption.h"
#include "userinfo/ui/fieldpictures.h"
#include "userinfo/ui/formdesigner.h"
#include "userinfo/ui/frmcalendar.h"
#include "userinfo/ui/frmmovehistory.h"
#include "userinfo/ui/tabstrip.h"
#include "userinfo/userinfotabs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace tallimar {

namespace {

// watch stores a column's index and type on its control under these two names, and eventFilter
// reads them back. An object without the index is treated as no field at all.
const char* const IndexProperty = "fieldIndex";
const char* const TypeProperty = "fieldType";

// The translation context is written out because a free function has no tr() of its own. It names
// the form's class, so the text is looked up together with the form's other texts.
QString MoveTip() {
    return QCoreApplication::translate("tallimar::FrmUserInfo", "Click and drag to move. Use blue anchors to resize");
}
QString CaptionTip() {
    return QCoreApplication::translate("tallimar::FrmUserInfo", "Click and type to change the caption");
}

// Values that cannot be changed keep their normal colours, made readable on
// boxes a shade toward the window's colour, in any theme.
void keepValuesReadable(QWidget* area) {
    // Source colours are read from the Active group and only the Disabled group is written, so
    // running this again starts from the same values and the colours do not drift.
    refitOnPaletteChange(area, [area] {
        QPalette colours = area->palette();
        const auto active = [&](QPalette::ColorRole role) { return colours.color(QPalette::Active, role); };
        const QColor box = blend(active(QPalette::Base), active(QPalette::Window), 0.5);
        colours.setColor(QPalette::Disabled, QPalette::Base, box);
        colours.setColor(QPalette::Disabled, QPalette::Text, readableOn(active(QPalette::Text), box));
        colours.setColor(QPalette::Disabled, QPalette::WindowText,
                         readableOn(active(QPalette::WindowText), active(QPalette::Window)));
        colours.setColor(QPalette::Disabled, QPalette::ButtonText,
                         readableOn(active(QPalette::ButtonText), active(QPalette::Button)));
        // Setting a palette is itself a palette change, so an unchanged palette is not set again;
        // otherwise the refit could keep setting itself off.
        if (colours != area->palette()) area->setPalette(colours);
    });
}

// A box of the given background, its text readable on it in every state.
void paintBox(QPalette& colours, const QColor& background) {
    // Without a group, setColor fills all three groups, so one call covers the background. The
    // text is set group by group, starting from the Active colour, which the first round of the
    // loop has already made readable.
    colours.setColor(QPalette::Base, background);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text,
                         readableOn(colours.color(QPalette::Active, QPalette::Text), background));
    }
}

// Turns the plain numbers used by the make methods back into a placement row. A negative size
// means that none was stored and becomes an empty value, while zero counts as a real size. For
// example, width -1 and height 300 give a row with no width and a height of 300.
PlacementRow rowOf(int left, int top, int width, int height) {
    PlacementRow row{left, top, std::nullopt, std::nullopt};
    if (width >= 0) row.width = width;
    if (height >= 0) row.height = height;
    return row;
}

}  // namespace

// Builds the fixed controls, sizes and places the window, and subscribes to the document. No
// fields are made here: they need a table, which showTab supplies through makeFields.
FrmUserInfo::FrmUserInfo(ProjectDocument& document, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document_(document) {
    setObjectName(QStringLiteral("FrmUserInfo"));
    // An accepted close deletes the object, so nobody may keep using a pointer to the form after
    // closing it. A close that closeEvent ignores leaves the form alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("User Information Form"));
    buildControls();
    designer = new FormDesigner(*this, document_);
    connect(designer, &FormDesigner::popupRequested, this, &FrmUserInfo::designerPopupRequested);
    // Closing the toolbox by its window control ends design mode as the box does.
    connect(designer, &FormDesigner::toolboxClosedByUser, this, [this] {
        // setChecked does not emit clicked, the signal designModeClicked is connected to, so the
        // handler is called by hand.
        ChkDesignMode->setChecked(false);
        designModeClicked(false);
    });

    const ProjectOptions& options = document_.project().options;
    // The options hold the size of the whole window in twips. clientSizeOf takes it down to the
    // inner size that resize expects, and closeEvent makes the opposite step when it stores the
    // size.
    const QSize formSize = initialFormSize(options.UserFormWidth, options.UserFormHeight);
    resize(twipsToPixels(clientSizeOf(formSize)));
    const QSize framePixels = twipsToPixels(formSize);
    QRect ownerRect;
    if (owner) {
        ownerRect = owner->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        ownerRect = screen->availableGeometry();
    }
    // The form is placed over its owner, or over the primary screen when it has none. With
    // neither, the rectangle stays invalid and the window system chooses the place.
    if (ownerRect.isValid()) move(formPositionOver(ownerRect, framePixels));
    // A hidden widget gets its resize event only when it is about to be shown, so the layout is
    // applied here once without waiting for it.
    applyLayout();

    binding.setDatabase(document_.project().database);
    binding.setRights(&document_.session());
    // Design mode ends with the right to it, as if the box had been cleared.
    connect(&document_, &ProjectDocument::permissionsApplyRequested, this, [this] {
        if (!ChkDesignMode->isChecked() || document_.session().mayModifyFields()) return;
        ChkDesignMode->setChecked(false);
        designModeClicked(false);
    });
    // A member chosen elsewhere, in the staff list, is shown here.
    connect(&document_, &ProjectDocument::memberDetailsRequested, this, [this](int slot) {
        // The signal carries a slot in the project, while showMember wants the member's load
        // index. The document is told of a refusal both when the slot holds nobody and when the
        // record now shown could not be left.
        const StaffMember* member = document_.project().member(slot);
        if (!member || !showMember(member->loadIndex)) document_.refuseMemberDetails();
    });
    // What another copy changed shows once what is typed here is saved or
    // given up: the member being typed about stays as the user sees him.
    document_.holdOtherCopiesChangesWhile(this, [this] { return isVisible() && binding.anyValueChanged(); });
    // An undo or a redo may have renamed the member shown: he is read
    // again, unless something is typed for him.
    connect(&document_, &ProjectDocument::changeReplayed, this, [this] {
        // A load index of 0 or less means that no member is shown. unloaded_ covers the time
        // between an accepted close and the deletion of the object, when signals can still arrive.
        if (!isVisible() || unloaded_ || document_.designing() || shownLoadIndex_ <= 0) return;
        // A member who is no longer in the project is left alone here; showMember would go looking
        // for his row and might report him as deleted.
        if (binding.anyValueChanged() || document_.project().slotOf(shownLoadIndex_) < 0) return;
        showMember(shownLoadIndex_);
    });
    // A project about to go or be replaced takes the form with it, once
    // its record is saved.
    connect(&document_, &ProjectDocument::memberDetailsCloseRequested, this, [this] {
        // A close request may come while the form is already closed and waiting to be deleted; it
        // must not run the closing steps a second time. If the save keeps the record, closeEvent
        // ignores the close and the form stays.
        if (!unloaded_) close();
    });
    // Work that writes members itself stores what is typed here first.
    connect(&document_, &ProjectDocument::memberDetailsSaveRequested, this, [this] {
        if (unloaded_ || document_.designing()) return;
        // This saves without leaving the record: the fields stay bound and the same member stays
        // shown. If the user has to stay on the record, the document hears of it, so that the
        // waiting work can be held back.
        if (!RecordBinding::mayLeave(saveRecord(BindingAction::Update))) document_.refuseMemberDetailsSave();
    });
    // Every member listed again (a sync, an import) may have changed the one
    // shown: he is read again, unless something is typed for him.
    connect(&document_, &ProjectDocument::membersReloaded, this, [this] {
        if (!isVisible() || unloaded_ || document_.designing() || shownLoadIndex_ <= 0) return;
        if (binding.anyValueChanged() || document_.project().slotOf(shownLoadIndex_) < 0) return;
        showMember(shownLoadIndex_);
    });
    if (platformServices().forms) platformServices().forms->add(objectName(), this);
    document_.setMemberDetailsOpen(true);
}

// Repeats the sign-off done in closeEvent, because a widget deleted together with its owner never
// gets a close event. After a normal close these calls run a second time.
FrmUserInfo::~FrmUserInfo() {
    if (platformServices().forms) platformServices().forms->remove(this);
    document_.setMemberDetailsOpen(false);
    document_.setDesigning(false);
}

void FrmUserInfo::buildControls() {
    userNameLabel = new QLabel(tr("New Staff Member"), this);
    userNameLabel->setObjectName(QStringLiteral("LblUserName"));
    QFont nameFont = font();
    nameFont.setPointSize(12);
    nameFont.setBold(true);
    userNameLabel->setFont(nameFont);
    // Positions are given in twips, 1440 to the inch. At 96 dots an inch 15 twips make a pixel, so
    // 5085 by 330 twips come to 339 by 22 pixels.
    userNameLabel->setGeometry(twipsToPixels(QRect(120, 105, 5085, 330)));
    // The label is hidden but its text is in use: showMember writes the member's caption into it,
    // and the History button passes that text on.
    userNameLabel->hide();

    ChkDesignMode = new QCheckBox(tr("&Form Designer"), this);
    ChkDesignMode->setObjectName(QStringLiteral("ChkDesignMode"));
    ChkDesignMode->setToolTip(tr("Displays a toolbox that allows fields and tabs to be added"));
    ChkDesignMode->setGeometry(twipsToPixels(DesignBoxDesignRect));
    // With focus by Tab alone, a click on the box does not take the focus from the field being
    // typed in.
    ChkDesignMode->setFocusPolicy(Qt::TabFocus);
    connect(ChkDesignMode, &QCheckBox::clicked, this, &FrmUserInfo::designModeClicked);

    CmdHistory = new QPushButton(tr("&History"), this);
    CmdHistory->setObjectName(QStringLiteral("CmdHistory"));
    CmdHistory->setToolTip(tr("Shows where this staff member sat before"));
    CmdHistory->setAutoDefault(false);
    // The member and his caption are read at the moment of the click, so the button needs no
    // update when another member is shown.
    connect(CmdHistory, &QPushButton::clicked, this,
            [this] { showMoveHistory(document_, shownLoadIndex_, userNameLabel->text(), this); });

    tabStrip = new TabStrip(this);
    tabStrip->setObjectName(QStringLiteral("TabInfo"));
    tabStrip->setGeometry(twipsToPixels(TabStripDesignRect));
    tabStrip->hide();
    connect(tabStrip->tabs(), &QTabBar::currentChanged, this, &FrmUserInfo::tabChosen);

    PicFieldsBack = new QWidget(this);
    PicFieldsBack->setObjectName(QStringLiteral("PicFieldsBack"));
    PicFieldsBack->setGeometry(twipsToPixels(FieldAreaDesignRect));
    // Without tracking, moves arrive only while a button is held down, and eventFilter could not
    // notice the mouse passing over the bare area to hide the picture buttons.
    PicFieldsBack->setMouseTracking(true);
    PicFieldsBack->installEventFilter(this);
    keepValuesReadable(PicFieldsBack);
    PicFieldsBack->raise();

    addPictureButton = new QToolButton(PicFieldsBack);
    addPictureButton->setObjectName(QStringLiteral("CmdAddPic"));
    addPictureButton->setToolTip(tr("Add Picture"));
    removePictureButton = new QToolButton(PicFieldsBack);
    removePictureButton->setObjectName(QStringLiteral("cmdDeletePic"));
    removePictureButton->setToolTip(tr("Remove Picture"));
    addPictureButton->setIcon(addPictureIcon());
    removePictureButton->setIcon(removePictureIcon());
    for (QToolButton* button : {addPictureButton, removePictureButton}) {
        button->resize(twipsToPixels(PictureButtonSize));
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::NoFocus);
        // The tag holds the column index of the picture the two buttons stand over. 0 means none,
        // which is free for this use because fields are made from column 1 on.
        button->setProperty("tag", 0);
        button->hide();
    }
    connect(addPictureButton, &QToolButton::clicked, this,
            [this] { Q_EMIT addPictureRequested(addPictureButton->property("tag").toInt()); });
    connect(removePictureButton, &QToolButton::clicked, this, [this] {
        const int index = removePictureButton->property("tag").toInt();
        // The tag may name a column that has no picture control, for instance 0 after
        // hidePictureButtons, so the lookup is tested before the picture is emptied and the
        // removal announced.
        if (PictureField* picture = pictureFields(index)) {
            picture->setPictureBytes({});
            Q_EMIT pictureRemoved(index);
        }
    });

    // Never seen: it only holds the font that captions are measured with. prepareFields sets that
    // font, and makeCaption reads it both when a caption is made and while one is typed over.
    captionMeasure = new QLabel(this);
    captionMeasure->setObjectName(QStringLiteral("LblWidth"));
    captionMeasure->hide();
}

void FrmUserInfo::applyLayout() {
    const std::optional<FormLayout> layout = formLayoutFor(formSizeOf(pixelsToTwips(size())));
    // When there is no layout for this size, the controls keep the places they had.
    if (!layout) return;
    tabStrip->setGeometry(twipsToPixels(layout->tabStrip));
    PicFieldsBack->setGeometry(twipsToPixels(layout->fieldArea));
    // The box's design width reaches into the window's frame, and the text
    // may be wider in the font in use: it is kept whole inside the window.
    const int boxWidth = std::max(ChkDesignMode->sizeHint().width(), twipsToPixels(DesignBoxDesignRect.width()) - 8);
    // Takes the layout's position unless the box would then pass the right edge, with 6 pixels
    // kept free. In a window 600 wide with a box 120 wide, a layout position of 500 becomes 474.
    const int boxLeft = std::min(twipsToPixels(layout->designBoxLeft), width() - boxWidth - 6);
    ChkDesignMode->setGeometry(
        boxLeft, twipsToPixels(DesignBoxDesignRect.top()), boxWidth,
        std::max(ChkDesignMode->sizeHint().height(), twipsToPixels(DesignBoxDesignRect.height())));
    const QSize history = CmdHistory->sizeHint();
    // History hangs on the box's left edge with a gap of 8 pixels, so it moves along when the box
    // is pushed left: with the box at 474 and a button 80 wide, it starts at 386.
    CmdHistory->setGeometry(boxLeft - history.width() - 8, twipsToPixels(DesignBoxDesignRect.top()), history.width(),
                            history.height());
}

void FrmUserInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

// Nothing is taken down until the record may be left, so a refused close leaves a working form
// behind. The designer commits its typing first, because the save that follows has to come after
// it.
void FrmUserInfo::closeEvent(QCloseEvent* event) {
    designer->commitTyping();
    if (!RecordBinding::mayLeave(saveRecord(BindingAction::Unload))) {
        event->ignore();
        return;
    }
    designer->closeToolbox();
    const QSize formSize = formSizeOf(pixelsToTwips(size()));
    document_.project().options.UserFormWidth = formSize.width();
    document_.project().options.UserFormHeight = formSize.height();
    // The controls are unbound before the source is emptied, and the refresh then runs with no
    // table to read. By this point the record has been saved, so nothing typed is lost.
    binding.unbindAll();
    binding.setRecordSource(QString());
    reportingStep(QStringLiteral("Form_Unload_ERR: "), [&] { binding.refresh(); });
    if (platformServices().forms) platformServices().forms->remove(this);
    document_.setMemberDetailsOpen(false);
    // The object lives on until its deferred deletion. This flag makes the document's signals that
    // check it pass the form by in the meantime.
    unloaded_ = true;
    event->accept();
}

void FrmUserInfo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // Escape takes the same path as the window's close control, including the save and the
        // chance that the form stays open. With a modifier held, the key is handled as usual.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Saves through the binding and talks to the user about whatever stood in the way, repeating until
// the save succeeds or the user has to stop. The action tells the binding why the record is being
// saved, and a retry uses the same one. Callers that are about to leave pass the result to
// RecordBinding::mayLeave instead of judging it themselves.
RecordBinding::SaveResult FrmUserInfo::saveRecord(int action) {
    using Problem = RecordBinding::SaveProblem::Kind;
    RecordBinding::SaveResult result = binding.saveRecord(action);
    for (;;) {
        // The problem is read anew on each round, because a repeated save can fail for another
        // reason: a record that was locked may turn out to be changed once the lock is gone.
        const RecordBinding::SaveProblem& problem = binding.saveProblem();
        switch (problem.kind) {
            case Problem::None:
                return result;
            case Problem::Refused:
                showMessage(problem.refusal, MessageButtons::Ok, MessageIcon::Exclamation, tr("Invalid Value"));
                // The focus goes to the refused value after the message is closed, so that the
                // user can correct it at once.
                problem.control->focusBoundControl();
                return result;
            case Problem::Locked: {
                const MessageResult answer = showMessage(
                    tr("Your changes could not be saved: another user is changing this record right now.\n\n"
                       "Choose Retry to try again, or Cancel to stay on this record with your changes "
                       "kept."),
                    MessageButtons::RetryCancel, MessageIcon::Exclamation, tr("Record Locked"));
                // Any answer but Retry hands back the result of the failed save, and with it the
                // caller's decision to stay or go.
                if (answer != MessageResult::Retry) return result;
                result = binding.saveAgain(action);
                continue;
            }
            case Problem::Gone:
                showMessage(tr("This record has been deleted by another user, so your changes to it could "
                               "not be saved."),
                            MessageButtons::Ok, MessageIcon::Critical);
                return result;
            case Problem::Failed:
                showStandardError(QStringLiteral("Data1_Validate_ERR: "), problem.failure);
                return result;
            case Problem::NoRight:
                showMessage(problem.refusal, MessageButtons::Ok, MessageIcon::Exclamation, windowTitle());
                return result;
            case Problem::Changed: {
                // The question is asked per field, before anything is written.
                const std::vector<RecordBinding::SaveProblem::Conflict> conflicts = problem.conflicts;
                for (const RecordBinding::SaveProblem::Conflict& conflict : conflicts) {
                    const MessageResult answer =
                        showMessage(RecordBinding::conflictQuestion(conflict), MessageButtons::YesNo,
                                    MessageIcon::Question, tr("Changed by Another User"));
                    // The second argument is true for any answer other than Yes, so a question
                    // dismissed in another way counts as No. With three conflicting fields there
                    // are three questions and then one new save.
                    binding.settleConflict(conflict, answer != MessageResult::Yes);
                }
                result = binding.saveAgain(action);
                continue;
            }
        }
        // Each case above returns or continues, so this is reached only by a kind that has no
        // case. Without it such a kind would keep the loop running forever.
        return result;
    }
}

// Says what the box shows, which decides how fields are drawn. designModeHolds asks the document
// instead. The two may differ during a switch, because a click flips the box before
// designModeClicked has run its checks.
bool FrmUserInfo::designLook() const { return ChkDesignMode->isChecked(); }

bool FrmUserInfo::designModeHolds() const { return document_.designing(); }

QString FrmUserInfo::selectedTabCaption() const {
    const QTabBar* tabs = tabStrip->tabs();
    // A bar without a current tab gives index -1, and the general tab's caption stands in for it.
    return tabs->currentIndex() < 0 ? generalTabCaption() : tabs->tabText(tabs->currentIndex());
}

// Tabs are compared by table name, not by caption, so the caption is converted first. Returns -1
// when no tab belongs to the table.
int FrmUserInfo::tabIndexOfTable(const QString& tableName) const {
    const QTabBar* tabs = tabStrip->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabTableName(tabs->tabText(i)).compare(tableName, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// Each kind keeps its controls in an array of its own, all using the column's index, so the
// column's type decides where to look. Index 0, an index past the last column and a column of no
// known kind give null.
QWidget* FrmUserInfo::fieldControl(int index) const {
    const auto& types = formFields.FieldTypes;
    if (index < 1 || index >= int(types.size())) return nullptr;
    switch (fieldKindOf(types[size_t(index)])) {
        case FieldKind::Text:
            return textFields(index);
        case FieldKind::Memo:
            return memoFields(index);
        case FieldKind::Number:
            return numberFields(index);
        case FieldKind::Date:
            return dateFields(index);
        case FieldKind::Picture:
            return pictureFields(index);
        case FieldKind::Checkbox:
            return checkboxFields(index);
        case FieldKind::None:
            break;
    }
    return nullptr;
}

// Tabs --------------------------------------------------------------------

void FrmUserInfo::buildTabs(const QString& tabName) {
    reportingStep(QStringLiteral("LoadTabs_ERR: "), [&] {
        const TabStripContent content = tabStripFor(document_.project().visibleTabs, tabName);
        QTabBar* tabs = tabStrip->tabs();
        // Removing tabs, adding them and setting the current one all make the bar emit
        // currentChanged. The flag makes tabChosen ignore this; otherwise records would be saved
        // and fields rebuilt in the middle of the work.
        rebuildingTabs_ = true;
        while (tabs->count() > 0) tabs->removeTab(0);
        for (const QString& caption : content.captions) tabs->addTab(caption);
        // A negative selection falls back to the first tab. On an empty bar the call does nothing,
        // and shownTab_ becomes -1.
        tabs->setCurrentIndex(content.selected >= 0 ? content.selected : 0);
        rebuildingTabs_ = false;
        shownTab_ = tabs->currentIndex();
        tabStrip->update();
    });
    // Cleared once more outside the step, in case the step ended early with the flag set. Left
    // set, it would make the form ignore tab choices.
    rebuildingTabs_ = false;
}

// Moves the strip without loading the tab. The index is read back afterwards because the bar
// ignores an index it does not have, such as the -1 tabIndexOfTable returns for an unknown table.
void FrmUserInfo::selectTabQuietly(int index) {
    rebuildingTabs_ = true;
    tabStrip->tabs()->setCurrentIndex(index);
    rebuildingTabs_ = false;
    shownTab_ = tabStrip->tabs()->currentIndex();
    tabStrip->update();
}

void FrmUserInfo::tabChosen(int index) {
    // The bar reports -1 when its last tab goes away, and then there is nothing to show.
    if (rebuildingTabs_ || index < 0) return;
    tabStrip->update();
    showTab(tabStrip->tabs()->tabText(index));
}

// Replaces the fields on the form by those of another tab and shows a member on it. The order
// matters: save, detach the binding, remove the controls, make the new ones, find the member.
void FrmUserInfo::showTab(const QString& tabName) {
    const QString label = QStringLiteral("DisplayTab_ERR:");
    BusyCursor busy;
    // The strip is disabled so that no second tab can be chosen while this one loads. Each way out
    // of the method has to enable it again.
    tabStrip->setEnabled(false);
    const QString table = tabTableName(tabName);
    // What was typed on the tab being left is saved first; a record that
    // must be kept keeps its tab.
    if (!RecordBinding::mayLeave(saveRecord(BindingAction::Close))) {
        // The bar has already moved to the tab that was clicked, while the binding still stands on
        // the old table, so the binding tells which tab to go back to.
        selectTabQuietly(tabIndexOfTable(binding.recordSource()));
        tabStrip->setEnabled(true);
        return;
    }
    reportingStep(label, [&] {
        binding.setRecordSource(QString());
        binding.refresh();
    });
    reportingStep(label, [&] { removeFields(); });
    const int tabIndex = tabIndexOfTable(table);
    // A click has already moved the bar. This is for a caller that names a tab the strip does not
    // show as current; a table without a tab leaves the strip as it is.
    if (tabIndex >= 0 && tabIndex != tabStrip->tabs()->currentIndex()) selectTabQuietly(tabIndex);
    shownTab_ = tabStrip->tabs()->currentIndex();
    bool loaded = false;
    reportingStep(label, [&] { loaded = makeFields(table, true); });
    if (loaded) {
        reportingStep(label, [&] {
            ProjectDocument& s = document_;
            // With nobody selected (-1), the first entry of the staff list is taken and marked
            // there as well. If that yields no member either, the one shown last is read again,
            // provided there was one.
            int slot = s.selection().slot();
            if (slot == -1 && s.staffList().count() > 0) {
                slot = s.staffList().itemData(0);
                s.staffList().setListIndex(0);
            }
            if (const StaffMember* member = s.project().member(slot)) {
                showMember(member->loadIndex);
            } else if (shownLoadIndex_ > 0) {
                showMember(shownLoadIndex_);
            }
        });
    }
    tabStrip->setEnabled(true);
}

// Fields ------------------------------------------------------------------

void FrmUserInfo::prepareFields() {
    ProjectDocument& s = document_;
    formFields.CurrentType = -1;
    formFields.CurrentIndex = -1;
    // The old selection refers to a field that is about to be replaced, so both the form's record
    // of it and the designer's are cleared.
    if (designer) designer->forgetSelection();
    // Font sizes are taken once here for every control made afterwards.
    fieldFont_ = fieldFont(s.project().options.UserInfoFontSize);
    captionMeasure->setFont(fieldFont_);
    // Disabling the area disables the fields in it, and then they show the Disabled colours set by
    // keepValuesReadable. Design mode is left out, since moving fields is a different right from
    // changing values.
    if (!designModeHolds() && !s.session().user.ModifyInfo) PicFieldsBack->setEnabled(false);
}

// Makes the controls for one table. With rebind true, as showTab calls it, the binding moves to
// that table first; with false, as designModeClicked calls it, the binding keeps its recordset and
// row and only the controls are new. Returns false when there is nothing to build from. The
// previous controls must be gone already, because removeFields relies on the column types that are
// overwritten here.
bool FrmUserInfo::makeFields(const QString& tableName, bool rebind) {
    const QString label = QStringLiteral("LoadFields_ERR: ");
    const QString table = tabTableName(tableName);
    prepareFields();
    BusyCursor busy;
    ProjectDocument& s = document_;
    FieldPlacements placements;
    try {
        // A missing database is thrown so that the catch clauses below report it like any failure
        // to read the table.
        if (!s.project().database) throw objectInvalidError();
        // The placements are read before the binding is touched, so if this throws the binding
        // still has its former source.
        placements = FieldPlacements::read(*s.project().database, table);
        if (rebind) {
            binding.setDatabase(s.project().database);
            binding.setRecordSource(table);
            document_.setMemberDetailsTable(table);
            binding.refresh();
        }
    } catch (const EngineError& e) {
        if (e.number() == EngineErrorCode::TableNotFound) {
            showMessage(tr("This tab has been deleted."), MessageButtons::Ok, MessageIcon::Critical);
            return false;
        }
        if (e.number() == EngineErrorCode::OutOfMemory) {
            showMessage(tr("Out of Memory. Close one or more applications to free some memory."), MessageButtons::Ok,
                        MessageIcon::Critical, tr("ERROR"));
            return false;
        }
        showStandardError(label, e);
    } catch (const std::bad_alloc&) {
        showMessage(tr("Out of Memory. Close one or more applications to free some memory."), MessageButtons::Ok,
                    MessageIcon::Critical, tr("ERROR"));
        return false;
    } catch (...) {
        showStandardError(label, std::current_exception());
    }
    // Errors that were reported above without a return arrive here too. If the binding has a
    // recordset, the fields are still built, with whatever placements were read.
    if (!binding.recordset()) return false;

    const std::vector<FieldDef> fields = binding.recordset()->fields();
    formFields.FieldNames.assign(fields.size(), QString());
    formFields.FieldTypes.assign(fields.size(), 0);
    // Column 0 gets no control, and its entries stay an empty name and type 0. On tabs other than
    // the staff table, showMember writes the member's load index into that column.
    for (int i = 1; i < int(fields.size()); ++i) {
        // Each column is a step of its own, and the return inside ends the work on that column
        // alone. A column of no known kind keeps its name and type in formFields but gets neither
        // caption nor control.
        reportingStep(label, [&] {
            const FieldDef& column = fields[size_t(i)];
            formFields.FieldNames[size_t(i)] = column.name;
            formFields.FieldTypes[size_t(i)] = column.type;
            const FieldKind kind = fieldKindOf(column.type);
            if (kind == FieldKind::None) return;
            const std::optional<PlacementRow> fieldRow = placements.field(column.name);
            const std::optional<PlacementRow> captionRow = placements.caption(column.name);
            const QRect caption = captionRect(kind, captionRow, fieldRow, 0);
            // The caption has to be made before the field, because the make methods ask
            // captionWidthTwips for its width when they place the field.
            makeCaption(column.name, column.type, caption.left(), caption.top(), i);
            const PlacementRow place = fieldRow.value_or(PlacementRow{});
            // -1 carries a missing size through the plain int parameters; rowOf makes it an empty
            // value again.
            const int width = place.width.value_or(-1);
            const int height = place.height.value_or(-1);
            switch (kind) {
                case FieldKind::Text:
                    makeTextField(column.name, place.left, place.top, width, height, i, column.size);
                    break;
                case FieldKind::Memo:
                    makeMemoField(column.name, place.left, place.top, width, height, i);
                    break;
                case FieldKind::Number:
                    makeNumberField(column.name, place.left, place.top, width, height, i);
                    break;
                case FieldKind::Date:
                    makeDateField(column.name, place.left, place.top, width, height, i);
                    break;
                case FieldKind::Checkbox:
                    makeCheckboxField(column.name, place.left, place.top, i);
                    break;
                case FieldKind::Picture:
                    makePictureField(column.name, place.left, place.top, width, height, i);
                    break;
                case FieldKind::None:
                    break;
            }
        });
    }
    // Without a new binding the controls show the record the binding stands on.
    if (!rebind) binding.showRecord();
    // lastNameIndex is set while the staff table's fields are made and keeps its value on other
    // tabs. Without the test for the staff table, an unrelated text field with the same index
    // could take the focus there.
    if (FieldLineEdit* lastName = textFields(lastNameIndex);
        lastName && isStaffTable(table) && PicFieldsBack->isEnabled() && !designLook()) {
        lastName->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void FrmUserInfo::removeFields() {
    removingFields_ = true;
    // The two buttons are children of the area and are not removed with the fields, so they are
    // hidden before the picture under them goes.
    hidePictureButtons();
    // Unbinding comes before unloading, so that the binding no longer refers to controls that are
    // being taken away.
    binding.unbindAll();
    const auto& types = formFields.FieldTypes;
    // Relies on FieldTypes as makeFields left it to find the array each control is in, so it has
    // to run before the types of the next table are written.
    for (int i = 1; i < int(types.size()); ++i) {
        switch (fieldKindOf(types[size_t(i)])) {
            case FieldKind::Text:
                textFields.unload(i);
                break;
            case FieldKind::Memo:
                memoFields.unload(i);
                break;
            case FieldKind::Number:
                numberFields.unload(i);
                break;
            case FieldKind::Date:
                // A date column has two controls under one index, the field and its calendar
                // button, and both have to go.
                dateFields.unload(i);
                dateButtons.unload(i);
                break;
            case FieldKind::Checkbox:
                checkboxFields.unload(i);
                break;
            case FieldKind::Picture:
                pictureFields.unload(i);
                break;
            case FieldKind::None:
                // Such a column never got a caption, so the unload after the switch is skipped as
                // well.
                continue;
        }
        captionFields.unload(i);
    }
    removingFields_ = false;
}

// Returns the rectangle it was given, in twips, so that a caller can place something beside the
// control without the rounding of a trip through pixels. makeDateField uses this for its button.
QRect FrmUserInfo::placed(QWidget* control, const QRect& twips) {
    control->setGeometry(twipsToPixels(twips));
    return twips;
}

int FrmUserInfo::captionWidthTwips(int index) const {
    const CaptionField* caption = captionFields(index);
    // Measured from the caption as it stands on the form. A caption that could not be made counts
    // as 0 wide, and the field is still placed.
    return caption ? pixelsToTwips(caption->width()) : 0;
}

void FrmUserInfo::watch(QWidget* control, int index, int type) {
    control->setProperty(IndexProperty, index);
    control->setProperty(TypeProperty, type);
    control->installEventFilter(this);
}

void FrmUserInfo::applyFieldLook(QWidget* control, FieldKind kind, const QString& name) {
    const bool design = designLook();
    const bool tips = document_.project().options.DisplayToolTips;
    const bool core = isStaffTable(binding.recordSource()) && isCoreField(name);
    // The caption beside a field is a box of its own, not a label a screen
    // reader could tie to it, so the field carries its caption as its name.
    control->setAccessibleName(name);
    if (design) {
        control->setCursor(Qt::ArrowCursor);
        if (tips && !(kind == FieldKind::Text && core)) control->setToolTip(MoveTip());
    } else {
        control->unsetCursor();
    }
    // The directory's key of a member is written by the synchronisation only.
    const bool directoryKey = isStaffTable(binding.recordSource()) &&
                              name.compare(directoryKeyColumn(), Qt::CaseInsensitive) == 0;
    // Three cases lock a value: design mode locks them all, and in view mode the staff table's
    // floor field and directory key are locked too. The binding must already stand on the new
    // table, because its source decides whether this is the staff table.
    const bool locked = design || (kind == FieldKind::Text && core && isFloorField(name)) || directoryKey;
    // Line edits and memos have a read-only state; for a picture neither cast succeeds and nothing
    // is set.
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->setReadOnly(locked);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->setReadOnly(locked);
    if (!design && locked) {
        // Floor is set by placing the member on a floorplan, the key by the
        // synchronisation; they look inert, a box of the window's colour.
        QPalette colours = control->palette();
        paintBox(colours, colours.color(QPalette::Active, QPalette::Window));
        control->setPalette(colours);
        // Tab passes over the field, but a click still reaches it, so its text can be selected and
        // copied.
        control->setFocusPolicy(Qt::ClickFocus);
    }
}

void FrmUserInfo::makeCaption(const QString& name, int type, int left, int top, int index) {
    reportingStep(QStringLiteral("Load_LabelField_ERR: "), [&] {
        auto* caption = captionFields.load(index, new CaptionField(PicFieldsBack));
        caption->setFont(fieldFont_);
        caption->setText(name);
        // A line edit scrolls to its cursor, so the cursor is put at the start to show the
        // beginning of a name that does not fit.
        caption->setCursorPosition(0);
        caption->tag = numberText(type);
        const QSize text = textSizeTwips(captionMeasure->font(), name);
        // Only the corner comes from the stored placement. The width follows the name in the
        // current font, so a change of font size cannot cut captions off.
        placed(caption, QRect(left, top, text.width() + CaptionWidthPadding, CaptionTemplateSize.height()));
        // The caption carries the same index as its field, so a press on either one selects the
        // same column.
        watch(caption, index, type);
        QPalette colours = caption->palette();
        const bool design = designLook();
        const bool core = isStaffTable(binding.recordSource()) && isProtectedStaffField(name);
        if (!design) {
            caption->setCursor(Qt::ArrowCursor);
            caption->setReadOnly(true);
            caption->setFocusPolicy(Qt::NoFocus);
            // In view mode a caption is plain text on the field area.
            paintBox(colours, colours.color(QPalette::Active, QPalette::Window));
            // The text was fitted to the window's colour just before; the box itself is then made
            // transparent so that the field area shows through. Doing this first would be undone
            // by paintBox, which sets Base.
            colours.setColor(QPalette::Base, Qt::transparent);
        } else {
            caption->setCursor(Qt::IBeamCursor);
            caption->setReadOnly(core);
            if (!core && document_.project().options.DisplayToolTips) caption->setToolTip(CaptionTip());
            // Captions that can be typed over look like text boxes; the others like buttons.
            if (core) paintBox(colours, colours.color(QPalette::Active, QPalette::Button));
            // As the caption is typed over it grows to the left, keeping its right edge.
            connect(caption, &QLineEdit::textEdited, caption, [this, caption](const QString& typed) {
                const QRect now = pixelsToTwips(caption->geometry());
                caption->setGeometry(twipsToPixels(captionResized(now, textSizeTwips(captionMeasure->font(), typed))));
            });
        }
        caption->setPalette(colours);
        caption->show();
        // Captions go to the bottom and fields are raised, so where the two overlap the field is
        // on top and gets the mouse.
        caption->lower();
    });
}

void FrmUserInfo::makeTextField(const QString& name, int left, int top, int width, int height, int index, int size) {
    reportingStep(QStringLiteral("Load_TextField_ERR: "), [&] {
        // The recordset's own definition is used when it has the column; otherwise one is made up
        // from the name and size, so the control can be built either way.
        const FieldDef column = binding.recordset() && binding.recordset()->hasField(name)
                                    ? binding.recordset()->field(name)
                                    : FieldDef::text(name, size, true);
        auto* field = textFields.load(index, new FieldLineEdit(FieldKind::Text, column, PicFieldsBack));
        // The positions of these three columns are noted by name, and for the staff table alone,
        // because a tab of the user's own may have a column with the same name.
        if (isStaffTable(binding.recordSource())) {
            if (name.compare(QLatin1String("FirstName"), Qt::CaseInsensitive) == 0) firstNameIndex = index;
            if (name.compare(QLatin1String("LastName"), Qt::CaseInsensitive) == 0) lastNameIndex = index;
            if (name.compare(QLatin1String("Extension"), Qt::CaseInsensitive) == 0) extensionIndex = index;
        }
        field->setFont(fieldFont_);
        placed(field, fieldRect(FieldKind::Text, rowOf(left, top, width, height), captionWidthTwips(index)));
        // A column without a size gets 32767, which is also a line edit's own default limit. A
        // column of size 50 accepts 50 characters.
        field->setMaxLength(size > 0 ? size : 32767);
        applyFieldLook(field, FieldKind::Text, name);
        watch(field, index, FieldType::Text);
        binding.bind(field);
        field->show();
        field->raise();
    });
}

void FrmUserInfo::makeMemoField(const QString& name, int left, int top, int width, int height, int index) {
    reportingStep(QStringLiteral("Load_MemoField_ERR: "), [&] {
        const FieldDef column = binding.recordset() && binding.recordset()->hasField(name)
                                    ? binding.recordset()->field(name)
                                    : FieldDef::ofType(name, FieldType::Memo);
        auto* field = memoFields.load(index, new MemoField(column, PicFieldsBack));
        field->setFont(fieldFont_);
        placed(field, fieldRect(FieldKind::Memo, rowOf(left, top, width, height), captionWidthTwips(index)));
        applyFieldLook(field, FieldKind::Memo, name);
        watch(field, index, FieldType::Memo);
        // A text area receives its mouse events on its viewport, a separate widget, so the
        // viewport needs the filter and both properties too. eventFilter leads such a press back
        // to the memo.
        field->viewport()->installEventFilter(this);
        field->viewport()->setProperty(IndexProperty, index);
        field->viewport()->setProperty(TypeProperty, FieldType::Memo);
        binding.bind(field);
        field->show();
        field->raise();
    });
}

void FrmUserInfo::makeNumberField(const QString& name, int left, int top, int width, int height, int index) {
    reportingStep(QStringLiteral("Load_NumberField_ERR: "), [&] {
        const FieldDef column = binding.recordset() && binding.recordset()->hasField(name)
                                    ? binding.recordset()->field(name)
                                    : FieldDef::ofType(name, FieldType::Single);
        auto* field = numberFields.load(index, new FieldLineEdit(FieldKind::Number, column, PicFieldsBack));
        field->setFont(fieldFont_);
        placed(field, fieldRect(FieldKind::Number, rowOf(left, top, width, height), captionWidthTwips(index)));
        applyFieldLook(field, FieldKind::Number, name);
        // Single stands for the whole kind here, whatever number type the column has. The column's
        // own type remains in formFields.FieldTypes, so code that needs the exact type must read
        // it there and not from the control.
        watch(field, index, FieldType::Single);
        binding.bind(field);
        field->show();
        field->raise();
    });
}

void FrmUserInfo::makeDateField(const QString& name, int left, int top, int width, int height, int index) {
    reportingStep(QStringLiteral("Load_Datafield_ERR: "), [&] {
        const FieldDef column = binding.recordset() && binding.recordset()->hasField(name)
                                    ? binding.recordset()->field(name)
                                    : FieldDef::ofType(name, FieldType::DateTime);
        auto* field = dateFields.load(index, new FieldLineEdit(FieldKind::Date, column, PicFieldsBack));
        field->setFont(fieldFont_);
        const QRect place =
            placed(field, fieldRect(FieldKind::Date, rowOf(left, top, width, height), captionWidthTwips(index)));
        field->setMaxLength(25);
        applyFieldLook(field, FieldKind::Date, name);
        watch(field, index, FieldType::DateTime);
        binding.bind(field);
        field->show();
        field->raise();

        // The button shares the field's index so that pickDate finds one from the other. It is not
        // watched, so design mode does not catch its clicks; pickDate checks for that itself, and
        // the tooltip is left out then.
        auto* button = dateButtons.load(index, new QToolButton(PicFieldsBack));
        button->setIcon(calendarButtonIcon());
        button->setFocusPolicy(Qt::NoFocus);
        placed(button, dateButtonRect(place));
        if (!designLook() && document_.project().options.DisplayToolTips) {
            button->setToolTip(tr("Click to display popup calendar"));
        }
        connect(button, &QToolButton::clicked, this, [this, index] { pickDate(index); });
        button->show();
        button->raise();
    });
}

void FrmUserInfo::makeCheckboxField(const QString& name, int left, int top, int index) {
    reportingStep(QStringLiteral("Load_checkboxField_ERR: "), [&] {
        const FieldDef column = binding.recordset() && binding.recordset()->hasField(name)
                                    ? binding.recordset()->field(name)
                                    : FieldDef::ofType(name, FieldType::YesNo);
        auto* box = checkboxFields.load(index, new FieldCheckBox(column, PicFieldsBack));
        box->setFont(fieldFont_);
        // No size is passed on, even if the placement has one: a check box takes the size
        // fieldRect gives its kind.
        placed(box, fieldRect(FieldKind::Checkbox, PlacementRow{left, top, std::nullopt, std::nullopt},
                              captionWidthTwips(index)));
        // The caption beside it is a control of its own, so the box stays without text and gets
        // the name for screen readers only. This is done here because check boxes do not pass
        // through applyFieldLook.
        box->setText(QString());
        box->setAccessibleName(name);
        if (designLook() && document_.project().options.DisplayToolTips) box->setToolTip(MoveTip());
        watch(box, index, FieldType::YesNo);
        binding.bind(box);
        box->show();
        box->raise();
    });
}

void FrmUserInfo::makePictureField(const QString& name, int left, int top, int width, int height, int index) {
    reportingStep(QStringLiteral("Load_pictureField_ERR: "), [&] {
        const FieldDef column = binding.recordset() && binding.recordset()->hasField(name)
                                    ? binding.recordset()->field(name)
                                    : FieldDef::ofType(name, FieldType::Binary);
        auto* picture = pictureFields.load(index, new PictureField(column, PicFieldsBack));
        placed(picture, fieldRect(FieldKind::Picture, rowOf(left, top, width, height), captionWidthTwips(index)));
        applyFieldLook(picture, FieldKind::Picture, name);
        watch(picture, index, FieldType::Binary);
        binding.bind(picture);
        picture->show();
        picture->raise();
    });
}

// The member ----------------------------------------------------------------

bool FrmUserInfo::showMember(int loadIndex) {
    const QString label = QStringLiteral("ShowUser_ERR: ");
    // Runs before anything moves. If the user must stay on the record, the former member stays
    // shown and the caller gets false.
    if (!RecordBinding::mayLeave(saveRecord(BindingAction::Find))) return false;
    try {
        ProjectDocument& s = document_;
        const QString criteria = QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex);
        // The table is read afresh, so the member's row as other copies
        // left it is what shows, and a row one of them made is found.
        binding.refresh();
        Recordset* rs = binding.recordset();
        if (!rs) return false;
        const bool staffTable = isStaffTable(binding.recordSource());
        QString caption;
        bool memberExists = true;
        // The staff table can tell by itself whether the member exists. On another tab a missing
        // row may just mean that the tab was never opened for him, so the staff table is opened
        // separately, which also supplies his name for the caption.
        if (staffTable) {
            rs->findFirst(criteria);
            memberExists = !rs->noMatch();
        } else {
            auto staff = s.project().database->openRecordset(staffTableName(), Database::RecordsetType::Dynaset);
            staff->findFirst(criteria);
            memberExists = !staff->noMatch();
            if (memberExists) {
                caption = otherTabMemberCaption(true, staff->value(QStringLiteral("LastName")),
                                                staff->value(QStringLiteral("FirstName")));
            }
            staff->close();
        }
        if (!memberExists) {
            // A member deleted by another copy gets no rows made for him.
            shownLoadIndex_ = 0;
            binding.showRecord();
            userNameLabel->setText(QString());
            showMessage(tr("This staff member has been deleted."), MessageButtons::Ok, MessageIcon::Critical);
            return false;
        }
        if (!staffTable) {
            rs->findFirst(criteria);
            if (rs->noMatch()) {
                // The member's first visit to this tab makes his row.
                rs->addNew();
                rs->setValue(0, loadIndex);
                rs->update();
                // Searched again so that the recordset stands on the new row when it is shown. For
                // load index 42 the row starts with 42 in column 0 and nothing else set by this
                // code.
                rs->findFirst(criteria);
            }
        } else {
            caption =
                generalTabMemberCaption(rs->value(QStringLiteral("LastName")), rs->value(QStringLiteral("FirstName")));
        }
        binding.showRecord();
        // Set after the record is on screen, so an error before this point leaves the index and
        // caption of the former member in place.
        shownLoadIndex_ = loadIndex;
        userNameLabel->setText(caption);
        return true;
    } catch (const EngineError& e) {
        if (e.number() == EngineErrorCode::UpdateWithoutEdit) return true;
        showStandardError(label, e);
        return false;
    } catch (...) {
        showStandardError(label, std::current_exception());
        return false;
    }
}

// Design mode, the date button and pictures -----------------------------------

void FrmUserInfo::designModeClicked(bool checked) {
    // The box is hidden from users without the right, but that is not what keeps them out.
    if (checked && !document_.session().mayModifyFields()) {
        ChkDesignMode->setChecked(false);
        showMessage(formChangeRefusalText(), MessageButtons::Ok, MessageIcon::Exclamation, windowTitle());
        return;
    }
    if (!checked) designer->commitTyping();
    if (!RecordBinding::mayLeave(saveRecord(BindingAction::Close))) {
        // The click has already flipped the box, so it is turned back to match the mode that goes
        // on. This emits no clicked and does not come back here.
        ChkDesignMode->setChecked(!checked);
        return;
    }
    if (!checked) designer->closeToolbox();
    removeFields();
    // The fields are rebuilt because their look, locks and tooltips are fixed when they are made,
    // and designLook already reads the new state of the box. The binding is kept, so the same
    // member stays shown.
    makeFields(selectedTabCaption(), false);
    // The toolbox opens after the new fields exist and is closed above before the old ones are
    // removed.
    if (checked) designer->openToolbox();
    // A user who may not change values may still design the form.
    if (checked) PicFieldsBack->setEnabled(true);
    Q_EMIT designModeSwitched(checked);
}

void FrmUserInfo::pickDate(int index) {
    if (designModeHolds() || designLook()) return;
    FieldLineEdit* field = dateFields(index);
    if (!field) return;
    frmCalendar picker(this, readTypedDate(field->text()).date());
    if (QToolButton* button = dateButtons(index)) {
        QPoint at = button->mapToGlobal(QPoint(button->width(), button->height()));
        // Lines up the calendar's right edge with the button's right edge, just below the button.
        at.rx() -= picker.width();
        if (QScreen* screen = button->screen()) {
            const QRect room = screen->availableGeometry();
            // Keeps the calendar on the button's screen: with the button's right edge at 150 and a
            // calendar 200 wide, the left would be -50 and becomes 0. The inner max matters on a
            // screen smaller than the calendar, because std::clamp is undefined when the upper
            // limit is below the lower one.
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - picker.width())));
            at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - picker.height() - 40)));
        }
        picker.move(at);
    }
    // Escape and the close control leave the field as it was.
    if (picker.exec() == QDialog::Accepted) field->setText(pickedDateText(picker.date()));
    field->setFocus(Qt::OtherFocusReason);
}

// One pair of buttons serves all pictures: it is moved to the picture given, and its tag tells the
// click handlers which column is meant.
void FrmUserInfo::showPictureButtons(int index) {
    const PictureField* picture = pictureFields(index);
    if (!picture) return;
    const QRect place = pixelsToTwips(picture->geometry());
    addPictureButton->setGeometry(twipsToPixels(addPictureButtonRect(place)));
    removePictureButton->setGeometry(twipsToPixels(removePictureButtonRect(place)));
    // Read each time the buttons appear, so a change of the tooltip option takes effect without
    // rebuilding the fields.
    const bool tips = document_.project().options.DisplayToolTips;
    addPictureButton->setToolTip(tips ? tr("Add Picture") : QString());
    removePictureButton->setToolTip(tips ? tr("Remove Picture") : QString());
    for (QToolButton* button : {addPictureButton, removePictureButton}) {
        button->setProperty("tag", index);
        button->show();
        button->raise();
    }
}

void FrmUserInfo::hidePictureButtons() {
    for (QToolButton* button : {addPictureButton, removePictureButton}) {
        button->hide();
        button->setProperty("tag", 0);
    }
}

// Watches the field area and the controls marked by watch. Apart from events the designer takes in
// design mode, they go on to the control after this has looked at them, so typing and clicking
// work as usual.
bool FrmUserInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PicFieldsBack) {
        // Only the bare area hides them: moves over a field that passes its
        // mouse on arrive here too.
        if (event->type() == QEvent::MouseMove &&
            !PicFieldsBack->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            hidePictureButtons();
        }
        return QWidget::eventFilter(watched, event);
    }
    const QVariant indexValue = watched->property(IndexProperty);
    if (!indexValue.isValid()) return QWidget::eventFilter(watched, event);
    const int index = indexValue.toInt();
    const int type = watched->property(TypeProperty).toInt();
    // The designer comes first, and an event it takes goes no further: the control does not see it
    // and the selection below is not set here.
    if (designModeHolds() && designer->fieldEvent(watched, index, type, event)) return true;
    const bool viewMode = !designModeHolds() && !designLook();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // The field clicked last is the selection, in either mode.
            formFields.CurrentIndex = index;
            formFields.CurrentType = type;
            QWidget* control = qobject_cast<QWidget*>(watched);
            // A memo's clicks arrive on its viewport; the field is the memo itself.
            if (control && qobject_cast<QPlainTextEdit*>(control->parentWidget())) control = control->parentWidget();
            Q_EMIT fieldMousePressed(control, index, type);
            break;
        }
        case QEvent::MouseMove:
            // The buttons appear for users who may change values, in view mode. Testing that they
            // are hidden avoids placing them again on each move of the mouse.
            if (type == FieldType::Binary && viewMode && document_.session().user.ModifyInfo &&
                addPictureButton->isHidden()) {
                showPictureButtons(index);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (type == FieldType::Binary && viewMode &&
                static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                Q_EMIT picturePopupRequested(index, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (type == FieldType::Binary) Q_EMIT addPictureRequested(index);
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tallimar
