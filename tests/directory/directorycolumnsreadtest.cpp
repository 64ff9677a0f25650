/*
 * Builds a two-member project whose staff table carries the directory key and the leaver mark, and
 * checks that search, report chooser and export offer both columns, and that search and export
 * also read the stored values. The fixture writes the file through one handle, closes it and opens
 * it again, so the tests work on what was saved.
 */
#include "directory/directorycolumns.h"
#include "exchange/staffexport.h"
#include "platform/database.h"
#include "print/columnchooser.h"
#include "projectfile.h"
#include "search/searchablecolumns.h"
#include "search/staffsearch.h"
#include "testfolder.h"

#include <gtest/gtest.h>

using namespace tallimar;

namespace {

// The two columns the directory synchronisation keeps are protected from the
// designer and the import only: searching, reports and export list and read
// them as any other column of the staff table.
class DirectoryColumnsReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectFile project(folder.filePath(QStringLiteral("dir.tlm")));
        project.addStaff(1, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("4711"));
        project.addStaff(2, QStringLiteral("Smith"), QStringLiteral("Bob"), QStringLiteral("4712"));
        // A new project file has neither column, so both are appended here by hand; no sync runs
        // in these tests.
        project.db().appendField(QStringLiteral("Tallimar"), FieldDef::text(directoryKeyColumn(), 64, true));
        project.db().appendField(QStringLiteral("Tallimar"), FieldDef::ofType(leftDirectoryColumn(), FieldType::YesNo));
        // Member 1 gets 'key-1' and a false mark, member 2 'key-2' and a true one, as only his
        // LoadIndex equals 2.
        project.db().execute(QStringLiteral("UPDATE \"Tallimar\" SET \"DirectoryKey\" = 'key-' || \"LoadIndex\", "
                                            "\"LeftDirectory\" = \"LoadIndex\" = 2"));
        project.close();
        db = Database::open(folder.filePath(QStringLiteral("dir.tlm")));
    }

    TestFolder folder;
    std::shared_ptr<Database> db;
    QStringList visibleTabs{QStringLiteral("Tallimar")};
};

TEST_F(DirectoryColumnsReadTest, SearchReportsAndExportOfferBothColumns) {
    QStringList searchable;
    for (const SearchableColumn& column : searchableColumns(*db, visibleTabs)) searchable << column.column;
    const QStringList reportable = ColumnChooser::forReport(*db, ReportDefinition{}, visibleTabs).available();
    const QStringList exportable = exportColumnNames(*db, visibleTabs);
    for (const QString& column : {directoryKeyColumn(), leftDirectoryColumn()}) {
        SCOPED_TRACE(qPrintable(column));
        // Search gives the bare column name, while reports and export put "General/" before it.
        EXPECT_TRUE(searchable.contains(column));
        EXPECT_TRUE(reportable.contains(QStringLiteral("General/") + column));
        EXPECT_TRUE(exportable.contains(QStringLiteral("General/") + column));
    }
}

TEST_F(DirectoryColumnsReadTest, SearchAndExportReadTheirValues) {
    std::vector<SearchableColumn> columns;
    for (const SearchableColumn& column : searchableColumns(*db, visibleTabs)) {
        // Keeps the order in which searchableColumns() gives them; the cases below count on the
        // key at 0 and the mark at 1.
        if (isDirectoryColumn(column.column)) columns.push_back(column);
    }
    ASSERT_EQ(columns.size(), 2u);
    const struct Case {
        const char* text;
        size_t column;
        std::vector<int> rows;
    } cases[] = {
        {"key-2", 0, {1}},
        {"key-*", 0, {0, 1}},
        {"True", 1, {1}},
        {"False", 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const StaffSearchResult found =
            findStaff(*db, StaffSearch{QLatin1String(c.text), {columns[c.column]}, visibleTabs, {1, 2}});
        EXPECT_FALSE(found.notice);
        // The rows are positions in the list {1, 2} handed to the search, not LoadIndex values:
        // "key-2" finds member 2 at position 1.
        EXPECT_EQ(found.matchingRows, c.rows);
    }
    EXPECT_EQ(exportBytes(*db, {QStringLiteral("General/DirectoryKey"), QStringLiteral("General/LeftDirectory")},
                          {{1, QStringLiteral("Baker, Ann")}, {2, QStringLiteral("Smith, Bob")}}),
              QByteArray("\"key-1\", \"False\"\r\n\"key-2\", \"True\"\r\n"));
}

}  // namespace
