/*
 * Checks TabDesign, which adds and deletes tabs of the information form by changing a project's
 * database. A tab consists of four pieces that come and go together: a table of its own, a field
 * defs table with the layout, a row in Tab Defs and a column in Permissions. The tests make blank
 * and template tabs and compare the tables that result, using helpers that turn rows and columns
 * into strings. Where a second copy holds one piece open, schema snapshots taken before and after
 * show that a failed change leaves nothing half done.
 */
#include "userinfo/tabdesign.h"

#include "platform/recordset.h"
#include "projectfile.h"
#include "rights.h"
#include "schemasnapshot.h"
#include "secondcopy.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace tallimar {
namespace {

// A project with a member and two users, one of whom may do nothing.
class TabDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        project.emplace(folder.filePath(QStringLiteral("office.tlm")));
        project->addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"));
        project->addUser(QStringLiteral("Admin"));
        // Guest is added without rights, which makes it the telling row when a new tab has to be
        // visible to everybody.
        project->addUser(QStringLiteral("Guest"), QString(), false);
    }

    Database& db() { return project->db(); }

    // Gives one string per row, its values joined by blanks and a missing value written as "-". A
    // row with 0 in the first column and three unset ones reads "0 - - -". Blanks inside a value
    // are not marked.
    QStringList rowsOf(Database& database, const QString& table) {
        QStringList rows;
        auto rs = database.openRecordset(table);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const QVariant v = rs->value(i);
                values << (v.isValid() ? v.toString() : QStringLiteral("-"));
            }
            rows << values.join(QLatin1Char(' '));
        }
        return rows;
    }

    // Describes the shape of a table without its rows, each column as name:type:size, so that a
    // copied table can be compared with its source in one step.
    QStringList columnsOf(Database& database, const QString& table) {
        QStringList columns;
        for (const FieldDef& f : database.tableDef(table).fields) {
            columns << QStringLiteral("%1:%2:%3").arg(f.name).arg(f.type).arg(f.size);
        }
        return columns;
    }

    // A templates file with one template, "Parking", and tables that are no templates.
    QString makeTemplatesFile(const QString& name = QStringLiteral("PreDefined.Tab")) {
        // The file name is a parameter so that a test can spell it in another case.
        const QString path = folder.filePath(QStringLiteral("program/") + name);
        folder.makeFolder(QStringLiteral("program"));
        auto templates = Database::create(path);
        // Of the four tables made here only Parking is a template. Tab Defs, the layout table that
        // belongs to Parking, and permissions must stay out of the template list.
        templates->createTable({QStringLiteral("Tab Defs"), {FieldDef::text(QStringLiteral("TAb Name"), 40)}});
        templates->createTable({QStringLiteral("Parking"),
                                {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
                                 FieldDef::text(QStringLiteral("Plate"), 12, true),
                                 FieldDef::ofType(QStringLiteral("Permit"), FieldType::YesNo),
                                 FieldDef::ofType(QStringLiteral("Since"), FieldType::DateTime)}});
        templates->createTable(
            {QStringLiteral("Parking field defs"),
             {FieldDef::text(QStringLiteral("Name"), 50), FieldDef::ofType(QStringLiteral("Left"), FieldType::Integer),
              FieldDef::ofType(QStringLiteral("Top"), FieldType::Integer),
              FieldDef::ofType(QStringLiteral("Width"), FieldType::Integer),
              FieldDef::ofType(QStringLiteral("height"), FieldType::Integer)}});
        templates->createTable({QStringLiteral("permissions"), {FieldDef::text(QStringLiteral("UserName"), 20)}});
        auto defs = templates->openRecordset(QStringLiteral("Parking field defs"));
        // Permit has neither width nor height, so a copy has to carry missing values over as
        // missing and not turn them into zeros.
        const std::vector<std::vector<QVariant>> rows{{QStringLiteral("Plate_L"), 900, 270, 800, 225},
                                                      {QStringLiteral("Plate"), 1800, 240, 1080, 285},
                                                      {QStringLiteral("Permit"), 1800, 600, QVariant(), QVariant()}};
        for (const auto& row : rows) {
            defs->addNew();
            // The values follow the column order of the layout table: name, left, top, width,
            // height.
            for (int i = 0; i < 5; ++i) defs->setValue(i, row[size_t(i)]);
            defs->update();
        }
        // Recordset and file are closed before the path is handed out, because the callers open
        // the file afresh.
        defs->close();
        templates->close();
        return path;
    }

    TestFolder folder;
    // An optional, as it is built in SetUp from a path inside folder. Declared after folder, it is
    // destroyed first.
    std::optional<ProjectFile> project;
};

TEST_F(TabDesignTest, NewTabNameChecksInTheirOrder) {
    using Problem = TabDesign::NameProblem;
    const QStringList tables = db().tableNames();
    struct Case {
        QString typed;
        bool templateSelected;
        Problem problem;
        const char* text;
    };
    // The first row breaks two rules, a blank name and no template, and must report Empty, which
    // fixes the order of those checks. The length limit is pinned from both sides: 41 characters
    // are refused, 40 accepted. The name "permissions" meets the project's Permissions table, so
    // names are compared without regard to case.
    const Case cases[] = {
        {QStringLiteral("   "), false, Problem::Empty, "Please enter a name for the new tab."},
        {QStringLiteral("Rooms"), false, Problem::NoTemplate, "Select a template in the list."},
        {QString(41, QLatin1Char('r')), true, Problem::TooLong, "The Tab name cannot be more than 40 characters."},
        {QString(40, QLatin1Char('r')), true, Problem::None, ""},
        {QStringLiteral("Room.s"), true, Problem::ForbiddenCharacter, "'Room.s' is not a valid tab name."},
        {QStringLiteral("Bob's"), true, Problem::ForbiddenCharacter, "'Bob's' is not a valid tab name."},
        {QStringLiteral("a|b"), true, Problem::ForbiddenCharacter, "'a|b' is not a valid tab name."},
        {QStringLiteral("permissions"), true, Problem::TableExists, "There is already a tab named 'permissions'"},
        {QStringLiteral("  Rooms  "), true, Problem::None, ""},
    };
    for (const Case& c : cases) {
        const Problem problem = TabDesign::checkNewTab(c.typed, c.templateSelected, tables);
        EXPECT_EQ(problem, c.problem) << c.typed.toStdString();
        EXPECT_EQ(TabDesign::nameProblemNotice(problem, c.typed).text, QLatin1String(c.text));
    }
    EXPECT_EQ(TabDesign::nameProblemNotice(Problem::Empty, QString()).title, QStringLiteral("Add Tab"));

    // Blanks around the name are not part of it.
    TabDesign::addTab(db(), allRights(), QStringLiteral("  Rooms  "));
    EXPECT_TRUE(db().tableNames().contains(QStringLiteral("Rooms")));
}

TEST_F(TabDesignTest, TheTemplateListHoldsTheTemplatesAfterBlankTab) {
    // A templates file that does not exist still yields one entry, so the list is never empty for
    // the user.
    EXPECT_EQ(TabDesign::listTabTemplates(folder.filePath(QStringLiteral("none.tab"))).entries,
              QStringList{QStringLiteral("Blank Tab")});
    // Written as predefined.TAB, and the path must come back in that spelling, which matters where
    // file names are case sensitive.
    const QString path = makeTemplatesFile(QStringLiteral("predefined.TAB"));
    EXPECT_EQ(TabDesign::templatesFilePath(folder.filePath(QStringLiteral("program"))), path);
    const auto list = TabDesign::listTabTemplates(path);
    EXPECT_FALSE(list.failure);
    EXPECT_EQ(list.entries, (QStringList{QStringLiteral("Blank Tab"), QStringLiteral("Parking")}));

    // A file that is no database gives the same single entry but sets failure, so a caller can
    // tell the user that the templates could not be read.
    const QString damaged = folder.writeFile(QStringLiteral("bad/PreDefined.Tab"), QByteArray("no database"));
    const auto unreadable = TabDesign::listTabTemplates(damaged);
    EXPECT_EQ(unreadable.entries, QStringList{QStringLiteral("Blank Tab")});
    EXPECT_TRUE(unreadable.failure);
}

TEST_F(TabDesignTest, ABlankTabIsEveryoneToSee) {
    TabDesign::addTab(db(), allRights(), QStringLiteral("Rooms"));
    // A blank tab starts with the LoadIndex column alone and no rows, unlike a template tab, which
    // starts with one row.
    EXPECT_EQ(columnsOf(db(), QStringLiteral("Rooms")), QStringList{QStringLiteral("LoadIndex:6:4")});
    EXPECT_TRUE(rowsOf(db(), QStringLiteral("Rooms")).isEmpty());
    EXPECT_TRUE(db().hasTable(QStringLiteral("Rooms Field Defs")));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("Tab Defs")), QStringList{QStringLiteral("Rooms Project Database")});
    // Goes through the rows of all users, Guest included: the new column must be true even for a
    // user who may do nothing else.
    auto permissions = db().openRecordset(QStringLiteral("Permissions"));
    for (; !permissions->eof(); permissions->moveNext()) {
        EXPECT_TRUE(permissions->value(QStringLiteral("Rooms")).toBool())
            << permissions->value(QStringLiteral("UserName")).toString().toStdString();
    }
}

TEST_F(TabDesignTest, ATemplateTabCopiesColumnsLayoutAndStartsWithRowZero) {
    const QString templates = makeTemplatesFile();
    // The template is asked for as "parking" though its table is Parking, so it is found in any
    // case. The tab gets its own name, which need not match the template's.
    TabDesign::addTab(db(), allRights(), QStringLiteral("Car Park"), templates, QStringLiteral("parking"));
    TabDesign::addTab(db(), allRights(), QStringLiteral("Rooms"));

    auto source = Database::open(templates);
    // Compared with the source file itself, so types and sizes must survive the copy as well as
    // names.
    EXPECT_EQ(columnsOf(db(), QStringLiteral("Car Park")), columnsOf(*source, QStringLiteral("Parking")));
    // LoadIndex 0 followed by Plate, Permit and Since, all three unset.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("Car Park")), QStringList{QStringLiteral("0 - - -")});
    EXPECT_EQ(rowsOf(db(), QStringLiteral("Car Park field defs")),
              (QStringList{QStringLiteral("Plate_L 900 270 800 225"), QStringLiteral("Plate 1800 240 1080 285"),
                           QStringLiteral("Permit 1800 600 - -")}));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("Tab Defs")),
              (QStringList{QStringLiteral("Car Park Project Database"), QStringLiteral("Rooms Project Database")}));
    auto permissions = db().openRecordset(QStringLiteral("Permissions"));
    for (; !permissions->eof(); permissions->moveNext()) {
        EXPECT_TRUE(permissions->value(QStringLiteral("Car Park")).toBool());
    }
}

TEST_F(TabDesignTest, EveryShippedTemplateMakesATabWithEveryFieldLaidOut) {
    // Reads the templates in the program folder itself, so a mistake in that data fails here as
    // well as a mistake in the code.
    const QString shipped = TabDesign::templatesFilePath(QStringLiteral(TALLIMAR_PROGRAM_DIR));
    ASSERT_FALSE(shipped.isEmpty());
    const auto list = TabDesign::listTabTemplates(shipped);
    ASSERT_FALSE(list.failure);
    // Blank Tab and at least three templates. Without this check the loop could run over an empty
    // list and pass.
    ASSERT_GE(list.entries.size(), 4);
    // The first entry is Blank Tab, which has no layout to check.
    for (const QString& entry : list.entries.mid(1)) {
        TabDesign::addTab(db(), allRights(), entry, shipped, entry);
        // The names of the layout rows: each row's text less its four measures.
        QStringList names;
        for (const QString& row : rowsOf(db(), entry + QStringLiteral(" field defs"))) {
            // A layout row ends in four measures without blanks, so dropping the last four parts
            // keeps a name that has blanks of its own: "Contact Name 900 270 800 225" leaves
            // "Contact Name".
            names << row.section(QLatin1Char(' '), 0, -5);
        }
        const TableDef tab = db().tableDef(entry);
        ASSERT_GE(tab.fields.size(), 4u) << entry.toStdString();
        // Starts at 1 because column 0 has no place on the form. Each of the others needs exactly
        // one row for the field and one, its name plus _L, for the caption.
        for (size_t i = 1; i < tab.fields.size(); ++i) {
            const QString field = tab.fields[i].name;
            EXPECT_EQ(names.count(field), 1) << field.toStdString();
            EXPECT_EQ(names.count(field + QStringLiteral("_L")), 1) << field.toStdString();
        }
    }
}

TEST_F(TabDesignTest, DeletingATabRemovesAllFourPieces) {
    TabDesign::addTab(db(), allRights(), QStringLiteral("Rooms"));
    TabDesign::addTab(db(), allRights(), QStringLiteral("Assets"));
    // The expectation is a second project, set up alike but never given a Rooms tab. Any trace of
    // Rooms left behind, in whichever piece, then shows as a difference. Only the snapshot string
    // outlives the lambda.
    const QString withAssetsOnly = [&] {
        TestFolder other;
        ProjectFile expected(other.filePath(QStringLiteral("expected.tlm")));
        expected.addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"));
        expected.addUser(QStringLiteral("Admin"));
        expected.addUser(QStringLiteral("Guest"), QString(), false);
        TabDesign::addTab(expected.db(), allRights(), QStringLiteral("Assets"));
        return schemaSnapshot(expected.db());
    }();

    EXPECT_TRUE(TabDesign::isGeneralTab(QStringLiteral("general")));
    EXPECT_FALSE(TabDesign::isGeneralTab(QStringLiteral("Rooms")));
    // Made as Rooms and deleted as rooms: all the pieces have to be found in any case.
    TabDesign::deleteTab(db(), allRights(), QStringLiteral("rooms"));
    EXPECT_EQ(schemaSnapshot(db()), withAssetsOnly);
}

TEST_F(TabDesignTest, ATabAnotherCopyUsesIsNotDeletedAtAll) {
    TabDesign::addTab(db(), allRights(), QStringLiteral("Rooms"));
    // Keeps the waiting short, since each deletion below runs into a table that stays held for the
    // whole attempt.
    db().setLockTimeout(100);
    const QString before = schemaSnapshot(db());
    // The last piece held as well as the first: no part of the tab may go.
    for (const char* held : {"Rooms", "Rooms Field Defs", "Permissions"}) {
        // A new copy in each pass holds one table and lets it go at the end of the pass, so
        // exactly one piece is in the way at a time.
        SecondCopy other(project->path(), QStringLiteral("open-table"), QLatin1String(held));
        ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
        try {
            TabDesign::deleteTab(db(), allRights(), QStringLiteral("Rooms"));
            ADD_FAILURE() << "deleted while " << held << " was in use";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.number(), EngineErrorCode::CouldNotLockTable) << held;
            const UserNotice notice = TabDesign::deleteTabFailureNotice(e);
            EXPECT_EQ(notice.text, QStringLiteral("can't remove tab. It is in use by at least one other user."));
            EXPECT_EQ(notice.title, QStringLiteral("Can't Remove Tab"));
        }
        // A deletion stopped at Permissions must not leave the tab's own table already gone.
        EXPECT_EQ(schemaSnapshot(db()), before) << held;
    }
}

TEST_F(TabDesignTest, ATabThatCannotBeEnteredEverywhereIsNotMadeAtAll) {
    db().setLockTimeout(100);
    const QString templates = makeTemplatesFile();
    const QString before = schemaSnapshot(db());
    // The tab's own tables could still be made, but its column cannot be added to Permissions, so
    // whatever was begun has to be undone.
    SecondCopy other(project->path(), QStringLiteral("open-table"), QStringLiteral("Permissions"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    // An empty template name asks for a blank tab, the other for a copy of Parking; both ways of
    // making a tab must undo themselves.
    for (const QString& chosen : {QString(), QStringLiteral("Parking")}) {
        try {
            TabDesign::addTab(db(), allRights(), QStringLiteral("Car Park"), templates, chosen);
            ADD_FAILURE() << "added while the permissions were in use";
        } catch (const EngineError& e) {
            EXPECT_TRUE(TabDesign::addTabFailureNotice(e).text.startsWith(QLatin1String("AddTab_ERR: ")));
        }
        EXPECT_EQ(schemaSnapshot(db()), before);
    }
}

}  // namespace
}  // namespace tallimar
