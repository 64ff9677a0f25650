/*
 * Runs export, import and search against the sample project instead of tables built for the
 * purpose. Setup copies the project into a folder of the test's own, opens the copy and collects
 * the staff numbers, which both tests then use as their list of members. One test sends all the
 * staff out and back in and compares two exports; the other compares a search with a count made
 * directly in SQL.
 */
#include "exchange/importfile.h"
#include "exchange/staffexport.h"
#include "exchange/staffimport.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/sqlitestatement.h"
#include "search/searchablecolumns.h"
#include "search/staffsearch.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace tallimar;

namespace {

// The sample project shipped with the program, in a copy.
class SampleExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir();
        // Two levels up from tests/exchange is the root of the source tree, so the test needs the
        // sources in the place they were compiled from.
        root.cd(QStringLiteral("../.."));
        const QString source = root.filePath(QStringLiteral("data/sample/Sample.tlm"));
        ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
        // The import writes to the project, so the tests work on a copy and the sample stays as it
        // is.
        copyFile(source, folder.filePath(QStringLiteral("Sample.tlm")));
        db = Database::open(folder.filePath(QStringLiteral("Sample.tlm")));
        SqliteStatement staff(db->handle(), QStringLiteral("SELECT LoadIndex FROM Tallimar ORDER BY rowid"));
        while (staff.step()) members.push_back({int(staff.columnInt(0)), QString()});
        // With no members the round trip would compare two empty exports and pass without testing
        // anything.
        ASSERT_FALSE(members.empty());
    }

    TestFolder folder;
    std::shared_ptr<Database> db;
    QStringList visibleTabs{QStringLiteral("Tallimar"), QStringLiteral("Contact"), QStringLiteral("Equipment")};
    std::vector<ExportMember> members;
};

// The export is added back as new members and those are exported in turn; equal bytes mean that no
// value changed on the way out or in.
TEST_F(SampleExchangeTest, EveryStaffMemberExportedAndAddedBackReadsTheSame) {
    const QStringList columns = exportColumnNames(*db, visibleTabs);
    const QByteArray first = exportBytes(*db, columns, members);
    // Monitors are measured in inches, which the file keeps inside its quotes.
    EXPECT_TRUE(first.contains("\"27\"\" QHD\"")) << first.left(400).constData();

    ImportRequest add;
    add.mode = ImportMode::AddNew;
    add.visibleTabs = visibleTabs;
    add.rights.addUsers = true;
    add.loadIndexUsed.assign(size_t(MaxImportRecords) + 1, false);
    for (const ExportMember& m : members) add.loadIndexUsed[size_t(m.loadIndex)] = true;
    // Fields are matched to targets by position, so the searchable columns must come in the same
    // order as the names from exportColumnNames.
    for (const SearchableColumn& c : searchableColumns(*db, visibleTabs))
        add.targets.push_back({c.column, c.tablePosition});
    const ImportFileRead read = parseImportText(QString::fromUtf8(first), int(members.size()));
    ASSERT_TRUE(read.loaded);
    // A quote or line break that was read wrongly would split or join records and show up here
    // first.
    ASSERT_EQ(read.data.records.size(), members.size());
    const ImportResult result = importStaff(*db, read.data, add);
    ASSERT_EQ(result.outcome, ImportResult::Outcome::Imported);

    std::vector<ExportMember> copies;
    // The new numbers come in the order of the lines, so the copies line up with the members they
    // were made from.
    for (const int loadIndex : result.newLoadIndexes) copies.push_back({loadIndex, QString()});
    EXPECT_EQ(exportBytes(*db, columns, copies), first);
}

TEST_F(SampleExchangeTest, FindsTheMembersWhoWereIssuedKeys) {
    // Rows whose number belongs to no member are left out of the count, because the search is
    // given the listed members alone.
    SqliteStatement keys(db->handle(),
                         QStringLiteral("SELECT count(*) FROM Equipment WHERE [Keys issued] <> 0 AND LoadIndex IN "
                                        "(SELECT LoadIndex FROM Tallimar)"));
    ASSERT_TRUE(keys.step());
    StaffSearch search;
    search.text = QStringLiteral("True");
    search.visibleTabs = visibleTabs;
    for (const ExportMember& m : members) search.listedLoadIndexes.push_back(m.loadIndex);
    for (const SearchableColumn& c : searchableColumns(*db, visibleTabs))
        if (c.column == QLatin1String("Keys issued")) search.columns.push_back(c);
    // With a second column in the search, a "True" found there would be counted as well.
    ASSERT_EQ(search.columns.size(), 1u);
    const StaffSearchResult result = findStaff(*db, search);
    EXPECT_FALSE(result.notice);
    EXPECT_EQ(qint64(result.matchingRows.size()), keys.columnInt(0));
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(result.matchingRows.size(), 0u);
}

}  // namespace
