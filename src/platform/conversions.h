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

// Which way a number text is written: as a user of this locale writes it,
// or in the plain form the program itself writes into settings and stored
// texts ("8.5" whatever the locale, so that a German "8.5" is not 85).
enum class NumberForm { Locale, Plain };

// A number written in decimal with an optional sign, digit grouping of the
// locale, decimal point of the locale and exponent ("1,234.5", " -2 ",
// "1E3"), or in hexadecimal "&H1F" or octal "&O17". Blank text is no number.
std::optional<double> toNumber(const QString& text, NumberForm form = NumberForm::Locale);
bool isNumericText(const QString& text);

// A number as fields show it: in its shortest form (5 for 5.0, 0.5) written
// the locale's way, with its decimal separator, signs and digits ("4250,5"
// in Germany) but never grouped, so that "1.234" is never a thousand.
QString defaultNumberText(double value);
// A number as a user typed it into a field: in the form fields show it,
// blanks around it allowed, or in the plain form with a point ("4250.5")
// where the locale's separator is another and the text has no comma, so
// that it cannot be a grouped number. Anything else, grouping included, is
// no number: nothing is guessed.
std::optional<double> readTypedNumber(const QString& text);

// "True" or "False" in any case, or a number (0 is false, anything else true).
std::optional<bool> toBoolean(const QString& text);
// A number rounded to the 16-bit or 32-bit range; beyond it is a failure.
std::optional<qint16> toInt16(const QString& text, NumberForm form = NumberForm::Locale);
std::optional<qint32> toInt32(const QString& text);
// A number within the single-precision range.
std::optional<float> toSingle(const QString& text, NumberForm form = NumberForm::Locale);
std::optional<double> toDouble(const QString& text);

// The text with the digits of any script (also those outside the basic plane)
// made ASCII digits and the marks that only steer the direction of text
// taken out, trimmed: numbers and dates read whatever the locale writes
// them with.
QString plainDigits(const QString& text);

// How booleans are written into stored texts.
QString booleanText(bool value);

}  // namespace tallimar
