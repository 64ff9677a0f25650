/*
 * Lets the user redesign the information form in place: select, drag, resize, rename, add and
 * delete fields, and add or delete tabs. Mouse and key events of captions and fields come in
 * through fieldEvent, those of the resize anchors through eventFilter; both work on the selection
 * in form_.formFields and store the new places in twips when the button is released. A change of
 * the table's structure first saves the record, or asks for confirmation where a tab goes, then
 * detaches the binding and takes the fields down, and builds them again afterwards. While that
 * runs, reloading_ keeps a caption's loss of focus from being taken for a rename.
 */
#include "userinfo/ui/formdesigner.h"

#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/engineerror.h"
#include "platform/fielddef.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "project/missingright.h"
#include "project/projectdocument.h"
#include "userinfo/fielddesign.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/fieldlayout.h"
#include "userinfo/tabdesign.h"
#include "userinfo/ui/frmaddtab.h"
#include "userinfo/ui/frmtoolbox.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/tabstrip.h"
#include "userinfo/ui/userinfo.h"
#include "userinfo/userinfotabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

namespace tallimar {

namespace {

// Colours of the selection, as the form has always shown them.
const QColor SelectedCaptionText(0x00, 0x00, 0xC0);
const QColor SelectedFieldBack(0xFF, 0xFF, 0x80);
const QColor AnchorColour(0x00, 0x00, 0xFF);

void tell(const UserNotice& notice) {
    if (!notice.isEmpty()) showMessage(notice.text, notice.buttons, notice.icon, notice.title);
}

// The position is relative to the control that got the event, not to the area it lies on. A
// dragged control moves along with the mouse, so mouseDown_ stays as set at the press for the
// whole drag.
QPointF twipsAt(const QMouseEvent* mouse) { return pixelsToTwips(mouse->position()); }

QRect twipsOf(const QWidget* control) { return pixelsToTwips(control->geometry()); }

// Opposite anchors are four numbers apart and share a cursor: 1 and 5 lie on one diagonal, 3 and 7
// on the other, 2 and 6 above and below, and the rest at the sides.
Qt::CursorShape anchorCursor(int number) {
    switch (number) {
        case 1:
        case 5:
            return Qt::SizeFDiagCursor;
        case 3:
        case 7:
            return Qt::SizeBDiagCursor;
        case 2:
        case 6:
            return Qt::SizeVerCursor;
        default:
            return Qt::SizeHorCursor;
    }
}

// Decides two things: whether a selected field itself is coloured besides its caption, and whether
// the Delete key removes it. highlight and unHighlight must both ask it about the same type, or a
// colour would be left behind.
bool movesWithDelete(int type) {
    const FieldKind kind = fieldKindOf(type);
    return kind == FieldKind::Text || kind == FieldKind::Memo || kind == FieldKind::Number || kind == FieldKind::Date ||
           kind == FieldKind::Checkbox;
}

}  // namespace

// Gives nullptr when there is no form, no designer or no active design mode, so a caller needs
// just one test.
FormDesigner* shownFormDesigner(FrmUserInfo* form) {
    return form && form->designer && form->designer->active() ? form->designer : nullptr;
}

FormDesigner::FormDesigner(FrmUserInfo& form, ProjectDocument& document)
    : QObject(&form), form_(form), document_(document), templatesPath_(TabDesign::shippedTemplatesFilePath()) {
    const int size = twipsToPixels(FieldResize::AnchorSize);
    for (int i = 0; i < FieldResize::AnchorCount; ++i) {
        auto* anchor = new QWidget(form_.PicFieldsBack);
        anchor->setObjectName(QStringLiteral("Anchor(%1)").arg(i + 1));
        anchor->setAutoFillBackground(true);
        QPalette look = anchor->palette();
        look.setColor(QPalette::Window, AnchorColour);
        anchor->setPalette(look);
        anchor->resize(size, size);
        anchor->setCursor(anchorCursor(i + 1));
        // Anchors are numbered from 1 while anchors_ counts from 0. The number travels as a
        // property, by which eventFilter tells an anchor from the other watched widgets.
        anchor->setProperty("anchor", i + 1);
        anchor->installEventFilter(this);
        anchor->hide();
        anchors_[size_t(i)] = anchor;
    }
    form_.PicFieldsBack->installEventFilter(this);
    form_.tabStrip->tabs()->installEventFilter(this);
    // A project that goes takes design mode and the "Add Tab" window with it.
    connect(&document_, &ProjectDocument::projectClosed, this, [this] {
        if (auto* window = form_.findChild<FrmAddTab*>(QStringLiteral("FrmAddTab"))) window->reject();
        closeToolbox();
    });
}

FormDesigner::~FormDesigner() {
    // If the form goes while the toolbox is still open, the document would otherwise stay marked
    // as being designed.
    if (toolbox_) document_.setDesigning(false);
}

QWidget* FormDesigner::anchor(int number) const {
    return number >= 1 && number <= FieldResize::AnchorCount ? anchors_[size_t(number - 1)] : nullptr;
}

// The toolbox -----------------------------------------------------------------

void FormDesigner::openToolbox() {
    if (toolbox_) return;
    toolbox_ = new FrmToolbox(&form_, document_.project().options.DisplayToolTips);
    connect(toolbox_, &FrmToolbox::addFieldRequested, this, &FormDesigner::addField);
    connect(toolbox_, &FrmToolbox::deleteFieldRequested, this, &FormDesigner::deleteSelectedField);
    connect(toolbox_, &FrmToolbox::addTabRequested, this, &FormDesigner::showAddTab);
    connect(toolbox_, &FrmToolbox::deleteTabRequested, this, &FormDesigner::deleteTab);
    // When the user closes the toolbox it is just forgotten here, not closed a second time. A name
    // still being typed is stored first, and the signal goes out last, when the document is no
    // longer marked as being designed.
    connect(toolbox_, &FrmToolbox::closedByUser, this, [this] {
        commitTyping();
        toolbox_ = nullptr;
        document_.setDesigning(false);
        Q_EMIT toolboxClosedByUser();
    });
    // Beside the form, where it hides no field.
    const QRect frame = form_.frameGeometry();
    // QRect::right() is the last pixel inside the frame: a form at 0 with a width of 800 gives
    // 799, so the toolbox starts at 803 and three pixels stay free between them.
    toolbox_->move(frame.right() + 4, frame.top());
    // The form keeps the keyboard, for typing over captions.
    toolbox_->setAttribute(Qt::WA_ShowWithoutActivating);
    toolbox_->show();
    document_.setDesigning(true);
}

void FormDesigner::closeToolbox() {
    hideAnchors();
    pressed_ = nullptr;
    if (!toolbox_) return;
    // The member is cleared and the signals are cut before close(), so that closing from code does
    // not run the closedByUser handler, which would report it as the user's doing.
    FrmToolbox* toolbox = toolbox_;
    toolbox_ = nullptr;
    toolbox->disconnect(this);
    toolbox->close();
    document_.setDesigning(false);
}

// Selection -----------------------------------------------------------------

QWidget* FormDesigner::selectedControl() const { return form_.fieldControl(form_.formFields.CurrentIndex); }

bool FormDesigner::isCurrentControl(QObject* watched, int index) const {
    // A control of fields made before the last reload may still be handed
    // an event; it belongs to nothing any more.
    if (watched == form_.captionFields(index)) return true;
    QWidget* field = form_.fieldControl(index);
    if (!field) return false;
    if (watched == field) return true;
    // A text area with scroll bars gets its mouse events through its viewport, a widget of its
    // own, so the viewport counts as the field.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) return watched == memo->viewport();
    return false;
}

// Keeps the former looks in captionLook_ and fieldLook_ for unHighlight. There is room for one
// selection only, so the old one has to be unhighlighted before this is called, and CurrentType
// must already be that of the new one.
void FormDesigner::highlight(int index) {
    if (CaptionField* caption = form_.captionFields(index)) {
        captionLook_ = caption->palette();
        QPalette look = captionLook_;
        look.setColor(QPalette::Text, SelectedCaptionText);
        caption->setPalette(look);
    }
    if (!movesWithDelete(form_.formFields.CurrentType)) return;
    if (QWidget* field = form_.fieldControl(index)) {
        fieldLook_ = field->palette();
        fieldFilled_ = field->autoFillBackground();
        QPalette look = fieldLook_;
        // Input fields paint their back with Base, a checkbox with Window; setting both serves
        // either kind.
        look.setColor(QPalette::Base, SelectedFieldBack);
        look.setColor(QPalette::Window, SelectedFieldBack);
        field->setPalette(look);
        // A checkbox shows its back only when it paints it.
        if (fieldKindOf(form_.formFields.CurrentType) == FieldKind::Checkbox) field->setAutoFillBackground(true);
    }
}

// Works from CurrentIndex and CurrentType, so it must run before these are set to the new
// selection; otherwise the old control would keep its colours and the new one would get another's
// look. An index of -1 means that nothing is selected.
void FormDesigner::unHighlight() {
    const int index = form_.formFields.CurrentIndex;
    if (index == -1) return;
    reportingStep(QStringLiteral("UnHighlight_ERR: "), [&] {
        if (CaptionField* caption = form_.captionFields(index)) {
            QPalette look = caption->palette();
            // Just the text colour is put back here, and whatever else has changed in the
            // caption's palette since stays; the field below gets its whole palette back.
            look.setColor(QPalette::Text, captionLook_.color(QPalette::Text));
            caption->setPalette(look);
        }
        if (!movesWithDelete(form_.formFields.CurrentType)) return;
        if (QWidget* field = form_.fieldControl(index)) {
            field->setPalette(fieldLook_);
            field->setAutoFillBackground(fieldFilled_);
        }
    });
}

void FormDesigner::hideAnchors() {
    for (QWidget* anchor : anchors_) anchor->hide();
}

// Ends a drag or pull under way and hides the anchors, but leaves CurrentIndex and the colours
// alone.
void FormDesigner::forgetSelection() {
    hideAnchors();
    pressed_ = nullptr;
    pulledAnchor_ = 0;
}

// Sets the anchors round the control and keeps their exact twips in anchorPlaces_, from which a
// pull goes on calculating. Reading them back from the widgets would add the rounding to whole
// pixels at each step.
void FormDesigner::placeAnchors(QWidget* control, bool store) {
    if (!control) return;
    const QRect place = twipsOf(control);
    anchorPlaces_ = FieldResize::anchorPlaces(QRectF(place));
    for (int i = 0; i < FieldResize::AnchorCount; ++i) {
        QWidget* anchor = anchors_[size_t(i)];
        anchor->move(twipsToPixels(anchorPlaces_[size_t(i)]).toPoint());
        anchor->show();
        // Raised, since a neighbouring field could otherwise cover an anchor and take its clicks.
        anchor->raise();
    }
    if (store && active()) {
        const int type = form_.formFields.CurrentType;
        const int index = form_.formFields.CurrentIndex;
        if (index >= 1 && index < int(form_.formFields.FieldNames.size())) {
            saveLocation(form_.formFields.FieldNames[size_t(index)], place,
                         fieldKindOf(type) == FieldKind::Checkbox ? FieldType::YesNo : 0);
        }
    }
}

void FormDesigner::followWithDateButton(int index, const QRect& fieldTwips) {
    if (fieldKindOf(form_.formFields.FieldTypes.at(size_t(index))) != FieldKind::Date) return;
    if (QToolButton* button = form_.dateButtons(index)) {
        // Left plus width is the first place beyond the field: left 1000 and width 1500 give 2500,
        // where QRect::right() would give 2499.
        button->move(twipsToPixels(QPoint(fieldTwips.left() + fieldTwips.width(), fieldTwips.top())));
    }
}

// Storing places ------------------------------------------------------------

void FormDesigner::saveLocation(const QString& name, const QRect& place, int kindCode) {
    // Waiting events are handled first, so the table and the database are looked at as they are
    // after them.
    QCoreApplication::processEvents();
    const QString table = form_.binding.recordSource();
    if (table.trimmed().isEmpty() || !document_.project().database) return;
    runDesignChange(
        QStringLiteral("SaveFieldLocation_Err: "),
        [&] {
            FieldDesign::saveFieldLocation(*document_.project().database, document_.session(), table, name, place,
                                           kindCode);
        },
        &FieldDesign::saveLocationFailureNotice);
}

// Stores a field and its caption in one step after a drag that moved both. The two places go out
// under the field's plain name, whereas a caption moved alone goes through saveLocation with "_L"
// added.
void FormDesigner::saveFieldAndCaption(int index, int type) {
    QCoreApplication::processEvents();
    const QString table = form_.binding.recordSource();
    QWidget* field = form_.fieldControl(index);
    CaptionField* caption = form_.captionFields(index);
    if (table.trimmed().isEmpty() || !field || !caption || !document_.project().database) return;
    runDesignChange(
        QStringLiteral("SaveFieldLocation_Err: "),
        [&] {
            FieldDesign::saveFieldAndCaption(*document_.project().database, document_.session(), table,
                                             form_.formFields.FieldNames.at(size_t(index)), twipsOf(field), type,
                                             form_.formFields.FieldNames.at(size_t(index)), twipsOf(caption));
        },
        &FieldDesign::saveLocationFailureNotice);
}

// The mouse and the keys ----------------------------------------------------

bool FormDesigner::fieldEvent(QObject* watched, int index, int type, QEvent* event) {
    // Returns true for an event the control is not to handle itself. Fields are kept from mouse
    // presses and moves, so that dragging neither sets the cursor nor selects text; captions get
    // their presses, because they can be typed over.
    if (!active()) return false;
    const bool isCaption = watched == form_.captionFields(index);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (!isCurrentControl(watched, index)) return true;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The old selection loses its colours while CurrentIndex and CurrentType still point
            // to it.
            unHighlight();
            form_.formFields.CurrentIndex = index;
            form_.formFields.CurrentType = isCaption ? form_.captionFields(index)->typeCode() : type;
            pressed_ = watched;
            pulledAnchor_ = 0;
            mouseDown_ = twipsAt(mouse);
            QWidget* field = form_.fieldControl(index);
            if (!isCaption && field) {
                const QPoint captionAt = twipsOf(form_.captionFields(index)).topLeft();
                // The distance from caption to field, kept so that both move together: a field at
                // 2000, 600 with its caption at 500, 600 gives 1500, 0.
                labelOffset_ = QPointF(twipsOf(field).topLeft() - captionAt);
                // The tick is remembered and put back at the release, so that moving a checkbox
                // does not change the member's data.
                if (auto* box = qobject_cast<QCheckBox*>(field)) checkedBefore_ = box->isChecked();
            }
            if (toolbox_) toolbox_->setDeleteFieldEnabled(true);
            highlight(index);
            hideAnchors();
            if (isCaption && toolbox_) toolbox_->setKindButton(form_.formFields.CurrentType);
            // A caption takes the focus as it is clicked, to be typed over.
            return !isCaption;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Only the control that got the press can be dragged, and only with the left button
            // held, though a press of another button selects as well.
            if (pressed_ != watched || !(mouse->buttons() & Qt::LeftButton)) return !isCaption;
            if (isCaption) {
                CaptionField* caption = form_.captionFields(index);
                const QPointF to = FieldResize::dragged(twipsOf(caption).topLeft(), twipsAt(mouse), mouseDown_);
                caption->move(twipsToPixels(to).toPoint());
                return true;
            }
            QWidget* field = form_.fieldControl(index);
            CaptionField* caption = form_.captionFields(index);
            if (!field || !caption) return true;
            const FieldResize::DragStep step =
                FieldResize::dragStep(twipsOf(field).topLeft(), twipsAt(mouse), mouseDown_, labelOffset_);
            field->move(twipsToPixels(step.field).toPoint());
            caption->move(twipsToPixels(step.caption).toPoint());
            followWithDateButton(index, twipsOf(field));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (pressed_ != watched) return !isCaption;
            // Cleared before anything is stored: saving lets waiting events run, and a late mouse
            // move among them must not drag the control on.
            pressed_ = nullptr;
            if (isCaption) {
                CaptionField* caption = form_.captionFields(index);
                // The caption of "Phone" is stored as "Phone_L", apart from the field's own place.
                saveLocation(form_.formFields.FieldNames.at(size_t(index)) + QStringLiteral("_L"), twipsOf(caption),
                             CaptionTypeCode);
                // Typing now replaces the name.
                if (!caption->isReadOnly()) {
                    caption->setFocus(Qt::MouseFocusReason);
                    caption->selectAll();
                }
                return true;
            }
            QWidget* field = form_.fieldControl(index);
            if (auto* box = qobject_cast<QCheckBox*>(field)) box->setChecked(checkedBefore_);
            saveFieldAndCaption(index, type);
            // The anchors are placed without storing, as the field's place has just been saved.
            placeAnchors(field, false);
            if (toolbox_) toolbox_->setKindButton(type);
            return true;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // In a caption the Delete key keeps its usual meaning and removes a character of the
            // name.
            if (!isCaption && key->key() == Qt::Key_Delete && movesWithDelete(type)) {
                deleteSelectedField();
                return true;
            }
            return false;
        }
        case QEvent::FocusOut:
            // Leaving a caption finishes a rename, except when the focus goes because the controls
            // themselves are being taken down.
            if (isCaption && !reloading_ && !form_.removingFields()) captionFocusLost(index);
            return false;
        default:
            return false;
    }
}

bool FormDesigner::anchorEvent(int number, QEvent* event) {
    QWidget* pulled = anchor(number);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return true;
            mouseDown_ = twipsAt(mouse);
            pulledAnchor_ = number;
            // The pulled anchor stays in sight under the mouse.
            for (QWidget* other : anchors_) {
                if (other != pulled) other->hide();
            }
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (pulledAnchor_ != number || !(mouse->buttons() & Qt::LeftButton)) return true;
            QWidget* field = selectedControl();
            if (!field) return true;
            const size_t at = size_t(number - 1);
            const QPointF moved = FieldResize::movedAnchor(number, anchorPlaces_[at], twipsAt(mouse), mouseDown_);
            const FieldResize::Measures measures = FieldResize::measuresFor(number, anchorPlaces_);
            const QRect resized = FieldResize::stored(FieldResize::resized(QRectF(twipsOf(field)), measures));
            // While an anchor is pulled the new size shows on the screen only; nothing is written
            // to the database until the release.
            field->setGeometry(twipsToPixels(resized));
            followWithDateButton(form_.formFields.CurrentIndex, twipsOf(field));
            anchorPlaces_[at] = moved;
            pulled->move(twipsToPixels(moved).toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (pulledAnchor_ != number) return true;
            pulledAnchor_ = 0;
            // All the anchors return round the final size, and this time the place is stored.
            placeAnchors(selectedControl(), true);
            return true;
        default:
            return false;
    }
}

bool FormDesigner::eventFilter(QObject* watched, QEvent* event) {
    if (const QVariant number = watched->property("anchor"); number.isValid()) {
        return anchorEvent(number.toInt(), event);
    }
    if (!active() || event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) return QObject::eventFilter(watched, event);
    // A click on a child of the area is not a click on the bare area, so the popup is asked for
    // only where no visible control lies under the mouse. The position goes out in screen
    // coordinates.
    const bool bareArea = watched == form_.PicFieldsBack && !form_.PicFieldsBack->childAt(mouse->position().toPoint());
    if (bareArea || watched == form_.tabStrip->tabs()) {
        Q_EMIT popupRequested(mouse->globalPosition().toPoint());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Renaming --------------------------------------------------------------------

void FormDesigner::commitTyping() {
    // Finishes a rename for actions that may leave the focus in the caption, such as closing the
    // toolbox or deleting a tab. The focused caption must lie on the form's field area and still
    // be the one the form holds at its index; a left-over one is ignored.
    auto* caption = qobject_cast<CaptionField*>(QApplication::focusWidget());
    if (!caption || caption->parentWidget() != form_.PicFieldsBack) return;
    const int index = caption->property("fieldIndex").toInt();
    if (caption != form_.captionFields(index)) return;
    captionFocusLost(index);
}

// Runs whenever a caption is left, changed or not. Without a new name the caption gets its old
// text, its fitting size and its stored place again; with one, the column is renamed and the bound
// control follows, so the fields need not be rebuilt.
void FormDesigner::captionFocusLost(int index) {
    CaptionField* caption = form_.captionFields(index);
    if (!caption || caption->isReadOnly() || index >= int(form_.formFields.FieldNames.size())) return;
    const QString table = form_.binding.recordSource();
    const QString oldName = form_.formFields.FieldNames[size_t(index)];
    const QString typed = caption->text();
    Database* db = document_.project().database.get();
    if (!db || table.isEmpty()) return;

    FieldDesign::RenameResult result;
    result.captionText = oldName;
    const bool locked = isCoreField(oldName) || (isStaffTable(table) && isProtectedStaffField(oldName));
    // Case and outer blanks do not count: "phone " typed over "Phone" is no rename, and the
    // caption shows "Phone" again. A locked name is put back in the same way.
    const bool differs = typed.trimmed().toUpper() != oldName.toUpper() && !locked;
    if (differs) {
        // If the record cannot be left, nothing has been changed yet and the typed text stays in
        // the caption.
        if (!RecordBinding::mayLeave(form_.saveRecord(BindingAction::Close))) return;
        detachBinding();
        result = FieldDesign::changeFieldName(*db, document_.session(), table, oldName, typed);
        if (result.outcome == FieldDesign::RenameOutcome::NoRight) result.notice.title = form_.windowTitle();
        tell(result.notice);
    }
    if (result.outcome == FieldDesign::RenameOutcome::Renamed) {
        // The list of names and the control must both take the new name before the binding comes
        // back, or they would ask for a column that is gone.
        form_.formFields.FieldNames[size_t(index)] = result.captionText;
        rebind(form_.fieldControl(index), result.captionText);
    }
    if (caption->text() != result.captionText) caption->setText(result.captionText);
    caption->setGeometry(twipsToPixels(
        captionResized(twipsOf(caption), textSizeTwips(form_.captionMeasure->font(), result.captionText))));
    caption->setCursorPosition(0);
    // Also needed after a refused rename, because the binding was detached before the attempt.
    if (differs) {
        // The binding comes back on the member's row, the controls as they are.
        reportingStep(QStringLiteral("ChangefieldName_ERR: "), [&] { form_.binding.setRecordSource(table); });
        if (form_.shownLoadIndex() > 0) {
            form_.showMember(form_.shownLoadIndex());
        } else {
            reportingStep(QStringLiteral("ChangefieldName_ERR: "), [&] {
                form_.binding.refresh();
                form_.binding.showRecord();
            });
        }
    }
    saveLocation(result.captionText + QStringLiteral("_L"), twipsOf(caption), CaptionTypeCode);
}

// The control is of one of these four types; the casts that do not fit, or a null control, do
// nothing.
void FormDesigner::rebind(QWidget* control, const QString& column) {
    if (auto* line = qobject_cast<FieldLineEdit*>(control)) line->setDataField(column);
    if (auto* memo = qobject_cast<MemoField*>(control)) memo->setDataField(column);
    if (auto* box = qobject_cast<FieldCheckBox*>(control)) box->setDataField(column);
    if (auto* picture = qobject_cast<PictureField*>(control)) picture->setDataField(column);
}

// Structural changes ----------------------------------------------------------

void FormDesigner::tellMissingRight(const EngineError& refusal) const {
    tell(missingRightNotice(refusal, form_.windowTitle()));
}

// Runs a change and tells the user of a failure, so nothing is thrown on to the caller; true means
// that the change ran through. MissingRight is an EngineError too and has to be caught first, or
// it would get the general failure notice.
bool FormDesigner::runDesignChange(const QString& label, const std::function<void()>& change,
                                   UserNotice (*failureNotice)(const EngineError&)) const {
    try {
        change();
        return true;
    } catch (const MissingRight& e) {
        tellMissingRight(e);
    } catch (const EngineError& e) {
        tell(failureNotice(e));
    } catch (...) {
        showStandardError(label, std::current_exception());
    }
    return false;
}

bool FormDesigner::mayChangeForm() const {
    // Asked before any question, so a user whose right was withdrawn is not asked for nothing.
    if (document_.session().mayModifyFields()) return true;
    tellMissingRight(MissingRight(formChangeRefusalText()));
    return false;
}

void FormDesigner::detachBinding() {
    reportingStep(QStringLiteral("LoadFields_ERR: "), [&] {
        form_.binding.setRecordSource(QString());
        form_.binding.refresh();
    });
}

void FormDesigner::reloadFields() {
    // The table comes from the selected tab and not from the binding, which callers have already
    // emptied by now.
    const QString table = tabTableName(form_.selectedTabCaption());
    reloading_ = true;
    forgetSelection();
    detachBinding();
    form_.removeFields();
    // A member is shown again only if the fields could be made and one was shown before.
    if (form_.makeFields(table, true) && form_.shownLoadIndex() > 0) form_.showMember(form_.shownLoadIndex());
    reloading_ = false;
}

void FormDesigner::addField(int columnType) {
    Database* db = document_.project().database.get();
    if (!db) return;
    if (!mayChangeForm()) return;
    BusyCursor busy;
    // Disabled while the change runs, so that a second click cannot start another one.
    if (toolbox_) toolbox_->setEnabled(false);
    const QString table = tabTableName(form_.selectedTabCaption());
    if (RecordBinding::mayLeave(form_.saveRecord(BindingAction::Close))) {
        QString name;
        // The name is only a test for whether a free one is left, made while the fields still
        // stand; the call that adds the column is not given it.
        reportingStep(QStringLiteral("GetUniqueFieldName_ERR: "),
                      [&] { name = FieldDesign::uniqueFieldName(*db, table, columnType); });
        if (name.trimmed().isEmpty()) {
            tell(FieldDesign::noFreeNameNotice());
        } else {
            reloading_ = true;
            detachBinding();
            form_.removeFields();
            runDesignChange(
                QStringLiteral("AddField_Err: "),
                [&] { FieldDesign::addField(*db, document_.session(), table, columnType); },
                &FieldDesign::addFieldFailureNotice);
            reloading_ = false;
            // Reached after a failure as well, so the form shows what the table really holds.
            reloadFields();
        }
    }
    if (toolbox_) {
        toolbox_->setKindButton(0);
        toolbox_->setEnabled(true);
    }
}

void FormDesigner::deleteSelectedField() {
    const int index = form_.formFields.CurrentIndex;
    const CaptionField* caption = index == -1 ? nullptr : form_.captionFields(index);
    if (!caption) {
        showMessage(QCoreApplication::translate("FormDesigner", "Select a field to delete."), MessageButtons::Ok,
                    MessageIcon::Information);
        return;
    }
    deleteField(caption->text());
}

void FormDesigner::deleteField(const QString& name) {
    Database* db = document_.project().database.get();
    if (!db) return;
    if (!mayChangeForm()) return;
    // Read before detachBinding, which empties the record source.
    const QString table = form_.binding.recordSource().toUpper();
    const Project& project = document_.project();
    // The project's two display fields are handed to the check, which can then refuse a column
    // that is in use there.
    const std::vector<FieldDesign::ColumnRef> shown{{project.displayField1.TableName, project.displayField1.FieldName},
                                                    {project.displayField2.TableName, project.displayField2.FieldName}};
    const FieldDesign::DeleteRefusal refusal = FieldDesign::deleteRefusal(table, name, shown);
    if (refusal != FieldDesign::DeleteRefusal::None) {
        tell(FieldDesign::deleteRefusalNotice(refusal, name));
        return;
    }
    const UserNotice question = FieldDesign::deleteConfirmation();
    if (showMessage(question.text, question.buttons, question.icon, question.title) != MessageResult::Yes) return;
    // The busy cursor starts after the question, so the user answers with the normal one.
    BusyCursor busy;
    if (!RecordBinding::mayLeave(form_.saveRecord(BindingAction::Close))) return;
    reloading_ = true;
    detachBinding();
    form_.removeFields();
    runDesignChange(
        QStringLiteral("DeleteField_ERR: "), [&] { FieldDesign::deleteField(*db, document_.session(), table, name); },
        &FieldDesign::deleteFieldFailureNotice);
    reloading_ = false;
    reloadFields();
    if (toolbox_) toolbox_->setDeleteFieldEnabled(false);
}

void FormDesigner::showAddTab() {
    Database* db = document_.project().database.get();
    if (!db) return;
    if (!mayChangeForm()) return;
    commitTyping();
    // The window is shown without waiting for it: this method returns at once, and the result
    // arrives through accepted. Once closed, the window deletes itself.
    auto* window = new FrmAddTab(*db, document_.session(), templatesPath_, &form_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    connect(window, &QDialog::accepted, this, [this, window] {
        if (!window->addedTab().isEmpty()) tabAdded(window->addedTab());
    });
    window->show();
}

void FormDesigner::rebuildTabs(const QString& selectTab) {
    // The document's list of visible tabs is renewed first, because the form's tabs are built
    // after it.
    buildVisibleTabsReporting(document_);
    form_.buildTabs(selectTab);
}

void FormDesigner::tabAdded(const QString&) {
    // The new tab goes last; the tab shown stays the one selected.
    rebuildTabs(form_.selectedTabCaption());
}

void FormDesigner::deleteTab() {
    Database* db = document_.project().database.get();
    if (!db) return;
    if (!mayChangeForm()) return;
    commitTyping();
    // Kept now, as the name is needed for the deletion after the fields have been taken down.
    const QString caption = form_.selectedTabCaption();
    if (TabDesign::isGeneralTab(caption)) {
        tell(TabDesign::generalTabRefusal());
        return;
    }
    const UserNotice question = TabDesign::deleteConfirmation();
    if (showMessage(question.text, question.buttons, question.icon, question.title) != MessageResult::Yes) return;
    BusyCursor busy;
    reloading_ = true;
    forgetSelection();
    detachBinding();
    form_.removeFields();
    const bool deleted = runDesignChange(
        QStringLiteral("DeleteTab_ERR: "), [&] { TabDesign::deleteTab(*db, document_.session(), caption); },
        &TabDesign::deleteTabFailureNotice);
    reloading_ = false;
    if (!deleted) {
        // Nothing of the tab went: it is shown again as it was.
        reloadFields();
        return;
    }
    rebuildTabs(QString());
    // The tab that was shown is gone, and the general one is sure to be there, since its deletion
    // is refused above.
    form_.showTab(generalTabCaption());
}

}  // namespace tallimar
