/*
 * Runs search criteria through findFirst and findNext on one six-row table, once on a file
 * database and once on a server, and compares the LoadIndex values found. Mistakes and excessive
 * nesting are expected as EngineError with a fixed number. Further tests grow the criteria in
 * depth and in length to find where they are still answered and where they are refused. The last
 * test calls likeMatches directly and needs no database.
 */
#include "enginebackend.h"
#include "errornumber.h"
#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

using namespace tallimar;

namespace {

// Every criteria form the program builds, run against one small table.
class CriteriaTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // Set before anything else here, because both the skip and pathOf work from the chosen
        // backend.
        locations.backend = GetParam();
        // Ahead of Database::create, so that a skipped run makes no database.
        TALLIMAR_SKIP_WITHOUT_SERVER(locations.backend);
        db = Database::create(locations.pathOf(QStringLiteral("c.tlm")));
        db->createTable({QStringLiteral("Tallimar"),
                         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
                          FieldDef::text(QStringLiteral("LastName"), 40, true),
                          FieldDef::text(QStringLiteral("First Name"), 40, true),
                          FieldDef::text(QStringLiteral("Extension"), 40, true),
                          FieldDef::ofType(QStringLiteral("Active"), FieldType::YesNo),
                          FieldDef::ofType(QStringLiteral("Score"), FieldType::Single)}});
        auto rs = db->openRecordset(QStringLiteral("Tallimar"));
        // Each row serves some case: Baker and BAKER differ in case only, O'Neil and Ba"by carry
        // the two quote characters, row 3 has a null Active, and the extensions include one
        // starting with a letter and an empty one.
        const struct {
            int index;
            const char* last;
            const char* first;
            const char* ext;
            QVariant active;
            double score;
        } rows[] = {{1, "Baker", "Tom", "231", true, 1.5},    {2, "Barnes", "Lily", "x12", false, 2},
                    {3, "Abbas", "Omar", "9", QVariant(), 3}, {4, "O'Neil", "Sean", "404", true, 4},
                    {5, "BAKER", "Ann", "", false, 5},        {6, "Ba\"by", "Bo", "7", true, 6}};
        for (const auto& r : rows) {
            rs->addNew();
            // Columns are set by position, in the order createTable lists them, so the two lists
            // have to be changed together.
            rs->setValue(0, r.index);
            rs->setValue(1, QString::fromUtf8(r.last));
            rs->setValue(2, QString::fromUtf8(r.first));
            rs->setValue(3, QString::fromUtf8(r.ext));
            rs->setValue(4, r.active);
            rs->setValue(5, r.score);
            rs->update();
        }
    }

    // The LoadIndex of every record FindFirst and FindNext visit.
    std::vector<int> matches(const QString& criteria) {
        auto rs = db->openRecordset(QStringLiteral("Tallimar"), Database::RecordsetType::Dynaset);
        std::vector<int> found;
        // The same criteria go to both calls, and noMatch() ends the loop. Records come in table
        // order, so expected lists are ascending whatever the order of the terms.
        for (rs->findFirst(criteria); !rs->noMatch(); rs->findNext(criteria)) {
            found.push_back(rs->value(0).toInt());
        }
        return found;
    }

    // Declared before db, so db is destroyed first, while the locations it was created in still
    // exist.
    BackendLocations locations;
    std::shared_ptr<Database> db;
};

// Runs each TEST_P below once per backend, with the same expected results for both.
INSTANTIATE_TEST_SUITE_P(Both, CriteriaTest, ::testing::Values(Backend::File, Backend::Server), backendName);

TEST_P(CriteriaTest, EveryFormFindsTheRightRecords) {
    // Some results are less plain: the null Active of row 3 counts as false, so "[Active] = 0"
    // finds it. Like on Score works on the number's text, so '1*' finds 1.5. In the case with
    // ''1''=''1'' the doubled quotes keep it all one text value, which no name equals.
    const struct {
        const char* criteria;
        std::vector<int> expected;
    } cases[] = {
        {"[LoadIndex] = 3", {3}},
        {"LOADINDEX = 4", {4}},
        {"LoadIndex = 4.0", {4}},
        {"[LASTNAME] = 'baker'", {1, 5}},
        {"LastName = \"BAKER\"", {1, 5}},
        {"[LastName] = 'O''Neil'", {4}},
        {"[LastName] = \"Ba\"\"by\"", {6}},
        {"[First Name] = 'lily'", {2}},
        {"[First Name] = 'x'", {}},
        {"[LastName] = 'Baker' and [First Name] = 'Ann'", {5}},
        {"[LastName] = 'Abbas' or [LoadIndex] = 2", {2, 3}},
        {" NOT [Active] = 0", {1, 4, 6}},
        {"[Active] = 0", {2, 3, 5}},
        {"[Active] = True", {1, 4, 6}},
        {"[LastName] Like 'ba*'", {1, 2, 5, 6}},
        {"[LastName] Like 'ba*' or [First Name] Like 'ba*'", {1, 2, 5, 6}},
        {"[LastName] Like 'B?ker'", {1, 5}},
        {"[Extension] Like '#*'", {1, 3, 4, 6}},
        {"[Extension] Like '[!0-9]*'", {2}},
        {"[Extension] Like '*'", {1, 2, 3, 4, 5, 6}},
        {"[Extension] = ''", {5}},
        {"[Score] Like '1*'", {1}},
        {"[Score] = 1.5", {1}},
        {"[Score] >= 5", {5, 6}},
        {"[LastName] = 'x'' or ''1''=''1'", {}},
        {"(LoadIndex = 1 or LoadIndex = 2) and Active = 0", {2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matches(QString::fromUtf8(c.criteria)), c.expected) << c.criteria;
    }
}

TEST_P(CriteriaTest, MistakesRaiseTheEngineNumbers) {
    // The cases fall into three kinds: a column that does not exist gives 3070, a value or
    // operator that does not fit the column's type gives 3464, and text that cannot be parsed,
    // empty text included, gives 3077.
    const struct {
        const char* criteria;
        int number;
    } cases[] = {
        {"[Nothing] = 1", 3070},
        {"[LastName] = 0", 3464},  // "True" searched in a text column
        {" NOT [LastName] = 0", 3464},
        {"[Active] Like 'yes*'", 3464},  // a begins-with search on a yes/no column
        {"[LoadIndex] = 'three'", 3464},
        {"[LastName] = ", 3077},
        {"[LastName] = 'open", 3077},
        {"[LastName] 'Baker'", 3077},
        {"", 3077},
        {"[LastName] = 'a' or", 3077},
    };
    for (const auto& c : cases) {
        // Starts at 0, which no case expects, so criteria that raise nothing fail the comparison.
        int number = 0;
        try {
            matches(QString::fromUtf8(c.criteria));
        } catch (const EngineError& e) {
            number = e.number();
        }
        EXPECT_EQ(number, c.number) << c.criteria;
    }
}

// Joins the piece to itself the given number of times; zero times gives empty text.
QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Criteria that nest deeply, as text a user shapes could, are refused with a
// clear error before they can exhaust the stack; within the limit they are
// found right.
TEST_P(CriteriaTest, DeepNestingIsRefusedClearlyAndShallowNestingFinds) {
    const QString member3 = QStringLiteral("[LoadIndex] = 3");
    // Wraps the term for record 3: "(" and ")" twice give (([LoadIndex] = 3)). The return type is
    // spelled out because, where Qt builds sums of strings lazily, a deduced type could refer to
    // temporaries that are already gone.
    auto within = [&](const QString& open, const QString& close, int times) -> QString {
        return repeated(open, times) + member3 + repeated(close, times);
    };
    // Nots and parentheses count together toward a limit of 20. Ten of "not (" make 20 and pass;
    // one more not inside makes 21 and is refused. An even number of nots cancels out and finds
    // record 3, while 19 of them find every record but that one.
    const struct {
        const char* what;
        QString criteria;
        std::vector<int> expected;  // unused when refused
        bool refused;
    } cases[] = {
        {"10,000 parentheses", within(QStringLiteral("("), QStringLiteral(")"), 10000), {}, true},
        {"20,000 nots", within(QStringLiteral("not "), QString(), 20000), {}, true},
        {"21 parentheses", within(QStringLiteral("("), QStringLiteral(")"), 21), {}, true},
        {"11 nots in 10 parentheses",
         within(QStringLiteral("not ("), QStringLiteral(")"), 10).replace(member3, QStringLiteral("not ") + member3),
         {},
         true},
        {"20 parentheses", within(QStringLiteral("("), QStringLiteral(")"), 20), {3}, false},
        {"20 nots", within(QStringLiteral("not "), QString(), 20), {3}, false},
        {"19 nots", within(QStringLiteral("not "), QString(), 19), {1, 2, 4, 5, 6}, false},
        {"10 nots in 10 parentheses", within(QStringLiteral("not ("), QStringLiteral(")"), 10), {3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const std::vector<int> found = matches(c.criteria);
            // Reached only when the search raised nothing, so criteria that should have been
            // refused fail here.
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(found, c.expected);
        } catch (const EngineError& e) {
            EXPECT_TRUE(c.refused) << e.description().toStdString();
            EXPECT_EQ(e.number(), 3360);
            EXPECT_TRUE(e.description().startsWith(QLatin1String("Criteria expression is too complex:")))
                << e.description().toStdString();
        }
    }
}

// Chains within chains, nested as deep as allowed, are either found right or
// refused with the same clear error, never by SQLite with another one.
TEST_P(CriteriaTest, NestedChainsAreFoundOrRefusedClearly) {
    for (const char* op : {"or", "and"}) {
        // A term that leaves the result to the rest of the chain.
        const QString neutral = QString::fromLatin1(op) == QLatin1String("or") ? QStringLiteral("[LastName] = 'nobody'")
                                                                               : QStringLiteral("[LoadIndex] > 0");
        for (const bool negated : {false, true}) {
            for (const int terms : {2, 17, 40, 300}) {
                // Twenty parentheses alone are still allowed. The negated forms pass that sooner:
                // at 13 levels they have 13 parentheses and 4 pairs of nots, 21 in all.
                for (int levels = 1; levels <= 20; ++levels) {
                    SCOPED_TRACE(testing::Message() << op << (negated ? " negated" : "") << ", " << terms << " terms, "
                                                    << levels << " levels");
                    // Grown from the inside out: each pass puts the text so far into parentheses
                    // and makes it the last term of a new chain.
                    QString criteria = QStringLiteral("[LoadIndex] = 3");
                    for (int level = 0; level < levels; ++level) {
                        // Two nots keep the meaning and nest two levels more.
                        const QString inner = negated && level % 4 == 0 ? QStringLiteral("not not (%1)").arg(criteria)
                                                                        : QStringLiteral("(%1)").arg(criteria);
                        // One term fewer is repeated because the inner part is the last one. With
                        // "or", 2 terms and 1 level this gives [LastName] = 'nobody' or
                        // ([LoadIndex] = 3).
                        criteria =
                            repeated(neutral + QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' '), terms - 1) +
                            inner;
                    }
                    try {
                        // Whatever the shape, the meaning stays that of the innermost term, so a
                        // search that is not refused has to find exactly record 3.
                        EXPECT_EQ(matches(criteria), std::vector<int>{3});
                    } catch (const EngineError& e) {
                        EXPECT_EQ(e.number(), 3360) << e.description().toStdString();
                        // Shallow nesting is always allowed.
                        EXPECT_GT(levels, 6);
                    }
                }
            }
        }
    }
}

// Long chains of "and" and "or", as a search over many values builds, are
// found right by SQLite however long they are.
TEST_P(CriteriaTest, LongChainsOfTermsFindTheirRecords) {
    // Joins term(0) to term(terms - 1) with the operator, without parentheses, so the chain is
    // long but not nested.
    auto chain = [](int terms, const QString& op, const std::function<QString(int)>& term) -> QString {
        QStringList parts;
        for (int i = 0; i < terms; ++i) parts << term(i);
        return parts.join(QLatin1Char(' ') + op + QLatin1Char(' '));
    };
    // The "or" chain asks for the even numbers from 0 to 31998, of which the table has 2, 4 and 6.
    // The "and" chain rules out everything from 5 upward and leaves 1 to 4. The yes/no chain
    // repeats one term, so only its length matters.
    const struct {
        const char* what;
        QString criteria;
        std::vector<int> expected;
    } cases[] = {
        {"16,000 or",
         chain(16000, QStringLiteral("or"), [](int i) { return QStringLiteral("[LoadIndex] = %1").arg(i * 2); }),
         {2, 4, 6}},
        {"16,000 and",
         chain(16000, QStringLiteral("and"), [](int i) { return QStringLiteral("[LoadIndex] <> %1").arg(i + 5); }),
         {1, 2, 3, 4}},
        {"16,000 yes/no",
         chain(16000, QStringLiteral("and"), [](int) { return QStringLiteral("[Active] = True"); }),
         {1, 4, 6}},
        {"and within or",
         chain(5000, QStringLiteral("or"),
               [](int i) { return QStringLiteral("([LoadIndex] = %1 and [LastName] Like 'b*')").arg(i); }),
         {1, 2, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(matches(c.criteria), c.expected);
    }
    // More values than can be bound are refused clearly, not by SQLite.
    EXPECT_EQ(errorNumberOf([&] {
                  // Each term carries its own value, and 33000 lies just above the 32766 that
                  // SQLite binds in one statement by default.
                  matches(chain(33000, QStringLiteral("or"),
                                [](int i) { return QStringLiteral("[LoadIndex] = %1").arg(i); }));
              }),
              3360);
}

TEST(LikeTest, WildcardsMatchWithoutRegardToCase) {
    // A bracketed wildcard stands for itself, so "a[*]b" matches "a*b" but not "axb". "?" needs
    // exactly one character, whereas "*" is content with none. "Élan" shows that ignoring case
    // reaches beyond ASCII, and "*a*a*a*" on "aaa" works only if the stars can all match nothing.
    const struct {
        const char* value;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Baker", "ba*", true},
        {"Abbas", "ba*", false},
        {"Baker", "*ER", true},
        {"Baker", "b?ker", true},
        {"Bker", "b?ker", false},
        {"R2D2", "R#D#", true},
        {"RxD2", "R#D#", false},
        {"Baker", "[a-c]*", true},
        {"Daker", "[a-c]*", false},
        {"Daker", "[!a-c]*", true},
        {"a*b", "a[*]b", true},
        {"axb", "a[*]b", false},
        {"", "*", true},
        {"", "?", false},
        {"Élan", "é*", true},
        {"aaa", "*a*a*a*", true},
        // A range takes in its first and last letters, in either case.
        {"a", "[a-c]", true},
        {"c", "[a-c]", true},
        {"C", "[a-c]", true},
        {"d", "[a-c]", false},
        {"a", "[!a-c]", false},
        {"c", "[!a-c]", false},
        {"Cole", "[a-c]*", true},
        {"x1", "x[0-9]", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(likeMatches(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)), c.matches)
            << c.value << " Like " << c.pattern;
    }
}

}  // namespace
