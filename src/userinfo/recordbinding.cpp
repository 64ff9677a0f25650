/*
 * Ties form controls to the columns of a record set's current row and writes typed values back,
 * asking before it overwrites another user's save. refresh() opens the record set; showRecord()
 * fills the bound controls and remembers in shown_ what each column showed. saveRecord() runs
 * validate and passes on to saveAgain(), which checks the right and lets writeChangedValues()
 * compare the row with shown_ and write. When a save is held up, problem_ tells why; after a
 * conflict the caller settles each one with settleConflict() and calls saveAgain().
 */
#include "userinfo/recordbinding.h"

#include "platform/conversions.h"
#include "platform/database.h"
#include "platform/dates.h"
#include "platform/engineerror.h"
#include "platform/recordset.h"
#include "platform/valueconversion.h"
#include "project/missingright.h"
#include "project/session.h"
#include "userinfo/boundcontrol.h"

#include <QCoreApplication>

#include <algorithm>

namespace tallimar {

namespace {

// A value the user typed that its column cannot hold.
struct RefusedValue {
    // Lets the caller be pointed to the control that needs correcting, through problem_.control.
    BoundControl* control;
    QString message;
};

// Null, an empty text and no picture are the same nothing; other values
// compare as the record set gives them.
bool sameRecordValue(const QVariant& a, const QVariant& b) {
    // Covers the different ways of holding nothing, so a cleared text field matches a null column.
    // Zero and false are values and do not count as empty.
    const auto empty = [](const QVariant& v) {
        return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()) ||
               (v.typeId() == QMetaType::QByteArray && v.toByteArray().isEmpty());
    };
    if (empty(a) || empty(b)) return empty(a) && empty(b);
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray) {
        return a.toByteArray() == b.toByteArray();
    }
    return a == b;
}

// The date the message about a date field shows, in the form the field reads.
QString exampleDateText() { return defaultDateText(QDate(2001, 7, 5)); }

}  // namespace

// The texts are filled in by one arg() call, which replaces all places in a single pass. With
// chained calls, a typed "%2" would itself be replaced by the column name.
QString RecordBinding::refusalText(const FieldDef& column, const QString& typed) {
    if (column.type == FieldType::Single || column.type == FieldType::Integer || column.type == FieldType::Long) {
        return QCoreApplication::translate(
                   "RecordBinding",
                   "'%1' is not a number.\n\nThe field '%2' holds numbers only. Correct the value or "
                   "clear the field.")
            .arg(typed, column.name);
    }
    if (column.type == FieldType::DateTime) {
        return QCoreApplication::translate(
                   "RecordBinding",
                   "'%1' is not a date.\n\nThe field '%2' holds dates, typed like %3 (or %4) or picked "
                   "with the calendar button beside it. Correct the value or clear the field.")
            .arg(typed, column.name, exampleDateText(), QStringLiteral("2001-07-05"));
    }
    return QCoreApplication::translate("RecordBinding", "The field '%1' cannot hold '%2'.").arg(column.name, typed);
}

RecordBinding::RecordBinding() = default;
RecordBinding::~RecordBinding() = default;

void RecordBinding::setDatabase(std::shared_ptr<Database> db) { db_ = std::move(db); }

// Takes effect at the next refresh(); a record set already open stays on the old table.
void RecordBinding::setRecordSource(const QString& table) { recordSource_ = table; }

// The old record set is dropped before anything can fail, so after an exception there is none
// rather than a stale one. The controls are not touched, so showRecord() must follow to fill them
// from the new rows.
void RecordBinding::refresh() {
    if (recordset_) recordset_->close();
    recordset_.reset();
    if (recordSource_.isEmpty()) return;
    if (!db_) throw objectInvalidError();
    recordset_ = db_->openRecordset(recordSource_, Database::RecordsetType::Dynaset);
}

bool RecordBinding::hasCurrentRecord() const {
    // A record being edited counts as not current, which keeps saveRecord() from starting a second
    // edit on top of the first.
    return recordset_ && !recordset_->editing() && !recordset_->eof() && !recordset_->bof();
}

// Binding a control twice has no effect. The plain pointer is kept, so a control must be unbound
// before it is destroyed. The order of binding is also the order in which values are written, and
// so decides which refused value is reported first.
void RecordBinding::bind(BoundControl* control) {
    if (std::find(controls_.begin(), controls_.end(), control) == controls_.end()) controls_.push_back(control);
}

void RecordBinding::unbind(BoundControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void RecordBinding::unbindAll() { controls_.clear(); }

bool RecordBinding::anyValueChanged() const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [](const BoundControl* c) { return c->boundValueChanged(); });
}

// Keeps one entry per column whatever the case of its name, so two controls on the same column
// share it.
void RecordBinding::noteShown(const QString& column, const QVariant& value) {
    const QString key = column.toLower();
    for (auto& entry : shown_) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    shown_.emplace_back(key, value);
}

// The pointer leads into shown_ and holds until that list next changes. nullptr means the column
// was never shown, which differs from a column shown as null.
const QVariant* RecordBinding::shownValue(const QString& column) const {
    const QString key = column.toLower();
    for (const auto& entry : shown_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

// Say 5 was shown, the other user saved 7 and 9 was typed here. After this call 7 counts as shown,
// so saveAgain() finds no difference and writes 9, or with keepTheirs the control shows 7. If the
// other user has saved 8 by then, the conflict is raised again.
void RecordBinding::settleConflict(const SaveProblem::Conflict& conflict, bool keepTheirs) {
    // Either way the other copy's value is the one this copy has now seen.
    noteShown(conflict.field, conflict.theirs);
    if (keepTheirs && conflict.control) conflict.control->showBoundValue(conflict.theirs);
}

QString RecordBinding::conflictQuestion(const SaveProblem::Conflict& conflict) {
    // Picture bytes cannot be put into a sentence, so they are told apart just as present or
    // absent. Other values are quoted, so that they stand out from "(empty)".
    const auto shown = [&conflict](const QVariant& value) {
        if (conflict.column.type == FieldType::Binary) {
            return value.toByteArray().isEmpty() ? QCoreApplication::translate("RecordBinding", "no picture")
                                                 : QCoreApplication::translate("RecordBinding", "a picture");
        }
        const QString text = displayText(conflict.column, value);
        return text.isEmpty() ? QCoreApplication::translate("RecordBinding", "(empty)")
                              : QStringLiteral("'") + text + QStringLiteral("'");
    };
    return QCoreApplication::translate(
               "RecordBinding",
               "Another user changed the field '%1' to %2 after this record was shown here; you changed it to "
               "%3.\n\nChoose Yes to save your value %3 over it, or No to keep the other user's value %2.")
        .arg(conflict.field, shown(conflict.theirs), shown(conflict.typed));
}

void RecordBinding::showRecord() {
    const bool current = hasCurrentRecord();
    // Values of the previous record must go, or the next save would compare this record with them
    // and report false conflicts.
    shown_.clear();
    for (BoundControl* control : controls_) {
        QVariant value;
        // A control whose column the record set lacks shows empty and gets no entry in shown_;
        // writeChangedValues() passes over it too.
        if (current && recordset_->hasField(control->dataField())) {
            try {
                value = recordset_->value(control->dataField());
            } catch (const EngineError&) {
                // A row another copy deleted a moment ago shows as empty.
            }
            noteShown(control->dataField(), value);
        }
        control->showBoundValue(value);
    }
}

RecordBinding::SaveResult RecordBinding::saveRecord(int action) {
    problem_ = {};
    if (!hasCurrentRecord()) return SaveResult::NothingToSave;
    bool save = anyValueChanged();
    if (validate) validate(action, save);
    // Asked again because validate may have altered the controls; with no changed value left there
    // is nothing to write, whatever save says.
    if (!save || !anyValueChanged()) return SaveResult::NothingToSave;
    return saveAgain(action);
}

// Also the way back in after conflicts are settled, without running validate a second time. It
// clears problem_ first, so the caller must have dealt with the conflicts listed there before
// calling.
RecordBinding::SaveResult RecordBinding::saveAgain(int action) {
    problem_ = {};
    if (!recordset_) return SaveResult::NothingToSave;
    // Without a rights object the change is refused as well.
    if (!rights_ || !rights_->mayModifyInfo()) {
        problem_.kind = SaveProblem::Kind::NoRight;
        problem_.refusal = infoChangeRefusalText();
        // The changes cannot be kept, so they must not hold the user on the record either.
        showRecord();
        // This result alone looks like an unchanged record; problem_.kind tells the caller that
        // the changes were refused.
        return SaveResult::NothingToSave;
    }
    const SaveResult result = writeChangedValues();
    if (result == SaveResult::Saved && saved) saved(action);
    return result;
}

// Goes over the controls twice within one edit: the first pass looks for conflicts, the second
// writes. Nothing is set until all conflicts are known, so the user can be asked about them
// together. Each way out other than a completed update cancels an edit still open.
RecordBinding::SaveResult RecordBinding::writeChangedValues() {
    try {
        recordset_->edit();
        // The edit read the record afresh: a typed field whose stored value
        // is no longer the one shown was saved by another copy meanwhile, and
        // writing over it unasked would lose that save.
        std::vector<SaveProblem::Conflict> conflicts;
        for (BoundControl* control : controls_) {
            if (!control->boundValueChanged() || !recordset_->hasField(control->dataField())) continue;
            const QVariant* shown = shownValue(control->dataField());
            // With no remembered value there is nothing to compare with, so the typed value is
            // written without a question.
            if (!shown) continue;
            const FieldDef& column = recordset_->field(control->dataField());
            const QVariant theirs = recordset_->value(column.name);
            // With 5 shown and 5 still stored, a typed 9 is no conflict. With 7 stored, a typed 7
            // passes the later test, while a typed 9 becomes a conflict.
            if (sameRecordValue(theirs, *shown)) continue;
            QVariant typed;
            try {
                typed = recordValueFor(column, control->boundValue());
            } catch (const EngineError&) {
                typed = control->boundValue();  // refused below, once the conflicts are settled
            }
            // Both copies typed the same: nothing of the other's is lost.
            if (sameRecordValue(theirs, typed)) continue;
            conflicts.push_back({control, column.name, column, *shown, theirs, typed});
        }
        if (!conflicts.empty()) {
            // The edit must not stay open while the user makes up their mind; saveAgain() starts a
            // new one and reads the record again.
            recordset_->cancelUpdate();
            problem_.kind = SaveProblem::Kind::Changed;
            problem_.conflicts = std::move(conflicts);
            return SaveResult::Kept;
        }
        // Held back until update() has succeeded. Noting the values sooner would make shown_ claim
        // something that was never stored if the update failed.
        std::vector<std::pair<QString, QVariant>> written;
        for (BoundControl* control : controls_) {
            if (!control->boundValueChanged() || !recordset_->hasField(control->dataField())) continue;
            const FieldDef& column = recordset_->field(control->dataField());
            const QVariant typed = control->boundValue();
            try {
                recordset_->setValue(column.name, recordValueFor(column, typed));
                // Read back from the record set instead of taken from the control, so that the
                // next save compares values in the same form.
                written.emplace_back(column.name, recordset_->value(column.name));
            } catch (const EngineError& e) {
                // These two concern the whole record, not one value, so they go on to the outer
                // EngineError handler instead of blaming a control.
                if (e.number() == EngineErrorCode::RecordLocked || e.number() == EngineErrorCode::RecordDeleted) throw;
                // Ends the pass at the first refused value; values already set in this edit are
                // dropped by cancelUpdate() in the handler.
                throw RefusedValue{
                    control, e.number() == EngineErrorCode::TypeConversion
                                 ? refusalText(column, typed.toString())
                                 : QCoreApplication::translate("RecordBinding",
                                                               "The value of the field '%1' could not be kept. %2")
                                       .arg(column.name, e.description())};
            }
        }
        recordset_->update();
        for (const auto& [column, value] : written) noteShown(column, value);
        // Controls and shown_ are brought up to date before events are processed, since an event
        // handler may call back into this object.
        for (BoundControl* control : controls_) control->acceptBoundValue();
        // Other windows may repaint with the new values before the next step.
        QCoreApplication::processEvents();
        return SaveResult::Saved;
    } catch (const RefusedValue& refused) {
        if (recordset_->editing()) recordset_->cancelUpdate();
        problem_.kind = SaveProblem::Kind::Refused;
        problem_.control = refused.control;
        problem_.refusal = refused.message;
        // The controls are left alone, so the user can correct the typed value where it stands.
        return SaveResult::Kept;
    } catch (const EngineError& e) {
        // If edit() itself failed there may be no edit to cancel, hence the test.
        if (recordset_ && recordset_->editing()) recordset_->cancelUpdate();
        if (e.number() == EngineErrorCode::RecordLocked) {
            problem_.kind = SaveProblem::Kind::Locked;
            return SaveResult::Kept;
        }
        if (e.number() == EngineErrorCode::RecordDeleted || e.number() == EngineErrorCode::NoCurrentRecord) {
            problem_.kind = SaveProblem::Kind::Gone;
            // No record is left to take the typed values, so the controls accept them as they do
            // after a save.
            for (BoundControl* control : controls_) control->acceptBoundValue();
            return SaveResult::RecordGone;
        }
        problem_.kind = SaveProblem::Kind::Failed;
        // Keeps the original exception, so the caller can rethrow it later with its type intact.
        problem_.failure = std::current_exception();
        return SaveResult::Failed;
    } catch (...) {
        if (recordset_ && recordset_->editing()) recordset_->cancelUpdate();
        problem_.kind = SaveProblem::Kind::Failed;
        problem_.failure = std::current_exception();
        return SaveResult::Failed;
    }
}

// Turns what a control holds into what its column stores, the opposite way to displayText(). A
// typed text that does not fit its column can raise an EngineError, which both passes of
// writeChangedValues() catch.
QVariant RecordBinding::recordValueFor(const FieldDef& column, const QVariant& controlValue) {
    switch (column.type) {
        case FieldType::YesNo:
            // An empty variant becomes false here, so this kind of column is never given null.
            return controlValue.toBool();
        case FieldType::Binary: {
            const QByteArray bytes = controlValue.toByteArray();
            // No bytes are stored as null, not as an empty array.
            if (bytes.isEmpty()) return {};
            return bytes;
        }
        case FieldType::Text:
        case FieldType::Memo:
        case FieldType::Single:
        case FieldType::Integer:
        case FieldType::Long:
        case FieldType::DateTime:
            return typedFieldValue(column, controlValue.toString());
        default:
            return controlValue;
    }
}

QString RecordBinding::displayText(const FieldDef& column, const QVariant& recordValue) {
    if (!recordValue.isValid() || recordValue.isNull()) return {};
    switch (column.type) {
        case FieldType::Single:
        case FieldType::Integer:
        case FieldType::Long:
            return defaultNumberText(recordValue.toDouble());
        case FieldType::DateTime:
            return defaultDateText(recordValue.toDateTime());
        default:
            return recordValue.toString();
    }
}

}  // namespace tallimar
