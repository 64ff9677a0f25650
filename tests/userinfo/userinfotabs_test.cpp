/*
 * Pins down how the list of visible tabs is computed and how it becomes a tab strip. The fixture
 * builds a project file whose tabs differ in what they lack, closes it and reopens it as the
 * state's database. The tests on it set the session's user, call buildVisibleTabs and read the
 * list left in the project state. The remaining tests feed names and lists straight to the naming
 * and selection functions, with no project at all.
 */
#include "userinfo/userinfotabs.h"

#include "errornumber.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "statefixture.h"

namespace tallimar {
namespace {

class UserInfoTabsTest : public StateFixture {
protected:
    // Tabs in registry order: Contact, Equipment (hidden from Default), Rooms
    // (no data table), Parking (no field definitions), Skills (no
    // permission column).
    void SetUp() override {
        StateFixture::SetUp();
        ProjectFile project(folder.filePath(QStringLiteral("Office.tlm")));
        project.addUser(QStringLiteral("Admin"));
        project.addUser(QStringLiteral("Default"));
        for (const char* tab : {"Contact", "Equipment", "Rooms", "Parking", "Skills"})
            project.addTab(QLatin1String(tab));
        Database& db = project.db();
        // Rooms is left out here, so its registry entry leads to no data table and the tab must
        // drop out even though its permission is set below.
        for (const char* tab : {"Contact", "Equipment", "Parking", "Skills"}) {
            db.createTable({QLatin1String(tab), {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single)}});
        }
        for (const char* tab : {"Contact", "Equipment", "Rooms", "Skills"}) {
            db.createTable(
                {QLatin1String(tab) + QStringLiteral(" Field Defs"), {FieldDef::text(QStringLiteral("Name"), 50)}});
        }
        for (const char* tab : {"Contact", "Equipment", "Rooms", "Parking"}) {
            db.appendField(QStringLiteral("Permissions"), FieldDef::ofType(QLatin1String(tab), FieldType::YesNo));
        }
        // The comparison yields 1 for Admin and 0 for Default, so one statement gives the two
        // users different rights to Equipment.
        db.execute(
            QStringLiteral("UPDATE \"Permissions\" SET \"Contact\" = 1, \"Equipment\" = (\"UserName\" = 'Admin'), "
                           "\"Rooms\" = 1, \"Parking\" = 1"));
        path = project.path();
        project.close();
        state().project().database = Database::open(path);
    }

    QString path;
};

// Skills shows for both users: a tab without a permission column counts as permitted.
TEST_F(UserInfoTabsTest, VisibleTabsFollowPermissionsAndSkipTabsWithMissingTables) {
    state().session().user.UserName = QStringLiteral("Admin");
    buildVisibleTabs(state().project(), state().session());
    EXPECT_EQ(state().project().visibleTabs, (QStringList{QStringLiteral("Tallimar"), QStringLiteral("Contact"),
                                                          QStringLiteral("Equipment"), QStringLiteral("Skills")}));

    // The stored name is "Default", so finding its row depends on matching without regard to case.
    state().session().user.UserName = QStringLiteral("default");
    buildVisibleTabs(state().project(), state().session());
    EXPECT_EQ(state().project().visibleTabs,
              (QStringList{QStringLiteral("Tallimar"), QStringLiteral("Contact"), QStringLiteral("Skills")}));
    EXPECT_TRUE(dialogs->shown().empty());
}

// The outcome is a list holding one empty string, not an empty list, and it is flagged apart from
// the failures.
TEST_F(UserInfoTabsTest, AUserWithoutPermissionsSeesNoTabs) {
    state().session().user.UserName = QStringLiteral("O'Neill");
    const VisibleTabsResult result = buildVisibleTabs(state().project(), state().session());
    EXPECT_TRUE(result.userWithoutPermissions);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(state().project().visibleTabs, QStringList{QString()});
}

// A failed step and a user without permissions are separate outcomes: here the failure is
// recorded, the flag stays false and the staff tab remains.
TEST_F(UserInfoTabsTest, WithoutAnOpenProjectTheFailureIsKeptAndOnlyTheGeneralTabShows) {
    state().project().database.reset();
    const VisibleTabsResult result = buildVisibleTabs(state().project(), state().session());
    ASSERT_EQ(result.failures.failures().size(), 1u);
    EXPECT_EQ(errorNumberOf(result.failures.failures().front().error), EngineErrorCode::ObjectInvalid);
    EXPECT_FALSE(result.userWithoutPermissions);
    EXPECT_EQ(state().project().visibleTabs, QStringList{QStringLiteral("Tallimar")});
}

TEST(UserInfoTabs, TheGeneralTabIsTheStaffTable) {
    EXPECT_EQ(tabTableName(QStringLiteral("general")), QStringLiteral("Tallimar"));
    EXPECT_EQ(tabTableName(QStringLiteral("Rooms")), QStringLiteral("Rooms"));
    EXPECT_EQ(tabCaptionOf(QStringLiteral("TALLIMAR")), QStringLiteral("General"));
    EXPECT_EQ(fieldDefsTableName(QStringLiteral("Rooms")), QStringLiteral("Rooms Field Defs"));
}

struct SelectionCase {
    const char* name;
    int selected;
};

TEST(UserInfoTabs, TabStripSelection) {
    const QStringList visible{QStringLiteral("Tallimar"), QStringLiteral("Contact"), QStringLiteral("Equipment")};
    // An empty or blank name selects nothing (-1), an unknown one falls back to the first tab (0),
    // and "equipment" is found despite its case.
    const SelectionCase cases[] = {
        {"", -1}, {"   ", -1}, {"equipment", 2}, {"Contact", 1}, {"Missing", 0}, {"GENERAL", 0},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TabStripContent content = tabStripFor(visible, QString::fromUtf8(c.name));
        EXPECT_EQ(content.captions,
                  (QStringList{QStringLiteral("General"), QStringLiteral("Contact"), QStringLiteral("Equipment")}));
        EXPECT_EQ(content.selected, c.selected);
    }
    // The list with one empty string, as left for a user without permissions, still yields a
    // General caption.
    EXPECT_EQ(tabStripFor({QString()}, QString()).captions, QStringList{QStringLiteral("General")});
    // Of two tabs named alike, the last is selected.
    EXPECT_EQ(tabStripFor({QStringLiteral("Tallimar"), QStringLiteral("A"), QStringLiteral("a")}, QStringLiteral("A"))
                  .selected,
              2);
}

}  // namespace
}  // namespace tallimar
