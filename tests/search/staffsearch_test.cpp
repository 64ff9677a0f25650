/*
 * Checks the staff search against both the file and the server backend. SetUp fills a small
 * project and closes it, then reopens it as a plain database, so the searches read what was really
 * stored. The search helper turns column names into a request, findStaff runs it, and the tests
 * compare the rows and the notice that come back. The column offer and the criteria text that
 * searches are built from are tested on their own as well.
 */
#include "search/staffsearch.h"
#include "enginebackend.h"
#include "platform/database.h"
#include "projectfile.h"
#include "search/searchablecolumns.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tallimar;

namespace {

// Five members, and an Equipment tab with rows for three of them.
class StaffSearchTest : public BackendLocations, public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        backend = GetParam();
        TALLIMAR_SKIP_WITHOUT_SERVER(backend);
        path = pathOf(QStringLiteral("find.tlm"));
        ProjectFile project(path);
        // The names tell "begins with" from "contains": "ba" begins Baker, Barnes and the first
        // name Babs, while Abbas only contains it and must not be found.
        project.addStaff(1, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("4711"));
        project.addStaff(2, QStringLiteral("Barnes"), QStringLiteral("Tom"), QStringLiteral("4721"));
        project.addStaff(3, QStringLiteral("Abbas"), QStringLiteral("Carl"), QStringLiteral("300"));
        project.addStaff(4, QStringLiteral("O'Neil"), QStringLiteral("Sean"), QStringLiteral("301"));
        project.addStaff(5, QStringLiteral("Smith"), QStringLiteral("Babs"), QStringLiteral("302"));
        project.addTab(QStringLiteral("Equipment"));
        // Laptop and Keys are expected among the offered columns, LoadIndex and Desk are not, so
        // the table covers both outcomes.
        project.db().createTable({QStringLiteral("Equipment"),
                                  {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                                   FieldDef::text(QStringLiteral("Laptop"), 50, true),
                                   FieldDef::ofType(QStringLiteral("Keys"), FieldType::YesNo),
                                   FieldDef::ofType(QStringLiteral("Desk"), FieldType::Long)}});
        // Members 4 and 5 get no row here. A search for false on Keys must therefore find only
        // member 2, since a missing row does not count as an unticked box.
        const struct {
            int member;
            const char* laptop;
            bool keys;
        } equipment[] = {{1, "X1", true}, {2, "T14", false}, {3, "X1", true}};
        for (const auto& e : equipment) {
            project.addRow(QStringLiteral("Equipment"), {{QStringLiteral("LoadIndex"), e.member},
                                                         {QStringLiteral("Laptop"), QLatin1String(e.laptop)},
                                                         {QStringLiteral("Keys"), e.keys}});
        }
        project.close();
        db = Database::open(path);
    }

    // Looks each name up among the offered columns, so the request carries the same table and
    // position data as a real choice. A name that is not offered is dropped without a failure,
    // which leaves a search on fewer columns, or on none.
    StaffSearch search(const QString& text, const QStringList& columns, std::vector<int> listed = {1, 2, 3, 4, 5}) {
        StaffSearch s;
        s.text = text;
        s.visibleTabs = visibleTabs;
        s.listedLoadIndexes = std::move(listed);
        const std::vector<SearchableColumn> offered = searchableColumns(*db, visibleTabs);
        for (const QString& name : columns) {
            for (const SearchableColumn& c : offered) {
                if (c.column == name) s.columns.push_back(c);
            }
        }
        return s;
    }

    QString path;
    // Set at the end of SetUp, after the project has closed; search and the tests dereference it
    // unchecked.
    std::shared_ptr<Database> db;
    // The order matters, because a column's tablePosition is its tab's index in the list given to
    // searchableColumns.
    QStringList visibleTabs{QStringLiteral("Tallimar"), QStringLiteral("Equipment")};
};

INSTANTIATE_TEST_SUITE_P(Both, StaffSearchTest, ::testing::Values(Backend::File, Backend::Server), backendName);

// "Gone" names no table and adds no columns but still uses up position 1, so the Equipment columns
// report 2. The lower-case "equipment" is matched regardless of case and comes back with the
// table's own spelling.
TEST_P(StaffSearchTest, OffersTheTextDateNumberAndYesNoColumnsOfTheVisibleTabsInOrder) {
    QStringList offered;
    for (const SearchableColumn& c :
         searchableColumns(*db, {QString(), QStringLiteral("Gone"), QStringLiteral("equipment")}))
        offered << QStringLiteral("%1/%2/%3").arg(c.table, c.column).arg(c.tablePosition);
    EXPECT_EQ(offered, (QStringList{"Tallimar/LastName/0", "Tallimar/FirstName/0", "Tallimar/Extension/0",
                                    "Tallimar/Floor/0", "Equipment/Laptop/2", "Equipment/Keys/2"}));
}

TEST_P(StaffSearchTest, BeginsWithTermsAreJoinedByOrWithTheTextQuoted) {
    // Blanks around the text are cut before the wildcard is added; otherwise the pattern would be
    // 'ba  *' and miss Baker.
    EXPECT_EQ(searchCriteria(QStringLiteral("ba  "), {QStringLiteral("LastName"), QStringLiteral("FirstName")}),
              QStringLiteral("[LastName] Like 'ba*' or [FirstName] Like 'ba*'"));
    // The apostrophe is doubled so that it does not end the quoted text early.
    EXPECT_EQ(searchCriteria(QStringLiteral("O'Neil"), {QStringLiteral("LastName")}),
              QStringLiteral("[LastName] Like 'O''Neil*'"));
    // The word true becomes a test for not zero instead of a Like pattern, so it does not depend
    // on which non-zero value stands for a ticked box.
    EXPECT_EQ(searchCriteria(QStringLiteral(" True "), {QStringLiteral("Keys")}), QStringLiteral("NOT [Keys] = 0"));
}

// Fields of one table widen the search, while a further table narrows it: "ba" in LastName and
// FirstName finds three members, but "ba" in LastName and Laptop finds nobody, as no laptop begins
// with it.
TEST_P(StaffSearchTest, FindsTheMembersAsTheFindWindowWouldList) {
    const struct Case {
        const char* what;
        QString text;
        QStringList columns;
        std::vector<int> listed;
        // These are positions in listed, not LoadIndex values. With {5, 4, 1} listed, "ba" matches
        // members 5 and 1, which stand at rows 0 and 2.
        std::vector<int> rows;  // expected rows of the list
        // "No records were found" means the tables gave no match at all; "No Matches found" means
        // there were matches, but none of them is in the list.
        QString notice;         // or the message that ends the search
    } cases[] = {
        {"ba in two fields", "ba", {"LastName", "FirstName"}, {1, 2, 3, 4, 5}, {0, 1, 4}, {}},
        {"true on a yes/no field", "true", {"Keys"}, {1, 2, 3, 4, 5}, {0, 2}, {}},
        {"TRUE with a trailing blank", "TRUE ", {"Keys"}, {1, 2, 3, 4, 5}, {0, 2}, {}},
        {"false on a yes/no field", "False", {"Keys"}, {1, 2, 3, 4, 5}, {1}, {}},
        {"yes on a yes/no field", "yes", {"Keys"}, {1, 2, 3, 4, 5}, {}, "Select a checkbox field to search."},
        {"true on a text field", "true", {"LastName"}, {1, 2, 3, 4, 5}, {}, "Select a checkbox field to search."},
        {"an apostrophe", "o'n", {"LastName"}, {1, 2, 3, 4, 5}, {3}, {}},
        {"? stands for any character", "b?r", {"LastName"}, {1, 2, 3, 4, 5}, {1}, {}},
        {"# stands for a digit", "47#1", {"Extension"}, {1, 2, 3, 4, 5}, {0, 1}, {}},
        {"* inside the text", "a*a", {"LastName"}, {1, 2, 3, 4, 5}, {2}, {}},
        {"no match in the second table", "ba", {"LastName", "Laptop"}, {1, 2, 3, 4, 5}, {}, "No records were found"},
        {"matches in both tables", "x", {"Extension", "Laptop"}, {1, 2, 3, 4, 5}, {}, "No records were found"},
        {"matches outside a narrowed list", "ba", {"LastName"}, {3, 4}, {}, "No Matches found"},
        {"a narrowed list in its order", "ba", {"LastName", "FirstName"}, {5, 4, 1}, {0, 2}, {}},
        {"one table matches, the other narrows", "X1", {"Laptop"}, {3, 2}, {0}, {}},
        {"nobody listed", "ba", {"LastName"}, {}, {}, "There are no staff members to search for."},
        {"no text", "", {"LastName"}, {1, 2, 3, 4, 5}, {}, "Enter text to search for."},
        {"no field chosen", "ba", {}, {1, 2, 3, 4, 5}, {}, "Select one or more fields to search on."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StaffSearchResult result = findStaff(*db, search(c.text, c.columns, c.listed));
        // The cases with a notice expect no rows, so a search that ends with a message must not
        // return a partial result.
        EXPECT_EQ(result.matchingRows, c.rows);
        // A missing notice is read as an empty text, which lets the successful cases share this
        // comparison.
        EXPECT_EQ(result.notice ? result.notice->text : QString(), c.notice);
    }
}

TEST_P(StaffSearchTest, NoticesCarryTheirIconsAndTheStaffCountIsOfTheWholeTable) {
    // Only member 1 is listed, yet the count must be 5.
    const StaffSearchResult found = findStaff(*db, search(QStringLiteral("ba"), {QStringLiteral("LastName")}, {1}));
    EXPECT_EQ(found.staffRecords, 5);
    // Baker and Barnes match but only Abbas is listed, which leads to the "No Matches found"
    // notice.
    const StaffSearchResult none = findStaff(*db, search(QStringLiteral("ba"), {QStringLiteral("LastName")}, {3}));
    ASSERT_TRUE(none.notice);
    EXPECT_EQ(none.notice->icon, MessageIcon::Exclamation);
    // The word yes is not accepted for a yes/no field, and that refusal carries the milder icon.
    const StaffSearchResult mismatch = findStaff(*db, search(QStringLiteral("yes"), {QStringLiteral("Keys")}));
    ASSERT_TRUE(mismatch.notice);
    EXPECT_EQ(mismatch.notice->icon, MessageIcon::Information);
}

}  // namespace
