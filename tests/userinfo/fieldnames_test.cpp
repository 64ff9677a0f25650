/*
 * Checks which name a new field is given and which names are accepted for fields and tabs. Both
 * name checks compare against the names already in use without regard to case, and answer with a
 * NameProblem instead of throwing.
 */
#include "userinfo/fieldnames.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(FieldNames, NewFieldNamesTakeTheSmallestFreeNumber) {
    EXPECT_EQ(uniqueFieldName(FieldType::Text, {QStringLiteral("LoadIndex")}), QStringLiteral("Text1"));
    // Numbering fills the first gap and does not go on from the highest number, so Text1 and Text3
    // leave Text2.
    EXPECT_EQ(uniqueFieldName(FieldType::Text,
                              {QStringLiteral("LoadIndex"), QStringLiteral("Text1"), QStringLiteral("Text3")}),
              QStringLiteral("Text2"));
    // Any column blocks a name, whatever its type or case.
    EXPECT_EQ(uniqueFieldName(FieldType::Text,
                              {QStringLiteral("LoadIndex"), QStringLiteral("text1"), QStringLiteral("TEXT2")}),
              QStringLiteral("Text3"));
    EXPECT_EQ(uniqueFieldName(FieldType::YesNo, {QStringLiteral("LoadIndex")}), QStringLiteral("Checkbox1"));
    // A type without a name of its own gives an empty string, which a caller has to test for
    // before creating a column.
    EXPECT_EQ(uniqueFieldName(FieldType::Long, {QStringLiteral("LoadIndex")}), QString());
}

struct NameCase {
    const char* name;
    NameProblem problem;
};

TEST(FieldNames, FieldNameRules) {
    const TableDef table{QStringLiteral("Contact"),
                         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
                          FieldDef::text(QStringLiteral("Mobile"), 20, true),
                          FieldDef::ofType(QStringLiteral("Notes"), FieldType::Memo)}};
    // A field is checked together with its table, so "NOTES" clashes with the memo field, while
    // "mobile" does not clash with the field that already bears that name.
    const FieldDef& shortText = table.fields[1];
    const FieldDef& memo = table.fields[2];
    const NameCase forShortText[] = {
        {"Phone", NameProblem::None},
        {"mobile", NameProblem::None},  // its own name in another case
        {"   ", NameProblem::Blank},
        {"Mobile.Work", NameProblem::ForbiddenCharacter},
        {"It's", NameProblem::ForbiddenCharacter},
        {"a|b", NameProblem::ForbiddenCharacter},
        {"NOTES", NameProblem::AlreadyUsed},
        {"12345678901234567890", NameProblem::None},
        {"123456789012345678901", NameProblem::TooLong},
    };
    for (const NameCase& c : forShortText) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkFieldName(QString::fromUtf8(c.name), shortText, table), c.problem);
    }
    // The limit depends on the field, so a name that suits the memo can be too long for the short
    // text. A name of exactly the limit passes: 20 characters here and 48 for the memo, but not 21
    // or 49.
    EXPECT_EQ(fieldNameLimit(shortText), 20);
    EXPECT_EQ(fieldNameLimit(memo), 48);
    EXPECT_EQ(checkFieldName(QString(48, QLatin1Char('x')), memo, table), NameProblem::None);
    EXPECT_EQ(checkFieldName(QString(49, QLatin1Char('x')), memo, table), NameProblem::TooLong);
}

TEST(FieldNames, TabNameRules) {
    // A tab's name must differ from all table names in this list, including those of definitions
    // tables such as "Rooms Field Defs".
    const QStringList tables{QStringLiteral("Tallimar"), QStringLiteral("Tab Defs"), QStringLiteral("Rooms"),
                             QStringLiteral("Rooms Field Defs")};
    // Blanks around a name do not make it invalid, but a name of blanks alone counts as Blank.
    EXPECT_EQ(checkTabName(QStringLiteral(" Parking "), tables), NameProblem::None);
    EXPECT_EQ(checkTabName(QStringLiteral("tab defs"), tables), NameProblem::AlreadyUsed);
    EXPECT_EQ(checkTabName(QStringLiteral("ROOMS FIELD DEFS"), tables), NameProblem::AlreadyUsed);
    EXPECT_EQ(checkTabName(QStringLiteral("  "), tables), NameProblem::Blank);
    EXPECT_EQ(checkTabName(QString(41, QLatin1Char('t')), tables), NameProblem::TooLong);
    EXPECT_EQ(checkTabName(QStringLiteral("[Rooms]"), tables), NameProblem::ForbiddenCharacter);
}

}  // namespace
}  // namespace tallimar
