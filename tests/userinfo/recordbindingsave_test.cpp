/*
 * Checks what a RecordBinding does when a save cannot simply go through: the value does not fit
 * its column, the record is gone, another copy is editing it, or the right to modify information
 * is missing. The fixture builds a small project on disk, closes it and opens it again on the
 * connection the binding uses. A test shows a record, types into a bound control and saves, then
 * compares the returned result with the save problem the binding keeps. Rivals work on the same
 * path through a connection or program of their own.
 */
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "rights.h"
#include "secondcopy.h"
#include "statefixture.h"
#include "userinfo/boundcontrol.h"
#include "userinfo/recordbinding.h"

namespace tallimar {
namespace {

// A control that holds text typed into it.
class TextControl : public BoundControl {
public:
    explicit TextControl(const QString& column) : column_(column) {}
    QString dataField() const override { return column_; }
    QVariant boundValue() const override { return text; }
    // Sets both strings at once, so a control counts as changed only after a test assigns text. An
    // invalid value shows as an empty string.
    void showBoundValue(const QVariant& value) override { text = shown_ = value.toString(); }
    // A change is a difference from what was last shown or accepted: typing 12 over 10 and then 10
    // again leaves nothing to save.
    bool boundValueChanged() const override { return text != shown_; }
    void acceptBoundValue() override { shown_ = text; }
    void focusBoundControl() override { ++focused; }

    QString text;
    // Counts requests for the focus, so a test can show that a refused save made none.
    int focused = 0;

private:
    QString column_;
    QString shown_;
};

// Saving tells why it did not write through the binding's problem, and
// shows nothing itself: the dialog double fails on any message.
class RecordBindingSaveTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        ProjectFile project(folder.filePath(QStringLiteral("s.tlm")));
        project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"));
        // A numeric column is what makes a refusal possible: a word such as "lots" cannot be held
        // by Salary.
        project.db().createTable({QStringLiteral("Pay"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                   FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single)}});
        project.addRow(QStringLiteral("Pay"), {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Salary"), 10}});
        path = project.path();
        project.close();
        db = Database::open(path);
        // Limits how long a save waits for a record that another copy holds; the test with the
        // second copy runs into this wait.
        db->setLockTimeout(300);
        binding.setDatabase(db);
        binding.setRights(&rights);
    }
    void TearDown() override {
        // The binding is emptied while the database is still open: controls off, source cleared,
        // then a refresh to put the empty source into effect.
        binding.unbindAll();
        binding.setRecordSource(QString());
        binding.refresh();
        db->close();
        StateFixture::TearDown();
    }
    // The source is set and refreshed before the control is bound, so showRecord has a current
    // record to fill it from.
    void show(const QString& table, BoundControl& control) {
        binding.setRecordSource(table);
        binding.refresh();
        binding.bind(&control);
        binding.showRecord();
    }

    // Reads through a new connection, so the answer is what reached the file and not what the
    // binding holds in memory.
    QVariant storedSalary() const {
        auto pay = Database::open(path)->openRecordset(QStringLiteral("Pay"));
        return pay->value(QStringLiteral("Salary"));
    }

    QString path;
    std::shared_ptr<Database> db;
    // A copy, so a test can switch ModifyInfo off without altering what allRights() gives. It is
    // declared before the binding, which keeps its address, and so is destroyed after it.
    Session rights = allRights();
    RecordBinding binding;
};

TEST_F(RecordBindingSaveTest, AValueTheColumnCannotHoldIsRefusedAndKept) {
    TextControl salary(QStringLiteral("Salary"));
    show(QStringLiteral("Pay"), salary);
    salary.text = QStringLiteral("lots");

    EXPECT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::Kept);
    const RecordBinding::SaveProblem& problem = binding.saveProblem();
    EXPECT_EQ(problem.kind, RecordBinding::SaveProblem::Kind::Refused);
    EXPECT_EQ(problem.control, &salary);
    // The expected text comes from the same function, so this pins which column and which typed
    // value were refused, not the wording.
    EXPECT_EQ(problem.refusal, RecordBinding::refusalText(FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single),
                                                          QStringLiteral("lots")));
    EXPECT_TRUE(salary.boundValueChanged());
    EXPECT_EQ(salary.focused, 0);  // pointing the value out is the window's

    // The same record takes a value that fits, and the success clears the problem left by the
    // refusal.
    salary.text = QStringLiteral("12");
    EXPECT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::Saved);
    EXPECT_EQ(binding.saveProblem().kind, RecordBinding::SaveProblem::Kind::None);
}

TEST_F(RecordBindingSaveTest, ARecordAnotherCopyDeletedIsLetGo) {
    TextControl salary(QStringLiteral("Salary"));
    show(QStringLiteral("Pay"), salary);
    // The row goes while the binding still shows it, so the loss comes to light only when the save
    // looks for the record.
    Database::open(path)->execute(QStringLiteral("DELETE FROM \"Pay\""));
    salary.text = QStringLiteral("12");

    EXPECT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::RecordGone);
    EXPECT_EQ(binding.saveProblem().kind, RecordBinding::SaveProblem::Kind::Gone);
    // No row is left to take the 12, so the control ends with nothing pending.
    EXPECT_FALSE(salary.boundValueChanged());
}

TEST_F(RecordBindingSaveTest, ARecordAnotherCopyIsEditingIsKeptAndSavedAgainOnceFree) {
    TextControl lastName(QStringLiteral("LastName"));
    show(QStringLiteral("Tallimar"), lastName);
    int savedActions = 0;
    // Counts the callback, which must run for a save that wrote and stay silent for one that was
    // kept.
    binding.saved = [&](int) { ++savedActions; };
    lastName.text = QStringLiteral("Walker-Smith");
    {
        // Holds the row in edit until this scope ends. Its ready flag is checked first, because a
        // save made before the row is held would prove nothing.
        SecondCopy other(path, QStringLiteral("edit-row"));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();

        EXPECT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::Kept);
        EXPECT_EQ(binding.saveProblem().kind, RecordBinding::SaveProblem::Kind::Locked);
        EXPECT_TRUE(lastName.boundValueChanged());
        EXPECT_EQ(savedActions, 0);
    }
    // Nothing is typed again here: the text kept in the control is what the second attempt writes.
    EXPECT_EQ(binding.saveAgain(BindingAction::Update), RecordBinding::SaveResult::Saved);
    EXPECT_EQ(binding.saveProblem().kind, RecordBinding::SaveProblem::Kind::None);
    EXPECT_EQ(savedActions, 1);
}

// Whoever asks for the save, the values are written only with the right to
// modify information; without it nothing is written and the record may be left.
TEST_F(RecordBindingSaveTest, WithoutTheRightToModifyInformationNothingIsWritten) {
    struct Case {
        const char* name;
        bool giveRights;
        bool modifyInfo;
    };
    // Two ways to lack the right: a session with ModifyInfo off, and no session at all. Both must
    // give the same refusal.
    const Case cases[] = {{"right withdrawn", true, false}, {"no rights given", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rights.user.ModifyInfo = c.modifyInfo;
        binding.setRights(c.giveRights ? &rights : nullptr);
        TextControl salary(QStringLiteral("Salary"));
        show(QStringLiteral("Pay"), salary);
        salary.text = QStringLiteral("99");
        int savedActions = 0;
        binding.saved = [&](int) { ++savedActions; };

        const RecordBinding::SaveResult result = binding.saveRecord(BindingAction::Update);
        EXPECT_EQ(result, RecordBinding::SaveResult::NothingToSave);
        EXPECT_TRUE(RecordBinding::mayLeave(result));
        EXPECT_EQ(binding.saveProblem().kind, RecordBinding::SaveProblem::Kind::NoRight);
        EXPECT_EQ(binding.saveProblem().refusal,
                  QStringLiteral("You do not have permission to change staff information."));
        // Trying again gets the same answer, so repeating the save is no way past the missing
        // right.
        EXPECT_EQ(binding.saveAgain(BindingAction::Update), RecordBinding::SaveResult::NothingToSave);
        EXPECT_EQ(savedActions, 0);
        // The control shows the record again, which still holds its value.
        EXPECT_EQ(salary.text, QStringLiteral("10"));
        EXPECT_FALSE(salary.boundValueChanged());
        EXPECT_EQ(storedSalary().toDouble(), 10.0);
        // The control lives for one pass of the loop, so it must be unbound before it is destroyed
        // and the next pass binds its own.
        binding.unbindAll();
    }
}

}  // namespace
}  // namespace tallimar
