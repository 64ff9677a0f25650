#include "userinfo/ui/staffrecordevents.h"

#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/dialogservice.h"
#include "platform/formregistry.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/recordset.h"
#include "platform/services.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/projectfolder.h"
#include "project/stafflistmodel.h"
#include "project/staffrecords.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/picturefile.h"
#include "userinfo/recordbinding.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/userinfo.h"
#include "userinfo/userinfotabs.h"

#include <QCoreApplication>

#include <new>

namespace tallimar {

namespace {

const QString ValidateLabel = QStringLiteral("Data1_Validate_ERR: ");
const QString OptArraysLabel = QStringLiteral("updateOptArrays_ERR: ");
const QString AddPictureLabel = QStringLiteral("AddPicture_Err: ");

// The staff slot of the member the form shows: the selected one as a rule,
// but the record being left when another member was just chosen.
int shownSlot(const FrmUserInfo& form) {
    const ProjectDocument& s = form.document();
    const int loadIndex = form.shownLoadIndex();
    const int selected = s.selection().slot();
    const auto holds = [&](int slot) {
        const StaffMember* member = s.project().member(slot);
        return member && member->loadIndex == loadIndex;
    };
    if (loadIndex <= 0 || holds(selected)) return selected;
    for (int slot = 1; slot < int(s.project().staff.size()); ++slot) {
        if (holds(slot) && s.staffList().rowOfSlot(slot) >= 0) return slot;
    }
    return -1;
}

QString textFieldText(const FrmUserInfo& form, int index) {
    const FieldLineEdit* field = index > 0 ? form.textFields(index) : nullptr;
    return field ? field->text() : QString();
}

bool namesField(const DisplayFieldRef& field, const QString& table, const QString& column) {
    return !field.TableName.trimmed().isEmpty() && field.TableName.toUpper() == table.toUpper() &&
           field.FieldName.toUpper() == column.toUpper();
}

// The caption of field i, which names its column.
QString captionOf(const FrmUserInfo& form, int index) {
    if (const CaptionField* caption = form.captionFields(index)) return caption->text();
    const auto& names = form.formFields.FieldNames;
    return index >= 0 && size_t(index) < names.size() ? names[size_t(index)] : QString();
}

void warnOfDuplicates(const FrmUserInfo& form, int slot) {
    const Project& project = form.document().project();
    const ProjectOptions& options = project.options;
    const int loadIndex = project.loadIndexAt(slot);
    // A look-up that fails is reported and counts as no duplicate.
    auto lookUp = [&](const QString& label, auto&& work) {
        reportingStep(label, [&] {
            if (!project.database) throw objectInvalidError();
            work(*project.database);
        });
    };
    if (options.DuplicateNameWarning) {
        const QString last = textFieldText(form, form.lastNameIndex);
        const QString first = textFieldText(form, form.firstNameIndex);
        bool taken = false;
        lookUp(QStringLiteral("DuplicateName_ERR: "),
               [&](Database& db) { taken = isNameTaken(db, last, first, loadIndex); });
        if (taken) {
            showMessage(QCoreApplication::translate("StaffRecordEvents",
                                                    "A staff member already exists with the name "
                                                    "'%1, %2'")
                            .arg(last, first),
                        MessageButtons::Ok, MessageIcon::Information);
        }
    }
    if (options.DuplicateExtWarning) {
        const QString extension = textFieldText(form, form.extensionIndex);
        // Having no extension is shared by many and is no clash.
        if (extension.trimmed().isEmpty()) return;
        QString owner;
        lookUp(QStringLiteral("DuplicateExtension_ERR: "),
               [&](Database& db) { owner = extensionOwner(db, extension, loadIndex); });
        if (!owner.isEmpty()) {
            showMessage(
                QCoreApplication::translate("StaffRecordEvents", "Extension %1 has already been assigned to '%2'")
                    .arg(extension, owner),
                MessageButtons::Ok, MessageIcon::Information);
        }
    }
}

void copyFieldToDisplayValue(const FrmUserInfo& form, int type, int index, int slot) {
    if (index == -1) return;
    ProjectDocument& s = form.document();
    // The tab is the one whose record is written: while the tab strip
    // changes, the caption selected is already the next tab's.
    QString table;
    QString caption;
    reportingStep(OptArraysLabel, [&] {
        table = form.binding.recordSource().toUpper();
        caption = captionOf(form, index).toUpper();
    });
    QString value;
    reportingStep(OptArraysLabel, [&] {
        const FieldLineEdit* field = nullptr;
        switch (fieldKindOf(type)) {
            case FieldKind::Text:
                field = form.textFields(index);
                break;
            case FieldKind::Number:
                field = form.numberFields(index);
                break;
            case FieldKind::Date:
                field = form.dateFields(index);
                break;
            default:
                break;
        }
        if (field) value = field->text();
    });
    reportingStep(OptArraysLabel, [&] {
        if (slot < 0) return;
        for (int number : {1, 2}) {
            if (!namesField(s.project().displayField(number), table, caption)) continue;
            if (StaffMember* member = s.project().member(slot)) member->displayValues[size_t(number - 1)] = value;
            return;
        }
    });
}

// A value as the staff list shows display fields: numbers in their shortest
// form, dates in the short form, yes/no as True or False, pictures as nothing.
QString displayValueText(const FieldDef& column, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    if (column.type == FieldType::YesNo) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (column.type == FieldType::Binary) return QString();
    return RecordBinding::displayText(column, value);
}

// The saved member's values of the display fields of the table just
// written, so his panel shows what was saved and not what was read when
// the list was filled.
void refreshDisplayValues(const FrmUserInfo& form, int slot) {
    ProjectDocument& s = form.document();
    const QString table = form.binding.recordSource();
    const int loadIndex = form.shownLoadIndex();
    if (slot < 0 || loadIndex <= 0 || !s.project().database) return;
    StaffMember* member = s.project().member(slot);
    if (!member) return;
    for (int number : {1, 2}) {
        const DisplayFieldRef* field = &s.project().displayField(number);
        if (field->FieldType == 0 || field->FieldType == FieldType::Binary) continue;
        if (field->TableName.trimmed().compare(table, Qt::CaseInsensitive) != 0) continue;
        auto records = s.project().database->openRecordset(table, Database::RecordsetType::Dynaset);
        if (!records->hasField(field->FieldName)) continue;
        records->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
        if (records->noMatch()) continue;
        const FieldDef& column = records->field(field->FieldName);
        member->displayValues[size_t(number - 1)] = displayValueText(column, records->value(column.name));
    }
}

// Shows a member's saved names in his list entry, and so on his panel. A
// record deleted meanwhile or never edited shows nothing; a failure to
// read it is reported.
void showSavedNames(ProjectDocument& s, int slot) {
    if (s.designing()) return;
    if (s.staffList().count() == 0 || slot == -1) return;
    // The information form writes its record while pending events run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // A record another copy deleted meanwhile has nothing to show.
    try {
        s.reloadMemberNames(slot);
    } catch (const EngineError& error) {
        if (error.number() != EngineErrorCode::RecordDeleted && error.number() != EngineErrorCode::UpdateWithoutEdit) {
            showStandardError(QStringLiteral("UpdatePnlName_ERR: "), error);
        }
        return;
    } catch (...) {
        showStandardError(QStringLiteral("UpdatePnlName_ERR: "), std::current_exception());
    }
}

// Refreshes a member's list entry and panel from his saved record; the
// entry chosen in the list stays chosen.
void refreshListAndPanel(ProjectDocument& s, int slot) {
    if (slot == s.selection().slot()) {
        showSavedNames(s, slot);
        return;
    }
    StaffListModel& list = s.staffList();
    const int chosenSlot = list.listIndex() >= 0 ? list.itemData(list.listIndex()) : -1;
    showSavedNames(s, slot);
    if (chosenSlot != -1) {
        const int row = list.rowOfSlot(chosenSlot);
        if (row != list.listIndex()) list.setListIndex(row);
    }
}

void afterRecordSaved(FrmUserInfo& form) {
    const int slot = shownSlot(form);
    if (slot < 0) return;
    reportingStep(ValidateLabel, [&] { refreshDisplayValues(form, slot); });
    reportingStep(ValidateLabel, [&] { refreshListAndPanel(form.document(), slot); });
}

// Whether picture field i is display field #1 or #2 of the tab shown.
std::pair<bool, bool> displayFieldsOf(const FrmUserInfo& form, int index) {
    const Project& project = form.document().project();
    const QString table = form.binding.recordSource();
    const QString caption = captionOf(form, index);
    return {namesField(project.displayField1, table, caption), namesField(project.displayField2, table, caption)};
}

// A picture taken off its field is taken off the member's panel too.
void removePanelPictures(const FrmUserInfo& form, int index) {
    const auto [first, second] = displayFieldsOf(form, index);
    const int slot = shownSlot(form);
    if (first) form.document().notePictureRemoved(slot, 1);
    if (second) form.document().notePictureRemoved(slot, 2);
}

bool mayChangePicture(const FrmUserInfo& form) {
    return !form.designModeHolds() && !form.designLook() && form.document().session().user.ModifyInfo;
}

FileDialogRequest pictureFileRequest(const QString& startFolder) {
    FileDialogRequest request;
    request.title = QCoreApplication::translate("StaffRecordEvents", "Load Picture");
    // Only types a reader here takes are offered: the long-standing ones
    // first, then every other (PNG, WebP, SVG, Targa, ...).
    setPictureFilters(request, QCoreApplication::translate("StaffRecordEvents", "All Supported Files "),
                      {QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("tif"), QStringLiteral("bmp")});
    request.fileMustExist = true;
    request.pathMustExist = true;
    request.fileName = startFolder;
    return request;
}

}  // namespace

void connectStaffRecordEvents(FrmUserInfo& form) {
    FrmUserInfo* const target = &form;
    form.binding.validate = [target](int action, bool& save) { validateRecord(*target, action, save); };
    form.binding.saved = [target](int) { afterRecordSaved(*target); };
    QObject::connect(target, &FrmUserInfo::addPictureRequested, target,
                     [target](int index) { AddPicture(*target, index); });
    QObject::connect(target, &FrmUserInfo::pictureRemoved, target, [target](int index) {
        reportingStep(QStringLiteral("cmdDeletePic_Click_ERR: "), [&] { removePanelPictures(*target, index); });
    });
}

void validateRecord(FrmUserInfo& form, int action, bool& save) {
    reportingStep(
        ValidateLabel,
        [&] {
            const int slot = shownSlot(form);
            if (save && isStaffTable(form.binding.recordSource())) warnOfDuplicates(form, slot);
            if (action == BindingAction::Unload) {
                const FormFieldsState& fields = form.formFields;
                copyFieldToDisplayValue(form, fields.CurrentType, fields.CurrentIndex, slot);
            }
        },
        // An update without an edit only means there was nothing to write.
        [](const EngineError& e) { return e.number() == EngineErrorCode::UpdateWithoutEdit; });
}

void AddPicture(FrmUserInfo& shown, int index) {
    FrmUserInfo* form = &shown;
    if (!mayChangePicture(*form)) return;
    PictureField* field = form->pictureFields(index);
    if (!field) return;
    try {
        if (!platformServices().dialogs) return;
        const std::optional<QString> chosen =
            platformServices().dialogs->openFile(pictureFileRequest(projectFolder(form->document().project())));
        if (!chosen || chosen->isEmpty()) return;
        BusyCursor busy;
        const PictureFile file = PictureFile::read(*chosen);
        if (file.problem != PictureFile::Problem::None) {
            // The field and the record keep the picture they had.
            busy.restore();
            showMessage(file.problemText(), MessageButtons::Ok, MessageIcon::Exclamation, file.problemTitle());
            return;
        }
        field->setPictureBytes(file.bytes);
        // A record another copy holds keeps the new picture in the field
        // until it can be saved; the plan changes only with the record.
        if (form->saveRecord(BindingAction::Update) == RecordBinding::SaveResult::Saved) {
            form->document().notePictureChanged(form->document().selection().slot());
        }
    } catch (const std::bad_alloc&) {
        showMessage(QCoreApplication::translate("StaffRecordEvents", "There is not enough memory to load this image."));
    } catch (const EngineError& e) {
        if (e.number() == EngineErrorCode::OutOfMemory) {
            showMessage(
                QCoreApplication::translate("StaffRecordEvents", "There is not enough memory to load this image."));
        } else {
            showStandardError(AddPictureLabel, e);
        }
    } catch (...) {
        showStandardError(AddPictureLabel, std::current_exception());
    }
}

void RemovePicture(FrmUserInfo& shown) {
    FrmUserInfo* form = &shown;
    if (!mayChangePicture(*form)) return;
    const int index = form->formFields.CurrentIndex;
    PictureField* field = form->pictureFields(index);
    if (!field) return;
    field->setPictureBytes({});
    reportingStep(QStringLiteral("POPRemovePicture_Click_ERR: "), [&] { removePanelPictures(*form, index); });
}

}  // namespace tallimar
