/*
 * Checks what a save does when another copy has written to the same record since it was shown
 * here. The fixture binds an extension and a first name to one record; otherCopySaves then writes
 * through a separate connection, and stored reads the result through yet another. A save that
 * meets a conflict writes nothing and lists it in the save problem, settleConflict takes the
 * user's answer, and saveAgain finishes the work. The tests run against a file backend and a
 * server backend.
 */
#include "enginebackend.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "rights.h"
#include "userinfo/boundcontrol.h"
#include "userinfo/recordbinding.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// Counts as changed while its text differs from the value last shown or accepted, which lets the
// binding tell a field typed here from one that was merely displayed.
class TypedControl : public BoundControl {
public:
    explicit TypedControl(const QString& column) : column_(column) {}
    QString dataField() const override { return column_; }
    QVariant boundValue() const override { return text; }
    void showBoundValue(const QVariant& value) override { text = shown_ = value.toString(); }
    bool boundValueChanged() const override { return text != shown_; }
    void acceptBoundValue() override { shown_ = text; }

    QString text;

private:
    QString column_;
    QString shown_;
};

// Two copies show the same member; the other copy saves first, through a
// connection of its own, as another program would.
class SaveConflictTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        TALLIMAR_SKIP_WITHOUT_SERVER(GetParam());
        locations.backend = GetParam();
        path = locations.pathOf(QStringLiteral("c.tlm"));
        {
            // The member starts with extension 100, the value both copies have seen before either
            // one writes.
            ProjectFile project(path, false);
            project.addStaff(1, QStringLiteral("Walker"), QStringLiteral("Ruth"), QStringLiteral("100"));
        }
        db = Database::open(path);
        binding.setDatabase(db);
        binding.setRights(&allRights());
        binding.setRecordSource(QStringLiteral("Tallimar"));
        binding.refresh();
        // Both controls sit on the same record, so a single save covers a field in conflict
        // together with one that is not.
        binding.bind(&extension);
        binding.bind(&firstName);
        binding.showRecord();
    }
    void TearDown() override {
        binding.unbindAll();
        binding.setRecordSource(QString());
        // TearDown runs even when SetUp stopped before the database was opened, so db may be null
        // here.
        if (db) binding.refresh();
        if (db) db->close();
    }
    // Changes one column of the first record on a connection opened and closed here, so the
    // binding is not told of it. The edit must be started before the value is set, and the update
    // writes it.
    void otherCopySaves(const QString& column, const QString& value) {
        auto other = Database::open(path);
        auto staff = other->openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        staff->edit();
        staff->setValue(column, value);
        staff->update();
        other->close();
    }
    // Reads on a fresh connection and takes the value out before closing it, so the result does
    // not depend on the binding's own recordset.
    QVariant stored(const QString& column) {
        auto reader = Database::open(path);
        auto staff = reader->openRecordset(QStringLiteral("Tallimar"));
        const QVariant value = staff->value(column);
        reader->close();
        return value;
    }

    BackendLocations locations;
    QString path;
    std::shared_ptr<Database> db;
    RecordBinding binding;
    TypedControl extension{QStringLiteral("Extension")};
    TypedControl firstName{QStringLiteral("FirstName")};
};

TEST_P(SaveConflictTest, AFieldAnotherCopyChangedIsAskedAboutBeforeAnythingIsWritten) {
    otherCopySaves(QStringLiteral("Extension"), QStringLiteral("200"));
    // Shown 100, stored 200, typed 300: all three differ, and that makes Extension a conflict.
    // FirstName was shown as Ruth and is still stored as Ruth, so typing Ruthie over it raises no
    // question.
    extension.text = QStringLiteral("300");
    firstName.text = QStringLiteral("Ruthie");

    EXPECT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::Kept);
    const RecordBinding::SaveProblem& problem = binding.saveProblem();
    ASSERT_EQ(problem.kind, RecordBinding::SaveProblem::Kind::Changed);
    ASSERT_EQ(problem.conflicts.size(), 1u);  // the first name nobody else touched is no conflict
    const RecordBinding::SaveProblem::Conflict& conflict = problem.conflicts.front();
    EXPECT_EQ(conflict.control, &extension);
    EXPECT_EQ(conflict.field, QStringLiteral("Extension"));
    EXPECT_EQ(conflict.theirs.toString(), QStringLiteral("200"));
    EXPECT_EQ(conflict.typed.toString(), QStringLiteral("300"));
    const QString question = RecordBinding::conflictQuestion(conflict);
    EXPECT_TRUE(question.contains(QStringLiteral("'Extension'"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("'200'"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("'300'"))) << question.toStdString();
    // Nothing was written while the question is open.
    EXPECT_EQ(stored(QStringLiteral("Extension")).toString(), QStringLiteral("200"));
    // The first name had no conflict of its own, yet it waits as well: the record is saved as a
    // whole or not at all.
    EXPECT_EQ(stored(QStringLiteral("FirstName")).toString(), QStringLiteral("Ruth"));
}

TEST_P(SaveConflictTest, TheAnswerDecidesWhoseValueIsKept) {
    struct Case {
        bool keepTheirs;
        const char* stored;
    };
    for (const Case& c : {Case{true, "200"}, Case{false, "300"}}) {
        SCOPED_TRACE(c.keepTheirs ? "keep the other copy's" : "overwrite it");
        // The refresh comes before the other copy writes, so this copy has seen 100. Refreshed
        // afterwards, it would already show 200 and there would be no conflict to settle.
        binding.refresh();
        binding.showRecord();
        otherCopySaves(QStringLiteral("Extension"), QStringLiteral("200"));
        extension.text = QStringLiteral("300");
        firstName.text = QStringLiteral("Ruthie");
        ASSERT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::Kept);
        ASSERT_EQ(binding.saveProblem().conflicts.size(), 1u);
        // The answer is given first and saveAgain then carries it out, along with the first name
        // that had to wait.
        binding.settleConflict(binding.saveProblem().conflicts.front(), c.keepTheirs);

        EXPECT_EQ(binding.saveAgain(BindingAction::Update), RecordBinding::SaveResult::Saved);
        EXPECT_EQ(stored(QStringLiteral("Extension")).toString(), QLatin1String(c.stored));
        EXPECT_EQ(stored(QStringLiteral("FirstName")).toString(), QStringLiteral("Ruthie"));
        // The control follows the outcome too: when the other copy's value is kept, the typed 300
        // gives way to 200.
        EXPECT_EQ(extension.text, QLatin1String(c.stored));
        EXPECT_FALSE(extension.boundValueChanged());

        // Back to the start for the next case, as another copy would.
        otherCopySaves(QStringLiteral("Extension"), QStringLiteral("100"));
        otherCopySaves(QStringLiteral("FirstName"), QStringLiteral("Ruth"));
    }
}

TEST_P(SaveConflictTest, AFieldTheUserDidNotTouchStaysAsTheOtherCopyWroteIt) {
    otherCopySaves(QStringLiteral("Extension"), QStringLiteral("200"));
    // Extension is still shown as 100 here, so writing the whole record back would put 100 over
    // the other copy's 200. The save must leave out fields nobody typed into.
    firstName.text = QStringLiteral("Ruthie");

    EXPECT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::Saved);
    EXPECT_EQ(binding.saveProblem().kind, RecordBinding::SaveProblem::Kind::None);
    EXPECT_EQ(stored(QStringLiteral("Extension")).toString(), QStringLiteral("200"));
    EXPECT_EQ(stored(QStringLiteral("FirstName")).toString(), QStringLiteral("Ruthie"));
}

TEST_P(SaveConflictTest, NoQuestionWhenBothCopiesTypedTheSameOrThisCopySavedLast) {
    // Both copies went from 100 to 300: the stored value is not the one shown, but it equals the
    // typed one, so there is nothing to ask.
    otherCopySaves(QStringLiteral("Extension"), QStringLiteral("300"));
    extension.text = QStringLiteral("300");
    EXPECT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::Saved);

    // What this copy saved itself is what it has seen: typing again asks nothing.
    extension.text = QStringLiteral("301");
    // The value this copy has seen must have moved from 100 to 300 with the first save; measured
    // against 100, its own 300 would look like somebody else's change.
    EXPECT_EQ(binding.saveRecord(BindingAction::Update), RecordBinding::SaveResult::Saved);
    EXPECT_EQ(stored(QStringLiteral("Extension")).toString(), QStringLiteral("301"));
}

// Each test above runs once per backend, so a change to how conflicts are found has to hold for
// file and server alike.
INSTANTIATE_TEST_SUITE_P(Both, SaveConflictTest, ::testing::Values(Backend::File, Backend::Server), backendName);

}  // namespace
}  // namespace tallimar
