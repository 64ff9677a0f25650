/*
 * Tests the checks made on a project file before and after it is opened. Before, checkProjectFile
 * gives a verdict that tells apart a file that cannot be opened, a staff table with a missing or
 * wrong column, and another failure. After, the project state's connection is used to look up
 * tables, to decide which columns can be displayed, to work out the tabs a user sees and to create
 * a table of field definitions. Table, column and user names are given in differing case
 * throughout, because lookups must not depend on it.
 */
#include "errornumber.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"
#include "projectfile.h"
#include "statefixture.h"

using namespace tallimar;

namespace {

// Adds a builder of small staff tables to the common state; each table is sound but for the one
// column a test wants to spoil.
class ProjectChecksTest : public StateFixture {
protected:
    // A staff table with the required columns, one of them replaced.
    QString staffTableWith(const QString& replaced, const std::optional<FieldDef>& replacement) {
        // The counter gives p1.tlm, p2.tlm and so on, since one test builds several files in the
        // same folder.
        const QString path = folder.filePath(QStringLiteral("p%1.tlm").arg(++files));
        auto db = Database::create(path);
        TableDef staff{QStringLiteral("tallimar"), {}};
        const std::vector<FieldDef> required = {FieldDef::text(QStringLiteral("LastName"), 40, true),
                                                FieldDef::text(QStringLiteral("FirstName"), 40, true),
                                                FieldDef::text(QStringLiteral("Extension"), 40, true),
                                                FieldDef::text(QStringLiteral("Floor"), 50, true),
                                                FieldDef::ofType(QStringLiteral("LocationX"), FieldType::Long),
                                                FieldDef::ofType(QStringLiteral("LocationY"), FieldType::Long)};
        for (const FieldDef& f : required) {
            // The named column is swapped in place, or dropped when no replacement is given. A
            // name that fits no column leaves the table complete, which is how the test gets its
            // good file.
            if (f.name.compare(replaced, Qt::CaseInsensitive) != 0) {
                staff.fields.push_back(f);
            } else if (replacement) {
                staff.fields.push_back(*replacement);
            }
        }
        db->createTable(staff);
        return path;
    }
    int files = 0;
};

TEST_F(ProjectChecksTest, VerifyFieldsNamesTheFirstMissingOrWrongColumn) {
    // A column of the right name but the wrong type counts as missing too: Memo or Long where Text
    // is due, Text or Integer where Long is due. The verdict gives the name in capitals, whatever
    // its case in the file.
    const struct {
        const char* column;
        std::optional<FieldDef> replacement;
        const char* missing;
    } cases[] = {
        {"LastName", std::nullopt, "LASTNAME"},
        {"FirstName", FieldDef::ofType(QStringLiteral("FIRSTNAME"), FieldType::Memo), "FIRSTNAME"},
        {"Extension", FieldDef::ofType(QStringLiteral("Extension"), FieldType::Long), "EXTENSION"},
        {"Floor", std::nullopt, "FLOOR"},
        {"LocationX", FieldDef::text(QStringLiteral("LocationX"), 10), "LOCATIONX"},
        {"LocationY", FieldDef::ofType(QStringLiteral("LocationY"), FieldType::Integer), "LOCATIONY"},
    };
    for (const auto& c : cases) {
        const ProjectVerdict verdict = checkProjectFile(staffTableWith(QLatin1String(c.column), c.replacement));
        EXPECT_FALSE(verdict) << c.column;
        EXPECT_EQ(verdict.kind, ProjectVerdict::Kind::MissingField) << c.column;
        EXPECT_EQ(verdict.missingField, QLatin1String(c.missing)) << c.column;
    }
    // The complete table must pass; without this, a check that refused every file would satisfy
    // the loop above.
    EXPECT_TRUE(checkProjectFile(staffTableWith(QString(), std::nullopt)));
}

TEST_F(ProjectChecksTest, VerifyFieldsRefusesFilesThatAreNoProject) {
    // Fifteen bytes repeated a hundred times make 1500 bytes, so the file is refused for its
    // content and not for being empty.
    const QString notes = folder.writeFile(QStringLiteral("notes.tlm"), QByteArray("just some text\n").repeated(100));
    ProjectVerdict verdict = checkProjectFile(notes);
    EXPECT_EQ(verdict.kind, ProjectVerdict::Kind::CannotOpen);
    EXPECT_TRUE(verdict.cannotOpenReason.startsWith(QStringLiteral("Unrecognized database format")))
        << verdict.cannotOpenReason.toStdString();

    // A file of no bytes is also CannotOpen, but with a reason of its own that the user can
    // understand.
    const QString empty = folder.writeFile(QStringLiteral("empty.tlm"), QByteArray());
    verdict = checkProjectFile(empty);
    EXPECT_EQ(verdict.kind, ProjectVerdict::Kind::CannotOpen);
    EXPECT_TRUE(verdict.cannotOpenReason.contains(QStringLiteral("The file is empty.")))
        << verdict.cannotOpenReason.toStdString();

    const QString noStaff = folder.filePath(QStringLiteral("nostaff.tlm"));
    // This is a sound database that merely lacks the staff table. It opens, so the verdict is
    // Failed and carries the engine's error, not CannotOpen or MissingField.
    Database::create(noStaff)->createTable({QStringLiteral("Other"), {FieldDef::ofType(QStringLiteral("A"), 4)}});
    verdict = checkProjectFile(noStaff);
    EXPECT_EQ(verdict.kind, ProjectVerdict::Kind::Failed);
    EXPECT_EQ(errorNumberOf(verdict.failure), EngineErrorCode::TableNotFound);
}

TEST_F(ProjectChecksTest, TablesAndDisplayableFieldsAreFoundWithoutRegardToCase) {
    ProjectFile project(folder.filePath(QStringLiteral("o.tlm")));
    // The columns cover several types, so that the choice made by type shows below.
    project.db().createTable({QStringLiteral("Rooms"),
                              {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                               FieldDef::text(QStringLiteral("Room"), 100, true),
                               FieldDef::ofType(QStringLiteral("Since"), FieldType::DateTime),
                               FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary),
                               FieldDef::ofType(QStringLiteral("Desk"), FieldType::Single),
                               FieldDef::ofType(QStringLiteral("Keys"), FieldType::YesNo),
                               FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo),
                               FieldDef::ofType(QStringLiteral("Count"), FieldType::Long)}});
    state().project().database = Database::open(project.path());
    EXPECT_TRUE(projectHasTable(state().project(), QStringLiteral("ROOMS")));
    // A table this test did not create itself: it comes with the project file.
    EXPECT_TRUE(projectHasTable(state().project(), QStringLiteral("tab defs")));
    EXPECT_FALSE(projectHasTable(state().project(), QStringLiteral("Desks")));

    auto rooms = state().project().database->openRecordset(QStringLiteral("rooms"));
    // The name is trimmed and matched without regard to case, so " room " finds Room. Text,
    // DateTime, Binary and Single columns can be displayed; YesNo, Memo and Long cannot. A column
    // that does not exist gives false and no error.
    const struct {
        const char* column;
        bool displayable;
    } cases[] = {{" room ", true}, {"SINCE", true},  {"photo", true},  {"Desk", true},
                 {"Keys", false},  {"Notes", false}, {"Count", false}, {"Missing", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isDisplayableField(*rooms, QLatin1String(c.column)), c.displayable) << c.column;
}

TEST_F(ProjectChecksTest, VisibleTabsFollowTheUsersColumns) {
    ProjectFile project(folder.filePath(QStringLiteral("t.tlm")));
    for (const char* tab : {"Contact", "Equipment", "Rooms"}) project.addTab(QLatin1String(tab));
    // Admin is added first, and the edit further down relies on that.
    project.addUser(QStringLiteral("Admin"));
    project.addUser(QStringLiteral("Guest"), QString(), false);
    // Contact has a column (true for Admin, false for Guest), Equipment none,
    // Rooms a column that is not yes/no.
    project.db().appendField(QStringLiteral("Permissions"),
                             FieldDef::ofType(QStringLiteral("contact"), FieldType::YesNo));
    // A text column that shares its name with a tab. It holds "True" for Admin and still does not
    // show the tab, because a yes/no column is what grants one.
    project.db().appendField(QStringLiteral("Permissions"), FieldDef::text(QStringLiteral("Rooms"), 5, true));
    {
        auto rs = project.db().openRecordset(QStringLiteral("Permissions"));
        // No move comes before this, so the edit falls on the first record, Admin. Guest's new
        // columns stay unset, which reads as no right to Contact.
        rs->edit();
        rs->setValue(QStringLiteral("Contact"), true);
        rs->setValue(QStringLiteral("Rooms"), QStringLiteral("True"));
        rs->update();
    }
    state().project().database = Database::open(project.path());

    state().session().user.UserName = QStringLiteral("admin");
    EXPECT_TRUE(loadVisibleTabs(state().project(), state().session()));
    // The staff tab comes first. Equipment has no column in Permissions, so nothing restricts it
    // and both users see it.
    EXPECT_EQ(state().project().visibleTabs, QStringList({"Tallimar", "Contact", "Equipment"}));

    state().session().user.UserName = QStringLiteral("GUEST");
    EXPECT_TRUE(loadVisibleTabs(state().project(), state().session()));
    EXPECT_EQ(state().project().visibleTabs, QStringList({"Tallimar", "Equipment"}));

    // A user without a row gets false, and the list is still replaced: it holds the staff tab and
    // one empty entry, not the tabs of the user before.
    state().session().user.UserName = QStringLiteral("Nobody");
    EXPECT_FALSE(loadVisibleTabs(state().project(), state().session()));
    EXPECT_EQ(state().project().visibleTabs, QStringList({"Tallimar", ""}));
}

TEST_F(ProjectChecksTest, FieldDefinitionTablesGetTheirFiveColumns) {
    ProjectFile project(folder.filePath(QStringLiteral("f.tlm")));
    project.close();
    state().project().database = Database::open(folder.filePath(QStringLiteral("f.tlm")));
    // Created under a name in capitals and read back in mixed case below.
    createFieldDefsTable(state().project(), QStringLiteral("TALLIMAR FIELD DEFS"));
    const TableDef def = state().project().database->tableDef(QStringLiteral("Tallimar Field Defs"));
    ASSERT_EQ(def.fields.size(), 5u);
    const char* names[] = {"Name", "Left", "Top", "Width", "height"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(def.fields[size_t(i)].name, QLatin1String(names[i]));
    EXPECT_EQ(def.fields[0].type, FieldType::Text);
    EXPECT_EQ(def.fields[0].size, 50);
    EXPECT_EQ(def.fields[4].type, FieldType::Integer);

    // The table exists by now under another case. Creating it again raises an error and does not
    // quietly keep the old one, so callers must look first.
    EXPECT_EQ(errorNumberOf([] { createFieldDefsTable(state().project(), QStringLiteral("tallimar field defs")); }),
              EngineErrorCode::TableAlreadyExists);
}

}  // namespace
