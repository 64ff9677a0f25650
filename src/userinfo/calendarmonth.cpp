/*
 * Does the date picker's calendar arithmetic and lays a month out as a grid. stepCalendar and
 * moveCalendarDays change a date, wrap the year at either end of the picker's range and then cut
 * the day to the month's length. monthGrid places the days from the column firstWeekdayColumn
 * gives, and monthGridRows reads the row count back from that layout.
 */
#include "userinfo/calendarmonth.h"

#include "platform/dates.h"

#include <QDate>

#include <algorithm>

namespace tallimar {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // monthGridRows uses the length less one as an index, so it must not be given a month that
    // ends here.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeapYear(year)) return 29;
    return lengths[month - 1];
}

CalendarDate stepCalendar(const CalendarDate& date, CalendarStep step) {
    CalendarDate next = date;
    switch (step) {
        case CalendarStep::YearBack:
            --next.year;
            break;
        case CalendarStep::MonthBack:
            --next.month;
            break;
        case CalendarStep::MonthOn:
            ++next.month;
            break;
        case CalendarStep::YearOn:
            ++next.year;
            break;
    }
    // The month carries into the year before the year wraps: one month on from December 2200 is
    // January 2201, which becomes January 1980.
    if (next.month < 1) {
        next.month = 12;
        --next.year;
    } else if (next.month > 12) {
        next.month = 1;
        ++next.year;
    }
    if (next.year < CalendarFirstYear)
        next.year = CalendarLastYear;
    else if (next.year > CalendarLastYear)
        next.year = CalendarFirstYear;
    // Comes last because the length depends on the final year and month: 29 February 2004 a year
    // on becomes 28 February 2005.
    next.day = std::min(next.day, daysInMonth(next.year, next.month));
    return next;
}

CalendarDate moveCalendarDays(const CalendarDate& date, int days) {
    const QDate moved = QDate(date.year, date.month, date.day).addDays(days);
    CalendarDate next{moved.year(), moved.month(), moved.day()};
    // Only the year is replaced: a day back from 1 January 1980 is 31 December 1979, which becomes
    // 31 December 2200.
    if (next.year < CalendarFirstYear)
        next.year = CalendarLastYear;
    else if (next.year > CalendarLastYear)
        next.year = CalendarFirstYear;
    next.day = std::min(next.day, daysInMonth(next.year, next.month));
    return next;
}

bool isCalendarDate(const QDate& date) {
    return date.isValid() && date.year() >= CalendarFirstYear && date.year() <= CalendarLastYear;
}

int firstWeekdayColumn(int year, int month) {
    // QDate counts Monday 1 to Sunday 7; the grid starts on Sunday.
    return QDate(year, month, 1).dayOfWeek() % 7;
}

std::array<DayCell, 31> monthGrid(int year, int month) {
    std::array<DayCell, 31> cells;
    const int length = daysInMonth(year, month);
    int column = firstWeekdayColumn(year, month);
    int top = FirstDayRowTop;
    cells[0] = {WeekdayColumnLefts[size_t(column)], top, true};
    // Cells past the month's end get a place too and are merely marked as not visible.
    for (int k = 1; k < 31; ++k) {
        if (++column > 6) {
            column = 0;
            top += DayRowStep;
        }
        cells[size_t(k)] = {WeekdayColumnLefts[size_t(column)], top, k + 1 <= length};
    }
    return cells;
}

int monthGridRows(int year, int month) {
    const auto cells = monthGrid(year, month);
    // The last day's top tells the row: July 2001 starts on a Sunday, so day 31 stands at 1980,
    // and (1980 - 780) / 300 + 1 gives 5.
    return (cells[size_t(daysInMonth(year, month) - 1)].top - FirstDayRowTop) / DayRowStep + 1;
}

QString calendarHeading(const CalendarDate& date) {
    return formatDate(QDate(date.year, date.month, date.day), QStringLiteral("ddd, d mmmm yyyy"));
}

QString pickedDateText(const CalendarDate& date) { return defaultDateText(QDate(date.year, date.month, date.day)); }

}  // namespace tallimar
