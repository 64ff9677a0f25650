/*
 * Writes dates as text through a pattern, reads typed dates back, and converts colours between
 * packed numbers and QColor. formatDate has tokenize cut the pattern into tokens, then writes each
 * one from the date, the time or the locale. readTypedDate tries the ISO form first and then the
 * locale's short date, whose form shortDateForm turns into a regular expression. Writing and
 * reading share longTimeFormat, so a time written by defaultDateText is in the first form
 * readTypedTime tries. Text that can't be read gives an invalid QDateTime.
 */
#include "platform/dates.h"

#include "platform/conversions.h"
#include "platform/engineerror.h"
#include "platform/valueconversion.h"

#include <QLocale>
#include <QRegularExpression>

#include <vector>

namespace tallimar {

QDate today() { return QDate::currentDate(); }
QDateTime now() { return QDateTime::currentDateTime(); }

void settleLocalTimeZone() {
#if defined(__GLIBC__)
    // Without TZ the library reads its default file's status again for every
    // conversion; with TZ naming that same file it reads it once.
    if (!qEnvironmentVariableIsSet("TZ")) {
        // The colon tells the library that a file name follows. The variable is set for the whole
        // process and passed on to programs it starts; a TZ that is already set is left alone.
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    }
#endif
}

namespace {

// Literal has two more uses in tokenize: it marks a letter with no meaning, and, in the search for
// neighbours of a month, that no neighbour was found.
enum class Part {
    Literal,
    Day,
    Day2,
    WeekdayShort,
    WeekdayLong,
    ShortDate,
    LongDate,
    Weekday,
    WeekOfYear,
    Month,
    Month2,
    MonthShort,
    MonthLong,
    Minute,
    Minute2,
    Quarter,
    DayOfYear,
    Year2,
    Year4,
    Hour,
    Hour2,
    Second,
    Second2,
    AmPm,
    GeneralDate,
    LongTime,
};

struct Token {
    Part part = Part::Literal;
    QString text;  // the literal, or the AM/PM pattern as written
};

// Ignores case, so "Dd" is a run of two. The first character is read unchecked: from must lie
// inside the pattern, and the result is then at least 1.
int runLength(const QString& pattern, int from) {
    const QChar c = pattern[from].toLower();
    int n = from;
    while (n < pattern.size() && pattern[n].toLower() == c) ++n;
    return n - from;
}

// Joins text to a literal just before it, since tokenize hands over plain characters one at a
// time.
void addLiteral(std::vector<Token>& tokens, const QString& text) {
    if (!tokens.empty() && tokens.back().part == Part::Literal) {
        tokens.back().text += text;
    } else {
        tokens.push_back({Part::Literal, text});
    }
}

// Tries quoted text, a backslash, an AM/PM mark and a run of one letter, in that order, at each
// position. Whatever fits none of them becomes literal text. "ddd d" gives WeekdayShort, a literal
// space and Day. A second pass then decides which months are really minutes, which needs the
// tokens on both sides.
std::vector<Token> tokenize(const QString& pattern) {
    std::vector<Token> tokens;
    int i = 0;
    const int n = int(pattern.size());
    while (i < n) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"')) {
            const int end = int(pattern.indexOf(QLatin1Char('"'), i + 1));
            // Without a closing quote the rest of the pattern is literal. The index then moves to
            // n + 1, which the loop's "less than" test allows for.
            const int stop = end < 0 ? n : end;
            addLiteral(tokens, pattern.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            // The next character is taken as it stands, even a quote or a letter with a meaning. A
            // backslash that ends the pattern writes nothing.
            if (i + 1 < n) addLiteral(tokens, pattern.mid(i + 1, 1));
            i += 2;
            continue;
        }
        // Must come before the letter runs, which would take the M's of "AM/PM" for months.
        for (const char* ampm : {"AM/PM", "A/P", "AMPM"}) {
            const QLatin1String candidate(ampm);
            if (pattern.mid(i, candidate.size()).compare(candidate, Qt::CaseInsensitive) == 0) {
                // The mark is kept as written, because amPmText cuts its words out of it.
                tokens.push_back({Part::AmPm, pattern.mid(i, candidate.size())});
                i += int(candidate.size());
                // A continue here would only go on with the list of marks.
                goto next;
            }
        }
        {
            const int run = runLength(pattern, i);
            Part part = Part::Literal;
            // How much of the run this token takes. The remainder is read as a new run: seven d's
            // give LongDate for six of them and Day for the last.
            int used = run;
            if (lower == QLatin1Char('d')) {
                static const Part byRun[] = {Part::Day,         Part::Day2,      Part::WeekdayShort,
                                             Part::WeekdayLong, Part::ShortDate, Part::LongDate};
                used = std::min(run, 6);
                part = byRun[used - 1];
            } else if (lower == QLatin1Char('m')) {
                used = std::min(run, 4);
                part = used == 1   ? Part::Month
                       : used == 2 ? Part::Month2
                       : used == 3 ? Part::MonthShort
                                   : Part::MonthLong;
            } else if (lower == QLatin1Char('y')) {
                // Three y's have no form of their own: "yyy" is taken as Year2 followed by
                // DayOfYear.
                used = run >= 4 ? 4 : std::min(run, 2);
                part = used == 4 ? Part::Year4 : used == 2 ? Part::Year2 : Part::DayOfYear;
            } else if (lower == QLatin1Char('h')) {
                used = std::min(run, 2);
                part = used == 1 ? Part::Hour : Part::Hour2;
            } else if (lower == QLatin1Char('n')) {
                used = std::min(run, 2);
                part = used == 1 ? Part::Minute : Part::Minute2;
            } else if (lower == QLatin1Char('s')) {
                used = std::min(run, 2);
                part = used == 1 ? Part::Second : Part::Second2;
            } else if (lower == QLatin1Char('w')) {
                used = std::min(run, 2);
                part = used == 1 ? Part::Weekday : Part::WeekOfYear;
            } else if (lower == QLatin1Char('q')) {
                used = 1;
                part = Part::Quarter;
            } else if (lower == QLatin1Char('c')) {
                used = 1;
                part = Part::GeneralDate;
            } else if (lower == QLatin1Char('t') && run >= 5) {
                // Fewer than five t's stay plain text.
                used = 5;
                part = Part::LongTime;
            }
            if (part == Part::Literal) {
                // Adds the character in its own case, not the lowered one, and moves on by one
                // only.
                addLiteral(tokens, QString(c));
                i += 1;
            } else {
                tokens.push_back({part, {}});
                i += used;
            }
        }
    next:;
    }

    // "m" and "mm" mean minutes next to hours or seconds.
    auto isHour = [](Part p) { return p == Part::Hour || p == Part::Hour2; };
    auto isSecond = [](Part p) { return p == Part::Second || p == Part::Second2; };
    // Looks past literals to the nearest part on each side. In "m/d/yy h:mm" the first "m" is
    // followed by a day and stays a month, while "mm" comes after an hour and becomes minutes.
    // Changes are made in place, so in "h:mm m" the last "m" finds minutes before it and stays a
    // month. An AM/PM mark counts as a part too: the "m" of "h AM/PM m" is a month.
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].part != Part::Month && tokens[k].part != Part::Month2) continue;
        Part before = Part::Literal;
        for (size_t b = k; b-- > 0;) {
            if (tokens[b].part != Part::Literal) {
                before = tokens[b].part;
                break;
            }
        }
        Part after = Part::Literal;
        for (size_t a = k + 1; a < tokens.size(); ++a) {
            if (tokens[a].part != Part::Literal) {
                after = tokens[a].part;
                break;
            }
        }
        if (isHour(before) || isSecond(after)) {
            tokens[k].part = tokens[k].part == Part::Month ? Part::Minute : Part::Minute2;
        }
    }
    return tokens;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString longTimeFormat() {
    // The locale's long time names the time zone, which a stored time has
    // not; the brackets or the comma that set the zone apart go with it.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // "h:mm:ss AP t" becomes "h:mm:ss AP", and "HH:mm:ss (t)" becomes "HH:mm:ss". The word
    // boundaries keep a "t" inside a longer word.
    static const QRegularExpression zone(QStringLiteral("\\s*(?:\\(\\s*t+\\s*\\)|\\[\\s*t+\\s*\\]|,?\\s*\\bt+\\b)"));
    format.remove(zone);
    return format.trimmed();
}

// Tells the three marks apart by length alone, so it relies on tokenize passing nothing else. The
// words cut from the pattern keep its case: "am/pm" writes "pm", "AM/PM" writes "PM".
QString amPmText(const QString& pattern, bool afternoon) {
    const QString word = pattern.size() == 3  // "A/P"
                             ? QString(afternoon ? pattern[2] : pattern[0])
                             : pattern.size() == 4  // "AMPM": the locale's words
                                   ? (afternoon ? QLocale().pmText() : QLocale().amText())
                                   : (afternoon ? pattern.mid(3, 2) : pattern.left(2));
    return word;
}

}  // namespace

QString formatDate(const QDateTime& when, const QString& pattern) {
    const std::vector<Token> tokens = tokenize(pattern);
    bool twelveHour = false;
    // The whole pattern is searched before anything is written, since a mark at the end changes
    // the hour ahead of it: 15:05 with "h:mm AM/PM" gives "3:05 PM".
    for (const Token& t : tokens) twelveHour = twelveHour || t.part == Part::AmPm;

    const QDate date = when.date();
    const QTime time = when.time().isValid() ? when.time() : QTime(0, 0);
    const QLocale locale;
    int hour = time.hour();
    if (twelveHour) {
        // Midnight and noon both leave 0 and are written as 12; 13 becomes 1.
        hour %= 12;
        if (hour == 0) hour = 12;
    }

    QString out;
    for (const Token& t : tokens) {
        switch (t.part) {
            case Part::Literal:
                out += t.text;
                break;
            case Part::Day:
                out += QString::number(date.day());
                break;
            case Part::Day2:
                out += twoDigits(date.day());
                break;
            case Part::WeekdayShort:
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
                break;
            case Part::WeekdayLong:
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
                break;
            case Part::ShortDate:
                out += locale.toString(date, QLocale::ShortFormat);
                break;
            case Part::LongDate:
                out += locale.toString(date, QLocale::LongFormat);
                break;
            case Part::Weekday:
                // Qt counts Monday as 1 to Sunday as 7; this makes Sunday 1, Monday 2 and Saturday
                // 7.
                out += QString::number(date.dayOfWeek() % 7 + 1);
                break;
            case Part::WeekOfYear: {
                // Weeks start on Sunday and the first week holds the first of January.
                const int firstWeekday = QDate(date.year(), 1, 1).dayOfWeek() % 7;
                out += QString::number((date.dayOfYear() - 1 + firstWeekday) / 7 + 1);
                break;
            }
            case Part::Month:
                out += QString::number(date.month());
                break;
            case Part::Month2:
                out += twoDigits(date.month());
                break;
            case Part::MonthShort:
                out += locale.monthName(date.month(), QLocale::ShortFormat);
                break;
            case Part::MonthLong:
                out += locale.monthName(date.month(), QLocale::LongFormat);
                break;
            case Part::Minute:
                out += QString::number(time.minute());
                break;
            case Part::Minute2:
                out += twoDigits(time.minute());
                break;
            case Part::Quarter:
                // Whole-number division: March gives 2 / 3 + 1 = 1, April 3 / 3 + 1 = 2.
                out += QString::number((date.month() - 1) / 3 + 1);
                break;
            case Part::DayOfYear:
                out += QString::number(date.dayOfYear());
                break;
            case Part::Year2:
                out += twoDigits(date.year() % 100);
                break;
            case Part::Year4:
                out += QString::number(date.year());
                break;
            case Part::Hour:
                out += QString::number(hour);
                break;
            case Part::Hour2:
                out += twoDigits(hour);
                break;
            case Part::Second:
                out += QString::number(time.second());
                break;
            case Part::Second2:
                out += twoDigits(time.second());
                break;
            case Part::AmPm:
                // Takes the hour from the time itself, as the local hour may already be folded to
                // twelve.
                out += amPmText(t.text, time.hour() >= 12);
                break;
            case Part::GeneralDate:
                out += defaultDateText(when);
                break;
            case Part::LongTime:
                out += locale.toString(time, longTimeFormat());
                break;
        }
    }
    return out;
}

QString formatDate(const QDate& date, const QString& pattern) {
    return formatDate(QDateTime(date, QTime(0, 0)), pattern);
}

qint64 daysBetween(const QDate& from, const QDate& to) { return from.daysTo(to); }

bool isDateText(const QString& text) { return parseDateText(text).isValid(); }

// Midnight is written as the date alone. Reading loses nothing by that, because a typed date
// without a time is read as midnight.
QString defaultDateText(const QDateTime& when) {
    const QLocale locale;
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    const QTime time = when.time();
    if (time.isValid() && time != QTime(0, 0)) text += QLatin1Char(' ') + locale.toString(time, longTimeFormat());
    return text;
}

QString defaultDateText(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

namespace {

// Two typed digits are placed between 1930 and 2029: 29 gives 2029, 30 gives 1930. The count of
// digits is passed along because "0029" and "29" are the same number, but only the second is a
// short year.
int fullYear(int digits, int year) {
    if (digits != 2) return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// Empty text is midnight, while text that fits no form gives an invalid time, so callers can tell
// "no time" from "not a time".
QTime readTypedTime(const QString& text) {
    if (text.isEmpty()) return QTime(0, 0);
    const QLocale locale;
    for (const QString& format : {longTimeFormat(), locale.timeFormat(QLocale::ShortFormat)}) {
        const QTime time = locale.toTime(text, format);
        if (time.isValid()) return time;
    }
    // Lets "15:05" be read where the locale itself writes twelve-hour times.
    for (const char* format : {"H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid()) return time;
    }
    return {};
}

QDateTime dateAndTime(int year, int month, int day, const QString& timeText) {
    const QDate date(year, month, day);
    const QTime time = readTypedTime(timeText.trimmed());
    // A bad time refuses the whole text instead of falling back to the date. A day that does not
    // exist, such as 31 February, is refused too.
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

// Needs a four-digit year first and nothing after the optional time. A text of this shape with
// impossible numbers, such as "2001-13-01", gives an invalid result, and readTypedDate goes on to
// the locale's form.
QDateTime readIsoDate(const QString& text) {
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:(?:T|\\s+)(\\d{1,2}:\\d{2}(?::\\d{2})?))?$"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch()) return {};
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The number of colons picks the format: "9:05" has one, "9:05:30" two.
    const QTime time =
        match.captured(4).isEmpty()
            ? QTime(0, 0)
            : QTime::fromString(match.captured(4), match.captured(4).count(u':') == 2 ? QStringLiteral("H:mm:ss")
                                                                                      : QStringLiteral("H:mm"));
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

// The locale's short date form as a pattern of its day, month and year
// numbers in their order, with the text between them. Forms that spell a
// month or weekday are read by the locale itself.
struct ShortDateForm {
    QRegularExpression pattern;
    QList<QChar> order;  // 'd', 'M' and 'y' in the order the form writes them
    // The pattern and order are fit for use only while this is true.
    bool numeric = true;
};

// Walks the locale's format once, collecting the text between the parts and turning each part into
// a capture group. "M/d/yy" becomes one or two digits, a slash, one or two digits, a slash, then
// two or four digits, with the order M, d, y.
ShortDateForm shortDateForm(const QString& format) {
    ShortDateForm form;
    QString regex = QStringLiteral("^");
    QString literal;
    const auto flushLiteral = [&] {
        // The typed text goes through plainDigits before it is matched, so the form's own text
        // must as well.
        const QString between = plainDigits(literal);
        if (between.isEmpty()) {
            if (!literal.isEmpty()) regex += QStringLiteral("\\s+");
        } else {
            // Spaces around a separator are optional, so "5 / 7 / 2001" matches as "5/7/2001"
            // does.
            regex += QStringLiteral("\\s*");
            for (const QChar c : between) {
                regex += c.isSpace() ? QStringLiteral("\\s*") : QRegularExpression::escape(QString(c));
            }
            regex += QStringLiteral("\\s*");
        }
        literal.clear();
    };
    const int n = int(format.size());
    for (int i = 0; i < n;) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text, where two quotes stand for one.
            int j = i + 1;
            while (j < n) {
                if (format[j] == u'\'' && j + 1 < n && format[j + 1] == u'\'') {
                    literal += u'\'';
                    j += 2;
                } else if (format[j] == u'\'') {
                    break;
                } else {
                    literal += format[j++];
                }
            }
            i = j + 1;
            continue;
        }
        // Only ASCII letters stand for parts of the date; any other text is itself.
        if (c.unicode() >= 128 || !c.isLetter()) {
            literal += c;
            ++i;
            continue;
        }
        int run = 1;
        while (i + run < n && format[i + run] == c) ++run;
        i += run;
        if ((c == u'd' || c == u'M') && run <= 2) {
            flushLiteral();
            regex += QStringLiteral("(\\d{1,2})");
            form.order << c;
        } else if (c == u'y' && (run == 2 || run == 4)) {
            flushLiteral();
            // Both lengths are accepted whichever the form writes; fullYear later decides by the
            // number of digits captured.
            regex += QStringLiteral("(\\d{2}|\\d{4})");
            form.order << c;
        } else {
            // A longer run of d or M spells a name, and other letters have no number to capture.
            // The pattern stays unset on this way out.
            form.numeric = false;
            return form;
        }
    }
    // A closing mark of the form ("2001. 07. 05.") may be left off.
    if (!literal.isEmpty()) {
        // flushLiteral appends to the expression, so the length before it shows which piece to
        // wrap as optional.
        const int before = int(regex.size());
        flushLiteral();
        regex = regex.left(before) + QStringLiteral("(?:") + regex.mid(before) + QStringLiteral(")?");
    }
    // Whatever follows after white space is the time, left for readTypedTime to judge. The other
    // added groups don't capture, so after three date parts this is group 4.
    regex += QStringLiteral("(?:\\s+(.*))?$");
    form.pattern = QRegularExpression(regex, QRegularExpression::CaseInsensitiveOption);
    // Each part must occur exactly once, since readLocaleDate reads three captures by their place.
    form.numeric =
        form.order.size() == 3 && form.order.contains(u'd') && form.order.contains(u'M') && form.order.contains(u'y');
    return form;
}

QDateTime readLocaleDate(const QString& text) {
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const ShortDateForm form = shortDateForm(format);
    if (!form.numeric) {
        // A form with names is read exactly as the locale writes it.
        const QString withTimes[] = {format + QLatin1Char(' ') + longTimeFormat(),
                                     format + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat)};
        // Forms with a time come first; the form of the date alone is the last try.
        for (const QString& withTime : withTimes) {
            const QDateTime when = locale.toDateTime(text, withTime);
            if (when.isValid()) return when;
        }
        const QDate date = locale.toDate(text, format);
        return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
    }
    const QRegularExpressionMatch match = form.pattern.match(plainDigits(text));
    if (!match.hasMatch()) return {};
    int day = 0;
    int month = 0;
    int year = 0;
    // Group k + 1 belongs to the k-th letter of the order. Under "dd/MM/yyyy", "05/07/01" gives
    // day 5, month 7 and, through fullYear(2, 1), year 2001.
    for (int k = 0; k < 3; ++k) {
        const QString digits = match.captured(k + 1);
        const int number = digits.toInt();
        if (form.order[k] == u'd')
            day = number;
        else if (form.order[k] == u'M')
            month = number;
        else
            year = fullYear(int(digits.size()), number);
    }
    return dateAndTime(year, month, day, match.captured(4));
}

}  // namespace

// The ISO form goes first, so "2001-07-05" means the same day in every locale.
QDateTime readTypedDate(const QString& text) {
    const QString plain = plainDigits(text);
    if (plain.isEmpty()) return {};
    const QDateTime iso = readIsoDate(plain);
    if (iso.isValid()) return iso;
    // Passes the text as typed, because a form with names is matched against the locale's own
    // writing.
    return readLocaleDate(text);
}

quint32 standardColour(int number) {
    static const quint32 colours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // The number indexes the table directly, so anything outside 0 to 15 has to throw first.
    if (number < 0 || number > 15)
        throw EngineError(ProgramErrorCode::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
    return colours[number];
}

// Red is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue. Bits above the lower 24
// are ignored.
QColor colourFromBgr(quint32 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// Undoes colourFromBgr for those 24 bits. Alpha is dropped, so a transparent colour comes back
// opaque.
quint32 bgrFromColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

}  // namespace tallimar
