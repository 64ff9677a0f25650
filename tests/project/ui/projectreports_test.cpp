/*
 * Checks the calls that run one step on a project file and tell the user when it fails. Expected
 * dialogs are registered with expectMessage before the call, and the dialog double then holds what
 * was shown. The cases are a file that fails the project check, a login the file does not list,
 * and table steps run on a clashing name or with no database. Where a step takes the document, the
 * test first points the program state at the file it has built.
 */
#include "project/ui/projectreports.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "statefixture.h"

namespace tallimar {
namespace {

class ProjectReportsTest : public StateFixture {};

// Each way a file can fail the project check is told with its own message.
TEST_F(ProjectReportsTest, AFileThatIsNoProjectIsToldWhy) {
    // This staff table has names, extension and place but no Floor column, so the message has to
    // name FLOOR.
    const QString missingColumn = folder.filePath(QStringLiteral("nofloor.tlm"));
    Database::create(missingColumn)
        ->createTable({QStringLiteral("Tallimar"),
                       {FieldDef::text(QStringLiteral("LastName"), 40, true),
                        FieldDef::text(QStringLiteral("FirstName"), 40, true),
                        FieldDef::text(QStringLiteral("Extension"), 40, true),
                        FieldDef::ofType(QStringLiteral("LocationX"), FieldType::Long),
                        FieldDef::ofType(QStringLiteral("LocationY"), FieldType::Long)}});
    const QString noStaff = folder.filePath(QStringLiteral("nostaff.tlm"));
    // This file opens as a database but holds no Tallimar table, so it gets past the format and
    // fails on the fields.
    Database::create(noStaff)->createTable({QStringLiteral("Other"), {FieldDef::ofType(QStringLiteral("A"), 4)}});
    const QString notes = folder.writeFile(QStringLiteral("notes.tlm"), QByteArray("just some text\n").repeated(100));

    const struct {
        QString path;
        const char* text;
        const char* title;
        MessageIcon icon;
    } cases[] = {
        {missingColumn, "The required field: 'FLOOR' is missing or incorrect.", "Field Error",
         MessageIcon::Exclamation},
        {notes, "Cannot open the project. Unrecognized database format", "", MessageIcon::Critical},
        {noStaff, "VerifyFields_ERR:  3078", "", MessageIcon::None},
    };
    for (const auto& c : cases) {
        dialogs->expectMessage(QString::fromUtf8(c.text));
        EXPECT_FALSE(checkProjectFileReporting(c.path)) << c.text;
        ASSERT_EQ(dialogs->shown().size(), 1u) << c.text;
        const DialogDouble::Shown& shown = dialogs->shown().front();
        // Only the start is compared, so more text may follow the message.
        EXPECT_TRUE(shown.text.startsWith(QString::fromUtf8(c.text))) << shown.text.toStdString();
        if (*c.title) {
            EXPECT_EQ(shown.title, QString::fromUtf8(c.title));
        }
        EXPECT_EQ(shown.icon, c.icon) << c.text;
        EXPECT_EQ(shown.buttons, MessageButtons::Ok) << c.text;
        // The size check above expects exactly one message, so each case must start with none.
        dialogs->clear();
    }
}

TEST_F(ProjectReportsTest, ALoginWithoutPermissionsIsToldAndGetsOnlyTheGeneralTab) {
    ProjectFile project(folder.filePath(QStringLiteral("t.tlm")));
    project.addTab(QStringLiteral("Contact"));
    project.addUser(QStringLiteral("Admin"));
    project.close();
    state().project().database = Database::open(folder.filePath(QStringLiteral("t.tlm")));
    // Only Admin was added, so this name finds no permissions and the Contact tab stays out of the
    // visible list.
    state().session().user.UserName = QStringLiteral("Nobody");

    dialogs->expectMessage(QStringLiteral("Error: Could not get permissions for current UserName"));
    loadVisibleTabsReporting(state().document());
    EXPECT_EQ(state().project().visibleTabs, QStringList({"Tallimar", ""}));
}

TEST_F(ProjectReportsTest, FailuresOfTheTableStepsAreReportedUnderTheirNames) {
    ProjectFile project(folder.filePath(QStringLiteral("f.tlm")));
    project.close();
    state().project().database = Database::open(folder.filePath(QStringLiteral("f.tlm")));
    createFieldDefsTableReporting(state().document(), QStringLiteral("Tallimar Field Defs"));
    // The name differs from the first only in case, which already clashes with the existing table.
    dialogs->expectMessage(QStringLiteral("CreateFieldDefsTable:  3010"));
    createFieldDefsTableReporting(state().document(), QStringLiteral("tallimar field defs"));

    EXPECT_TRUE(hasTableReporting(state().document(), QStringLiteral("TALLIMAR FIELD DEFS")));
    state().project().database.reset();
    dialogs->expectMessage(QStringLiteral("Valid_Table_ERR:  3420"));
    // False also comes back when the lookup fails, so the message is what tells a failure from a
    // missing table.
    EXPECT_FALSE(hasTableReporting(state().document(), QStringLiteral("Tallimar")));
    dialogs->expectMessage(QStringLiteral("CheckModifyReportsField_ERR:  3420"));
    updatePermissionsTableReporting(state().document());
}

}  // namespace
}  // namespace tallimar
