/*
 * Checks the round trip between a record's value and the text in its field. displayText writes a
 * value in the locale's form, recordValueFor turns typed text into the column's value or throws an
 * EngineError, and refusalText words the refusal. The forms follow the locale in force, so the
 * locale tests set one before they call any of these. The last test covers the captions made from
 * a member's names.
 */
#include "userinfo/recordbinding.h"

#include "inlocale.h"
#include "platform/engineerror.h"
#include "userinfo/calendarmonth.h"
#include "userinfo/membercaption.h"

#include <QDateTime>
#include <QLocale>

#include <vector>

#include <gtest/gtest.h>

namespace tallimar {
namespace {

TEST(RecordBinding, TypedTextBecomesTheColumnsValueOrIsRefused) {
    const FieldDef number = FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single);
    const FieldDef date = FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime);
    const FieldDef text = FieldDef::text(QStringLiteral("Mobile"), 100, true);
    const FieldDef strictText = FieldDef::text(QStringLiteral("Code"), 10, false);
    EXPECT_EQ(RecordBinding::recordValueFor(number, QStringLiteral(" 1234.5 ")), QVariant(1234.5));
    EXPECT_TRUE(RecordBinding::recordValueFor(number, QStringLiteral("")).isNull());
    // No locale is set in this test, so reading this as 5 July relies on a default that puts the
    // month first.
    EXPECT_EQ(RecordBinding::recordValueFor(date, QStringLiteral("07/05/01")),
              QVariant(QDateTime(QDate(2001, 7, 5), QTime(0, 0))));
    EXPECT_TRUE(RecordBinding::recordValueFor(date, QStringLiteral("  ")).isNull());
    // An empty text stays an empty string in the column made with true, but becomes null in the
    // one made with false.
    EXPECT_EQ(RecordBinding::recordValueFor(text, QString()), QVariant(QStringLiteral("")));
    EXPECT_TRUE(RecordBinding::recordValueFor(strictText, QString()).isNull());
    // The whole text has to be a number or a date: "12 apples" must not be read as 12, nor
    // "1,234.5" as 1 or 1234.5.
    for (const auto& [column, typed] :
         {std::pair{number, "abc"}, std::pair{number, "12 apples"}, std::pair{number, "1,234.5"},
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

// Midnight is the default because a date typed without a time is stored with that time.
QDateTime at(int year, int month, int day, QTime time = QTime(0, 0)) {
    return QDateTime(QDate(year, month, day), time);
}

// A date field reads dates back in the very form it shows them, ISO dates in
// every locale, and refuses anything else instead of guessing an order.
TEST(RecordBinding, DateFieldsReadDatesInTheFormTheyShowThem) {
    // The same text can mean different days: 07/04/2009 is 4 July under en_US and 7 April under
    // en_GB.
    const struct {
        const char* locale;
        const char* shown;   // 7 April 2009 as the field shows it
        const char* picked;  // 5 July 2001 as the date picker writes it
        // Two-digit years land in different centuries: 99 is read as 1999, but 09, 25 and 29 as
        // 2009, 2025 and 2029.
        std::vector<std::pair<const char*, QDateTime>> read;
        // These fail for different reasons: day and month in the other order, a day that does not
        // exist such as 29 February 2009, a missing year, another locale's separator, or words.
        std::vector<const char*> refused;
    } cases[] = {
        {"en_US",
         "4/7/09",
         "7/5/01",
         {{"07/04/2009", at(2009, 7, 4)},
          {"4/7/09", at(2009, 4, 7)},
          {" 12/31/99 ", at(1999, 12, 31)},
          {"1/2/29", at(2029, 1, 2)},
          {"2009-04-07", at(2009, 4, 7)},
          {"4/7/09 2:05:09 PM", at(2009, 4, 7, QTime(14, 5, 9))},
          {"2009-04-07 14:05", at(2009, 4, 7, QTime(14, 5))}},
         {"31/12/2009", "2/29/2009", "4/7", "04.07.2009", "2009/04/07", "4/7/209", "April 7", "4/7/09 noon"}},
        {"en_GB",
         "07/04/2009",
         "05/07/2001",
         {{"07/04/2009", at(2009, 4, 7)},
          {"7/4/09", at(2009, 4, 7)},
          {"31/12/1999", at(1999, 12, 31)},
          {"2009-04-07", at(2009, 4, 7)},
          {"07/04/2009 14:05:09", at(2009, 4, 7, QTime(14, 5, 9))}},
         {"12/31/2009", "29/02/2009", "7/4", "07.04.2009", "2009-13-01", "07-04-2009"}},
        {"de_DE",
         "07.04.09",
         "05.07.01",
         {{"03.04.25", at(2025, 4, 3)},
          {"3.4.2025", at(2025, 4, 3)},
          {"07.04.09", at(2009, 4, 7)},
          {"2009-04-07", at(2009, 4, 7)},
          {"07.04.09 14:05", at(2009, 4, 7, QTime(14, 5))}},
         {"04/03/25", "31.04.25", "3.4.", "3.4", "2025.04.03"}},
        {"fr_FR",
         "07/04/2009",
         "05/07/2001",
         {{"07/04/2009", at(2009, 4, 7)}, {"31/12/99", at(1999, 12, 31)}, {"2009-04-07", at(2009, 4, 7)}},
         {"12/31/2009", "07.04.2009", "demain", "7 avril 2009"}},
    };
    const FieldDef date = FieldDef::ofType(QStringLiteral("Start"), FieldType::DateTime);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Made inside the loop so that each case's locale is in force for all the calls below it.
        InLocale locale(c.locale);
        EXPECT_EQ(RecordBinding::displayText(date, at(2009, 4, 7)), QString::fromUtf8(c.shown));
        EXPECT_EQ(pickedDateText({2001, 7, 5}), QString::fromUtf8(c.picked));
        // The refusal shows 5 July 2001 as its example, in the same form that the date picker
        // writes, so the hint is itself a text the field accepts.
        EXPECT_TRUE(RecordBinding::refusalText(date, QStringLiteral("soon")).contains(QString::fromUtf8(c.picked)));
        // The times go down to the second, so a shown text without seconds would bring 09:30:15
        // back as another value. 1999 checks that a short year returns to its own century, and 29
        // February 2020 that a leap day survives.
        for (const QDateTime& when :
             {at(2009, 4, 7), at(1999, 12, 31), at(2001, 7, 5, QTime(9, 30, 15)), at(2020, 2, 29, QTime(23, 59, 59))}) {
            const QString shown = RecordBinding::displayText(date, when);
            EXPECT_EQ(RecordBinding::recordValueFor(date, shown), QVariant(when)) << shown.toStdString();
        }
        for (const auto& [typed, when] : c.read) {
            EXPECT_EQ(RecordBinding::recordValueFor(date, QString::fromUtf8(typed)), QVariant(when)) << typed;
        }
        // Each text must raise the conversion error; a result of null would not do, since that is
        // what a blank field gives.
        for (const char* typed : c.refused) {
            try {
                RecordBinding::recordValueFor(date, QString::fromUtf8(typed));
                ADD_FAILURE() << typed << " was read as a date";
            } catch (const EngineError& e) {
                EXPECT_EQ(e.number(), EngineErrorCode::TypeConversion) << typed;
            }
        }
    }
}

// A number field shows its number in the locale's form and reads that text
// back as the same number, so a value left as it is or typed again as it is
// shown is stored unchanged, whatever the locale.
TEST(RecordBinding, NumberFieldsReadNumbersInTheFormTheyShowThem) {
    // A point is read as the decimal sign in all these locales, even in de_DE, where it also
    // groups thousands. Refusing grouped texts keeps the two uses apart: otherwise "4.250" could
    // mean 4.25 or 4250.
    const struct {
        const char* locale;
        const char* shown;    // 4250.5 as the field shows it
        const char* plain;    // the same with a point, also read
        const char* grouped;  // refused rather than read as a guess
    } cases[] = {
        {"en_US", "4250.5", "4250.5", "4,250.5"},
        {"en_GB", "4250.5", "4250.5", "4,250.5"},
        {"de_DE", "4250,5", "4250.5", "4.250,5"},
        {"fr_FR", "4250,5", "4250.5", "4\u202F250,5"},
    };
    const FieldDef single = FieldDef::ofType(QStringLiteral("Salary"), FieldType::Single);
    const FieldDef whole = FieldDef::ofType(QStringLiteral("Desk"), FieldType::Long);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        InLocale locale(c.locale);
        EXPECT_EQ(RecordBinding::displayText(single, 4250.5), QString::fromUtf8(c.shown));
        // Shown without grouping, because a grouped text would be refused when it is read back.
        EXPECT_EQ(RecordBinding::displayText(whole, 1234567), QStringLiteral("1234567"));
        // These values are exact in binary, so comparing for equality is fair. 1234567 needs seven
        // digits and 3.0e9 + 0.5 needs eleven, so a text cut to six significant digits would fail,
        // and the last is also beyond a 32-bit integer.
        for (const double value : {4250.5, -0.75, 1234567.0, 3.0e9 + 0.5}) {
            const QString shown = RecordBinding::displayText(single, value);
            EXPECT_EQ(RecordBinding::recordValueFor(single, shown), QVariant(value)) << shown.toStdString();
        }
        // The value read back is a double even for a Long column, hence -32768.0.
        EXPECT_EQ(RecordBinding::recordValueFor(whole, RecordBinding::displayText(whole, -32768)), QVariant(-32768.0));
        for (const FieldDef& column : {single, whole}) {
            // The Long column gets 4250.5 as well: reading does not round to the column's type.
            EXPECT_EQ(RecordBinding::recordValueFor(column, QString::fromUtf8(c.plain)), QVariant(4250.5));
            try {
                RecordBinding::recordValueFor(column, QString::fromUtf8(c.grouped));
                ADD_FAILURE() << c.grouped << " was read as a number";
            } catch (const EngineError& e) {
                EXPECT_EQ(e.number(), EngineErrorCode::TypeConversion);
            }
            // The message quotes the text as typed; only its start is compared, so more may
            // follow.
            EXPECT_TRUE(RecordBinding::refusalText(column, QString::fromUtf8(c.grouped))
                            .startsWith(QStringLiteral("'%1' is not a number.").arg(QString::fromUtf8(c.grouped))));
        }
    }
}

TEST(MemberCaption, GeneralTabTrimsAndOtherTabsCountAMissingNameAsABlank) {
    // Both names are trimmed and joined with a comma and a blank. If either is null or blank the
    // comma goes too, leaving "Walker" or "Ruth" alone.
    EXPECT_EQ(generalTabMemberCaption(QStringLiteral(" Walker "), QStringLiteral("Ruth")),
              QStringLiteral("Walker, Ruth"));
    EXPECT_EQ(generalTabMemberCaption(QStringLiteral("Walker"), QVariant()), QStringLiteral("Walker"));
    EXPECT_EQ(generalTabMemberCaption(QStringLiteral("  "), QStringLiteral("Ruth")), QStringLiteral("Ruth"));
    EXPECT_EQ(generalTabMemberCaption(QVariant(), QVariant()), QString());
    // Nothing is trimmed here, and the missing first name counts as one blank after the separator,
    // so "Walker" is followed by a comma and two blanks.
    EXPECT_EQ(otherTabMemberCaption(true, QStringLiteral("Walker"), QVariant()), QStringLiteral("Walker,  "));
    EXPECT_EQ(otherTabMemberCaption(true, QStringLiteral(" Walker"), QStringLiteral("Ruth ")),
              QStringLiteral(" Walker, Ruth "));
    // With false there is no caption, even though both names are given.
    EXPECT_EQ(otherTabMemberCaption(false, QStringLiteral("Walker"), QStringLiteral("Ruth")), QString());
}

}  // namespace
}  // namespace tallimar
