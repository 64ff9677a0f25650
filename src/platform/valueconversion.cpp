/*
 * Converts field values between the text a user types, the program's QVariant and the form kept in
 * the database file. A typed text goes through typedFieldValue and then toStoredValue, which
 * applies the column's rules, while fromStoredValue leads back from the file. On the way in, a
 * value that does not fit raises an EngineError; on the way out, unreadable content falls back to
 * 0, false or null, so that a foreign file can still be opened. Dates make the round trip through
 * storedDateText and parseDateText, which have to agree on one format.
 */
#include "platform/valueconversion.h"

#include "platform/conversions.h"
#include "platform/dates.h"
#include "platform/engineerror.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tallimar {

QString shortestNumberText(double value) {
    // Below 1e15 a double holds a whole number exactly and it fits qint64, so it prints without an
    // exponent or decimals: 5.0 gives "5". The finite test comes first because casting infinity or
    // NaN to an integer is undefined.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(qint64(value));
    }
    // Seven significant digits hide the noise of a float widened to double: 0.10000000149 gives
    // "0.1". From 1e7 up, 15 digits are used, so 12345678.25 keeps its fraction.
    return QString::number(value, 'g', 7 + (std::fabs(value) >= 1e7 ? 8 : 0));
}

QString storedDateText(const QDateTime& when) { return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

namespace {

// "yyyy-MM-dd HH:mm:ss" with every digit in place, or nothing.
std::optional<QDateTime> storedFormDateTime(const QString& text) {
    // The length test must come first, since it makes the fixed positions below valid to index.
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' ||
        text[16] != u':') {
        return std::nullopt;
    }
    // Returns -1 at the first character that is not an ASCII digit. A real result is never
    // negative, so the caller can test for it.
    const auto number = [&](int from, int digits) {
        int value = 0;
        for (int i = from; i < from + digits; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            value = value * 10 + int(c - u'0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // Digits alone do not make a date: "2026-02-30 10:00:00" passes the digit test and is turned
    // away here.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    const QDateTime when(date, time);
    if (!when.isValid()) return std::nullopt;
    return when;
}

}  // namespace

QDateTime parseDateText(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return {};
    // The form every stored date is written in, read without the general
    // parser: a project's dates are read by the thousand.
    if (const std::optional<QDateTime> stored = storedFormDateTime(text)) return *stored;
    // The first format that reads the whole text wins. Text without a time fails all of these and
    // goes on to the date-only formats.
    static const char* const dateTimeFormats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm",
                                                  "M/d/yyyy H:mm:ss",    "M/d/yyyy H:mm",       "M/d/yy H:mm"};
    for (const char* format : dateTimeFormats) {
        const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
        if (dt.isValid()) return dt;
    }
    static const char* const dateFormats[] = {"yyyy-MM-dd", "M/d/yyyy", "M/d/yy", "d MMM yyyy", "MMM d, yyyy"};
    for (const char* format : dateFormats) {
        // Qt reads a two-digit year into the 1900s, so "12/20/26" first gives 1926 and is moved to
        // 2026 below, while "12/20/30" stays 1930. The test for "/yy" does not match the format
        // ending in "/yyyy", so a year written as 1925 is left alone.
        QDate d = QDate::fromString(text, QLatin1String(format));
        if (d.isValid()) {
            // Two-digit years: 30 and above are the 1900s, as the program always read them.
            if (QLatin1String(format).endsWith(QLatin1String("/yy")) && d.year() < 1930) d = d.addYears(100);
            if (QLatin1String(format).endsWith(QLatin1String("/yy")) && d.year() >= 2030) d = d.addYears(-100);
            return QDateTime(d, QTime(0, 0));
        }
    }
    return {};
}

namespace {

[[noreturn]] void conversionError() {
    throw EngineError(EngineErrorCode::TypeConversion, QStringLiteral("Data type conversion error."));
}

[[noreturn]] void overflowError() {
    throw EngineError(EngineErrorCode::NumericOverflow, QStringLiteral("Numeric field overflow."));
}

// A whole number read from the file for a 16-bit or 32-bit column. Files
// written by other tools may hold any double there (1e11, 9e18, infinity);
// such a value is clamped to the column's range so it can be held at all.
int storedWholeNumber(int type, double value) {
    // NaN compares false with both limits, so clamp would hand it through and the cast to int
    // would be undefined.
    if (std::isnan(value)) return 0;
    const double low = type == FieldType::Integer ? -32768.0 : double(std::numeric_limits<qint32>::min());
    const double high = type == FieldType::Integer ? 32767.0 : double(std::numeric_limits<qint32>::max());
    return int(std::nearbyint(std::clamp(value, low, high)));
}

// Reads a value as a finite number or raises the conversion error, which also happens for an empty
// text. True counts as -1, so it is stored as -1 in a whole-number column, while a yes/no column
// only tests for non-zero and stores 1.
double numberOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? -1 : 0;
    bool ok = false;
    const double d =
        value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok || !std::isfinite(d)) conversionError();
    return d;
}

}  // namespace

QVariant typedFieldValue(const FieldDef& column, const QString& text) {
    switch (column.type) {
        case FieldType::Text:
        case FieldType::Memo:
            if (text.isEmpty()) return column.allowZeroLength ? QVariant(QString(QLatin1String(""))) : QVariant();
            return text;
        // The number is returned as read, without rounding or a range check, because toStoredValue
        // does both. A 2.5 typed for a Long column leaves here as 2.5 and is stored as 2.
        case FieldType::Single:
        case FieldType::Integer:
        case FieldType::Long: {
            if (text.trimmed().isEmpty()) return {};
            const std::optional<double> number = readTypedNumber(text);
            if (!number) conversionError();
            return *number;
        }
        case FieldType::DateTime: {
            if (text.trimmed().isEmpty()) return {};
            const QDateTime when = readTypedDate(text);
            if (!when.isValid()) conversionError();
            return when;
        }
        // Yes/no and binary columns end here. The text is not trimmed, so only a truly empty one
        // becomes null.
        default:
            if (text.isEmpty()) return {};
            return text;
    }
}

QVariant toStoredValue(const FieldDef& field, const QVariant& value) {
    // Null passes for every column type, before any of the checks below.
    if (!value.isValid() || value.isNull()) return QVariant();
    switch (field.type) {
        case FieldType::YesNo: {
            // Only these words are recognised; other text has to read as a number. "-1" is stored
            // as 1, and "maybe" raises the conversion error.
            if (value.typeId() == QMetaType::QString) {
                const QString t = value.toString().trimmed();
                if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                    t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
                    t.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0)
                    return 1;
                if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
                    t.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0 ||
                    t.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
                    return 0;
            }
            return numberOf(value) != 0 ? 1 : 0;
        }
        case FieldType::Integer:
        case FieldType::Long: {
            // Whole numbers round halves to the even neighbour.
            const double rounded = std::nearbyint(numberOf(value));
            // The range is tested after rounding, and before the cast, which would be undefined
            // for a huge double. For an Integer column 32767.4 rounds to 32767 and fits, while
            // 32767.5 rounds to 32768 and overflows.
            const double low = field.type == FieldType::Integer ? -32768.0 : double(std::numeric_limits<qint32>::min());
            const double high = field.type == FieldType::Integer ? 32767.0 : double(std::numeric_limits<qint32>::max());
            if (rounded < low || rounded > high) overflowError();
            return qint64(rounded);
        }
        case FieldType::Single: {
            const double d = numberOf(value);
            // Tested before narrowing, since a double beyond the float range has no defined float
            // value. The narrowing then leaves the column with float precision.
            if (std::fabs(d) > double(std::numeric_limits<float>::max())) overflowError();
            return double(float(d));
        }
        case FieldType::DateTime: {
            QDateTime when;
            if (value.typeId() == QMetaType::QDateTime) {
                when = value.toDateTime();
            } else if (value.typeId() == QMetaType::QDate) {
                // A date without a time is stored as midnight, the same as parseDateText gives for
                // date-only text.
                when = QDateTime(value.toDate(), QTime(0, 0));
            } else {
                when = parseDateText(value.toString());
            }
            if (!when.isValid()) conversionError();
            return storedDateText(when);
        }
        case FieldType::Text:
        case FieldType::Memo: {
            // Numbers and booleans get their text here because QVariant's own conversion differs;
            // for a boolean it would give "true" in lower case.
            const QString text = value.typeId() == QMetaType::Double ? shortestNumberText(value.toDouble())
                                 : value.typeId() == QMetaType::Bool
                                     ? (value.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                     : value.toString();
            if (text.isEmpty() && !field.allowZeroLength) {
                throw EngineError(EngineErrorCode::ZeroLengthString,
                                  QStringLiteral("Field '%1' cannot be a zero-length string.").arg(field.name));
            }
            // A size of 0 means no limit, and Memo columns are not measured. The length counts
            // UTF-16 units, so a character outside the basic plane takes two.
            if (field.type == FieldType::Text && field.size > 0 && text.size() > field.size) {
                throw EngineError(EngineErrorCode::TooSmallForData,
                                  QStringLiteral("The field is too small to accept the amount of data you attempted "
                                                 "to add. Try inserting or pasting less data."));
            }
            return text;
        }
        case FieldType::Binary:
            if (value.typeId() == QMetaType::QByteArray) return value;
            return value.toString().toUtf8();
        default:
            return value;
    }
}

QVariant fromStoredValue(const FieldDef& field, const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return QVariant();
    switch (field.type) {
        case FieldType::YesNo: {
            if (stored.typeId() == QMetaType::QString) {
                const QString t = stored.toString().trimmed();
                if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
                if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
            }
            return stored.toDouble() != 0;
        }
        case FieldType::Integer:
        case FieldType::Long:
            // Clamps instead of raising, unlike toStoredValue: 1e11 in a Long column reads as
            // 2147483647. Text that is not a number reads as 0.
            return storedWholeNumber(field.type, stored.toDouble());
        case FieldType::Single:
            return stored.toDouble();
        case FieldType::DateTime: {
            // Only text is taken as a date. A number in a date column, or text that parseDateText
            // cannot read, gives null.
            if (stored.typeId() == QMetaType::QString) {
                const QDateTime when = parseDateText(stored.toString());
                return when.isValid() ? QVariant(when) : QVariant();
            }
            return QVariant();
        }
        case FieldType::Text:
        case FieldType::Memo:
            // SQLite can hold a number in a text column; it is written as toStoredValue would have
            // written it, so 5.0 reads as "5".
            if (stored.typeId() == QMetaType::Double) return shortestNumberText(stored.toDouble());
            return stored.toString();
        case FieldType::Binary:
            return stored.typeId() == QMetaType::QByteArray ? stored : QVariant(stored.toString().toUtf8());
        default:
            return stored;
    }
}

}  // namespace tallimar
