/*
 * Checks how dates are formatted, read, counted and shown, how colours are numbered, and how the
 * local time zone is settled. Most tests run a table of inputs with their expected results, so a
 * new case is usually one more row. Formatting and reading are also checked against each other:
 * what is shown in a locale must read back as the same moment. The tests that change the locale or
 * the TZ variable do so for the process and have to put it back.
 */
#include "platform/dates.h"
#include "inlocale.h"
#include "platform/engineerror.h"
#include "platform/valueconversion.h"

#include <gtest/gtest.h>

using namespace tallimar;

TEST(DatesTest, FormatsByPattern) {
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    // The meaning of mm depends on its neighbours: the month 03 in "mm/dd/yy", but the minutes 05
    // after hours or before seconds. An AM/PM or a/p mark switches hours to the twelve-hour clock,
    // so 14 becomes 2. In "q w y", March is in quarter 1, Saturday is day 7 with Sunday as 1, and
    // the day of the year is 31 + 28 + 7 = 66. A backslash or quotes make text literal.
    const std::pair<const char*, const char*> cases[] = {
        {"mm/dd/yy", "03/07/26"},     {"MM/DD/YY", "03/07/26"},
        {"m/d/yyyy", "3/7/2026"},     {"ddd, d mmmm yyyy", "Sat, 7 March 2026"},
        {"dddd mmm", "Saturday Mar"}, {"yyyy-mm-dd", "2026-03-07"},
        {"hh:mm:ss", "14:05:09"},     {"h:nn AM/PM", "2:05 PM"},
        {"h:mm am/pm", "2:05 pm"},    {"hh:mm a/p", "02:05 p"},
        {"\\d\"ay\" d", "day 7"},     {"mm:ss", "05:09"},
        {"q w y", "1 7 66"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(formatDate(when, QString::fromLatin1(pattern)), QString::fromLatin1(expected)) << pattern;
    }
    EXPECT_EQ(formatDate(QDate(2001, 12, 25), QStringLiteral("mm/dd/yy")), QStringLiteral("12/25/01"));
    // The hour after midnight is 12 on the twelve-hour clock, not 0.
    EXPECT_EQ(formatDate(QDateTime(QDate(2026, 1, 1), QTime(0, 30)), QStringLiteral("h:mm AM/PM")),
              QStringLiteral("12:30 AM"));
}

TEST(DatesTest, DaysTestsAndDefaultTexts) {
    // February 2026 has 28 days, so the 27th to 2 March is three days. The sign follows the order
    // of the arguments.
    EXPECT_EQ(daysBetween(QDate(2026, 2, 27), QDate(2026, 3, 2)), 3);
    EXPECT_EQ(daysBetween(QDate(2026, 3, 2), QDate(2026, 2, 27)), -3);
    EXPECT_TRUE(isDateText(QStringLiteral("12/20/2026")));
    EXPECT_TRUE(isDateText(QStringLiteral("2026-12-20")));
    // Neither 13 nor 45 can be a month, so swapping day and month does not help either.
    EXPECT_FALSE(isDateText(QStringLiteral("13/45/2026")));
    EXPECT_FALSE(isDateText(QStringLiteral("soon")));
    // The tests run in US English.
    EXPECT_EQ(defaultDateText(QDate(2026, 3, 7)), QStringLiteral("3/7/26"));
    // A time of exactly midnight counts as no time and is left out.
    EXPECT_EQ(defaultDateText(QDateTime(QDate(2026, 3, 7), QTime(0, 0))), QStringLiteral("3/7/26"));
    EXPECT_EQ(defaultDateText(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9))), QStringLiteral("3/7/26 2:05:09 PM"));
    EXPECT_EQ(defaultNumberText(5.0), QStringLiteral("5"));
    EXPECT_EQ(defaultNumberText(0.5), QStringLiteral("0.5"));
}

// The long time leaves out the time zone, which a stored time has not, and
// with it the brackets or the comma that set the zone apart.
TEST(DatesTest, TimesShowNoTraceOfTheTimeZone) {
    const QDateTime when(QDate(2001, 7, 5), QTime(9, 30, 15));
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "9:30:15 AM"},
        {"fa_IR", "\u06F9:\u06F3\u06F0:\u06F1\u06F5"},  // "H:mm:ss (t)"
        {"ca_ES", "9:30:15"},                           // "H:mm:ss (t)"
        {"zh_HK", "\u4E0A\u53489:30:15"},               // "t APh:mm:ss"
        {"yue_HK", "\u4E0A\u53489:30:15"},              // "APh:mm:ss [t]"
        {"be_BY", "09:30:15"},                          // "HH:mm:ss, t"
    };
    for (const auto& [name, time] : cases) {
        SCOPED_TRACE(name);
        // Built inside the loop body, so one locale ends before the next begins.
        InLocale locale(name);
        EXPECT_EQ(formatDate(when, QStringLiteral("ttttt")), QString::fromUtf8(time));
        const QString shown = defaultDateText(when);
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(time))) << shown.toStdString();
        // Reading happens in the same locale as showing, so local digits and day marks must be
        // understood again, to the second.
        EXPECT_EQ(readTypedDate(shown), when) << shown.toStdString();
    }
}

TEST(DatesTest, StandardColoursByNumber) {
    // The numbers are laid out as 0xBBGGRR, red in the lowest byte: colour 12 is 0x0000FF, which
    // is pure red, and colour 1 is 0x800000, a half-bright blue.
    const std::pair<int, quint32> cases[] = {
        {0, 0x000000}, {1, 0x800000}, {7, 0xC0C0C0}, {12, 0x0000FF}, {15, 0xFFFFFF}};
    for (const auto& [number, bgr] : cases) EXPECT_EQ(standardColour(number), bgr) << number;
    // The valid numbers run from 0 to 15, so 16 is the first one refused.
    EXPECT_THROW(standardColour(16), EngineError);
    EXPECT_EQ(colourFromBgr(standardColour(12)), QColor(255, 0, 0));
    EXPECT_EQ(colourFromBgr(standardColour(1)), QColor(0, 0, 128));
    // Three different bytes make any mix-up of the channels visible.
    EXPECT_EQ(bgrFromColour(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(DatesTest, ATypedDateReadsDigitsFromOutsideTheBasicPlane) {
    // 2001-07-05 in mathematical bold digits.
    const QString bold =
        QString::fromUtf8("\U0001D7D0\U0001D7CE\U0001D7CE\U0001D7CF-\U0001D7CE\U0001D7D5-\U0001D7CE\U0001D7D3");
    // Each of these digits takes two UTF-16 units, so a reader that looks at one QChar at a time
    // would find no digit here.
    EXPECT_EQ(readTypedDate(bold).date(), QDate(2001, 7, 5));
}

// Dates in the stored form are read as the general reader reads them: the
// same day and time, local, and no date where the digits make none.
TEST(DatesTest, StoredDatesReadAsTheirDigitsSay) {
    // Blanks around the text are accepted, a T may stand for the space, and a missing time means
    // midnight. The year 0099 stays 99 and is not moved into a later century. A day the month
    // lacks, an hour of 24 or a letter among the digits gives an invalid date.
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2001-01-01 00:00:00", QDateTime(QDate(2001, 1, 1), QTime(0, 0))},
        {"2024-12-31 23:59:59", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))},
        {" 1998-07-04 08:30:05 ", QDateTime(QDate(1998, 7, 4), QTime(8, 30, 5))},
        {"0099-03-01 12:00:00", QDateTime(QDate(99, 3, 1), QTime(12, 0))},
        {"1998-02-31 00:00:00", QDateTime()},
        {"1998-02-01 24:00:00", QDateTime()},
        {"1998-0a-01 10:00:00", QDateTime()},
        {"2024-05-06", QDateTime(QDate(2024, 5, 6), QTime(0, 0))},
        {"2024-05-06T07:08:09", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime read = parseDateText(QString::fromLatin1(c.text));
        EXPECT_EQ(read.isValid(), c.expected.isValid());
        if (!c.expected.isValid()) continue;
        EXPECT_EQ(read.date(), c.expected.date());
        EXPECT_EQ(read.time(), c.expected.time());
        EXPECT_EQ(read.timeSpec(), Qt::LocalTime);
    }
}

// Settling the time zone names the system's own zone where none is named,
// keeps a zone the user named, and leaves local times as they were.
TEST(DatesTest, SettlingTheTimeZoneKeepsLocalTimes) {
    const QByteArray saved = qgetenv("TZ");
    // qgetenv gives an empty value both for an unset and for an empty variable, so whether TZ was
    // set is remembered separately.
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QDateTime summer(QDate(2024, 7, 1), QTime(12, 0));
    const QDateTime winter(QDate(2024, 1, 1), QTime(12, 0));
    qunsetenv("TZ");
    // The moment is built anew from date and time each time, so its offset is worked out under the
    // zone now in force. A summer and a winter day together catch a zone settled without its
    // daylight saving rules.
    const int summerOffset = QDateTime(summer.date(), summer.time()).offsetFromUtc();
    const int winterOffset = QDateTime(winter.date(), winter.time()).offsetFromUtc();
    settleLocalTimeZone();
#if defined(__GLIBC__)
    EXPECT_TRUE(qEnvironmentVariableIsSet("TZ"));
#endif
    EXPECT_EQ(QDateTime(summer.date(), summer.time()).offsetFromUtc(), summerOffset);
    EXPECT_EQ(QDateTime(winter.date(), winter.time()).offsetFromUtc(), winterOffset);
    // A zone that is already named must survive the call unchanged.
    qputenv("TZ", QByteArrayLiteral("UTC0"));
    settleLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral("UTC0"));
    if (wasSet) {
        qputenv("TZ", saved);
    } else {
        qunsetenv("TZ");
    }
}
