#include "floors/ui/nameediting.h"

#include "floors/nameeditlayout.h"
#include "floors/panellayout.h"
#include "floors/ui/frmfloors.h"
#include "floors/ui/nameeditboxes.h"
#include "floors/ui/namepanel.h"
#include "platform/database.h"
#include "platform/displaytext.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "platform/valueconversion.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/stafflist.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <optional>
#include <utility>
#include <vector>

namespace tallimar {

namespace {

const QString EditNotPnlNameLabel = QStringLiteral("EditNotPnlName_ERR: ");

// A panel that is gone while its edit ends is nothing to tell the user.
bool isPanelNotLoaded(const EngineError& error) { return error.number() == ProgramErrorCode::ObjectCannotBeLoaded; }
const QString LastNameColumn = QStringLiteral("LastName");
const QString FirstNameColumn = QStringLiteral("FirstName");
const QString LoadIndexColumn = QStringLiteral("LoadIndex");

QString loadIndexCriteria(int loadIndex) { return QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex); }

// A display field shown as a line of text in the panel, edited in a box.
bool isTextDisplayField(const DisplayFieldRef& field) { return field.FieldType != 0 && !isPictureDisplayField(field); }

const DisplayFieldRef& displayField(const FrmFloors& form, int field) {
    const Project& project = form.document().project();
    return field == 1 ? project.displayField1 : project.displayField2;
}

QLineEdit* fieldBox(FrmFloors& form, int field) { return field == 1 ? form.value1Box : form.value2Box; }

bool isStaffTable(const QString& table) { return table.trimmed().compare(staffTableName(), Qt::CaseInsensitive) == 0; }

// A record source of the floorplan window, opened on its table when the
// plan has not opened it.
Recordset& recordSource(const FrmFloors& form, std::unique_ptr<Recordset>& records, const QString& table) {
    if (!records) {
        const Project& project = form.document().project();
        if (!project.database) {
            throw objectInvalidError();
        }
        records = project.database->openRecordset(table, Database::RecordsetType::Dynaset);
    }
    return *records;
}

Recordset& fieldSource(FrmFloors& form, int field) {
    return recordSource(form, field == 1 ? form.displayField1Records : form.displayField2Records,
                        displayField(form, field).TableName);
}

// A text column takes no more characters than its size.
void limitToColumn(QLineEdit* box, const Recordset& records, const QString& column) {
    const FieldDef& field = records.field(column);
    box->setMaxLength(field.type == FieldType::Text && field.size > 0 ? field.size : 32767);
}

// Writes the boxes' texts into the record of that LoadIndex, the changed
// ones only, so an unchanged record is never claimed. A box holds its value
// as the panel shows it and is read back in that form.
void writeChanged(Recordset& records, int loadIndex, const std::vector<std::pair<QString, QString>>& values) {
    records.findFirst(loadIndexCriteria(loadIndex));
    if (records.noMatch()) return;
    std::vector<std::pair<QString, QString>> changed;
    for (const auto& [column, text] : values) {
        // A box still showing the value as it was filled (cut for display,
        // and to the column's length) is unchanged: the stored value stays whole.
        const QString stored = defaultValueText(records.value(column));
        const FieldDef& field = records.field(column);
        const QString shown =
            displayText(stored).left(field.type == FieldType::Text && field.size > 0 ? field.size : 32767);
        if (stored != text && shown != text) changed.emplace_back(column, text);
    }
    if (changed.empty()) return;
    records.edit();
    try {
        for (const auto& [column, text] : changed)
            records.setValue(column, typedFieldValue(records.field(column), text));
        records.update();
    } catch (...) {
        if (records.editing()) records.cancelUpdate();
        throw;
    }
}

// What a box means for the current record's column: what was typed, or the
// stored value whole when the box still shows it as it was filled.
QString typedUnlessUnchanged(Recordset& records, const QString& column, const QString& text) {
    const QString stored = defaultValueText(records.value(column));
    const FieldDef& field = records.field(column);
    const QString shown =
        displayText(stored).left(field.type == FieldType::Text && field.size > 0 ? field.size : 32767);
    return stored != text && shown != text ? text : stored;
}

// Fills a box without its change counting as typing.
void fill(NameEditBoxes& boxes, QLineEdit* box, const QString& text) {
    const QSignalBlocker quiet(box);
    boxes.setFilling(true);
    box->setText(displayText(text));
    boxes.setFilling(false);
}

// A box as wide as its text and as high; an empty box keeps the room of one
// letter, so that it can be seen and clicked.
QSizeF boxSize(const FrmFloors& form, const QString& text) {
    const QSizeF measured = form.textMeasurer.measure(text.isEmpty() ? QStringLiteral("W") : text);
    return {measured.width() * PanelTextWidthAllowance, measured.height()};
}

}  // namespace

bool nameEditingActive(const FrmFloors& plan) { return !plan.firstNameBox->isHidden(); }

void startNameEditing(FrmFloors& plan, int slot) {
    const QString label = QStringLiteral("EditPnlName_ERR: ");
    FrmFloors* form = &plan;
    NamePanel* panel = form->namePanel(slot);
    if (!panel) return;
    NameEditBoxes& boxes = NameEditBoxes::of(*form);
    const int loadIndex = plan.document().project().loadIndexAt(slot);
    // Boxes still open elsewhere give up what they hold first.
    if (nameEditingActive(plan)) saveEditBoxes(*form);

    // A record held by another copy stops editing before it starts; any
    // other failure is reported and the next step runs.
    bool stopped = false;
    auto step = [&](auto&& work) {
        if (stopped) return;
        reportingStep(label, work, [&](const EngineError& error) {
            if (error.number() != EngineErrorCode::ActionCancelled) return false;
            stopped = true;
            showMessage(QCoreApplication::translate("NameEditing", "Cannot edit. ") + error.description(),
                        MessageButtons::Ok, MessageIcon::Critical);
            return true;
        });
    };

    step([&] {
        boxes.setLoadIndex(0);
        fill(boxes, form->lastNameBox, QString());
        fill(boxes, form->firstNameBox, QString());
        Recordset& staff = recordSource(*form, form->staffRecords, staffTableName());
        staff.findFirst(loadIndexCriteria(loadIndex));
        if (staff.noMatch()) {
            showMessage(QCoreApplication::translate("NameEditing", "Error: could not display: ") +
                        numberText(loadIndex));
            return;
        }
        fill(boxes, form->lastNameBox, defaultValueText(staff.value(LastNameColumn)));
        fill(boxes, form->firstNameBox, defaultValueText(staff.value(FirstNameColumn)));
        limitToColumn(form->lastNameBox, staff, LastNameColumn);
        limitToColumn(form->firstNameBox, staff, FirstNameColumn);
        boxes.setLoadIndex(loadIndex);
    });
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = displayField(*form, field);
        if (ref.FieldType == 0) continue;
        step([&] {
            Recordset& records = fieldSource(*form, field);
            records.findFirst(loadIndexCriteria(loadIndex));
            // Every member has a row in the tab's table once its fields are
            // edited; the row holds only the LoadIndex until then.
            if (records.noMatch() && !isStaffTable(ref.TableName)) {
                records.addNew();
                records.setValue(LoadIndexColumn, loadIndex);
                records.update();
                records.setBookmark(records.lastModified());
            }
            if (!isTextDisplayField(ref)) return;
            QLineEdit* box = fieldBox(*form, field);
            fill(boxes, box, records.noMatch() ? QString() : defaultValueText(records.value(ref.FieldName)));
            limitToColumn(box, records, ref.FieldName);
        });
    }
    if (stopped) return;

    step([&] {
        for (QLineEdit* box : {form->lastNameBox, form->firstNameBox}) {
            boxes.setGeometry(box, QRectF(boxes.geometry(box).topLeft(), boxSize(*form, box->text())));
        }
        for (int field : {1, 2}) {
            QLineEdit* box = fieldBox(*form, field);
            // A box without a field of its own takes no room on the panel.
            const QSizeF size = isTextDisplayField(displayField(*form, field)) ? boxSize(*form, box->text()) : QSizeF();
            boxes.setGeometry(box, QRectF(boxes.geometry(box).topLeft(), size));
        }
    });
    step([&] {
        panel->showEditing(form->transparentPanels());
        form->bringToFront(panel);
    });
    step([&] {
        std::optional<double> heights[2];
        for (int field : {1, 2}) {
            if (isTextDisplayField(displayField(*form, field)))
                heights[field - 1] = boxes.geometry(fieldBox(*form, field)).height();
        }
        const double nameHeight = boxes.geometry(form->lastNameBox).height();
        const EditBoxTops tops = editBoxTops(panel->top(), nameHeight, heights[0], heights[1]);
        for (QLineEdit* box : {form->lastNameBox, form->firstNameBox}) {
            QRectF place = boxes.geometry(box);
            place.moveTop(tops.names);
            boxes.setGeometry(box, place);
        }
        for (int field : {1, 2}) {
            const std::optional<double>& top = field == 1 ? tops.first : tops.second;
            if (!top) continue;
            QLineEdit* box = fieldBox(*form, field);
            QRectF place = boxes.geometry(box);
            place.moveTop(*top);
            boxes.setGeometry(box, place);
            box->show();
            box->raise();
        }
        panel->resizeTwips(QSizeF(panel->width(), tops.panelHeight));
    });
    editBoxTextChanged(*form);
    step([&] {
        for (QLineEdit* box : {form->lastNameBox, form->firstNameBox}) {
            box->show();
            box->raise();
        }
        // Typing can begin at once, with the last name chosen.
        form->lastNameBox->setFocus(Qt::OtherFocusReason);
    });
}

void editBoxTextChanged(FrmFloors& plan) {
    reportingStep(QStringLiteral("PnlTextchanged_ERR: "), [&plan] {
        Project& project = plan.document().project();
        const int slot = plan.document().selection().slot();
        FrmFloors* form = &plan;
        if (slot == -1) return;
        NamePanel* panel = form->namePanel(slot);
        if (!panel) return;
        NameEditBoxes& boxes = NameEditBoxes::of(*form);
        const double lastWidth = boxes.geometry(form->lastNameBox).width();
        const double firstWidth = boxes.geometry(form->firstNameBox).width();
        const double width = editingPanelWidth(lastWidth, firstWidth, boxes.geometry(form->value1Box).width(),
                                               boxes.geometry(form->value2Box).width());
        panel->resizeTwips(QSizeF(width, panel->height()));
        for (int field : {1, 2}) {
            QLineEdit* box = fieldBox(*form, field);
            QRectF place = boxes.geometry(box);
            place.moveLeft(centredBoxLeft(panel->left(), width, place.width()));
            boxes.setGeometry(box, place);
        }
        const NameBoxLefts lefts = nameBoxLefts(panel->left(), width, lastWidth, firstWidth);
        QRectF last = boxes.geometry(form->lastNameBox);
        last.moveLeft(lefts.lastName);
        boxes.setGeometry(form->lastNameBox, last);
        QRectF first = boxes.geometry(form->firstNameBox);
        first.moveLeft(lefts.firstName);
        boxes.setGeometry(form->firstNameBox, first);

        if (!form->lastNameBox->isHidden()) {
            QString caption = form->lastNameBox->text() + QStringLiteral(", ") + form->firstNameBox->text();
            for (int field : {1, 2}) {
                if (isTextDisplayField(displayField(*form, field)))
                    caption += QLatin1Char('\n') + fieldBox(*form, field)->text();
            }
            panel->setCaption(caption);
        }
        for (int field : {1, 2}) {
            if (!isTextDisplayField(project.displayField(field))) continue;
            if (StaffMember* member = project.member(slot)) {
                member->displayValues[size_t(field - 1)] = fieldBox(*form, field)->text();
            }
        }
    });
}

void endNameEditing(FrmFloors& plan, int slot) {
    FrmFloors* form = &plan;
    NamePanel* panel = form->namePanel(slot);
    // Only an open edit has anything to end or to save.
    if (!panel || !nameEditingActive(plan)) return;
    NameEditBoxes& boxes = NameEditBoxes::of(*form);
    auto step = [&](auto&& work) { reportingStep(EditNotPnlNameLabel, work, isPanelNotLoaded); };
    step([&] {
        panel->showNotEditing(form->transparentPanels());
        // Empty fields at the end leave no blank lines below the name.
        panel->setCaption(panel->caption().trimmed());
        const QSizeF measured = form->textMeasurer.measure(panel->caption());
        panel->resizeTwips(QSizeF(measured.width() * PanelTextWidthAllowance, measured.height()));
    });
    saveEditBoxes(*form);
    boxes.setLoadIndex(0);
    step([&] { boxes.park(); });
}

void saveEditBoxes(FrmFloors& form) {
    NameEditBoxes& boxes = NameEditBoxes::of(form);
    const int loadIndex = boxes.loadIndex();
    if (loadIndex == 0) return;
    // Each record source writes its own box; one that fails is reported and
    // leaves the others to be written.
    auto write = [](auto&& work) { reportingStep(EditNotPnlNameLabel, work, isPanelNotLoaded); };
    ProjectDocument& document = form.document();
    // Only a user who may change information writes a member's values, here
    // as in the information form; one whose right went while he typed sees
    // the member as stored again.
    const bool mayWrite = document.session().mayModifyInfo();
    for (int field : {1, 2}) {
        const DisplayFieldRef& ref = displayField(form, field);
        if (!mayWrite || !isTextDisplayField(ref) || ref.FieldName.isEmpty()) continue;
        write([&] {
            writeChanged(fieldSource(form, field), loadIndex, {{ref.FieldName, fieldBox(form, field)->text()}});
        });
    }
    write([&] {
        // The names go through the document, which stores them as one change
        // to undo and has the list and the panel follow.
        Recordset& staff = recordSource(form, form.staffRecords, staffTableName());
        staff.findFirst(loadIndexCriteria(loadIndex));
        if (staff.noMatch()) return;
        const QString lastName = typedUnlessUnchanged(staff, LastNameColumn, form.lastNameBox->text());
        const QString firstName = typedUnlessUnchanged(staff, FirstNameColumn, form.firstNameBox->text());
        const int slot = document.project().slotOf(loadIndex);
        if (slot >= 0 && !document.renameMember(slot, lastName, firstName)) document.reloadMemberNames(slot);
    });
}

}  // namespace tallimar
