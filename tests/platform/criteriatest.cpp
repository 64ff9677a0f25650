#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tallimar;

namespace {

// Every criteria form the program builds, run against one small table.
class CriteriaTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = Database::create(dir.filePath(QStringLiteral("c.tlm")));
        db->createTable({QStringLiteral("Tallimar"),
                         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
                          FieldDef::text(QStringLiteral("LastName"), 40, true),
                          FieldDef::text(QStringLiteral("First Name"), 40, true),
                          FieldDef::text(QStringLiteral("Extension"), 40, true),
                          FieldDef::ofType(QStringLiteral("Active"), FieldType::YesNo),
                          FieldDef::ofType(QStringLiteral("Score"), FieldType::Single)}});
        auto rs = db->openRecordset(QStringLiteral("Tallimar"));
        const struct {
            int index;
            const char* last;
            const char* first;
            const char* ext;
            QVariant active;
            double score;
        } rows[] = {{1, "Baker", "Tom", "231", true, 1.5},     {2, "Barnes", "Lily", "x12", false, 2},
                    {3, "Abbas", "Omar", "9", QVariant(), 3},  {4, "O'Neil", "Sean", "404", true, 4},
                    {5, "BAKER", "Ann", "", false, 5},         {6, "Ba\"by", "Bo", "7", true, 6}};
        for (const auto& r : rows) {
            rs->addNew();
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
        for (rs->findFirst(criteria); !rs->noMatch(); rs->findNext(criteria)) {
            found.push_back(rs->value(0).toInt());
        }
        return found;
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db;
};

TEST_F(CriteriaTest, EveryFormFindsTheRightRecords) {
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

TEST_F(CriteriaTest, MistakesRaiseTheEngineNumbers) {
    const struct {
        const char* criteria;
        int number;
    } cases[] = {
        {"[Nothing] = 1", 3070},
        {"[LastName] = 0", 3464},          // "True" searched in a text column
        {" NOT [LastName] = 0", 3464},
        {"[Active] Like 'yes*'", 3464},    // a begins-with search on a yes/no column
        {"[LoadIndex] = 'three'", 3464},
        {"[LastName] = ", 3077},
        {"[LastName] = 'open", 3077},
        {"[LastName] 'Baker'", 3077},
        {"", 3077},
        {"[LastName] = 'a' or", 3077},
    };
    for (const auto& c : cases) {
        int number = 0;
        try {
            matches(QString::fromUtf8(c.criteria));
        } catch (const EngineError& e) {
            number = e.number();
        }
        EXPECT_EQ(number, c.number) << c.criteria;
    }
}

TEST(LikeTest, WildcardsMatchWithoutRegardToCase) {
    const struct {
        const char* value;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Baker", "ba*", true},   {"Abbas", "ba*", false},  {"Baker", "*ER", true},  {"Baker", "b?ker", true},
        {"Bker", "b?ker", false}, {"R2D2", "R#D#", true},   {"RxD2", "R#D#", false}, {"Baker", "[a-c]*", true},
        {"Daker", "[a-c]*", false}, {"Daker", "[!a-c]*", true}, {"a*b", "a[*]b", true}, {"axb", "a[*]b", false},
        {"", "*", true},          {"", "?", false},         {"Élan", "é*", true},    {"aaa", "*a*a*a*", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(likeMatches(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)), c.matches)
            << c.value << " Like " << c.pattern;
    }
}

}  // namespace
