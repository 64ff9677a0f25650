#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tallimar {

// Conversions of stored and typed texts the way the program has always read
// them: surrounding blanks are allowed, a failure is reported as an empty
// result instead of a guess, and whole numbers round halves to the even
// neighbour.

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives
// 2, 3.5 gives 4, -2.5 gives -2).
double bankersRound(double value);
// The same, as a whole number; values beyond the range of int are clamped.
int roundToInt(double value);

// A number written in decimal with an optional sign, digit grouping of the
// locale, decimal point of the locale and exponent ("1,234.5", " -2 ",
// "1E3"), or in hexadecimal "&H1F" or octal "&O17". Blank text is no number.
std::optional<double> toNumber(const QString& text);
bool isNumericText(const QString& text);

// "True" or "False" in any case, or a number (0 is false, anything else true).
std::optional<bool> toBoolean(const QString& text);
// A number rounded to the 16-bit or 32-bit range; beyond it is a failure.
std::optional<qint16> toInt16(const QString& text);
std::optional<qint32> toInt32(const QString& text);
// A number within the single-precision range.
std::optional<float> toSingle(const QString& text);
std::optional<double> toDouble(const QString& text);

// How booleans are written into stored texts.
QString booleanText(bool value);

}  // namespace tallimar
