#include "userinfo/recordbinding.h"

#include "platform/engineerror.h"
#include "userinfo/membercaption.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(RecordBinding, TypedTextBecomesTheColumnsValueOrIsRefused) {
    const FieldDef number = FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single);
    const FieldDef date = FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime);
    const FieldDef text = FieldDef::text(QStringLiteral("Mobile"), 100, true);
    const FieldDef strictText = FieldDef::text(QStringLiteral("Code"), 10, false);
    EXPECT_EQ(RecordBinding::recordValueFor(number, QStringLiteral(" 1,234.5 ")), QVariant(1234.5));
    EXPECT_TRUE(RecordBinding::recordValueFor(number, QStringLiteral("")).isNull());
    EXPECT_EQ(RecordBinding::recordValueFor(date, QStringLiteral("07/05/01")), QVariant(QDateTime(QDate(2001, 7, 5), QTime(0, 0))));
    EXPECT_TRUE(RecordBinding::recordValueFor(date, QStringLiteral("  ")).isNull());
    EXPECT_EQ(RecordBinding::recordValueFor(text, QString()), QVariant(QStringLiteral("")));
    EXPECT_TRUE(RecordBinding::recordValueFor(strictText, QString()).isNull());
    for (const auto& [column, typed] : {std::pair{number, "abc"}, std::pair{number, "12 apples"},
                                        std::pair{date, "32/13/99"}, std::pair{date, "soon"}}) {
        SCOPED_TRACE(typed);
        try {
            RecordBinding::recordValueFor(column, QString::fromUtf8(typed));
            ADD_FAILURE() << "accepted";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.number(), EngineErrorCode::TypeConversion);
        }
    }
}

TEST(MemberCaption, GeneralTabTrimsAndOtherTabsCountAMissingNameAsABlank) {
    EXPECT_EQ(generalTabMemberCaption(QStringLiteral(" Walker "), QStringLiteral("Ruth")), QStringLiteral("Walker, Ruth"));
    EXPECT_EQ(generalTabMemberCaption(QStringLiteral("Walker"), QVariant()), QStringLiteral("Walker"));
    EXPECT_EQ(generalTabMemberCaption(QStringLiteral("  "), QStringLiteral("Ruth")), QStringLiteral("Ruth"));
    EXPECT_EQ(generalTabMemberCaption(QVariant(), QVariant()), QString());
    EXPECT_EQ(otherTabMemberCaption(true, QStringLiteral("Walker"), QVariant()), QStringLiteral("Walker,  "));
    EXPECT_EQ(otherTabMemberCaption(true, QStringLiteral(" Walker"), QStringLiteral("Ruth ")), QStringLiteral(" Walker, Ruth "));
    EXPECT_EQ(otherTabMemberCaption(false, QStringLiteral("Walker"), QStringLiteral("Ruth")), QString());
}

}  // namespace
}  // namespace tallimar
