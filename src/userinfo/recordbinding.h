#pragma once

#include "platform/fielddef.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace tallimar {

class BoundControl;
class Database;
class Recordset;
class Session;

// Why the current record is about to be left or written, as the validation
// step is told.
namespace BindingAction {
constexpr int Find = 8;     // another member is about to be found
constexpr int Close = 10;   // the binding is detached or refreshed (another tab, design mode)
constexpr int Unload = 11;  // the form is closing
constexpr int Update = 6;   // an explicit save, the record stays current
}  // namespace BindingAction

// The information form's data binding: one table of the project (the record
// source) open as a record set, a current record, and the controls bound to
// its columns by name.
//
// Every road off the current record (finding another member, detaching for
// another tab, closing the form) and every explicit save passes through
// saveRecord(), which raises the validation step and then writes the changed
// controls' values into the record. A value that cannot be written (a
// number field holding text, a date field holding no date) is refused, as
// is a record another copy of the program is editing, and the record is
// kept: the typed values stay in their controls and the caller does not
// leave. A record deleted by another copy is let go. Why a save did not
// write is kept as its problem, for the window to tell the user. Writing
// needs the right to modify information, whoever asks for the save: without
// it (or with no rights given) nothing is written and the controls show the
// record again.
class RecordBinding {
public:
    RecordBinding();
    ~RecordBinding();
    RecordBinding(const RecordBinding&) = delete;
    RecordBinding& operator=(const RecordBinding&) = delete;

    void setDatabase(std::shared_ptr<Database> db);
    // Whose rights every save is checked against; it must outlive the binding.
    void setRights(const Session* rights) { rights_ = rights; }
    const QString& recordSource() const { return recordSource_; }
    void setRecordSource(const QString& table);
    // Opens the record source afresh, on its first record, so the binding
    // sees what other copies saved meanwhile; with an empty source the
    // binding is detached. A missing table raises the engine's 3078.
    void refresh();
    bool attached() const { return recordset_ != nullptr; }
    Recordset* recordset() const { return recordset_.get(); }
    bool hasCurrentRecord() const;

    void bind(BoundControl* control);
    void unbind(BoundControl* control);
    void unbindAll();
    const std::vector<BoundControl*>& controls() const { return controls_; }
    bool anyValueChanged() const;

    // Shows the current record's values in the bound controls (empty
    // without a current record).
    void showRecord();

    enum class SaveResult {
        NothingToSave,  // no changed value, or the validation step said not to save
        Saved,
        Kept,        // refused or locked: the values stay and the record must not be left
        RecordGone,  // deleted by another copy; nothing could be written
        Failed       // another failure, already reported
    };
    // The one entry point that saves the current record.
    SaveResult saveRecord(int action);
    // After a save was kept for a record another copy is editing: writes
    // the changed values again, without the validation step, which ran.
    SaveResult saveAgain(int action);

    // Why the last save did not write.
    struct SaveProblem {
        enum class Kind {
            None,
            Refused,  // control's value cannot be held by its column: refusal says why (Kept)
            Locked,   // another copy is editing the record (Kept; saveAgain may follow)
            Gone,     // another copy deleted the record (RecordGone)
            Failed,   // any other failure: failure holds it (Failed)
            NoRight,  // the user may not modify information: refusal says so (NothingToSave)
            Changed,  // another copy changed a typed field since it was shown: conflicts name them (Kept)
        };
        Kind kind = Kind::None;
        BoundControl* control = nullptr;
        QString refusal;
        std::exception_ptr failure;
        // A field typed into that another copy saved differently since this
        // record was shown: the value shown, the other copy's and the typed one.
        struct Conflict {
            BoundControl* control = nullptr;
            QString field;
            FieldDef column;
            QVariant shown;
            QVariant theirs;
            QVariant typed;
        };
        std::vector<Conflict> conflicts;
    };
    const SaveProblem& saveProblem() const { return problem_; }
    // After a save was kept for fields another copy changed: the user chose
    // for one of them. keepTheirs shows the other copy's value in the
    // control, which is then not written; otherwise the typed value will be
    // written over it by the next saveAgain.
    void settleConflict(const SaveProblem::Conflict& conflict, bool keepTheirs);
    // The question that asks whether to keep the other copy's value (No)
    // or to write the typed one over it (Yes), naming the field and both.
    static QString conflictQuestion(const SaveProblem::Conflict& conflict);
    // Whether a save result lets the caller leave the record.
    static bool mayLeave(SaveResult result) { return result != SaveResult::Kept; }

    // The validation step (action, save): run before anything is written,
    // with save set when a bound value changed; clearing save writes nothing.
    std::function<void(int action, bool& save)> validate;
    // Run after the changed values were written.
    std::function<void(int action)> saved;

    // What a control's value becomes in a column: text as typed (an empty
    // text is null unless the column allows zero-length text), numbers and
    // dates read from their text in the form they are shown in (dates also
    // ISO, numbers also with a plain point where that cannot be grouping),
    // pictures as bytes. A value that does not read as the column's type
    // raises an EngineError 3421.
    static QVariant recordValueFor(const FieldDef& column, const QVariant& controlValue);
    // The message that refuses a typed value its column cannot hold; a date
    // field's gives an example in the form dates are read in.
    static QString refusalText(const FieldDef& column, const QString& typed);
    // How a record's value shows in a text control; numbers and dates in
    // the locale's form, which recordValueFor reads back.
    static QString displayText(const FieldDef& column, const QVariant& recordValue);

private:
    SaveResult writeChangedValues();
    void noteShown(const QString& column, const QVariant& value);
    const QVariant* shownValue(const QString& column) const;

    std::shared_ptr<Database> db_;
    const Session* rights_ = nullptr;
    QString recordSource_;
    std::unique_ptr<Recordset> recordset_;
    std::vector<BoundControl*> controls_;
    SaveProblem problem_;
    // The record's values as the controls were last shown or saved them, by
    // column name in lower case: what another copy's save is told apart from.
    std::vector<std::pair<QString, QVariant>> shown_;
};

}  // namespace tallimar
