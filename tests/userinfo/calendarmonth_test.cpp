/*
 * Checks the date arithmetic behind a calendar picker: stepping by month or year, moving by days,
 * the layout of a month's grid, and the texts for a date. The tests are tables of cases, each
 * giving a start date and the expected result. The calendar runs from 1980 to 2200 and wraps round
 * at both ends.
 */
#include "userinfo/calendarmonth.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

using Step = CalendarStep;

// One step of a picker button, and the month the picker then shows: its
// length, the column of its first day (Sunday 0) and the rows of its grid.
struct CalendarCase {
    const char* what;
    CalendarDate from;
    Step step;
    CalendarDate to;
    int days;
    int firstColumn;
    int rows;
};

TEST(CalendarMonth, StepsWrapsMonthLengthsAndGrids) {
    // The day is kept where the new month has it and cut to the month's last day otherwise: 31
    // March 2001 goes back to 28 February. The century years check the leap rule, by which 2000
    // has a 29 February and 2100 has none.
    const CalendarCase cases[] = {
        {"31 March back one month", {2001, 3, 31}, Step::MonthBack, {2001, 2, 28}, 28, 4, 5},
        {"31 March back one month in a leap year", {2004, 3, 31}, Step::MonthBack, {2004, 2, 29}, 29, 0, 5},
        {"February 2000 has 29 days", {2000, 1, 31}, Step::MonthOn, {2000, 2, 29}, 29, 2, 5},
        {"February 2096 has 29 days", {2096, 1, 31}, Step::MonthOn, {2096, 2, 29}, 29, 3, 5},
        {"February 2100 has 28 days", {2100, 3, 31}, Step::MonthBack, {2100, 2, 28}, 28, 1, 5},
        {"a year back from 1980 is 2200", {1980, 6, 15}, Step::YearBack, {2200, 6, 15}, 30, 0, 5},
        {"a year on from 2200 is 1980", {2200, 6, 15}, Step::YearOn, {1980, 6, 15}, 30, 0, 5},
        {"a month on from December 2200 is January 1980", {2200, 12, 31}, Step::MonthOn, {1980, 1, 31}, 31, 2, 5},
        {"a month back from January 1980 is December 2200", {1980, 1, 10}, Step::MonthBack, {2200, 12, 10}, 31, 1, 5},
        {"a month beginning on a Saturday needs six rows", {2000, 6, 5}, Step::MonthOn, {2000, 7, 5}, 31, 6, 6},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CalendarDate to = stepCalendar(c.from, c.step);
        EXPECT_EQ(to, c.to);
        EXPECT_EQ(daysInMonth(to.year, to.month), c.days);
        EXPECT_EQ(firstWeekdayColumn(to.year, to.month), c.firstColumn);
        // The rows must hold the blank columns before day 1 as well as the days: July 2000 needs 6
        // + 31 = 37 places, so six rows of seven, while February 2001 needs 4 + 28 = 32, so five.
        EXPECT_EQ(monthGridRows(to.year, to.month), c.rows);
        const auto cells = monthGrid(to.year, to.month);
        EXPECT_EQ(cells[0].left, WeekdayColumnLefts[size_t(c.firstColumn)]);
        EXPECT_EQ(cells[0].top, 780);
        // Rows lie 300 apart, so in July 2000 the last day is 300 * 5 = 1500 below the first.
        EXPECT_EQ(cells[size_t(c.days - 1)].top - cells[0].top, 300 * (c.rows - 1));
        // The grid has a cell for each of 31 days whatever the month; those past its end are
        // hidden, not left out.
        for (int k = 0; k < 31; ++k) EXPECT_EQ(cells[size_t(k)].visible, k < c.days) << "day " << k + 1;
    }
}

TEST(CalendarMonth, KeyboardMovesGoByDaysAndWrapAtTheEndsOfTheYears) {
    // The wrap counts on through the seam between the years: seven days back from 3 January 1980
    // passes 1 January, continues at 31 December 2200 and ends on the 27th.
    const struct {
        CalendarDate from;
        int days;
        CalendarDate to;
    } cases[] = {
        {{2001, 1, 31}, 1, {2001, 2, 1}},   {{2004, 2, 25}, 7, {2004, 3, 3}},   {{2001, 3, 1}, -1, {2001, 2, 28}},
        {{2001, 3, 3}, -7, {2001, 2, 24}},  {{1980, 1, 1}, -1, {2200, 12, 31}}, {{2200, 12, 31}, 1, {1980, 1, 1}},
        {{1980, 1, 3}, -7, {2200, 12, 27}}, {{2200, 12, 28}, 7, {1980, 1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.year << "-" << c.from.month << "-" << c.from.day << " " << c.days);
        EXPECT_EQ(moveCalendarDays(c.from, c.days), c.to);
    }
    // Both end dates belong to the range; the day before the first one and a null date do not.
    EXPECT_TRUE(isCalendarDate(QDate(1980, 1, 1)));
    EXPECT_TRUE(isCalendarDate(QDate(2200, 12, 31)));
    EXPECT_FALSE(isCalendarDate(QDate(1979, 12, 31)));
    EXPECT_FALSE(isCalendarDate(QDate()));
}

TEST(CalendarMonth, TextsOfThePickedDate) {
    // The tests run in US English, whose short date this is.
    EXPECT_EQ(pickedDateText({2001, 7, 5}), QStringLiteral("7/5/01"));
    EXPECT_EQ(calendarHeading({2001, 7, 5}), QStringLiteral("Thu, 5 July 2001"));
}

}  // namespace
}  // namespace tallimar
