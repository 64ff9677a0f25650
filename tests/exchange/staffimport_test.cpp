/*
 * Checks how imported text becomes staff data, from the conversion of one value to whole imports
 * on both backends. The first two tests call the conversion and the numbering of new members
 * directly. The others parse a text, let the fixture's request() say where each field goes, run
 * importStaff, and compare the tables as rowsOf() prints them. They cover adding, replacing by
 * matching names, refusals that happen before anything is written, and imports that stop or fail
 * midway and must leave the tables as they were.
 */
#include "exchange/staffimport.h"
#include "enginebackend.h"
#include "exchange/importfile.h"
#include "inlocale.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "search/searchablecolumns.h"
#include "secondcopy.h"
#include "testfolder.h"

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

TEST(ImportedValueTest, ConvertsEachValueByItsColumnsType) {
    // The length of 5 makes the first case cut "abcdefgh" down to "abcde"; the memo column has no
    // such limit and keeps all 300 characters.
    const FieldDef text = FieldDef::text(QStringLiteral("T"), 5, true);
    const FieldDef memo = FieldDef::ofType(QStringLiteral("M"), FieldType::Memo);
    const FieldDef single = FieldDef::ofType(QStringLiteral("S"), FieldType::Single);
    const FieldDef date = FieldDef::ofType(QStringLiteral("D"), FieldType::DateTime);
    const FieldDef yesNo = FieldDef::ofType(QStringLiteral("Y"), FieldType::YesNo);
    // Text that cannot be read as a date is stored as this day, not as null; "31/02/98" names no
    // real day and ends here, as does "soon".
    const QDateTime noDate(QDate(2001, 1, 1), QTime(0, 0));
    // A number must be the whole text and fit a Single: "12 apples" gives 0, and so does 1E300, as
    // a Single ends near 3.4E38. Yes/No takes yes, true and 1 in either case of letters as true
    // and the other texts here as false, even -1. Empty text gives null rather than an empty
    // value.
    const struct Case {
        const FieldDef* column;
        QString value;
        QVariant expected;
    } cases[] = {
        {&text, "abcdefgh", QStringLiteral("abcde")},
        {&text, "abc", QStringLiteral("abc")},
        {&memo, QString(300, u'm'), QString(300, u'm')},
        {&single, "4250.5", 4250.5},
        {&single, "-1E3", -1000.0},
        {&single, "12 apples", 0.0},
        {&single, "1E300", 0.0},
        {&date, "2024-03-07", QDateTime(QDate(2024, 3, 7), QTime(0, 0))},
        {&date, "2024-03-07T09:30:00", QDateTime(QDate(2024, 3, 7), QTime(9, 30))},
        {&date, "3/7/2024", QDateTime(QDate(2024, 3, 7), QTime(0, 0))},
        {&date, "31/02/98", noDate},
        {&date, "soon", noDate},
        {&yesNo, "yes", true},
        {&yesNo, "YES", true},
        {&yesNo, "True", true},
        {&yesNo, "1", true},
        {&yesNo, "Y", false},
        {&yesNo, "0", false},
        {&yesNo, "-1", false},
        {&text, "", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.column->name + QLatin1Char(' ') + c.value));
        EXPECT_EQ(importedValue(*c.column, c.value), c.expected);
    }
    // The user's own date form imports beside ISO.
    const InLocale german("de_DE");
    EXPECT_EQ(importedValue(date, QStringLiteral("07.03.2024")), QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    EXPECT_EQ(importedValue(single, QStringLiteral("4250,5")), 4250.5);
    // The point must still be read as a decimal point under the German locale, where it otherwise
    // groups digits and the result would be 42505.
    EXPECT_EQ(importedValue(single, QStringLiteral("4250.5")), 4250.5);
}

TEST(ImportedValueTest, NewNumbersAreTheLowestFreeOnes) {
    std::vector<bool> taken(8, false);
    // Index 0 is free as well but is not given out, so numbering starts at 1. With 1, 2 and 4
    // taken, a request for three goes past them to 3, 5 and 6.
    taken[1] = taken[2] = taken[4] = true;
    EXPECT_EQ(allocateLoadIndexes(taken, 3), (std::vector<int>{3, 5, 6}));
    std::vector<bool> full(size_t(MaxImportRecords) + 1, true);
    full[32000] = false;
    EXPECT_EQ(allocateLoadIndexes(full, 1), (std::vector<int>{32000}));
    // It is all or nothing: with one number free and two wanted, the result is empty instead of
    // the single number, so a caller can tell that there is no room.
    EXPECT_TRUE(allocateLoadIndexes(full, 2).empty());
}

// A project of three members with a Contact tab holding a row for the first.
class StaffImportTest : public BackendLocations, public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        backend = GetParam();
        TALLIMAR_SKIP_WITHOUT_SERVER(backend);
        path = pathOf(QStringLiteral("in.tlm"));
        ProjectFile project(path);
        project.addStaff(1, QStringLiteral("O'Neil"), QStringLiteral("Sean"), QStringLiteral("100"),
                         QStringLiteral("Level 1"));
        project.addStaff(2, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("200"));
        // Number 5 leaves 3 and 4 open, so the tests can see that new members fill a gap before
        // the numbers go on at 6.
        project.addStaff(5, QStringLiteral("Smith"), QStringLiteral("Ann"), QStringLiteral("500"));
        project.addTab(QStringLiteral("Contact"));
        project.db().createTable({QStringLiteral("Contact"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                   FieldDef::text(QStringLiteral("Email"), 50, true),
                                   FieldDef::ofType(QStringLiteral("Keys"), FieldType::YesNo),
                                   FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime),
                                   FieldDef::ofType(QStringLiteral("Score"), FieldType::Single)}});
        project.addRow(QStringLiteral("Contact"),
                       {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Email"), QStringLiteral("sean@old")}});
        // The project is closed before it is opened again, so the tests work on what was stored
        // and not on the builder's own handle.
        project.close();
        db = Database::open(path);
        // Limits how long the import waits for a locked record, which the test with another copy
        // editing a member has to sit through.
        db->setLockTimeout(300);
    }

    // Targets in the order given, each from the visible tabs' columns.
    ImportRequest request(ImportMode mode, const QStringList& targets) {
        ImportRequest r;
        r.mode = mode;
        r.visibleTabs = visibleTabs;
        // Both rights are given here; the test of the rights puts its own in their place.
        r.rights = {true, true};
        r.loadIndexUsed.assign(size_t(MaxImportRecords) + 1, false);
        // These must be the numbers SetUp gave to its members. They stand for what a staff list
        // would know, which can be older than the database.
        r.loadIndexUsed[1] = r.loadIndexUsed[2] = r.loadIndexUsed[5] = true;
        const std::vector<SearchableColumn> offered = searchableColumns(*db, visibleTabs);
        for (const QString& name : targets) {
            // Compares names exactly and takes the first match, so a column name that is on both
            // tabs gets the earlier tab's position. A name that is not offered is passed on with
            // position 0.
            const auto found = std::find_if(offered.begin(), offered.end(),
                                            [&](const SearchableColumn& c) { return c.column == name; });
            r.targets.push_back({name, found == offered.end() ? 0 : found->tablePosition});
        }
        return r;
    }

    // Every row of a table as "LoadIndex:value|value|...", in the table's order.
    QStringList rowsOf(const QString& table, const QStringList& columns) {
        QStringList rows;
        auto rs = db->openRecordset(table);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            // Null turns into an empty string here, so the expected rows cannot tell null from
            // empty text. A Yes/No value prints as true or false, and as nothing while it was
            // never set.
            for (const QString& c : columns) values << rs->value(c).toString();
            rows << QStringLiteral("%1:%2").arg(rs->value(QStringLiteral("LoadIndex")).toInt()).arg(values.join(u'|'));
        }
        return rows;
    }

    QString path;
    std::shared_ptr<Database> db;
    QStringList visibleTabs{QStringLiteral("Tallimar"), QStringLiteral("Contact")};
};

INSTANTIATE_TEST_SUITE_P(Both, StaffImportTest, ::testing::Values(Backend::File, Backend::Server), backendName);

TEST_P(StaffImportTest, AddsOneMemberPerLineWithARowInEveryVisibleTable) {
    // A header line is a record like any other.
    const ImportData data =
        parseImportText(QStringLiteral("LastName,FirstName,Email,Keys\r\nLee,\"Kim, Jr\",kim@x,yes\r\n"), 3).data;
    // Built before number 3 is taken below, so this request still believes 3 to be free.
    ImportRequest add = request(ImportMode::AddNew, {QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                                     QStringLiteral("Email"), QStringLiteral("Keys")});
    // A member of another copy took number 3 since the list was filled.
    {
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        staff->addNew();
        staff->setValue(QStringLiteral("LoadIndex"), 3);
        staff->setValue(QStringLiteral("LastName"), QStringLiteral("Other"));
        staff->update();
    }
    const ImportResult result = importStaff(*db, data, add);
    ASSERT_EQ(result.outcome, ImportResult::Outcome::Imported)
        << (result.failure ? qPrintable(result.failure->description()) : "");
    EXPECT_EQ(result.added, 2);
    // 1, 2 and 5 are marked in the request and 3 is found in the database, which leaves 4 and 6
    // for the two lines.
    EXPECT_EQ(result.newLoadIndexes, (std::vector<int>{4, 6}));
    // Rows stand in the order they were added, so number 3 comes after 5. Floor is no target and
    // stays empty for the new members.
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"),
                     {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("Floor")}),
              (QStringList{"1:O'Neil|Sean|Level 1", "2:Baker|Ann|X", "5:Smith|Ann|X", "3:Other||",
                           "4:LastName|FirstName|", "6:Lee|Kim, Jr|"}));
    // Both new members have a row here, but Other has none, as he was not imported. The header's
    // word "Keys" is not a yes and becomes false, while the first member's Keys was never set.
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), {QStringLiteral("Email"), QStringLiteral("Keys")}),
              (QStringList{"1:sean@old|", "4:Email|false", "6:kim@x|true"}));
}

// Puts each text into a date, a number and a Yes/No column at once, so that every value is also
// tried where it does not belong.
TEST_P(StaffImportTest, AddedValuesAreStoredByTheConversionRules) {
    const QStringList values{"2024-03-07",
                             "2024-03-07 09:30",
                             "2024-03-07T09:30:15",
                             "2024-02-30",
                             "2024-03-07T24:00",
                             "3/7/2024",
                             "-12.25",
                             "1E3",
                             "12.5.1",
                             ".5",
                             "-",
                             "1",
                             "1.",
                             "007.25",
                             "-0.125",
                             "123456.75",
                             "16777216",
                             "400000000000000000000000000000000000000"};
    QString text;
    // A single arg call fills all three places, because they carry the same number.
    for (const QString& value : values) text += QStringLiteral("\"%1\",\"%1\",\"%1\"\r\n").arg(value);
    const ImportData data = parseImportText(text, 3).data;
    const QStringList targets{QStringLiteral("Start"), QStringLiteral("Score"), QStringLiteral("Keys")};
    ASSERT_EQ(importStaff(*db, data, request(ImportMode::AddNew, targets)).outcome, ImportResult::Outcome::Imported);
    auto contact = db->openRecordset(QStringLiteral("Contact"));
    // Steps over the row SetUp made for the first member; the rows after it follow the order of
    // the lines.
    contact->moveNext();
    for (const QString& value : values) {
        SCOPED_TRACE(qPrintable(value));
        ASSERT_FALSE(contact->eof());
        for (const QString& column : targets) {
            // The expected value comes from importedValue, tested on its own above, so the import
            // must store just what that function returns for the column's definition.
            EXPECT_EQ(contact->value(column), importedValue(contact->field(column), value)) << qPrintable(column);
        }
        contact->moveNext();
    }
}

TEST_P(StaffImportTest, SkippedFieldsAndFieldsWithoutATargetAreNotWritten) {
    const ImportData data = parseImportText(QStringLiteral("Lee,Kim,kim@x,extra\r\n"), 3).data;
    ImportRequest add =
        request(ImportMode::AddNew, {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("Email")});
    // The switches go by field and not by target. Kim is switched off, while the fourth field is
    // on but has no target and is dropped.
    add.fieldsOn = {true, false, true, true};
    ASSERT_EQ(importStaff(*db, data, add).outcome, ImportResult::Outcome::Imported);
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), {QStringLiteral("LastName"), QStringLiteral("FirstName")}).last(),
              QStringLiteral("3:Lee|"));
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), {QStringLiteral("Email")}).last(), QStringLiteral("3:kim@x"));
}

TEST_P(StaffImportTest, ReplacesTheDataOfTheMembersWhoseNamesMatch) {
    // O'Neil is matched on both names; a last name holding a double quote
    // counts as none, so that line matches on its first name alone (the
    // first Ann, Baker); Nobody matches no one and changes nothing.
    const ImportData data = parseImportText(QStringLiteral("o'neil,SEAN,111,sean@new\r\n"
                                                           "\"Sm\"\"ith\",Ann,222,ann@new\r\n"
                                                           "Nobody,Here,333,x@y\r\n"
                                                           "Smith,,555,\r\n"),
                                            3)
                                .data;
    const ImportRequest replace =
        request(ImportMode::ReplaceMatching, {QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                              QStringLiteral("Extension"), QStringLiteral("Email")});
    // With the name fields switched off they still serve to find the member but are not written.
    // That is why O'Neil keeps his spelling although the line says o'neil and SEAN.
    ImportRequest onlyData = replace;
    onlyData.fieldsOn = {false, false, true, true};
    const ImportResult result = importStaff(*db, data, onlyData);
    ASSERT_EQ(result.outcome, ImportResult::Outcome::Imported);
    // The first, second and fourth lines each find a member. The fourth has no first name and
    // matches on Smith alone, which is number 5 because Baker is the one called Ann in the line
    // before.
    EXPECT_EQ(result.updated, 3);
    EXPECT_EQ(result.unmatched, 1);
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"),
                     {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("Extension")}),
              (QStringList{"1:O'Neil|Sean|111", "2:Baker|Ann|222", "5:Smith|Ann|555"}));
    // A member without a row in the tab gets one.
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), {QStringLiteral("Email")}),
              (QStringList{"1:sean@new", "2:ann@new", "5:"}));
}

TEST_P(StaffImportTest, ReplacingNeedsBothNameTargets) {
    const ImportData data = parseImportText(QStringLiteral("Baker,1\r\n"), 3).data;
    // FirstName is missing among the targets, so the import cannot tell whom a line means and is
    // refused with a notice instead of matching on the last name alone.
    const ImportResult result = importStaff(
        *db, data, request(ImportMode::ReplaceMatching, {QStringLiteral("LastName"), QStringLiteral("Extension")}));
    EXPECT_EQ(result.outcome, ImportResult::Outcome::Refused);
    ASSERT_TRUE(result.notice);
    EXPECT_EQ(result.notice->text, QStringLiteral("ERROR: aborting Import"));
    EXPECT_EQ(result.notice->icon, MessageIcon::Exclamation);
}

TEST_P(StaffImportTest, AddingNeedsTheRightToAddStaffAndReplacingTheRightToChangeThem) {
    const ImportData data = parseImportText(QStringLiteral("Baker,Ann,9\r\n"), 3).data;
    const QStringList targets{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("Extension")};
    // The cases run in order on one project. The second adds another Baker, Ann with extension 9,
    // so the last sees a change only because replacing takes the first match, number 2, and turns
    // 200 into 9.
    const struct Case {
        ImportMode mode;
        ImportRights rights;
        ImportResult::Outcome outcome;
    } cases[] = {
        {ImportMode::AddNew, {false, true}, ImportResult::Outcome::Refused},
        {ImportMode::AddNew, {true, false}, ImportResult::Outcome::Imported},
        {ImportMode::ReplaceMatching, {true, false}, ImportResult::Outcome::Refused},
        {ImportMode::ReplaceMatching, {false, true}, ImportResult::Outcome::Imported},
    };
    for (const Case& c : cases) {
        // Gives each of the four cases a number of its own in the failure message, from the mode
        // and the right to add.
        SCOPED_TRACE(int(c.mode) * 10 + int(c.rights.addUsers));
        const QStringList before = rowsOf(QStringLiteral("Tallimar"), targets);
        ImportRequest r = request(c.mode, targets);
        r.rights = c.rights;
        const ImportResult result = importStaff(*db, data, r);
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == ImportResult::Outcome::Refused) {
            // A refusal has to come before any writing, so the table must read exactly as it did
            // before the call.
            EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), targets), before);
        } else {
            EXPECT_NE(rowsOf(QStringLiteral("Tallimar"), targets), before);
        }
    }
}

TEST_P(StaffImportTest, AnImportStoppedHalfWayLeavesNothingBehind) {
    QString text;
    for (int i = 0; i < 40; ++i) text += QStringLiteral("Name%1,First,mail%1\r\n").arg(i);
    const ImportData data = parseImportText(text, 3).data;
    const QStringList targets{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("Email")};
    const QStringList staffBefore = rowsOf(QStringLiteral("Tallimar"), targets.mid(0, 2));
    const QStringList contactBefore = rowsOf(QStringLiteral("Contact"), {QStringLiteral("Email")});
    // Stopped while the second table is being written: the first is whole by then.
    qint64 reached = 0;
    const ImportResult result =
        importStaff(*db, data, request(ImportMode::AddNew, targets), [&](qint64 done, qint64 total) {
            // Returning false is what cancels the import; reached keeps the last count, so that
            // the test can check how far the work had come.
            reached = done;
            return done < total * 3 / 4;
        });
    EXPECT_EQ(result.outcome, ImportResult::Outcome::Cancelled);
    // There are 40 lines, so a count above 40 means that the import had gone beyond one step for
    // each line and was past the staff table when it stopped.
    EXPECT_GT(reached, 40);
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), targets.mid(0, 2)), staffBefore);
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), {QStringLiteral("Email")}), contactBefore);

    // A failure rolls back the same way: here the second table refuses a
    // second row with the same address once the staff table is written.
    db->execute(QStringLiteral("CREATE UNIQUE INDEX \"ContactEmail\" ON \"Contact\" (\"Email\")"));
    // The two lines differ in name and go into the staff table without trouble; the second one's
    // address then breaks the unique index on Contact.
    const ImportData twice = parseImportText(QStringLiteral("A,B,dup@x\r\nC,D,dup@x\r\n"), 3).data;
    const ImportResult failed = importStaff(*db, twice, request(ImportMode::AddNew, targets));
    EXPECT_EQ(failed.outcome, ImportResult::Outcome::Failed);
    ASSERT_TRUE(failed.failure);
    // The label tells which kind of import failed: this one for adding, another for replacing, as
    // the test with a locked member shows.
    EXPECT_EQ(failed.failureLabel, QStringLiteral("importtoTable_New_ERR: "));
    // Both staff rows had been accepted by then, so this holds only if the two tables are written
    // as one unit that is undone together.
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), targets.mid(0, 2)), staffBefore);
    EXPECT_EQ(rowsOf(QStringLiteral("Contact"), {QStringLiteral("Email")}), contactBefore);
}

}  // namespace

// Replacing stores each value as adding does, by the conversion rules, and
// a value left empty keeps what the member had.
TEST_P(StaffImportTest, ReplacedValuesAreStoredByTheConversionRules) {
    const QStringList values{"2024-03-07", "2024-03-07 09:30", "3/7/2024", "2024-02-30", "-12.25",
                             "1E3",        "12.5.1",           "yes",      "Y",          "1"};
    const QStringList targets{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("Start"),
                              QStringLiteral("Score"),    QStringLiteral("Keys"),      QStringLiteral("Email")};
    // Each round writes over what the last one left in the same row, so a column that was wrongly
    // skipped would still show the previous value. After "-12.25", for instance, Score must become
    // 1000 for "1E3".
    for (const QString& value : values) {
        SCOPED_TRACE(qPrintable(value));
        // The comma at the end makes a sixth, empty field for Email, the one whose old value has
        // to stay.
        const ImportData data =
            parseImportText(QStringLiteral("O'Neil,Sean,\"%1\",\"%1\",\"%1\",\r\n").arg(value), 3).data;
        ASSERT_EQ(importStaff(*db, data, request(ImportMode::ReplaceMatching, targets)).outcome,
                  ImportResult::Outcome::Imported);
        auto contact = db->openRecordset(QStringLiteral("Contact"));
        ASSERT_FALSE(contact->eof());
        // Makes sure that the row under the record set is O'Neil's before its values are compared.
        ASSERT_EQ(contact->value(QStringLiteral("LoadIndex")).toInt(), 1);
        for (const QString& column : {QStringLiteral("Start"), QStringLiteral("Score"), QStringLiteral("Keys")}) {
            EXPECT_EQ(contact->value(column), importedValue(contact->field(column), value)) << qPrintable(column);
        }
        // The address from SetUp must outlast all the rounds, since an empty field does not clear
        // what is stored.
        EXPECT_EQ(contact->value(QStringLiteral("Email")).toString(), QStringLiteral("sean@old"));
    }
}

// A member another copy of the program is editing is not written over: the
// import fails as locked and leaves every member as he was.
TEST_P(StaffImportTest, ReplacingAMemberAnotherCopyIsEditingFailsAndChangesNothing) {
    const QStringList before = rowsOf(QStringLiteral("Tallimar"), {QStringLiteral("Extension")});
    SecondCopy other(path, QStringLiteral("edit-row"));
    // The import may start only once the other copy reports that it is ready; before that the
    // record might not be locked yet, and the import would go through.
    ASSERT_TRUE(other.ready) << other.lastLine.toStdString();
    // Names two members, so the comparison at the end also shows that a change already made to one
    // is undone when the other turns out to be locked.
    const ImportData data = parseImportText(QStringLiteral("Baker,Ann,201\r\nO'Neil,Sean,101\r\n"), 3).data;
    const ImportResult result =
        importStaff(*db, data,
                    request(ImportMode::ReplaceMatching,
                            {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("Extension")}));
    ASSERT_EQ(result.outcome, ImportResult::Outcome::Failed);
    ASSERT_TRUE(result.failure);
    // The error number tells a locked record from other failures, which would end in the same
    // outcome.
    EXPECT_EQ(result.failure->number(), EngineErrorCode::RecordLocked);
    EXPECT_EQ(result.failureLabel, QStringLiteral("importtoTable_Existing_ERR: "));
    EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), {QStringLiteral("Extension")}), before);
}

// A member's key in the company directory is written by the synchronisation
// alone: an import that would write it is refused before anything changes,
// while the mark of having left the directory, and a column of the same name
// on another tab, import as any other field.
TEST_P(StaffImportTest, TheDirectoryKeyOfTheStaffTableIsNeverImported) {
    // The columns are added before request() asks for the searchable ones, so it sees the tables
    // as they are with these fields.
    db->appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("DirectoryKey"), 64, true));
    db->appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("LeftDirectory"), FieldType::YesNo));
    db->appendField(QStringLiteral("Contact"), FieldDef::text(QStringLiteral("DirectoryKey"), 64, true));
    const ImportData data = parseImportText(QStringLiteral("Baker,Ann,key-9,yes\r\n"), 3).data;
    const QStringList written{QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("DirectoryKey"),
                              QStringLiteral("LeftDirectory")};
    // The third field is the one that varies: its column, its tab, and whether it is switched on.
    // An empty fieldsOn leaves all fields on, and the small letters in the second case show that
    // the key's name is recognised without regard to case.
    const struct Case {
        const char* what;
        ImportMode mode;
        const char* third;
        int thirdTab;
        std::vector<bool> fieldsOn;
        bool refused;
    } cases[] = {
        {"adding the key", ImportMode::AddNew, "DirectoryKey", 0, {}, true},
        {"replacing the key", ImportMode::ReplaceMatching, "directorykey", 0, {}, true},
        {"the key's arrow off", ImportMode::ReplaceMatching, "DirectoryKey", 0, {true, true, false, true}, false},
        {"another tab's column", ImportMode::ReplaceMatching, "DirectoryKey", 1, {}, false},
        {"only the mark", ImportMode::ReplaceMatching, "Extension", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList staffBefore = rowsOf(QStringLiteral("Tallimar"), written);
        ImportRequest r = request(c.mode, {QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                           QLatin1String(c.third), QStringLiteral("LeftDirectory")});
        // Set by hand, because the same column name exists on both tabs here and request() goes by
        // the name alone.
        r.targets[2].tablePosition = c.thirdTab;
        r.fieldsOn = c.fieldsOn;
        const ImportResult result = importStaff(*db, data, r);
        if (c.refused) {
            EXPECT_EQ(result.outcome, ImportResult::Outcome::Refused);
            ASSERT_TRUE(result.notice);
            EXPECT_EQ(result.notice->text, directoryKeyImportRefusal());
            EXPECT_EQ(result.notice->title, QStringLiteral("Import"));
            // The other fields of the line must not have been written either: a refusal concerns
            // the whole import, not just the key.
            EXPECT_EQ(rowsOf(QStringLiteral("Tallimar"), written), staffBefore);
        } else {
            EXPECT_EQ(result.outcome, ImportResult::Outcome::Imported);
            EXPECT_EQ(result.updated, 1);
            // The third value stays empty in each accepted case, so key-9 never reached the staff
            // table's key, while the mark in the fourth field was stored.
            EXPECT_TRUE(rowsOf(QStringLiteral("Tallimar"), written).contains(QStringLiteral("2:Baker|Ann||true")));
        }
    }
}
