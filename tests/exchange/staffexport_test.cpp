/*
 * Checks the text that staff are exported as: which columns are offered, how values are quoted and
 * joined, and whether an import brings the same values back. The fixture builds a small project,
 * closes it and opens it again as the database under test. Tests name columns as tab and column
 * with a slash between, pass the members in the wanted order, and compare the bytes from
 * exportBytes or the file from exportToFile. The last test takes its expected text from the
 * functions that format a single value, so that the whole export and the single value have to
 * agree.
 */
#include "exchange/staffexport.h"
#include "exchange/importfile.h"
#include "exchange/staffimport.h"
#include "inlocale.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "projectfile.h"
#include "search/searchablecolumns.h"
#include "testfolder.h"

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

// Two members; a Contact tab of every column kind with a row for the first.
class StaffExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectFile project(folder.filePath(QStringLiteral("out.tlm")));
        project.addStaff(1, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("4711"));
        project.addStaff(2, QStringLiteral("Smith"), QStringLiteral("Bob"), QStringLiteral("4712"));
        project.addTab(QStringLiteral("Contact"));
        project.db().createTable({QStringLiteral("Contact"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                   FieldDef::text(QStringLiteral("Email"), 100, true),
                                   FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo),
                                   FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime),
                                   FieldDef::ofType(QStringLiteral("Score"), FieldType::Single),
                                   FieldDef::ofType(QStringLiteral("Keys"), FieldType::YesNo),
                                   FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}});
        // The second member has no row here, so his Contact values have nothing to be read from
        // and must come out empty.
        project.addRow(QStringLiteral("Contact"),
                       {{QStringLiteral("LoadIndex"), 1}, {QStringLiteral("Email"), QStringLiteral("ann@x")}});
        project.close();
        db = Database::open(folder.filePath(QStringLiteral("out.tlm")));
    }

    TestFolder folder;
    std::shared_ptr<Database> db;
    QStringList visibleTabs{QStringLiteral("Tallimar"), QStringLiteral("Contact")};
};

// The staff table Tallimar appears under the name General. LoadIndex and the binary Photo are not
// offered, though LoadIndex can still be exported when it is named outright.
TEST_F(StaffExportTest, OffersTheColumnsUnderTheirTabsNames) {
    EXPECT_EQ(exportColumnNames(*db, visibleTabs),
              (QStringList{"General/LastName", "General/FirstName", "General/Extension", "General/Floor",
                           "Contact/Email", "Contact/Notes", "Contact/Start", "Contact/Score", "Contact/Keys"}));
}

TEST_F(StaffExportTest, WritesQuotedValuesJoinedByCommaAndBlankWithCrLfInListOrder) {
    // Number 2 stands first although it was stored second, which shows that the lines follow this
    // list and not the table.
    const std::vector<ExportMember> members{{2, QStringLiteral("Smith, Bob")}, {1, QStringLiteral("Baker, Ann")}};
    // One tab is written with a small g, so tab names have to be found without regard to case.
    const QStringList chosen{QStringLiteral("General/LastName"), QStringLiteral("general/FirstName"),
                             QStringLiteral("Contact/Email"), QStringLiteral("General/Extension")};
    QStringList told;
    // The callback hears of a member before his line counts as done: for two members it gets 0 of
    // 2 and 1 of 2, and never 2 of 2.
    const QByteArray bytes = exportBytes(*db, chosen, members, [&](int line, int lines, const QString& text) {
        told << QStringLiteral("%1/%2 %3").arg(line).arg(lines).arg(text);
    });
    // Smith's third value is empty quotes because he has no Contact row; the field itself must
    // stay, or the extension would slide into its place.
    EXPECT_EQ(bytes, QByteArray("\"Smith\", \"Bob\", \"\", \"4712\"\r\n"
                                "\"Baker\", \"Ann\", \"ann@x\", \"4711\"\r\n"));
    EXPECT_EQ(told, (QStringList{"0/2 Smith, Bob", "1/2 Baker, Ann"}));
    // With no column chosen every member still gets his line.
    EXPECT_EQ(exportBytes(*db, {}, members), QByteArray("\r\n\r\n"));
    // A member the list names but the project no longer holds gets empty values.
    EXPECT_EQ(exportBytes(*db, chosen.mid(0, 2), {{9, QStringLiteral("Gone")}}), QByteArray("\"\", \"\"\r\n"));
    // The number each table's rows are found by is a column like another when chosen.
    EXPECT_EQ(exportBytes(*db, {QStringLiteral("Contact/Email"), QStringLiteral("Contact/LoadIndex"),
                                QStringLiteral("General/LoadIndex"), QStringLiteral("General/LastName")},
                          members),
              QByteArray("\"\", \"\", \"2\", \"Smith\"\r\n\"ann@x\", \"1\", \"1\", \"Baker\"\r\n"));
}

TEST_F(StaffExportTest, AnExportImportedBackAsNewMembersReproducesEveryValue) {
    // Numbers and dates are written the same whatever the user's locale.
    const InLocale german("de_DE");
    {
        auto staff = db->openRecordset(QStringLiteral("Tallimar"));
        staff->moveFirst();
        staff->edit();
        // Holds both characters that have a meaning in the file. Each inner quote is doubled and
        // the whole is wrapped, giving "O""Brien, ""Jr""", so the comma does not end the field.
        staff->setValue(QStringLiteral("LastName"), QStringLiteral("O\"Brien, \"Jr\""));
        // The leading blanks must survive the import, and the ë shows that text is written as
        // UTF-8.
        staff->setValue(QStringLiteral("FirstName"), QStringLiteral("  Zoë"));
        // The leading zero would be lost if the extension were handled as a number on the way.
        staff->setValue(QStringLiteral("Extension"), QStringLiteral("0123"));
        staff->update();
        auto contact = db->openRecordset(QStringLiteral("Contact"));
        contact->moveFirst();
        contact->edit();
        contact->setValue(QStringLiteral("Email"), QStringLiteral("a,b@x"));
        // Mixes CR LF, a lone LF and a lone CR at the very end. Inside the quotes they belong to
        // the value and must neither end the record nor be made alike.
        contact->setValue(QStringLiteral("Notes"), QStringLiteral("line one\r\nline two\nthree \"quoted\"\r"));
        contact->setValue(QStringLiteral("Start"), QDateTime(QDate(2024, 3, 7), QTime(9, 30)));
        // Binary cannot hold 0.1 exactly, yet it must be written as 0.1, with a point even though
        // the German locale is in force.
        contact->setValue(QStringLiteral("Score"), 0.1);
        contact->setValue(QStringLiteral("Keys"), true);
        contact->update();
        contact->addNew();
        contact->setValue(QStringLiteral("LoadIndex"), 2);
        // At midnight the date is written alone, as 1999-12-31, while the other member's half past
        // nine adds the time after a T.
        contact->setValue(QStringLiteral("Start"), QDateTime(QDate(1999, 12, 31), QTime(0, 0)));
        contact->setValue(QStringLiteral("Score"), -1234.5);
        contact->setValue(QStringLiteral("Keys"), false);
        contact->update();
    }
    const QStringList chosen = exportColumnNames(*db, visibleTabs);
    const QString path = folder.filePath(QStringLiteral("staff.csv"));
    exportToFile(*db, path, chosen, {{1, QStringLiteral("Baker")}, {2, QStringLiteral("Smith")}});
    const QByteArray bytes = folder.readFile(QStringLiteral("staff.csv"));
    // The file starts with the first quote, so no byte order mark comes before it.
    EXPECT_TRUE(bytes.startsWith("\"O\"\"Brien, \"\"Jr\"\"\", \"  Zo\xC3\xAB\", \"0123\""));
    EXPECT_TRUE(bytes.contains("\"2024-03-07T09:30:00\", \"0.1\", \"True\"\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\"1999-12-31\", \"-1234.5\", \"False\"\r\n")) << bytes.constData();

    const ImportFileRead read = readImportFile(path, 2);
    ASSERT_TRUE(read.loaded);
    ASSERT_EQ(read.data.records.size(), 2u);
    ImportRequest add;
    add.mode = ImportMode::AddNew;
    add.visibleTabs = visibleTabs;
    add.rights.addUsers = true;
    // Numbers 1 and 2 are deliberately not marked as used here. The new members still get 3 and 4,
    // because the import looks at the numbers in the database as well.
    add.loadIndexUsed.assign(size_t(MaxImportRecords) + 1, false);
    for (const SearchableColumn& c : searchableColumns(*db, visibleTabs))
        add.targets.push_back({c.column, c.tablePosition});
    const ImportResult result = importStaff(*db, read.data, add);
    ASSERT_EQ(result.outcome, ImportResult::Outcome::Imported);
    ASSERT_EQ(result.newLoadIndexes, (std::vector<int>{3, 4}));

    for (const QString& table : {QStringLiteral("Tallimar"), QStringLiteral("Contact")}) {
        auto rs = db->openRecordset(table);
        // The copies were numbered in the order of the exported lines, so member 1 is compared
        // with 3 and member 2 with 4.
        for (const auto& [original, copy] : {std::pair{1, 3}, std::pair{2, 4}}) {
            rs->findFirst(QStringLiteral("[LoadIndex] = %1").arg(original));
            ASSERT_FALSE(rs->noMatch());
            // The record set stands on one row at a time, so the original's values are put aside
            // before moving to the copy.
            std::vector<QVariant> before;
            for (const SearchableColumn& c : searchableColumns(*db, visibleTabs))
                if (c.table == table) before.push_back(rs->value(c.column));
            rs->findFirst(QStringLiteral("[LoadIndex] = %1").arg(copy));
            ASSERT_FALSE(rs->noMatch());
            // Counts just the columns of this table, in step with the loop that filled before; the
            // same filter and order in both loops keep the pairs right.
            size_t i = 0;
            for (const SearchableColumn& c : searchableColumns(*db, visibleTabs)) {
                if (c.table != table) continue;
                SCOPED_TRACE(qPrintable(c.column));
                EXPECT_EQ(rs->value(c.column), before[i++]);
            }
        }
    }
}

}  // namespace

namespace {

// Each value as the record set reads it, written as the export writes one value.
TEST_F(StaffExportTest, EachStoredValueIsWrittenAsTheRecordSetReadsIt) {
    struct Case {
        const char* column;
        QVariant value;
    };
    // The texts cover doubled quotes, characters beyond Latin and beyond 16 bits, a byte order
    // mark character that belongs to the value, and an empty string. The two dates differ in
    // whether a time is written.
    const Case cases[] = {
        {"Email", QStringLiteral("plain")},
        {"Email", QStringLiteral("say \"hi\"")},
        {"Email", QStringLiteral("M\u00fcller \u4e2d\u6587 \U0001F600")},
        {"Email", QStringLiteral("\ufeffafter a byte order mark")},
        {"Email", QStringLiteral("")},
        {"Notes", QStringLiteral("two\r\nlines, and \"quotes\"")},
        {"Start", QDateTime(QDate(2024, 3, 7), QTime(0, 0))},
        {"Start", QDateTime(QDate(2024, 3, 7), QTime(9, 30, 5))},
        {"Score", 12.25},
        {"Keys", true},
    };
    // All cases write to the one Contact row. Each exports just the column it has set, so what an
    // earlier case left in other columns does not matter.
    for (const Case& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        SCOPED_TRACE(column.toStdString() + " " + c.value.toString().toStdString());
        QVariant read;
        {
            auto contact = db->openRecordset(QStringLiteral("Contact"));
            contact->findFirst(QStringLiteral("[LoadIndex] = 1"));
            contact->edit();
            contact->setValue(column, c.value);
            contact->update();
            contact->findFirst(QStringLiteral("[LoadIndex] = 1"));
            // The expected text is built from what is read back, not from c.value, since storing
            // may change a value, as it can with an empty string.
            read = contact->value(column);
        }
        const QByteArray expected = quotedExportValue(exportValueText(read)).toUtf8() + "\r\n";
        EXPECT_EQ(exportBytes(*db, {QStringLiteral("Contact/") + column}, {{1, QStringLiteral("Baker, Ann")}}),
                  expected);
    }
}

}  // namespace
