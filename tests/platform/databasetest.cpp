/*
 * Exercises the database engine through its public calls: databases are created, filled through
 * record sets, edited, redesigned and often reopened, and results are compared with expected
 * values and error numbers. The parameterised tests run once per backend, while the file-only ones
 * depend on SQLite files, permissions or loosely typed values. A fixture supplies locations by
 * name, so a second open of the same name reaches the same database as another connection.
 * Refusals are checked through errorNumberOf, where 0 means nothing was refused. The server tests
 * at the end use databases of their own and a plain libpq connection as the rival.
 */
#include "enginebackend.h"
#include "errornumber.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

using namespace tallimar;

namespace {

// A column's definition is only handed out by a table definition that stays:
// one returned by a look-up must be kept in a variable first.
template <typename Definition>
constexpr bool givesAColumn = requires {
    std::declval<Definition>().field(QString());
};
// With a reference type, declval yields an lvalue, so this stands for a definition kept in a
// variable, and field() must accept it.
static_assert(givesAColumn<const TableDef&>);
// With the plain type, declval yields an rvalue, as a function's return value is. The call must
// not compile here, or a column could be taken from a definition that dies at the end of the
// statement.
static_assert(!givesAColumn<TableDef>);

// The engine's tests run on a project file and on a server database alike;
// the few about what only a file has run on a file alone.
class EngineFixture : public BackendLocations {
protected:
    // Builds the four-member table that many tests start from. They rely on its exact rows:
    // LoadIndex runs from 1 to 4 in stored order, two extensions begin with 23, and 0123 has a
    // leading zero that a conversion to a number would lose. The record set used for filling is
    // gone when the database is returned, so a test opens its own.
    std::shared_ptr<Database> makeStaffDb() {
        auto db = Database::create(pathOf(QStringLiteral("staff.tlm")));
        TableDef staff{QStringLiteral("Tallimar"),
                       {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
                        FieldDef::text(QStringLiteral("LastName"), 40, true),
                        FieldDef::text(QStringLiteral("FirstName"), 40, true),
                        FieldDef::text(QStringLiteral("Extension"), 40, true)}};
        db->createTable(staff);
        auto rs = db->openRecordset(QStringLiteral("Tallimar"));
        const QStringList rows[] = {{"1", "Smith", "Anna", "0123"},
                                    {"2", "Baker", "Tom", "231"},
                                    {"3", "Barnes", "Lily", "232"},
                                    {"4", "Abbas", "Omar", "9"}};
        for (const QStringList& row : rows) {
            rs->addNew();
            // Each value is handed over as text, also for the whole-number LoadIndex column, so
            // filling depends on setValue turning digits such as "1" into a number.
            for (int i = 0; i < 4; ++i) rs->setValue(i, row[i]);
            rs->update();
        }
        return db;
    }
};

class DatabaseFileTest : public EngineFixture, public ::testing::Test {};

class DatabaseTest : public EngineFixture, public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // The parameter must reach the locations before the test body asks for a path, since the
        // body creates its database wherever they point.
        backend = GetParam();
        TALLIMAR_SKIP_WITHOUT_SERVER(backend);
    }
};

INSTANTIATE_TEST_SUITE_P(Both, DatabaseTest, ::testing::Values(Backend::File, Backend::Server), backendName);

// Writes one record through one connection and reads it through a second, so that types, sizes and
// values have to come from the stored database and not from memory.
TEST_P(DatabaseTest, ColumnTypesSizesAndValuesSurviveTheFile) {
    const QString path = pathOf(QStringLiteral("types.tlm"));
    const QDateTime when(QDate(2026, 12, 20), QTime(9, 30));
    {
        // The inner block ends the life of both the record set and the database before the path is
        // opened again below.
        auto db = Database::create(path);
        FieldDef mustHaveText = FieldDef::text(QStringLiteral("Name"), 20, false);
        db->createTable({QStringLiteral("All Kinds"),
                         {FieldDef::ofType(QStringLiteral("Flag"), FieldType::YesNo),
                          FieldDef::ofType(QStringLiteral("Small"), FieldType::Integer),
                          FieldDef::ofType(QStringLiteral("Big"), FieldType::Long),
                          FieldDef::ofType(QStringLiteral("Ratio"), FieldType::Single),
                          FieldDef::ofType(QStringLiteral("When"), FieldType::DateTime),
                          FieldDef::text(QStringLiteral("Code"), 40, true), mustHaveText,
                          FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary),
                          FieldDef{QStringLiteral("Notes"), FieldType::Memo, 0, true}}});
        // The table was created as "All Kinds" and is opened in lower case; the column "Flag" is
        // likewise set as "flag". Look-ups by name must ignore case.
        auto rs = db->openRecordset(QStringLiteral("all kinds"));
        rs->addNew();
        rs->setValue(QStringLiteral("flag"), true);
        rs->setValue(QStringLiteral("Small"), -32768);
        rs->setValue(QStringLiteral("Big"), 2000000000);
        rs->setValue(QStringLiteral("Ratio"), 0.5);
        rs->setValue(QStringLiteral("When"), when);
        rs->setValue(QStringLiteral("Code"), QStringLiteral("0123"));
        rs->setValue(QStringLiteral("Name"), QStringLiteral("x"));
        // The length is given because the bytes contain a zero: without it the array would end
        // after the G, with 4 bytes instead of 6, and a cut at the zero would go unnoticed.
        rs->setValue(QStringLiteral("Photo"), QByteArray("\x89PNG\0\1", 6));
        // Digits with leading zeros show whether a memo stays text. An SQLite column with numeric
        // affinity would turn 007 into 7.
        rs->setValue(QStringLiteral("Notes"), QStringLiteral("007"));
        rs->update();
    }
    auto db = Database::open(path);
    const TableDef def = db->tableDef(QStringLiteral("ALL KINDS"));
    ASSERT_EQ(def.fields.size(), 9u);
    // The type numbers are written out instead of taken from FieldType, so a change to the
    // enumeration's values fails here. They follow the order of the columns above: Flag is 1,
    // Small is 3, and both text columns are 10.
    const int expectedTypes[] = {1, 3, 4, 6, 8, 10, 10, 11, 12};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(def.fields[size_t(i)].type, expectedTypes[i]) << def.fields[size_t(i)].name.toStdString();
        EXPECT_EQ(def.fields[size_t(i)].ordinalPosition, i);
    }
    // Columns 5 and 6 are both text but differ in size and in whether they take an empty text, so
    // a mix-up between their definitions would show.
    EXPECT_EQ(def.fields[5].size, 40);
    EXPECT_TRUE(def.fields[5].allowZeroLength);
    EXPECT_EQ(def.fields[6].size, 20);
    EXPECT_FALSE(def.fields[6].allowZeroLength);
    EXPECT_TRUE(def.fields[8].allowZeroLength);

    auto rs = db->openRecordset(QStringLiteral("All Kinds"));
    EXPECT_EQ(rs->value(0), QVariant(true));
    EXPECT_EQ(rs->value(1).toInt(), -32768);
    EXPECT_EQ(rs->value(2).toInt(), 2000000000);
    EXPECT_DOUBLE_EQ(rs->value(3).toDouble(), 0.5);
    EXPECT_EQ(rs->value(4).toDateTime(), when);
    EXPECT_EQ(rs->value(5).toString(), QStringLiteral("0123"));
    EXPECT_EQ(rs->value(7).toByteArray(), QByteArray("\x89PNG\0\1", 6));
    EXPECT_EQ(rs->value(8).toString(), QStringLiteral("007"));
}

// Each refused setValue leaves the new record open for the next attempt, so one addNew serves the
// whole series. Nothing is stored: the last value is read back from the record still being added.
TEST_P(DatabaseTest, ValuesThatDoNotFitAreRefusedWithTheEngineNumbers) {
    auto db = Database::create(pathOf(QStringLiteral("fit.tlm")));
    db->createTable({QStringLiteral("T"),
                     {FieldDef::text(QStringLiteral("Short"), 3, false), FieldDef::ofType(QStringLiteral("Small"), 3),
                      FieldDef::ofType(QStringLiteral("When"), FieldType::DateTime)}});
    auto rs = db->openRecordset(QStringLiteral("T"));
    // No edit or addNew has begun yet, so the refusal concerns the state of the set and not the
    // value, which would fit the column.
    EXPECT_EQ(errorNumberOf([&] { rs->setValue(0, QStringLiteral("x")); }), 3020);
    rs->addNew();
    EXPECT_EQ(errorNumberOf([&] { rs->setValue(0, QStringLiteral("abcd")); }), 3163);
    EXPECT_EQ(errorNumberOf([&] { rs->setValue(0, QVariant()); }), 0);  // null is fine
    // An empty text is not the same as null: the column was made with allowZeroLength false, which
    // bars the empty text, while null was taken just before.
    EXPECT_EQ(errorNumberOf([&] { rs->setValue(0, QStringLiteral("")); }), 3315);
    // 40000 is above 32767, the top of a 16-bit column, and gets the range error; text that is no
    // number gets 3421, the conversion error, instead.
    EXPECT_EQ(errorNumberOf([&] { rs->setValue(1, 40000); }), 3349);
    EXPECT_EQ(errorNumberOf([&] { rs->setValue(1, QStringLiteral("many")); }), 3421);
    EXPECT_EQ(errorNumberOf([&] { rs->setValue(2, QStringLiteral("not a date")); }), 3421);
    rs->setValue(1, 2.5);  // halves go to the even neighbour
    EXPECT_EQ(rs->value(1).toInt(), 2);
}

TEST_P(DatabaseTest, WholeNumberColumnsTakeTheirWholeRangeAndNoMore) {
    auto db = Database::create(pathOf(QStringLiteral("range.tlm")));
    db->createTable({QStringLiteral("T"),
                     {FieldDef::ofType(QStringLiteral("Small"), FieldType::Integer),
                      FieldDef::ofType(QStringLiteral("Big"), FieldType::Long)}});
    // The limits are tried from both sides, and the fractions show that rounding comes before the
    // range check: 32767.4 becomes 32767 and is taken, while 32767.5 goes to its even neighbour
    // 32768 and is refused.
    const struct {
        const char* column;
        double value;
        int number;  // 0 when the value is taken
    } cases[] = {
        {"Small", 32767, 0},         {"Small", -32768, 0},         {"Small", 32768, 3349},   {"Small", -32769, 3349},
        {"Small", 32767.4, 0},       {"Small", 32767.5, 3349},     {"Big", 2147483647.0, 0}, {"Big", -2147483648.0, 0},
        {"Big", 2147483648.0, 3349}, {"Big", -2147483649.0, 3349},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << " " << qint64(c.value * 10) / 10.0);
        const QString column = QString::fromLatin1(c.column);
        // A fresh set for each case lets a refused value simply be abandoned: the loop goes on
        // without update, and the half-made record disappears with its set.
        auto rs = db->openRecordset(QStringLiteral("T"));
        rs->addNew();
        EXPECT_EQ(errorNumberOf([&] { rs->setValue(column, c.value); }), c.number);
        if (c.number != 0) continue;
        rs->update();
        // What was taken is what the file gives back.
        auto stored = db->openRecordset(QStringLiteral("T"));
        // New records come last in stored order, so the last one is the record just added,
        // whatever the earlier cases stored.
        stored->moveLast();
        // In the default rounding mode nearbyint also sends halves to the even neighbour, so the
        // expected number follows the engine's own rule: 32767.4 gives 32767.
        EXPECT_EQ(stored->value(column).toLongLong(), qint64(std::nearbyint(c.value)));
    }
}

// The table is made with plain SQLite calls, so the engine has only the declared type names to go
// by when it works out its own types and sizes.
TEST_F(DatabaseFileTest, FilesMadeByOtherToolsReadWithTheirCommonTypes) {
    const QString path = pathOf(QStringLiteral("other.db"));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE staff (a TEXT, b VARCHAR(30), c INTEGER, d INT, e SMALLINT, f REAL, "
                           "g FLOAT, h BLOB, i BOOLEAN, j DATE, k DATETIME)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    // One pair of type and size per column, in the order of the CREATE TABLE. TEXT without a
    // length counts as text of 255, VARCHAR(30) keeps its 30, INTEGER and INT both become type 4,
    // and only SMALLINT becomes the two-byte type 3.
    const struct {
        int type;
        int size;
    } expected[] = {{10, 255}, {10, 30}, {4, 4}, {4, 4}, {3, 2}, {6, 4}, {6, 4}, {11, 0}, {1, 1}, {8, 8}, {8, 8}};
    auto db = Database::open(path);
    const TableDef def = db->tableDef(QStringLiteral("STAFF"));
    // This has to stop the test on a mismatch, because the loop runs over the fields found and
    // indexes the expected array with the same number.
    ASSERT_EQ(def.fields.size(), std::size(expected));
    for (size_t i = 0; i < def.fields.size(); ++i) {
        EXPECT_EQ(def.fields[i].type, expected[i].type) << def.fields[i].name.toStdString();
        EXPECT_EQ(def.fields[i].size, expected[i].size) << def.fields[i].name.toStdString();
    }
}

// Tells apart the ways a path can fail: no file gives 3024, a file that is no database 3343, one
// that may not be written 3051, and creating where something already exists 3204.
TEST_F(DatabaseFileTest, BadFilesAreRefusedWithClearErrors) {
    QFile empty(pathOf(QStringLiteral("empty.tlm")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(pathOf(QStringLiteral("notes.tlm")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // 30 characters repeated 200 times make 6000 bytes, well beyond SQLite's 100-byte header, so
    // this file is a case of wrong content, and the empty one covers missing content.
    const QByteArray notes = QByteArray("Meeting notes, not a project.\n").repeated(200);
    text.write(notes);
    text.close();
    // The file is made as a real database and closed before its write permission goes, so that
    // permission is the only thing wrong with it.
    Database::create(pathOf(QStringLiteral("readonly.tlm")))->close();
    QFile::setPermissions(pathOf(QStringLiteral("readonly.tlm")), QFile::ReadOwner | QFile::ReadUser);

    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf(QStringLiteral("missing.tlm"))); }), 3024);
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf(QStringLiteral("empty.tlm"))); }), 3343);
    EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf(QStringLiteral("notes.tlm"))); }), 3343);
    if (::geteuid() != 0) {  // root may write any file
        EXPECT_EQ(errorNumberOf([&] { Database::open(pathOf(QStringLiteral("readonly.tlm"))); }), 3051);
    }
    EXPECT_EQ(errorNumberOf([&] { Database::create(pathOf(QStringLiteral("notes.tlm"))); }), 3204);
    // Nothing was written into the file that is not a database.
    EXPECT_EQ(QFileInfo(pathOf(QStringLiteral("notes.tlm"))).size(), notes.size());
}

// Follows one record set through walking, finding, editing, deleting and adding. The steps build
// on each other: the record edited is the one deleted next, and the counts rest on all the changes
// before them.
TEST_P(DatabaseTest, RecordSetWalksStoredOrderAndEdits) {
    auto db = makeStaffDb();
    auto rs = db->openRecordset(QStringLiteral("tallimar"), Database::RecordsetType::Dynaset);
    EXPECT_EQ(rs->recordCount(), 4);
    QStringList order;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) order << rs->value(QStringLiteral("LASTNAME")).toString();
    EXPECT_EQ(order, QStringList({"Smith", "Baker", "Barnes", "Abbas"}));
    // The loop has run past the last record, so there is no current record to read.
    EXPECT_EQ(errorNumberOf([&] { rs->value(0); }), 3021);

    rs->findFirst(QStringLiteral("[LoadIndex] = 3"));
    ASSERT_FALSE(rs->noMatch());
    const qint64 barnes = rs->bookmark();
    rs->edit();
    rs->setValue(QStringLiteral("FirstName"), QStringLiteral("Lilian"));
    rs->update();
    rs->findFirst(QStringLiteral("[LoadIndex] = 99"));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->bookmark(), barnes);  // a miss leaves the record where it was
    EXPECT_EQ(rs->value(QStringLiteral("FirstName")).toString(), QStringLiteral("Lilian"));

    // Deleting does not move the set. It stays on the deleted record, where reading gives 3167 and
    // not 3021, until moveNext leads from Barnes to Abbas.
    rs->deleteRecord();
    EXPECT_EQ(errorNumberOf([&] { rs->value(0); }), 3167);
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("LastName")).toString(), QStringLiteral("Abbas"));
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(errorNumberOf([&] { rs->update(); }), 3020);

    // A record added through the set is found by the next find.
    rs->addNew();
    rs->setValue(QStringLiteral("LoadIndex"), 7);
    rs->setValue(QStringLiteral("LastName"), QStringLiteral("Zed"));
    rs->update();
    rs->findFirst(QStringLiteral("LOADINDEX = 7"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->value(QStringLiteral("LastName")).toString(), QStringLiteral("Zed"));
    // The find has to land on the very record that the last update stored, so its bookmark equals
    // lastModified.
    EXPECT_EQ(rs->bookmark(), rs->lastModified());

    auto empty = Database::create(pathOf(QStringLiteral("e.tlm")));
    empty->createTable({QStringLiteral("T"), {FieldDef::ofType(QStringLiteral("A"), 4)}});
    auto none = empty->openRecordset(QStringLiteral("T"));
    EXPECT_TRUE(none->eof());
    // A set without records is at its beginning and its end at once, and moving to the last record
    // is an error rather than a silent no-op.
    EXPECT_TRUE(none->bof());
    EXPECT_EQ(errorNumberOf([&] { none->moveLast(); }), 3021);
    EXPECT_EQ(errorNumberOf([&] { db->openRecordset(QStringLiteral("Nowhere")); }), 3078);
}

// Every kind of change made through the set must reach the index that answers its finds: an edited
// key, a deleted record and an added one. A stale entry would find a record under its old number
// or miss a new one.
TEST_P(DatabaseTest, RepeatedFindsStayRightThroughTheSetsOwnChanges) {
    auto db = makeStaffDb();
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    // Renumber every member in a loop, as an import does; the finds after the
    // first are answered from the record set's own index.
    for (int i = 1; i <= 4; ++i) {
        rs->findFirst(QStringLiteral("[LoadIndex] = %1").arg(i));
        ASSERT_FALSE(rs->noMatch()) << i;
        rs->edit();
        // The numbers 1 to 4 become 11 to 14. The two ranges do not overlap, so no later find in
        // the loop can meet a record that was already renumbered.
        rs->setValue(0, i + 10);
        rs->update();
    }
    // Baker had 2 and now has 12, so the old key must find nothing, while 13 must lead to Barnes,
    // who had 3.
    rs->findFirst(QStringLiteral("[LoadIndex] = 2"));
    EXPECT_TRUE(rs->noMatch());
    rs->findFirst(QStringLiteral("[LoadIndex] = 13"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Barnes"));
    rs->deleteRecord();
    rs->findFirst(QStringLiteral("[LoadIndex] = 13"));
    EXPECT_TRUE(rs->noMatch());
    // The key 13 is used again straight after its record was deleted, so the find must return the
    // newcomer and not the removed Barnes.
    rs->addNew();
    rs->setValue(0, 13);
    rs->setValue(1, QStringLiteral("Newcomer"));
    rs->update();
    rs->findFirst(QStringLiteral("[LoadIndex] = 13"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Newcomer"));
    rs->findFirst(QStringLiteral("[LastName] = 'smith'"));
    // findNext begins after the current record, so the one Smith is not found a second time by the
    // differently cased spelling.
    rs->findNext(QStringLiteral("[LastName] = 'SMITH'"));
    EXPECT_TRUE(rs->noMatch());
}

// Reads the same records twice, once by moving through the set and once with scanColumns, and
// expects equal values of equal types even for odd contents. It needs a file because SQLite lets a
// column hold values of another type.
TEST_F(DatabaseFileTest, AColumnScanGivesTheValuesOfMovingThroughTheSetAndCountsRecordsGoneSince) {
    auto db = Database::create(pathOf(QStringLiteral("scan.tlm")));
    db->createTable(
        {QStringLiteral("Mixed"),
         {FieldDef::ofType(QStringLiteral("Whole"), FieldType::Long), FieldDef::text(QStringLiteral("Name"), 40, true),
          FieldDef::ofType(QStringLiteral("Fraction"), FieldType::Single),
          FieldDef::ofType(QStringLiteral("When"), FieldType::DateTime),
          FieldDef::ofType(QStringLiteral("Flag"), FieldType::YesNo),
          FieldDef::ofType(QStringLiteral("Picture"), FieldType::Binary)}});
    // Values another tool may have stored beside ordinary ones: digits in a
    // number column, a number in a text column, nulls and an empty text.
    db->execute(QStringLiteral("INSERT INTO \"Mixed\" VALUES (1, 'Anna', 1.5, '2024-03-01 08:30:00', 1, x'0102')"));
    db->execute(QStringLiteral("INSERT INTO \"Mixed\" VALUES ('12', 5.5, NULL, NULL, 'true', NULL)"));
    db->execute(QStringLiteral("INSERT INTO \"Mixed\" VALUES (NULL, '', '2.25', 'not a date', 0, 'text')"));
    db->execute(QStringLiteral("INSERT INTO \"Mixed\" VALUES (4, 'Gone', 4, NULL, NULL, NULL)"));
    db->execute(QStringLiteral("INSERT INTO \"Mixed\" VALUES (5, '0123', -1, NULL, 1, NULL)"));

    auto rs = db->openRecordset(QStringLiteral("Mixed"), Database::RecordsetType::Dynaset);
    // The columns are out of order and column 1 appears twice, so a scan that sorted its columns
    // or merged repeated ones would differ from the walk.
    const std::vector<int> columns{1, 0, 5, 2, 3, 4, 1};
    std::vector<std::vector<QVariant>> walked;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        // This record is deleted before the scan, so it is left out of what the scan should give
        // and appears only in the count of records passed over.
        if (rs->value(1) == QVariant(QStringLiteral("Gone"))) continue;
        std::vector<QVariant> row;
        for (const int c : columns) row.push_back(rs->value(c));
        row.push_back(rs->storedValue(0));
        walked.push_back(row);
    }
    rs->moveFirst();
    {
        // The second connection changes the table after the set was opened. The scan must report
        // the deleted record as passed over and must not give the one added later, which keeps
        // four records on both sides.
        auto elsewhere = Database::open(pathOf(QStringLiteral("scan.tlm")));
        elsewhere->execute(QStringLiteral("DELETE FROM \"Mixed\" WHERE \"Name\" = 'Gone'"));
        elsewhere->execute(QStringLiteral("INSERT INTO \"Mixed\" VALUES (6, 'Added later', 0, NULL, 0, NULL)"));
    }

    std::vector<std::vector<QVariant>> scanned;
    // Inside the callback an index means a place in the list of columns, not a column of the
    // table: value(0) is column 1, and storedValue(1) is column 0, which matches the
    // storedValue(0) taken in the walk.
    const int passedOver = rs->scanColumns(columns, [&](const Recordset::ScannedRow& row) {
        std::vector<QVariant> values;
        for (int i = 0; i < int(columns.size()); ++i) values.push_back(row.value(i));
        values.push_back(row.storedValue(1));
        scanned.push_back(values);
    });

    EXPECT_EQ(passedOver, 1);
    ASSERT_EQ(scanned.size(), walked.size());
    for (size_t r = 0; r < walked.size(); ++r) {
        for (size_t i = 0; i < walked[r].size(); ++i) {
            SCOPED_TRACE(testing::Message() << "record " << r << ", value " << i);
            // The type is compared as well because QVariant's own comparison converts between
            // number types, so a whole 1 would pass for a fractional 1.0.
            EXPECT_EQ(scanned[r][i].typeId(), walked[r][i].typeId());
            EXPECT_EQ(scanned[r][i], walked[r][i]);
        }
    }
    // The scan leaves the current record where it was.
    EXPECT_EQ(rs->value(1), QVariant(QStringLiteral("Anna")));
}

// The edit begins while the record still exists and is saved after another connection removed it.
// The update must report 3167 instead of appearing to succeed, and must end the edit so that the
// set can be used again.
TEST_P(DatabaseTest, AnUpdateOfARecordDeletedThroughAnotherConnectionReportsItDeleted) {
    auto db = makeStaffDb();
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    rs->findFirst(QStringLiteral("[LoadIndex] = 2"));
    ASSERT_FALSE(rs->noMatch());
    rs->edit();
    rs->setValue(QStringLiteral("FirstName"), QStringLiteral("Thomas"));
    {
        auto elsewhere = Database::open(pathOf(QStringLiteral("staff.tlm")));
        elsewhere->execute(QStringLiteral("DELETE FROM \"Tallimar\" WHERE \"LoadIndex\" = 2"));
    }
    EXPECT_EQ(errorNumberOf([&] { rs->update(); }), 3167);
    EXPECT_FALSE(rs->editing());
}

// After a delete the search has to go on from the place of the deleted record. Moving on one
// record first would skip a match lying directly behind it.
TEST_P(DatabaseTest, AFindAfterADeleteFindsTheNextMatch) {
    auto db = makeStaffDb();
    {
        auto rs = db->openRecordset(QStringLiteral("Tallimar"));
        for (const int loadIndex : {5, 6}) {
            rs->addNew();
            rs->setValue(0, loadIndex);
            rs->setValue(1, QStringLiteral("Cole"));
            rs->update();
        }
    }
    // The match after the deleted record is the very next record: once found
    // by SQL, once from the record set's own index of equal values.
    const struct {
        const char* criteria;
        int deleted;
        int next;
    } cases[] = {
        {"[Extension] Like '23*'", 2, 3},
        {"[LastName] = 'cole'", 5, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criteria);
        auto rs = db->openRecordset(QStringLiteral("Tallimar"));
        const QString criteria = QString::fromUtf8(c.criteria);
        rs->findFirst(criteria);
        ASSERT_FALSE(rs->noMatch());
        ASSERT_EQ(rs->value(0).toInt(), c.deleted);
        rs->deleteRecord();
        rs->findNext(criteria);
        ASSERT_FALSE(rs->noMatch());
        EXPECT_EQ(rs->value(0).toInt(), c.next);
        rs->findNext(criteria);
        EXPECT_TRUE(rs->noMatch());
    }
}

// Storing a new record does not make it the current one. The count rises to 5 while the set
// remains past its end, and only an explicit move reaches the newcomer.
TEST_P(DatabaseTest, AddingARecordAtTheEndLeavesTheSetAtItsEnd) {
    auto db = makeStaffDb();
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
    }
    rs->addNew();
    rs->setValue(0, 5);
    rs->setValue(1, QStringLiteral("Newcomer"));
    rs->update();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(errorNumberOf([&] { rs->value(0); }), 3021);
    EXPECT_EQ(rs->recordCount(), 5);
    rs->moveLast();
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Newcomer"));
}

// Takes the table through a chain of design changes, then checks the columns and all four rows
// together, so a value lost or shifted by one of the steps shows in the end.
TEST_P(DatabaseTest, ColumnsAreInsertedRenamedWidenedAndDeletedKeepingRows) {
    auto db = makeStaffDb();
    FieldDef floor = FieldDef::text(QStringLiteral("Floor"), 50, true);
    // Positions count from 0, so 2 places Floor between LastName and FirstName. LocationX is given
    // no position and goes to the end.
    floor.ordinalPosition = 2;
    db->appendField(QStringLiteral("TALLIMAR"), floor);
    db->appendField(QStringLiteral("Tallimar"), FieldDef::ofType(QStringLiteral("LocationX"), FieldType::Long));
    EXPECT_EQ(
        errorNumberOf([&] { db->appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("floor"), 5)); }),
        3191);

    TableDef def = db->tableDef(QStringLiteral("Tallimar"));
    QStringList names;
    for (const FieldDef& f : def.fields) names << f.name;
    EXPECT_EQ(names, QStringList({"LoadIndex", "LastName", "Floor", "FirstName", "Extension", "LocationX"}));

    db->renameField(QStringLiteral("Tallimar"), QStringLiteral("extension"), QStringLiteral("Phone"));
    // The new name differs from the old one only in case. As names are compared without regard to
    // case, the column must not be taken for a duplicate of itself.
    db->renameField(QStringLiteral("Tallimar"), QStringLiteral("phone"), QStringLiteral("PHONE"));
    db->alterTextField(QStringLiteral("Tallimar"), QStringLiteral("FirstName"), 120, true);
    db->deleteField(QStringLiteral("Tallimar"), QStringLiteral("LocationX"));
    EXPECT_EQ(errorNumberOf([&] { db->deleteField(QStringLiteral("Tallimar"), QStringLiteral("Nope")); }), 3265);

    def = db->tableDef(QStringLiteral("Tallimar"));
    ASSERT_EQ(def.fields.size(), 5u);
    EXPECT_EQ(def.fields[4].name, QStringLiteral("PHONE"));
    // Floor took place 2 and moved FirstName to 3, so this is the widened column.
    EXPECT_EQ(def.fields[3].size, 120);

    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    QStringList rows;
    // A newly opened set already stands on its first record, so the loop needs no moveFirst.
    for (; !rs->eof(); rs->moveNext()) {
        rows << rs->value(QStringLiteral("LastName")).toString() + QLatin1Char('/') +
                    rs->value(QStringLiteral("FirstName")).toString() + QLatin1Char('/') +
                    rs->value(QStringLiteral("Phone")).toString() + QLatin1Char('/') +
                    (rs->value(QStringLiteral("Floor")).isNull() ? QStringLiteral("null") : QStringLiteral("?"));
    }
    EXPECT_EQ(rows,
              QStringList({"Smith/Anna/0123/null", "Baker/Tom/231/null", "Barnes/Lily/232/null", "Abbas/Omar/9/null"}));
}

// Putting a column in the middle and altering another must leave the table able to place later
// records behind the old ones. Title bars the empty text, yet the existing rows, which have no
// title, must not stop the change.
TEST_P(DatabaseTest, RecordsAddedAfterATableWasCopiedIntoANewShapeComeAfterTheOthers) {
    auto db = makeStaffDb();
    FieldDef title = FieldDef::text(QStringLiteral("Title"), 20, false);
    title.ordinalPosition = 1;
    db->appendField(QStringLiteral("Tallimar"), title);
    db->alterTextField(QStringLiteral("Tallimar"), QStringLiteral("LastName"), 60, false);
    const TableDef def = db->tableDef(QStringLiteral("Tallimar"));
    EXPECT_FALSE(def.fields[1].allowZeroLength);
    EXPECT_EQ(def.fields[2].size, 60);
    EXPECT_FALSE(def.fields[2].allowZeroLength);
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    for (const int loadIndex : {5, 6}) {
        rs->addNew();
        rs->setValue(0, loadIndex);
        rs->update();
    }
    // A second set is opened because the first could show its own additions last whatever was
    // stored; this one has to read the order from the table.
    auto again = db->openRecordset(QStringLiteral("Tallimar"));
    std::vector<int> order;
    for (; !again->eof(); again->moveNext()) order.push_back(again->value(0).toInt());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The set was opened before Room existed, yet it must accept, store and give back a value for the
// new column without being opened again.
TEST_P(DatabaseTest, AnOpenRecordSetFollowsItsOwnConnectionsDesignChanges) {
    auto db = makeStaffDb();
    auto rs = db->openRecordset(QStringLiteral("Tallimar"));
    db->appendField(QStringLiteral("Tallimar"), FieldDef::text(QStringLiteral("Room"), 10, true));
    rs->edit();
    rs->setValue(QStringLiteral("Room"), QStringLiteral("A1"));
    rs->update();
    EXPECT_EQ(rs->value(QStringLiteral("Room")).toString(), QStringLiteral("A1"));
}

TEST_P(DatabaseTest, TablesAreNamedWithoutRegardToCase) {
    auto db = makeStaffDb();
    db->createTable({QStringLiteral("Tab Defs"), {FieldDef::text(QStringLiteral("TAb Name"), 40)}});
    EXPECT_TRUE(db->hasTable(QStringLiteral("tab defs")));
    EXPECT_TRUE(db->hasTable(QStringLiteral("TAB DEFS")));
    EXPECT_EQ(db->storedTableName(QStringLiteral("TAB DEFS")), QStringLiteral("Tab Defs"));
    EXPECT_EQ(errorNumberOf([&] { db->createTable({QStringLiteral("tab defs"), {FieldDef::ofType("A", 4)}}); }), 3010);
    // The names come in order of creation; sorted by alphabet, Tab Defs would stand first.
    EXPECT_EQ(db->tableNames(), QStringList({"Tallimar", "Tab Defs"}));
    db->deleteTable(QStringLiteral("TAB defs"));
    EXPECT_FALSE(db->hasTable(QStringLiteral("Tab Defs")));
    // Asking for the definition of a missing table gives 3265, whereas opening a record set on one
    // gives 3078.
    EXPECT_EQ(errorNumberOf([&] { db->tableDef(QStringLiteral("Tab Defs")); }), 3265);
}

// Where a project lives on a server: a database that cannot be found, one
// that already holds a project, and locations shown without their password.
class ServerLocationTest : public ::testing::Test {
protected:
    void SetUp() override { TALLIMAR_SKIP_WITHOUT_SERVER(Backend::Server); }
};

// A missing or already used server database gives the same numbers as a file does, 3024 and 3204,
// so callers need not know which kind they were given.
TEST_F(ServerLocationTest, MissingAndTakenDatabasesAreRefusedAsFilesAre) {
    TestServerDatabase taken;
    // The database returned by create lives only for this statement, so later calls meet a
    // finished project and not one still held here.
    Database::create(taken.location())->createTable({QStringLiteral("T"), {FieldDef::ofType(QStringLiteral("A"), 4)}});
    EXPECT_EQ(errorNumberOf([&] { Database::create(taken.location()); }), 3204);
    EXPECT_EQ(errorNumberOf([&] { Database::open(serverLocationOf(QStringLiteral("no_such_project"))); }), 3024);
    auto db = Database::open(taken.location());
    EXPECT_TRUE(db->isServer());
    EXPECT_EQ(db->tableNames(), QStringList{QStringLiteral("T")});
    // A server database refuses handle() with 3044, so code that needs it has to ask isServer()
    // first.
    EXPECT_EQ(errorNumberOf([&] { db->handle(); }), 3044);
}

// One connection holds a changed row in an open transaction while the engine tries to update that
// row and then to delete the table. Both must fail after the lock timeout, each with its own
// number.
TEST_F(ServerLocationTest, AStatementWaitingForAnotherToolsLockReportsItLockedInsteadOfHanging) {
    TestServerDatabase server;
    auto db = Database::create(server.location());
    db->createTable({QStringLiteral("T"), {FieldDef::ofType(QStringLiteral("A"), FieldType::Long)}});
    auto rs = db->openRecordset(QStringLiteral("T"));
    rs->addNew();
    rs->setValue(0, 1);
    rs->update();

    // Another tool keeps the row in a transaction of its own.
    PGconn* other = PQconnectdb(server.location().toUtf8().constData());
    ASSERT_EQ(PQstatus(other), CONNECTION_OK);
    PQclear(PQexec(other, "BEGIN"));
    // Until its transaction ends, PostgreSQL keeps this statement's lock on the row and a weaker
    // one on the table. The first blocks another update of the row, the second blocks dropping the
    // table.
    PGresult* held = PQexec(other, "UPDATE \"T\" SET \"A\" = 2");
    EXPECT_EQ(PQresultStatus(held), PGRES_COMMAND_OK);
    PQclear(held);

    // The limit must be set before the blocked statements, as PostgreSQL by default waits for a
    // lock without end and the test would hang.
    db->setLockTimeout(300);
    // Adding left the empty set at its end, so it has to move to the record before editing. The
    // read goes through, since in PostgreSQL an uncommitted update does not block readers.
    rs->moveFirst();
    rs->edit();
    rs->setValue(0, 3);
    // A locked row gives 3260 and a table in use gives 3211, so a caller can tell the two apart.
    EXPECT_EQ(errorNumberOf([&] { rs->update(); }), 3260);
    EXPECT_EQ(errorNumberOf([&] { db->deleteTable(QStringLiteral("T")); }), 3211);
    PQclear(PQexec(other, "ROLLBACK"));
    PQfinish(other);

    auto again = db->openRecordset(QStringLiteral("T"));
    // The value is still 1: the other connection's 2 was rolled back, the engine's 3 was never
    // stored, and the table outlived the refused delete.
    EXPECT_EQ(again->value(0).toInt(), 1);
}

}  // namespace
