#include "platform/conversions.h"

#include "platform/valueconversion.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace tallimar {

double bankersRound(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1;
    // Exactly halfway, so the even neighbour is taken. For -2.5 the floor is -3 and fmod gives -1,
    // so the result is -3 + 1 = -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

int roundToInt(double value) {
    const double rounded = bankersRound(value);
    if (std::isnan(rounded)) return 0;
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    // Infinities end up here too, as bankersRound passes them through.
    if (rounded <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(rounded);
}

namespace {

std::optional<double> radixNumber(const QString& digits, int base) {
    if (digits.isEmpty()) return std::nullopt;
    bool ok = false;
    const qulonglong n = digits.toULongLong(&ok, base);
    if (!ok) return std::nullopt;
    // Hexadecimal and octal literals of up to four digits are 16-bit values
    // and longer ones 32-bit, so "&HFFFF" is -1 as it always was.
    const int bits = base == 16 ? int(digits.size()) * 4 : int(digits.size()) * 3;
    // FFFF counts as 4 * 4 = 16 bits, so 65535 wraps to -1, while 0FFFF counts as 20 bits and
    // stays 65535.
    if (bits <= 16 && n <= 0xFFFF) return double(qint16(quint16(n)));
    if (n <= 0xFFFFFFFFull) return double(qint32(quint32(n)));
    return std::nullopt;
}

}  // namespace

std::optional<double> toNumber(const QString& input, NumberForm form) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) return radixNumber(text.mid(2), 16);
    if (text.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) return radixNumber(text.mid(2), 8);

    const QLocale locale = form == NumberForm::Plain ? QLocale::c() : QLocale();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();

    // Rebuild the text in the C form that the standard conversion reads,
    // checking its shape as we go: sign, digits with optional grouping, one
    // decimal point, optional exponent.
    QString plain;
    int i = 0;
    const int n = int(text.size());
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) plain += text[i++];
    bool digits = false;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            plain += c;
            digits = true;
        } else if (!seenPoint && text.mid(i, decimal.size()) == decimal) {
            plain += QLatin1Char('.');
            seenPoint = true;
            i += int(decimal.size()) - 1;
        } else if (!seenPoint && digits && !group.isEmpty() && text.mid(i, group.size()) == group) {
            // Separators between the first digit and the decimal point are dropped without looking
            // at the size of the groups. The loop's own step covers the separator's last
            // character, hence the - 1.
            i += int(group.size()) - 1;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e') || text[i] == QLatin1Char('D') ||
                  text[i] == QLatin1Char('d'))) {
        plain += QLatin1Char('e');
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) plain += text[i++];
        bool exponentDigits = false;
        for (; i < n && text[i].isDigit() && text[i].unicode() < 128; ++i) {
            plain += text[i];
            exponentDigits = true;
        }
        if (!exponentDigits) return std::nullopt;
    }
    // Whatever the scan stopped at, such as a second decimal point or a unit behind the number,
    // makes the whole text no number.
    if (i != n) return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool isNumericText(const QString& text) { return toNumber(text).has_value(); }

namespace {

// The locale's digit for 0 to 9; some scripts write theirs outside the
// basic plane, as two code units.
QString localeDigit(const QLocale& locale, int digit) {
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.isEmpty()) return QString(QChar(u'0' + digit));
    // The ten decimal digits of a script follow one another in Unicode, so the code point of its
    // zero plus the digit is the sign wanted.
    const char32_t code = char32_t(zero.front() + uint(digit));
    return QString::fromUcs4(&code, 1);
}

}  // namespace

QString plainDigits(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        // These are the left-to-right, right-to-left and Arabic letter marks. Some locales put one
        // beside their minus sign, which would keep the sign from being recognised.
        if (c == 0x200E || c == 0x200F || c == 0x061C) continue;
        const int digit = QChar::digitValue(c);
        if (digit >= 0 && QChar::category(c) == QChar::Number_DecimalDigit) {
            plain += QChar(u'0' + digit);
        } else {
            plain += QString::fromUcs4(&c, 1);
        }
    }
    return plain.trimmed();
}

QString defaultNumberText(double value) {
    // The shortest form is made once, in the plain form, and then written
    // the locale's way sign by sign, so that every locale shows the same
    // significant digits.
    const QLocale locale;
    const QString plain = shortestNumberText(value);
    QString shown;
    shown.reserve(plain.size());
    for (const QChar c : plain) {
        if (c.isDigit())
            shown += localeDigit(locale, c.digitValue());
        else if (c == u'.')
            shown += locale.decimalPoint();
        else if (c == u'-')
            shown += locale.negativeSign();
        else if (c == u'+')
            shown += locale.positiveSign();
        else if (c == u'e')
            shown += locale.exponential();
        else
            shown += c;
    }
    return shown;
}

std::optional<double> readTypedNumber(const QString& typed) {
    QString text = plainDigits(typed);
    if (text.isEmpty()) return std::nullopt;
    const QLocale locale;
    // The locale's symbols go through plainDigits as well, so that they lose the same marks as the
    // typed text before they are looked for in it.
    const QString decimal = plainDigits(locale.decimalPoint());
    // A single point and no comma cannot be a grouped number, so it is the
    // decimal point of the plain form even where the locale writes another.
    const bool plainForm = decimal != QLatin1String(".") && text.count(u'.') == 1 && !text.contains(u',');
    if (!plainForm && decimal != QLatin1String(".")) {
        // Any other point is the grouping of some locale, which is not guessed at.
        if (text.contains(u'.')) return std::nullopt;
        // In a German locale 4250,5 becomes 4250.5 here. 1.234,5 has been refused just above, and
        // 4.250 counts as the plain form and reads as 4.25.
        text.replace(decimal, QLatin1String("."));
    }
    const QString exponent = plainDigits(locale.exponential());
    if (!exponent.isEmpty()) text.replace(exponent, QLatin1String("e"), Qt::CaseInsensitive);
    // U+2212, the typographic minus, is accepted in any locale beside the locale's own sign.
    for (const QString& minus : {plainDigits(locale.negativeSign()), QString(QChar(0x2212))}) {
        if (!minus.isEmpty()) text.replace(minus, QLatin1String("-"));
    }
    const QString plus = plainDigits(locale.positiveSign());
    if (!plus.isEmpty()) text.replace(plus, QLatin1String("+"));

    // A digit is required on at least one side of the point, so "5." and ".5" pass and a lone
    // point does not. A grouping comma still in the text fails here as well.
    static const QRegularExpression shape(QStringLiteral("^[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?$"));
    if (!shape.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> toBoolean(const QString& input) {
    const QString text = input.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (const auto number = toNumber(text)) return *number != 0;
    return std::nullopt;
}

std::optional<qint16> toInt16(const QString& text, NumberForm form) {
    const auto number = toNumber(text, form);
    if (!number) return std::nullopt;
    const double rounded = bankersRound(*number);
    // The range is checked after rounding: 32767.4 fits as 32767, while 32767.5 goes to the even
    // 32768 and fails.
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return qint16(rounded);
}

std::optional<qint32> toInt32(const QString& text) {
    const auto number = toNumber(text);
    if (!number) return std::nullopt;
    const double rounded = bankersRound(*number);
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

std::optional<float> toSingle(const QString& text, NumberForm form) {
    const auto number = toNumber(text, form);
    if (!number) return std::nullopt;
    // Checked while still a double, since converting a value beyond the range of float is
    // undefined.
    if (std::fabs(*number) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(*number);
}

std::optional<double> toDouble(const QString& text) { return toNumber(text); }

QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace tallimar
