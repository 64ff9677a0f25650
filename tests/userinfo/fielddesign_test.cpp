/*
 * Tests how the information form's designer adds, renames, deletes and places fields, against a
 * real project file in a temporary folder. The fixture sets up the project and puts columns and
 * definition rows in directly; a test then calls FieldDesign or TabDesign and compares the table's
 * columns and the rows of its " Field Defs" table. Refused changes are checked by taking a schema
 * snapshot before and after. Two tests also open the project in a second copy, to check locking
 * and whether that copy sees the changes.
 */
#include "userinfo/fielddesign.h"

#include "errornumber.h"
#include "platform/criteria.h"
#include "platform/recordset.h"
#include "project/missingright.h"
#include "projectfile.h"
#include "rights.h"
#include "schemasnapshot.h"
#include "secondcopy.h"
#include "testfolder.h"
#include "userinfo/fieldkinds.h"
#include "userinfo/tabdesign.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tallimar {
namespace {

// A project with two members, the users Admin and Default, and a blank tab
// "Rooms" whose table holds a row for member 1.
class FieldDesignTest : public ::testing::Test {
protected:
    // The order matters: db() goes through project, so the project is made first, and the tab must
    // exist before a row can go into its table. GoogleTest builds a new fixture for each test, so
    // no test sees another's changes.
    void SetUp() override {
        project.emplace(folder.filePath(QStringLiteral("office.tlm")));
        project->addStaff(1, QStringLiteral("Smith"), QStringLiteral("Anna"), QStringLiteral("231"));
        project->addStaff(2, QStringLiteral("Jones"), QStringLiteral("Ben"), QStringLiteral("232"));
        project->addUser(QStringLiteral("Admin"));
        project->addUser(QStringLiteral("Default"));
        TabDesign::addTab(db(), allRights(), QStringLiteral("Rooms"));
        project->addRow(QStringLiteral("Rooms"), {{QStringLiteral("LoadIndex"), 1}});
    }

    Database& db() { return project->db(); }

    // Goes straight to the database, past FieldDesign and its check of rights, so a test can set
    // up any column it needs.
    void addColumn(const QString& table, const FieldDef& field) { db().appendField(table, field); }

    // Writes the row directly, which lets a test plant stale rows too. A field's own row bears its
    // name, and its caption's row bears the name with "_L" added.
    void addDefRow(const QString& table, const QString& name, int left, int top, int width, int height) {
        project->addRow(table + QStringLiteral(" Field Defs"), {{QStringLiteral("Name"), name},
                                                                {QStringLiteral("Left"), left},
                                                                {QStringLiteral("Top"), top},
                                                                {QStringLiteral("Width"), width},
                                                                {QStringLiteral("height"), height}});
    }

    // The definition rows of a table as "Name left top width height", in stored order.
    QStringList defRows(const QString& table) {
        QStringList rows;
        auto rs = db().openRecordset(table + QStringLiteral(" Field Defs"));
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (const char* column : {"Name", "Left", "Top", "Width", "height"}) {
                const QVariant v = rs->value(QLatin1String(column));
                // A column without a value shows as "-", so a size that was never stored cannot be
                // mistaken for a stored 0.
                values << (v.isValid() ? v.toString() : QStringLiteral("-"));
            }
            rows << values.join(QLatin1Char(' '));
        }
        return rows;
    }

    // The names come in the order of the table definition, so comparing them also checks where a
    // column stands.
    QStringList columns(const QString& table) {
        QStringList names;
        for (const FieldDef& f : db().tableDef(table).fields) names << f.name;
        return names;
    }

    // Declared before project on purpose: members are destroyed in reverse order, so the project
    // goes before the folder that holds its file is removed.
    TestFolder folder;
    std::optional<ProjectFile> project;
};

TEST_F(FieldDesignTest, NewFieldsTakeTheSmallestNumberNoColumnUses) {
    struct Case {
        const char* what;
        std::vector<FieldDef> columns;
        const char* expected;
    };
    // A number counts as used whatever the case of the column's name and whatever its type: with
    // Text1, Text3 and a Long column TEXT2, the first free name is Text4.
    const Case cases[] = {
        {"a tab without one", {}, "Text1"},
        {"beside Text1 and Text3",
         {FieldDef::text(QStringLiteral("Text1"), 100, true), FieldDef::text(QStringLiteral("Text3"), 100, true)},
         "Text2"},
        {"with a user's TEXT2 too, of another kind",
         {FieldDef::text(QStringLiteral("Text1"), 100, true), FieldDef::text(QStringLiteral("Text3"), 100, true),
          FieldDef::ofType(QStringLiteral("TEXT2"), FieldType::Long)},
         "Text4"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a tab of its own, Tab1 to Tab3, so that columns of one case do not use up
        // numbers in the next.
        const QString table = QStringLiteral("Tab%1").arg(++n);
        TabDesign::addTab(db(), allRights(), table);
        for (const FieldDef& f : c.columns) addColumn(table, f);
        EXPECT_EQ(FieldDesign::uniqueFieldName(db(), table, FieldType::Text), QLatin1String(c.expected)) << c.what;
    }
}

TEST_F(FieldDesignTest, AddsEachKindAsItsColumnWithoutAPlace) {
    // A row left under a future field's name must not place the new field.
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Memo1_L"), 500, 500, 600, 200);
    const int kinds[] = {FieldType::Text,     FieldType::Memo,   FieldType::Single,
                         FieldType::DateTime, FieldType::Binary, FieldType::YesNo};
    // Numbers are counted for each prefix apart, so every kind gets the number 1 here although the
    // table fills up.
    for (const int kind : kinds) {
        const QString name = FieldDesign::addField(db(), allRights(), QStringLiteral("Rooms"), kind);
        EXPECT_EQ(name, newFieldPrefix(kind) + QStringLiteral("1"));
    }
    const TableDef rooms = db().tableDef(QStringLiteral("Rooms"));
    // Seven is LoadIndex plus the six new columns. LoadIndex stands first, hence the i + 1 in the
    // loop below.
    ASSERT_EQ(rooms.fields.size(), 7u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(rooms.fields[i + 1].type, kinds[i]) << rooms.fields[i + 1].name.toStdString();
    // Column 1 is the Text field and column 2 the Memo, following the order of kinds. Both must
    // accept an empty text.
    EXPECT_EQ(rooms.fields[1].size, 100);
    EXPECT_TRUE(rooms.fields[1].allowZeroLength);
    EXPECT_TRUE(rooms.fields[2].allowZeroLength);
    // Adding stores no place, and it also clears the leftover Memo1_L row; otherwise the new
    // field's caption would take that row's old position.
    EXPECT_TRUE(defRows(QStringLiteral("Rooms")).isEmpty());
    // The member's row is still there.
    auto rs = db().openRecordset(QStringLiteral("Rooms"));
    EXPECT_EQ(rs->recordCount(), 1);

    // On the General tab the field becomes a column of the staff table.
    EXPECT_EQ(FieldDesign::addField(db(), allRights(), QStringLiteral("general"), FieldType::Text),
              QStringLiteral("Text1"));
    // Numbers are counted for each table: Rooms already has a Text1, yet the staff table's new
    // field is called Text1 as well.
    EXPECT_EQ(columns(QStringLiteral("Tallimar")).last(), QStringLiteral("Text1"));
}

TEST_F(FieldDesignTest, RenameRefusalsChangeNothing) {
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Text1"), 100, true));
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Desk"), 100, true));
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Text1"), 1560, 240, 1440, 285);
    // Taken after the set-up, so that the comparison after the loop covers just the rename
    // attempts.
    const QString before = schemaSnapshot(db());
    using Outcome = FieldDesign::RenameOutcome;
    struct Case {
        const char* table;
        const char* oldName;
        QString newName;
        Outcome outcome;
        const char* text;
        const char* title;
    };
    // The name is trimmed before it is judged, so three blanks are reported as ''. A clash ignores
    // case ("desk" against Desk), but a field's own name in other letters is no clash and counts
    // as unchanged, without a message. LastName, a column of the staff table, also stays as it is
    // without a message.
    const Case cases[] = {
        {"Rooms", "Text1", QStringLiteral("Room.No"), Outcome::InvalidName, "'Room.No' is not a valid field name.",
         "Invalid Field Name"},
        {"Rooms", "Text1", QStringLiteral("   "), Outcome::InvalidName, "'' is not a valid field name.",
         "Invalid Field Name"},
        {"Rooms", "Text1", QString(49, QLatin1Char('x')), Outcome::TooLong,
         "Field names cannot be longer than  48 characters.", "Invalid Field Name"},
        {"Rooms", "Text1", QStringLiteral("desk"), Outcome::AlreadyExists,
         "A field already exists with the name 'desk'", "Invalid Field Name"},
        {"Rooms", "Text1", QStringLiteral("TEXT1"), Outcome::Unchanged, "", ""},
        {"Tallimar", "LastName", QStringLiteral("Surname"), Outcome::Unchanged, "", ""},
    };
    for (const Case& c : cases) {
        const auto result = FieldDesign::changeFieldName(db(), allRights(), QLatin1String(c.table),
                                                         QLatin1String(c.oldName), c.newName);
        EXPECT_EQ(result.outcome, c.outcome) << c.newName.toStdString();
        EXPECT_EQ(result.notice.text, QLatin1String(c.text));
        EXPECT_EQ(result.notice.title, QLatin1String(c.title));
        // Whatever the reason, the result carries the old name as the caption's text, so a caller
        // can put the caption back.
        EXPECT_EQ(result.captionText, QLatin1String(c.oldName));
    }
    EXPECT_EQ(schemaSnapshot(db()), before);

    // A text column narrower than 48 limits its own name.
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Code"), 20, true));
    // The limit is the smaller of 48 and the column's own size. Text1 is 100 wide and so stops at
    // 48, while Code is 20 wide and already refuses 21 characters. The two blanks before the
    // number are part of the expected text.
    EXPECT_EQ(FieldDesign::changeFieldName(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("Code"),
                                           QString(21, 'c'))
                  .notice.text,
              QStringLiteral("Field names cannot be longer than  20 characters."));
}

// The two columns the synchronisation with the company directory keeps in
// the staff table cannot be renamed, nor can another field of the staff
// table take their names; on another tab the names are ordinary ones.
TEST_F(FieldDesignTest, TheStaffTablesDirectoryColumnsKeepTheirNames) {
    // The test appends both directory columns itself, and a Text1 in each table, so that the same
    // renames can be tried on the staff table and on Rooms.
    addColumn(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("DirectoryKey"), 64, true));
    addColumn(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("LeftDirectory"), FieldType::YesNo));
    addColumn(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("Text1"), 100, true));
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Text1"), 100, true));
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Text2"), 100, true));
    const QString before = schemaSnapshot(db());
    using Outcome = FieldDesign::RenameOutcome;
    // Begins with the closing quote, so each case supplies only the opening quote and the name.
    const QString kept = QStringLiteral("' is kept for the synchronisation with the company directory.");
    struct Case {
        const char* table;
        const char* oldName;
        const char* newName;
        Outcome outcome;
        QString text;
    };
    // A directory column as the old name leaves things unchanged without a message; as the new
    // name it is refused with one. Case and outer blanks do not get round the rule, and the
    // message shows the name trimmed but in the letters typed. "GENERAL" and "general" stand for
    // the staff table here.
    const Case cases[] = {
        {"Tallimar", "DirectoryKey", "Key", Outcome::Unchanged, QString()},
        {"GENERAL", "leftdirectory", "Gone", Outcome::Unchanged, QString()},
        {"Tallimar", "Text1", "DirectoryKey", Outcome::InvalidName, QStringLiteral("'DirectoryKey") + kept},
        {"general", "Text1", " LEFTDIRECTORY ", Outcome::InvalidName, QStringLiteral("'LEFTDIRECTORY") + kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.oldName + " " + c.newName);
        const auto result = FieldDesign::changeFieldName(db(), allRights(), QLatin1String(c.table),
                                                         QLatin1String(c.oldName), QLatin1String(c.newName));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.notice.text, c.text);
        EXPECT_EQ(result.captionText, QLatin1String(c.oldName));
    }
    EXPECT_EQ(schemaSnapshot(db()), before);

    for (const auto& [from, to] : {std::pair{"Text1", "DirectoryKey"}, std::pair{"Text2", "LeftDirectory"}}) {
        const auto result = FieldDesign::changeFieldName(db(), allRights(), QStringLiteral("Rooms"),
                                                         QLatin1String(from), QLatin1String(to));
        EXPECT_EQ(result.outcome, Outcome::Renamed) << to;
    }
    // A renamed column keeps its place in the table instead of moving to the end.
    EXPECT_EQ(columns(QStringLiteral("Rooms")), (QStringList{QStringLiteral("LoadIndex"), QStringLiteral("DirectoryKey"),
                                                            QStringLiteral("LeftDirectory")}));
}

TEST_F(FieldDesignTest, RenameCarriesTheValuesAndBothDefinitionRows) {
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Text1"), 100, true));
    {
        // The inner block closes this recordset before the rename changes the table it reads.
        auto rs = db().openRecordset(QStringLiteral("Rooms"));
        rs->edit();
        // The leading zero would be lost if the rename passed the value through a number.
        rs->setValue(QStringLiteral("Text1"), QStringLiteral("0123"));
        rs->update();
    }
    // The caption's row is stored before the field's own, so the check below also shows that a
    // rename leaves the rows in their stored order.
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Text1_L"), 735, 255, 720, 195);
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Text1"), 1560, 240, 1440, 285);
    // A stale row under the new name would otherwise stand in for the moved one.
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Phone"), 9, 9, 9, 9);

    // The blanks round the new name are dropped, both in the column's name and in the caption
    // returned.
    const auto result = FieldDesign::changeFieldName(db(), allRights(), QStringLiteral("Rooms"),
                                                     QStringLiteral("Text1"), QStringLiteral("  Phone "));
    EXPECT_EQ(result.outcome, FieldDesign::RenameOutcome::Renamed);
    EXPECT_EQ(result.captionText, QStringLiteral("Phone"));
    EXPECT_TRUE(result.notice.isEmpty());
    EXPECT_EQ(columns(QStringLiteral("Rooms")), (QStringList{QStringLiteral("LoadIndex"), QStringLiteral("Phone")}));
    // The planted row "Phone 9 9 9 9" is gone, and the two moved rows keep their old positions and
    // sizes under the new names.
    EXPECT_EQ(defRows(QStringLiteral("Rooms")),
              (QStringList{QStringLiteral("Phone_L 735 255 720 195"), QStringLiteral("Phone 1560 240 1440 285")}));
    auto rs = db().openRecordset(QStringLiteral("Rooms"));
    EXPECT_EQ(rs->value(QStringLiteral("Phone")).toString(), QStringLiteral("0123"));
}

TEST_F(FieldDesignTest, DeleteRefusals) {
    using Refusal = FieldDesign::DeleteRefusal;
    // The display fields are matched by table and name together, ignoring case: "ROOMS" and
    // "phone" protect Phone on Rooms, but not a Phone in the staff table. Extension is listed as
    // well, to show which refusal wins when both apply.
    const std::vector<FieldDesign::ColumnRef> display{{QStringLiteral("Tallimar"), QStringLiteral("Extension")},
                                                      {QStringLiteral("ROOMS"), QStringLiteral("phone")}};
    struct Case {
        const char* table;
        const char* field;
        Refusal refusal;
    };
    const Case cases[] = {
        {"Tallimar", "Extension", Refusal::CoreField},  // core before display field
        {"GENERAL", "floor", Refusal::CoreField},
        {"Rooms", "Extension", Refusal::None},  // the same name on another tab is no core field
        {"Rooms", "Phone", Refusal::DisplayField},
        {"Tallimar", "Phone", Refusal::None},
        // The synchronisation with the company directory keeps these two.
        {"Tallimar", "DirectoryKey", Refusal::CoreField},
        {"GENERAL", "leftdirectory", Refusal::CoreField},
        {"Rooms", "DirectoryKey", Refusal::None},
    };
    // deleteRefusal is given names only and no database, so the columns asked about need not exist
    // in the project.
    for (const Case& c : cases) {
        EXPECT_EQ(FieldDesign::deleteRefusal(QLatin1String(c.table), QLatin1String(c.field), display), c.refusal)
            << c.table << " " << c.field;
    }
    // Only the notice for a core field names the field; the one for a display field has a fixed
    // text.
    EXPECT_EQ(FieldDesign::deleteRefusalNotice(Refusal::CoreField, QStringLiteral("Extension")).text,
              QStringLiteral("The field: 'Extension' Can't be deleted"));
    EXPECT_EQ(FieldDesign::deleteRefusalNotice(Refusal::DisplayField, QStringLiteral("Phone")).text,
              QStringLiteral("This field cannot be deleted because it is an optional display field."));
}

TEST_F(FieldDesignTest, DeleteDropsTheColumnAndBothRowsAndKeepsTheRest) {
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Desk"), 100, true));
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Phone"), 100, true));
    {
        auto rs = db().openRecordset(QStringLiteral("Rooms"));
        rs->edit();
        rs->setValue(QStringLiteral("Desk"), QStringLiteral("D4"));
        rs->setValue(QStringLiteral("Phone"), QStringLiteral("555"));
        rs->update();
    }
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Desk"), 1560, 240, 1440, 285);
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Desk_L"), 735, 255, 720, 195);
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Phone"), 1560, 600, 1440, 285);

    // "desk" in small letters must find the column Desk and both its rows, Desk and Desk_L.
    FieldDesign::deleteField(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("desk"));
    EXPECT_EQ(columns(QStringLiteral("Rooms")), (QStringList{QStringLiteral("LoadIndex"), QStringLiteral("Phone")}));
    // Phone's row has to survive with its place intact: only rows of the deleted field may go.
    EXPECT_EQ(defRows(QStringLiteral("Rooms")), QStringList{QStringLiteral("Phone 1560 600 1440 285")});
    auto rs = db().openRecordset(QStringLiteral("Rooms"));
    // The other column's value in the same member's row must outlast the change of the table.
    EXPECT_EQ(rs->value(QStringLiteral("Phone")).toString(), QStringLiteral("555"));
}

TEST_F(FieldDesignTest, ReleasingAFieldStoresOneRowForItAndOneForItsCaption) {
    // The rectangles are x, y, width, height, stored as Left, Top, Width and height. Rooms has no
    // Desk column in this test, so storing a place does not depend on one.
    const QRect field(1860, 240, 1440, 285);
    const QRect caption(1035, 255, 720, 195);
    // Once directly and once through the anchors' placing, as a release does.
    for (int i = 0; i < 2; ++i) {
        // The field is saved four times in all and its caption twice, yet each must end with one
        // row: a later save replaces the row instead of adding another.
        FieldDesign::saveFieldAndCaption(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("Desk"), field,
                                         FieldType::Text, QStringLiteral("Desk"), caption);
        FieldDesign::saveFieldLocation(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("Desk"), field,
                                       FieldType::Text);
    }
    EXPECT_EQ(defRows(QStringLiteral("Rooms")),
              (QStringList{QStringLiteral("Desk 1860 240 1440 285"), QStringLiteral("Desk_L 1035 255 720 195")}));

    // A checkbox keeps no size of its own; a place beyond what the columns
    // hold is stored at the nearest one they hold.
    FieldDesign::saveFieldLocation(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("Parking"),
                                   QRect(40000, -40000, 300, 200), FieldType::YesNo);
    // The place is held to the range of a 16-bit number: 40000 becomes 32767 and -40000 becomes
    // -32768. The given size of 300 by 200 is not stored, which shows as two dashes.
    EXPECT_EQ(defRows(QStringLiteral("Rooms")).last(), QStringLiteral("Parking 32767 -32768 - -"));
    // No table bound: nothing is stored.
    FieldDesign::saveFieldLocation(db(), allRights(), QString(), QStringLiteral("Desk"), field, FieldType::Text);
}

TEST_F(FieldDesignTest, ChangesRefusedWhileAnotherCopyHasTheTableLeaveTheProjectAsItWas) {
    addColumn(QStringLiteral("Rooms"), FieldDef::text(QStringLiteral("Desk"), 100, true));
    addDefRow(QStringLiteral("Rooms"), QStringLiteral("Desk"), 1560, 240, 1440, 285);
    // Set before the first refused call: a short limit keeps each one from waiting long for a lock
    // that the other copy does not give up.
    db().setLockTimeout(100);
    // This copy holds Rooms open until the object goes at the end of the test, so all three
    // changes below meet the lock.
    SecondCopy other(project->path(), QStringLiteral("open-table"), QStringLiteral("Rooms"));
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    const QString before = schemaSnapshot(db());

    // Written as try and catch because the error itself is needed: its number is checked, and its
    // description must appear in the notice shown to the user.
    try {
        FieldDesign::addField(db(), allRights(), QStringLiteral("Rooms"), FieldType::Text);
        ADD_FAILURE() << "the field was added";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number(), EngineErrorCode::TableLocked);
        EXPECT_EQ(FieldDesign::addFieldFailureNotice(e).text, QStringLiteral("Cannot add field. ") + e.description());
    }
    try {
        FieldDesign::deleteField(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("Desk"));
        ADD_FAILURE() << "the field was deleted";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number(), EngineErrorCode::TableLocked);
        EXPECT_TRUE(FieldDesign::deleteFieldFailureNotice(e).text.startsWith(QLatin1String("Cannot delete field. ")));
    }
    // Unlike adding and deleting, a rename does not throw when the table is locked. It reports
    // this through the outcome, with a ready notice and the old caption.
    const auto renamed = FieldDesign::changeFieldName(db(), allRights(), QStringLiteral("Rooms"),
                                                      QStringLiteral("Desk"), QStringLiteral("Room"));
    EXPECT_EQ(renamed.outcome, FieldDesign::RenameOutcome::TableInUse);
    EXPECT_TRUE(renamed.notice.text.startsWith(QLatin1String("Cannot change the field name. ")));
    EXPECT_EQ(renamed.notice.icon, MessageIcon::Information);
    EXPECT_EQ(renamed.captionText, QStringLiteral("Desk"));

    // A refused change must leave nothing half done, such as a column without its rows or rows
    // moved without their column.
    EXPECT_EQ(schemaSnapshot(db()), before);
}

TEST_F(FieldDesignTest, AnotherCopyLearnsOfFieldAndTabChangesWhenItNextLoadsTheTab) {
    SecondCopy other(QStringLiteral("tabreader"), QStringList{project->path()});
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    // Sends one request and waits until the other copy reports it done; its answer is then in
    // lastLine. Each call thus ends before the next change is made.
    auto ask = [&](const char* request) {
        other.say(request);
        EXPECT_TRUE(other.waitForLine("done"));
        return QString::fromUtf8(other.lastLine);
    };
    // Asked before any change, so the other copy has already read Rooms once. The later answers
    // then show that it does not go on using what it read then.
    EXPECT_EQ(ask("columns Rooms"), QStringLiteral("answer LoadIndex"));

    EXPECT_EQ(FieldDesign::addField(db(), allRights(), QStringLiteral("Rooms"), FieldType::Text),
              QStringLiteral("Text1"));
    EXPECT_EQ(ask("columns Rooms"), QStringLiteral("answer LoadIndex,Text1"));
    // A field released after a drag: the next load of the tab places it there.
    FieldDesign::saveFieldAndCaption(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("Text1"),
                                     QRect(1860, 240, 1440, 285), FieldType::Text, QStringLiteral("Text1"),
                                     QRect(900, 255, 720, 225));
    // Each entry is name@left:top, so the field's rectangle at 1860, 240 reads Text1@1860:240.
    EXPECT_EQ(ask("layout Rooms field defs"), QStringLiteral("answer Text1@1860:240,Text1_L@900:255"));
    FieldDesign::changeFieldName(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("Text1"),
                                 QStringLiteral("Phone"));
    EXPECT_EQ(ask("columns Rooms"), QStringLiteral("answer LoadIndex,Phone"));
    // After the rename the other copy finds the same positions under the new names, for the field
    // and for its caption.
    EXPECT_EQ(ask("layout Rooms field defs"), QStringLiteral("answer Phone@1860:240,Phone_L@900:255"));
    FieldDesign::deleteField(db(), allRights(), QStringLiteral("Rooms"), QStringLiteral("Phone"));
    EXPECT_EQ(ask("columns Rooms"), QStringLiteral("answer LoadIndex"));

    TabDesign::addTab(db(), allRights(), QStringLiteral("Equipment"));
    EXPECT_EQ(ask("tabs"), QStringLiteral("answer Rooms,Equipment"));
    TabDesign::deleteTab(db(), allRights(), QStringLiteral("Rooms"));
    // Only the tab added last is left, so the other copy sees both the addition and the removal
    // without being reopened.
    EXPECT_EQ(ask("tabs"), QStringLiteral("answer Equipment"));
    // The form meets a deleted tab as a missing table.
    EXPECT_EQ(ask("columns Rooms"), QStringLiteral("error %1").arg(EngineErrorCode::TableNotFound));
}

// Every change of the designer checks the right itself, whichever window or
// command calls it: without it nothing in the file changes.
TEST_F(FieldDesignTest, WithoutTheRightToModifyFieldsEveryChangeIsRefusedAndTheFileIsUnchanged) {
    // Added with all rights, because the refused calls below need an existing field to delete,
    // place and rename.
    ASSERT_EQ(FieldDesign::addField(db(), allRights(), QStringLiteral("Rooms"), FieldType::Text),
              QStringLiteral("Text1"));
    // Just this one right is missing, so a refusal can only come from the check of ModifyFields.
    // The cases show that it guards adding and deleting tabs as well as fields.
    const Session refused = allRightsBut(&UserPermissions::ModifyFields);
    const QString before = schemaSnapshot(db());
    struct Case {
        const char* operation;
        std::function<void()> run;
    };
    // Each change is wrapped in a function so that one loop can make the same checks on all of
    // them. The lambdas refer to local variables and are run while those still exist.
    const Case cases[] = {
        {"add field", [&] { FieldDesign::addField(db(), refused, QStringLiteral("Rooms"), FieldType::Memo); }},
        {"delete field",
         [&] { FieldDesign::deleteField(db(), refused, QStringLiteral("Rooms"), QStringLiteral("Text1")); }},
        {"place field",
         [&] {
             FieldDesign::saveFieldLocation(db(), refused, QStringLiteral("Rooms"), QStringLiteral("Text1"),
                                            QRect(100, 200, 1440, 285), FieldType::Text);
         }},
        {"place field and caption",
         [&] {
             FieldDesign::saveFieldAndCaption(db(), refused, QStringLiteral("Rooms"), QStringLiteral("Text1"),
                                              QRect(100, 200, 1440, 285), FieldType::Text, QStringLiteral("Text1"),
                                              QRect(10, 20, 700, 225));
         }},
        {"add tab", [&] { TabDesign::addTab(db(), refused, QStringLiteral("Parking")); }},
        {"delete tab", [&] { TabDesign::deleteTab(db(), refused, QStringLiteral("Rooms")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Only MissingRight counts as a refusal; an error of another type is not caught here and
        // fails the test.
        try {
            c.run();
            ADD_FAILURE() << "not refused";
        } catch (const MissingRight& e) {
            EXPECT_EQ(e.description(), QStringLiteral("You do not have permission to change the information form."));
        }
        // Compared after each attempt, so that a change that slipped through is reported under the
        // operation that made it.
        EXPECT_EQ(schemaSnapshot(db()), before);
    }

    // Kept out of the table because a rename reports the missing right as an outcome instead of
    // throwing, with the same message in its notice and the old name for the caption.
    const FieldDesign::RenameResult renamed = FieldDesign::changeFieldName(
        db(), refused, QStringLiteral("Rooms"), QStringLiteral("Text1"), QStringLiteral("Desk"));
    EXPECT_EQ(renamed.outcome, FieldDesign::RenameOutcome::NoRight);
    EXPECT_EQ(renamed.captionText, QStringLiteral("Text1"));
    EXPECT_EQ(renamed.notice.text, QStringLiteral("You do not have permission to change the information form."));
    EXPECT_EQ(schemaSnapshot(db()), before);
}

}  // namespace
}  // namespace tallimar
