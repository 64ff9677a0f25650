/*
 * Checks how the stored places of fields and captions are read from a project's database and
 * looked up by field name. Each test sets up a project file in its own folder, adds definitions
 * where it needs them, and reads them with FieldPlacements::read. The staff table is not created
 * here, so the tests rely on ProjectFile to supply it.
 */
#include "userinfo/fieldplacements.h"

#include "platform/engineerror.h"
#include "project/projectchecks.h"
#include "projectfile.h"
#include "testfolder.h"
#include "userinfo/userinfotabs.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

// Creates only the definitions table, not the data table it belongs to. The second test depends on
// this to get a tab whose data table is missing.
void makeDefinitions(ProjectFile& project, const QString& table) {
    project.db().createTable(
        {fieldDefsTableName(table),
         {FieldDef::text(QStringLiteral("Name"), 50), FieldDef::ofType(QStringLiteral("Left"), FieldType::Integer),
          FieldDef::ofType(QStringLiteral("Top"), FieldType::Integer),
          FieldDef::ofType(QStringLiteral("Width"), FieldType::Integer),
          FieldDef::ofType(QStringLiteral("height"), FieldType::Integer)}});
}

// Rows are found by name in any case, the first of two rows of one name
// counts, captions are the rows named with "_L", and empty sizes stay empty.
TEST(FieldPlacements, ReadsTheFirstRowOfEachFieldAndCaption) {
    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    const QString table = staffTableName();
    makeDefinitions(project, table);
    project.addRow(fieldDefsTableName(table), {{QStringLiteral("Name"), QStringLiteral("lastname")},
                                               {QStringLiteral("Left"), 1200},
                                               {QStringLiteral("Top"), 300},
                                               {QStringLiteral("Width"), 2000},
                                               {QStringLiteral("height"), 285}});
    // This later row names the same field in another case. Its 9 and 9 must not replace the 1200
    // and 300 of the row before it, so the order of these calls matters.
    project.addRow(fieldDefsTableName(table), {{QStringLiteral("Name"), QStringLiteral("LastName")},
                                               {QStringLiteral("Left"), 9},
                                               {QStringLiteral("Top"), 9}});
    // Width and height are left out, so they must come back as empty optionals and not as 0.
    project.addRow(fieldDefsTableName(table), {{QStringLiteral("Name"), QStringLiteral("LastName_L")},
                                               {QStringLiteral("Left"), 100},
                                               {QStringLiteral("Top"), 310}});

    const FieldPlacements placements = FieldPlacements::read(project.db(), table);
    // Asked for in a third spelling, which matches neither row letter for letter.
    const std::optional<PlacementRow> field = placements.field(QStringLiteral("LASTNAME"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->left, 1200);
    EXPECT_EQ(field->top, 300);
    EXPECT_EQ(field->width, 2000);
    EXPECT_EQ(field->height, 285);
    const std::optional<PlacementRow> caption = placements.caption(QStringLiteral("LastName"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->left, 100);
    EXPECT_EQ(caption->top, 310);
    EXPECT_FALSE(caption->width);
    EXPECT_FALSE(caption->height);
    EXPECT_FALSE(placements.field(QStringLiteral("FirstName")));
    EXPECT_FALSE(placements.caption(QStringLiteral("FirstName")));
}

// A tab without a definitions table has no rows; one without its data table
// is gone.
TEST(FieldPlacements, AMissingDefinitionsTableIsNoRowsAndAMissingTabIsGone) {
    TestFolder folder;
    ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
    // The staff table exists but has no definitions, which is an ordinary state and must not
    // throw.
    EXPECT_TRUE(FieldPlacements::read(project.db(), staffTableName()).isEmpty());
    makeDefinitions(project, QStringLiteral("Rooms"));
    try {
        FieldPlacements::read(project.db(), QStringLiteral("Rooms"));
        // Without this line a read that returns normally would let the test pass.
        ADD_FAILURE() << "a tab without its table was read";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number(), EngineErrorCode::TableNotFound);
    }
}

}  // namespace
}  // namespace tallimar
