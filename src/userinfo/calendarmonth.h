#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace tallimar {

// The arithmetic of the date picker: month lengths, navigation by month and
// year between 1980 and 2200 (past either end it wraps to the other), and
// where each day of a month stands in the grid, in twips of the picker.

constexpr int CalendarFirstYear = 1980;
constexpr int CalendarLastYear = 2200;

struct CalendarDate {
    int year = CalendarFirstYear;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length

    bool operator==(const CalendarDate&) const = default;
};

// The picker's four buttons, in their order on the window.
enum class CalendarStep { YearBack = 0, MonthBack = 1, MonthOn = 2, YearOn = 3 };

// Gregorian leap years: divisible by 4 and not by 100, or by 400.
bool isLeapYear(int year);
int daysInMonth(int year, int month);

// One step of a button; the day is cut back to the new month's length.
CalendarDate stepCalendar(const CalendarDate& date, CalendarStep step);

// A move of some days from the keyboard (a day or a week either way); past
// either end of the years it wraps to the other, as the buttons do.
CalendarDate moveCalendarDays(const CalendarDate& date, int days);
// Whether the picker can show a date: a real day within its years.
bool isCalendarDate(const QDate& date);

// The column of the first day of the month, Sunday 0 to Saturday 6.
int firstWeekdayColumn(int year, int month);

// The column heads' lefts, Sunday first, and the grid's first row.
constexpr std::array<int, 7> WeekdayColumnLefts{75, 660, 1260, 1860, 2460, 3060, 3660};
constexpr int FirstDayRowTop = 780;
constexpr int DayRowStep = 300;

// Where day k + 1 (element k, 0 to 30) stands and whether it is shown.
struct DayCell {
    int left = 0;
    int top = 0;
    bool visible = false;
};
std::array<DayCell, 31> monthGrid(int year, int month);
// The number of grid rows the month fills (4 to 6).
int monthGridRows(int year, int month);

// The picker's heading: abbreviated weekday, day, full month and year, in the
// system's language ("Thu, 5 July 2001").
QString calendarHeading(const CalendarDate& date);
// What a date field gets from the picker: the date in the form date fields
// show and read, the locale's short date.
QString pickedDateText(const CalendarDate& date);

}  // namespace tallimar
