#include "platform/conversions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tallimar;

TEST(ConversionsTest, RoundsHalvesToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},       {3.5, 4},      {-0.5, 0},
                                               {-1.5, -2}, {-2.5, -2}, {2.4999, 2},   {2.5001, 3},   {-2.6, -3},
                                               {7, 7},    {32766.5, 32766}, {32767.5, 32768}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(bankersRound(value), expected) << value;
        EXPECT_EQ(roundToInt(value), int(expected)) << value;
    }
}

TEST(ConversionsTest, ReadsSixteenBitIntegers) {
    const std::pair<const char*, std::optional<qint16>> cases[] = {
        {" 20", 20},       {"20 ", 20},     {"2.5", 2},         {"3.5", 4},       {"-32768", -32768},
        {"32767", 32767},  {"32768", {}},   {"32767.5", {}},    {"1,000", 1000},  {"1e3", 1000},
        {"&HFFFF", -1},    {"&H10", 16},    {"", {}},           {"  ", {}},       {"abc", {}},
        {"12abc", {}},     {"1.2.3", {}},   {"-", {}},          {"+7", 7},        {"1e", {}}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(toInt16(QString::fromLatin1(text)), expected) << text;
    }
}

TEST(ConversionsTest, ReadsBooleansAndSingles) {
    const std::pair<const char*, std::optional<bool>> booleans[] = {
        {"True", true}, {"FALSE", false}, {" true ", true}, {"0", false}, {"-1", true},
        {"2.5", true},  {"yes", {}},      {"", {}},         {"Truth", {}}};
    for (const auto& [text, expected] : booleans) EXPECT_EQ(toBoolean(QString::fromLatin1(text)), expected) << text;

    const std::pair<const char*, std::optional<float>> singles[] = {
        {" 9", 9.0f}, {"8.5", 8.5f}, {"-0.25", -0.25f}, {"1e39", {}}, {"nine", {}}, {"", {}}};
    for (const auto& [text, expected] : singles) EXPECT_EQ(toSingle(QString::fromLatin1(text)), expected) << text;

    EXPECT_EQ(booleanText(true), QStringLiteral("True"));
    EXPECT_EQ(booleanText(false), QStringLiteral("False"));
}
