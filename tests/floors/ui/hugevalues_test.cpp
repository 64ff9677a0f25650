#include "floorplanfixture.h"
#include "floors/ui/nameediting.h"
#include "platform/displaytext.h"
#include "platform/recordset.h"
#include "userinfo/ui/fieldlineedit.h"

namespace tallimar {
namespace {

// Values of megabytes, as another tool may write them, on the plan, in the
// list and in the edit boxes.
class HugeValuesTest : public FloorplanFixture {
protected:
    static QString storedExtension(int loadIndex) {
        auto staff = state().project().database->openRecordset(QStringLiteral("Tallimar"));
        staff->findFirst(QStringLiteral("[LoadIndex] = ") + QString::number(loadIndex));
        return staff->value(QStringLiteral("Extension")).toString();
    }
};

constexpr int HugeSize = 1024 * 1024;

TEST_F(HugeValuesTest, AreShownCutAndStayWholeInTheFile) {
    openProject(
        QSize(800, 600), {{1, "Smith", "Anna", "231", 1500, 1500}, {2, "Lee", "Kim", "232", 4500, 3000}},
        [](ProjectFile& project) {
            // Written past the program's own checks: a megabyte in a column of 40.
            project.db().execute(
                QStringLiteral(
                    "UPDATE \"Tallimar\" SET Extension = replace(hex(zeroblob(%1)), '0', '7'), "
                    "LastName = CASE LoadIndex WHEN 2 THEN replace(hex(zeroblob(%1)), '0', 'L') ELSE LastName END")
                    .arg(HugeSize / 2));
        });
    ASSERT_TRUE(loadMain());
    placeFloorNamePanels(*floors(), 0);

    for (int loadIndex : {1, 2}) {
        NamePanel* panel = panelOf(loadIndex);
        ASSERT_NE(panel, nullptr);
        EXPECT_LE(panel->caption().size(), 3 * (DisplayTextLimit + 1)) << loadIndex;
        EXPECT_TRUE(panel->caption().contains(QString(DisplayTextLimit, QLatin1Char('7')) + QChar(0x2026)));
    }
    const StaffListModel& list = *state().staffList;
    for (int row = 0; row < list.count(); ++row) {
        EXPECT_LE(list.data(list.index(row), Qt::DisplayRole).toString().size(), DisplayTextLimit + 1);
    }

    // Editing a member's name on the plan and leaving the boxes as they were
    // writes nothing back; changing the name writes the name alone (for a
    // user who may change information, as only he gets the boxes).
    state().session().user.ModifyInfo = true;
    const int slot = slotOf(1);
    startNameEditing(*floors(), slot);
    ASSERT_TRUE(editingOnPlan());
    EXPECT_LE(floors()->value1Box->text().size(), DisplayTextLimit + 1);
    floors()->lastNameBox->setText(QStringLiteral("Smythe"));
    endNameEditing(*floors(), slot);
    EXPECT_EQ(storedExtension(1).size(), HugeSize);
    startNameEditing(*floors(), slotOf(2));
    endNameEditing(*floors(), slotOf(2));
    EXPECT_EQ(storedExtension(2).size(), HugeSize);

    auto staff = state().project().database->openRecordset(QStringLiteral("Tallimar"));
    EXPECT_EQ(staff->value(QStringLiteral("LastName")).toString(), QStringLiteral("Smythe"));
    staff->moveNext();
    EXPECT_EQ(staff->value(QStringLiteral("LastName")).toString().size(), HugeSize);
}

TEST(HugeValuesFieldTest, AnEditBoxOfTheInformationFormShowsItCutAndCountsItUnchanged) {
    FieldDef column = FieldDef::text(QStringLiteral("Extension"), 40, true);
    FieldLineEdit box(FieldKind::Text, column, nullptr);
    box.setMaxLength(40);
    box.showBoundValue(QString(HugeSize, QLatin1Char('7')));
    EXPECT_LE(box.text().size(), 40);
    EXPECT_FALSE(box.boundValueChanged());

    FieldDef memoLike = FieldDef::text(QStringLiteral("Notes"), 0, true);
    FieldLineEdit wide(FieldKind::Text, memoLike, nullptr);
    wide.showBoundValue(QString(HugeSize, QLatin1Char('n')));
    EXPECT_EQ(wide.text(), displayText(QString(HugeSize, QLatin1Char('n'))));
    EXPECT_FALSE(wide.boundValueChanged());
}

}  // namespace
}  // namespace tallimar
