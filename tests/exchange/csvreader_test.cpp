/*
 * Checks how import text becomes records, from raw bytes to rows of values. Most cases hand a
 * string straight to the parser with a count of existing members; the last starts from bytes and
 * then from a file on disk, so decoding and parsing are also covered together. A read yields
 * records, a loaded flag and an optional notice, and the tests look at how these three combine.
 */
#include "exchange/csvreader.h"
#include "exchange/importfile.h"
#include "testfolder.h"

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

// Passing 0 existing members keeps the record limit out of the splitting cases; the notice and the
// loaded flag are dropped.
std::vector<QStringList> recordsOf(const QString& text) { return parseImportText(text, 0).data.records; }

TEST(ImportFileTest, SplitsLinesIntoValuesByTheFileRules) {
    const struct Case {
        const char* what;
        QString text;
        std::vector<QStringList> records;
    } cases[] = {
        {"the first line fixes k", "a,b,c\r\n1,2,3,4,5\r\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"short lines are padded", "a,b,c\r\nx\r\n", {{"a", "b", "c"}, {"x", "", ""}}},
        {"a quoted comma", "\"Smith, John\",x\r\nSmith, John\r\n", {{"Smith, John", "x"}, {"Smith", "John"}}},
        {"blanks before a value", "  a,   \"b\" ,  c  \r\n", {{"a", "b", "c"}}},
        {"blanks inside quotes stay", "\"  a \",b", {{"  a ", "b"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        {"a line break inside quotes", "\"one\r\ntwo\",x\r\ny,z", {{"one\r\ntwo", "x"}, {"y", "z"}}},
        {"a carriage return alone ends a line", "a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        {"a line feed alone ends a line", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"empty values", ",\"\",", {{"", "", ""}}},
        {"an empty line in between is a record", "a,b\r\n\r\nc,d", {{"a", "b"}, {"", ""}, {"c", "d"}}},
        {"a quote inside an unquoted value", "O\"Neil,x", {{"O\"Neil", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(recordsOf(c.text), c.records);
    }
}

TEST(ImportFileTest, AnEmptyFileHasNoRecords) {
    const ImportFileRead read = parseImportText(QString(), 0);
    EXPECT_FALSE(read.loaded);
    // Asserted, not expected, since the next lines dereference the notice.
    ASSERT_TRUE(read.notice);
    EXPECT_EQ(read.notice->text, QStringLiteral("No records found to import."));
    EXPECT_EQ(read.notice->icon, MessageIcon::Information);
}

TEST(ImportFileTest, ReadsNoMoreLinesThanTheProjectCanStillTake) {
    QString text;
    for (int i = 0; i < 15; ++i) text += QStringLiteral("n%1,x\r\n").arg(i);
    // 32000 - 31990 leaves room for 10 of the 15 lines; the read still counts as loaded, with a
    // notice beside the data.
    const ImportFileRead read = parseImportText(text, 31990);
    ASSERT_TRUE(read.loaded);
    EXPECT_EQ(read.data.records.size(), 10u);
    ASSERT_TRUE(read.notice);
    EXPECT_EQ(read.notice->text, QStringLiteral("Tallimar can only import the first 32000 records (minus the "
                                                "number of existing staff members)."));
    EXPECT_EQ(read.notice->title, QStringLiteral("Import"));
    // A file that just fits is read without a word.
    const ImportFileRead fits = parseImportText(text, 31985);
    EXPECT_EQ(fits.data.records.size(), 15u);
    EXPECT_FALSE(fits.notice);
}

TEST(ImportFileTest, ReadsUtf8WithOrWithoutItsMarkAndAnythingElseAsWindows1252) {
    const QString expected = QStringLiteral("Müller,Zoë,5 €");
    const QByteArray utf8 = expected.toUtf8();
    EXPECT_EQ(decodeImportBytes(utf8), expected);
    EXPECT_EQ(decodeImportBytes(QByteArray("\xEF\xBB\xBF") + utf8), expected);
    // A lone FC byte is never valid UTF-8, so the whole text falls back to Windows-1252, where 80
    // is the euro sign.
    EXPECT_EQ(decodeImportBytes(QByteArray("M\xFCller,Zo\xEB,5 \x80")), expected);

    TestFolder folder;
    // The mark must go before parsing: left in place, it would precede the quote, which would then
    // no longer open the value.
    const QString path = folder.writeFile(QStringLiteral("in.csv"), QByteArray("\xEF\xBB\xBF\"M\xC3\xBCller\",x\r\n"));
    const ImportFileRead read = readImportFile(path, 0);
    ASSERT_EQ(read.data.records.size(), 1u);
    EXPECT_EQ(read.data.records[0], (QStringList{QStringLiteral("Müller"), QStringLiteral("x")}));
}

}  // namespace
