#pragma once

// The number test (isNumericText) and the default text of numbers live
// with the other text conversions.
#include "platform/conversions.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace tallimar {

QDate today();
QDateTime now();

// Where the system's own time zone is not named by TZ, names it as the
// system file, so that the C library stops checking that file on every
// local time it works out (a stored date read, a date typed); the zone is
// the same. Call it at the start of a program, before any thread starts.
void settleLocalTimeZone();

// Formats by the date patterns the program has always used. Letters are read
// without regard to case:
//   d dd ddd dddd     day, two-digit day, abbreviated and full weekday
//   ddddd dddddd      the locale's short and long date
//   m mm mmm mmmm     month, two-digit month, abbreviated and full month name
//                     (m and mm right after an hour or before seconds are minutes)
//   yy yyyy y         two- and four-digit year, day of the year
//   w ww q            weekday (1 is Sunday), week of the year, quarter
//   h hh n nn s ss    hour, minutes, seconds (12-hour with AM/PM, am/pm, A/P)
//   c ttttt           the default text of the date and time, the long time
// "/" and ":" are written as they are, as is any other character; text in
// double quotes and a character after "\" are written literally.
// formatDate(date, "mm/dd/yy") gives "03/07/26".
QString formatDate(const QDateTime& when, const QString& pattern);
QString formatDate(const QDate& date, const QString& pattern);

// Whole days from one date to another, negative when the second is earlier.
qint64 daysBetween(const QDate& from, const QDate& to);

// Whether a text reads as a date in any of the forms the record engine
// accepts for date columns, so a text that passes can be stored.
bool isDateText(const QString& text);

// The platform's default texts: a date in the locale's short form, followed
// by the time when it is not midnight (numbers: defaultNumberText). Date
// fields show their dates in this form.
QString defaultDateText(const QDateTime& when);
QString defaultDateText(const QDate& date);

// A date as a user typed it into a date field: in the form the field shows
// it (the locale's short date, the time after it as shown or left out; one
// or two digits for the day and month, two or four for the year), or ISO
// (2009-04-07, a time after it allowed). Any other text, and a day that does
// not exist, is no date (an invalid result): nothing is guessed.
// Two-digit years from 30 are the 1900s, below 30 the 2000s.
QDateTime readTypedDate(const QString& text);

// The 16 standard colours by number 0 to 15 as &H00BBGGRR values (0 black,
// 1 dark blue, 7 light grey, 12 light red, 15 white, ...); any other number
// is error 5.
quint32 standardColour(int number);
QColor colourFromBgr(quint32 bgr);
quint32 bgrFromColour(const QColor& colour);

}  // namespace tallimar
