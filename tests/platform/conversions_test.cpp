/*
 * Checks how text becomes numbers and booleans and how numbers become text. Rounding, 16-bit
 * integers, booleans and singles are tried on fixed tables, where an empty optional stands for
 * refused text. Numbers in fields are then tried under several locales, each value being shown and
 * read back, and digits of other scripts are reduced to plain ones.
 */
#include "platform/conversions.h"

#include "inlocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tallimar;

TEST(ConversionsTest, RoundsHalvesToTheEvenNeighbour) {
    // Only an exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.5001
    // already gives 3. The pair around 32767 shows that rounding itself does not stop at 16 bits.
    const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2},         {2.5, 2},        {3.5, 4},    {-0.5, 0},
                                               {-1.5, -2}, {-2.5, -2},       {2.4999, 2},     {2.5001, 3}, {-2.6, -3},
                                               {7, 7},     {32766.5, 32766}, {32767.5, 32768}};
    for (const auto& [value, expected] : cases) {
        // A result of minus zero for -0.5 would still compare equal to 0.
        EXPECT_EQ(bankersRound(value), expected) << value;
        EXPECT_EQ(roundToInt(value), int(expected)) << value;
    }
}

TEST(ConversionsTest, ReadsSixteenBitIntegers) {
    // Range is judged after rounding: "32767.5" goes to the even 32768 and is refused. Hexadecimal
    // is taken as a bit pattern, so "&HFFFF" is -1. Grouping is accepted here, "1,000" being 1000,
    // which the field numbers further down refuse.
    const std::pair<const char*, std::optional<qint16>> cases[] = {
        {" 20", 20},      {"20 ", 20},   {"2.5", 2},      {"3.5", 4},      {"-32768", -32768},
        {"32767", 32767}, {"32768", {}}, {"32767.5", {}}, {"1,000", 1000}, {"1e3", 1000},
        {"&HFFFF", -1},   {"&H10", 16},  {"", {}},        {"  ", {}},      {"abc", {}},
        {"12abc", {}},    {"1.2.3", {}}, {"-", {}},       {"+7", 7},       {"1e", {}}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(toInt16(QString::fromLatin1(text)), expected) << text;
    }
}

TEST(ConversionsTest, ReadsBooleansAndSingles) {
    // The words True and False count in any case, and a number is true unless it is zero. Other
    // words give no value at all rather than false.
    const std::pair<const char*, std::optional<bool>> booleans[] = {{"True", true}, {"FALSE", false}, {" true ", true},
                                                                    {"0", false},   {"-1", true},     {"2.5", true},
                                                                    {"yes", {}},    {"", {}},         {"Truth", {}}};
    for (const auto& [text, expected] : booleans) EXPECT_EQ(toBoolean(QString::fromLatin1(text)), expected) << text;

    // "1e39" is a valid number but lies above the largest single, about 3.4e38, so it is refused
    // instead of becoming infinite.
    const std::pair<const char*, std::optional<float>> singles[] = {{" 9", 9.0f}, {"8.5", 8.5f}, {"-0.25", -0.25f},
                                                                    {"1e39", {}}, {"nine", {}},  {"", {}}};
    for (const auto& [text, expected] : singles) EXPECT_EQ(toSingle(QString::fromLatin1(text)), expected) << text;

    EXPECT_EQ(booleanText(true), QStringLiteral("True"));
    EXPECT_EQ(booleanText(false), QStringLiteral("False"));
}

// Numbers in fields are shown the locale's way without grouping and read
// back exactly as shown; the plain form with a point is read only where it
// cannot be a grouped number, and anything else is refused, never guessed.
TEST(ConversionsTest, FieldNumbersReadBackInTheFormTheyAreShown) {
    const struct {
        const char* locale;
        const char* shown;          // 4250.5 as fields show it
        const char* shownNegative;  // -2.5
        // Under de_DE "1.234" reads as 1.234 and not as 1234, while "1.234.567" is refused because
        // it has two points.
        std::vector<std::pair<const char*, double>> read;
        std::vector<const char*> refused;
    } cases[] = {
        {"en_US",
         "4250.5",
         "-2.5",
         {{"4250.5", 4250.5}, {" 42 ", 42}, {"+7", 7}, {".5", 0.5}, {"1E3", 1000}, {"1e-2", 0.01}},
         {"4250,5", "1,234", "1,234.5", "4.250,5", "1.2.3", "12.5k", "&H10", "inf", "nan", "1 234", "--1", "-", "1e",
          "e3"}},
        {"en_GB",
         "4250.5",
         "-2.5",
         {{"4250.5", 4250.5}, {"-0.25", -0.25}, {"1234567", 1234567}},
         {"4250,5", "1,234", "4.250,5", "1.2.3"}},
        {"de_DE",
         "4250,5",
         "-2,5",
         {{"4250,5", 4250.5},
          {"4250.5", 4250.5},
          {"1.234", 1.234},
          {" -2,5 ", -2.5},
          {",5", 0.5},
          {"1,5E3", 1500},
          {"1.5e3", 1500}},
         {"4.250,5", "1.234.567", "4,250.5", "1,2,3", "4 250,5", "12,5k"}},
        {"fr_FR",
         "4250,5",
         "-2,5",
         {{"4250,5", 4250.5}, {"4250.5", 4250.5}, {"-2,5", -2.5}},
         {"4\u202F250,5", "4 250,5", "4.250,5", "4,250.5", "1.2.3"}},
        // Digits of another script and a minus that is not the ASCII one.
        {"fa_IR",
         "\u06F4\u06F2\u06F5\u06F0\u066B\u06F5",
         "\u200E\u2212\u06F2\u066B\u06F5",
         {{"4250.5", 4250.5}, {"4250\u066B5", 4250.5}, {"-2.5", -2.5}},
         {"4250,5", "4.250\u066B5"}},
        {"sv_SE",
         "4250,5",
         "\u22122,5",
         {{"4250,5", 4250.5}, {"4250.5", 4250.5}, {"-2,5", -2.5}},
         {"4 250,5", "4.250,5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Stands before the conversions of each pass, since both the text shown and the text
        // accepted depend on the locale.
        InLocale locale(c.locale);
        EXPECT_EQ(defaultNumberText(4250.5), QString::fromUtf8(c.shown));
        EXPECT_EQ(defaultNumberText(-2.5), QString::fromUtf8(c.shownNegative));
        // Equality is exact, so the shown text must carry each digit. Showing 12345678.5 with six
        // significant digits, for instance, would lose its end, and 1e20 and -3.25e-9 try the far
        // ends of the scale.
        for (const double value : {4250.5, -2.5, 0.0, 0.125, 1234567.0, -32768.0, 12345678.5, 1e20, -3.25e-9}) {
            const QString shown = defaultNumberText(value);
            EXPECT_EQ(readTypedNumber(shown), value) << shown.toStdString();
        }
        for (const auto& [typed, value] : c.read) EXPECT_EQ(readTypedNumber(QString::fromUtf8(typed)), value) << typed;
        // Compared with the empty optional, so a refused text that came back as 0 would fail.
        for (const char* typed : c.refused) EXPECT_EQ(readTypedNumber(QString::fromUtf8(typed)), std::nullopt) << typed;
        // Blank text is no number, and in particular not zero.
        EXPECT_EQ(readTypedNumber(QStringLiteral("  ")), std::nullopt);
    }
}

TEST(ConversionsTest, DigitsOfAnyScriptBecomePlainAndDirectionMarksGo) {
    const struct {
        QString text;
        QString plain;
    } cases[] = {
        {QStringLiteral(" 12.5 "), QStringLiteral("12.5")},
        // Arabic-Indic digits with a right-to-left mark.
        {QString::fromUtf8("\u200F\u0664\u0662\u0665\u0660"), QStringLiteral("4250")},
        // Mathematical digits lie outside the basic plane, as two code units each.
        {QString::fromUtf8("\U0001D7D0\U0001D7CE\U0001D7CF"), QStringLiteral("201")},
        // Superscripts are digits but no decimal digits: they stay.
        {QString::fromUtf8("2\u00B2"), QString::fromUtf8("2\u00B2")},
    };
    // Surrounding spaces go too, as the first case shows. The mathematical digits fail if the text
    // is walked one code unit at a time.
    for (const auto& c : cases) EXPECT_EQ(plainDigits(c.text), c.plain) << c.text.toStdString();
}
