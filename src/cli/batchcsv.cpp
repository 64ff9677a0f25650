/*
 * Quotes and joins values into CSV lines, and checks incoming text before it is taken as an
 * import. Writing goes value by value through the quoting rule and then a join, with no line end
 * added. The check makes two passes, first over the raw bytes for control characters, then over
 * the decoded text for a quoted value left open. Both count lines from 1, and the first problem
 * found ends the check.
 */
#include "cli/batchcsv.h"

#include <QCoreApplication>

namespace tallimar::batch {

QString csvField(const QString& value) {
    // An empty value stays unquoted, and the isEmpty test also keeps front() and back() from being
    // called on an empty string.
    const bool quoted = value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
                        value.contains(u'\r') ||
                        (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!quoted) return value;
    QString doubled = value;
    // The value 5" pipe, for example, comes out as "5"" pipe".
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString csvLine(const QStringList& values) {
    QStringList fields;
    fields.reserve(values.size());
    for (const QString& value : values) fields << csvField(value);
    return fields.join(u',');
}

QString importTextProblem(const QByteArray& bytes, const QString& text) {
    int line = 1;
    const char* b = bytes.constData();
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c >= 0x20) continue;  // most bytes: nothing to look at
        if (c == '\n') ++line;
        // A carriage return counts as a line end by itself unless a line feed follows, which then
        // counts for the pair.
        if (c == '\r' && (i + 1 >= size || b[i + 1] != '\n')) ++line;
        if (c != '\t' && c != '\n' && c != '\r') {
            return QCoreApplication::translate("BatchCsv", "line %1: byte %2 is no text").arg(line).arg(int(c));
        }
    }

    // The values as the reader splits them: only a quote at the start of a
    // value opens one, and only its closing quote ends it.
    line = 1;
    const char16_t* t = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool valueStart = true;
    // The same line rule as in the byte pass, so both passes report the same numbers. The position
    // must be below n.
    auto lineEndAt = [&](qsizetype at) {
        if (t[at] == u'\n') return true;
        return t[at] == u'\r' && (at + 1 >= n || t[at + 1] != u'\n');
    };
    while (i < n) {
        const char16_t c = t[i];
        // A character that is no blank, quote, comma or line end is inside a value.
        if (c > u'"' && c != u',') {
            valueStart = false;
            ++i;
            continue;
        }
        if (valueStart && (c == u' ' || c == u'\t')) {
            ++i;
            continue;
        }
        // A quote further inside a value, as in a"b, does not come here and opens nothing.
        if (valueStart && c == u'"') {
            const int opened = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const char16_t q = t[i];
                if (q == u'"') {
                    if (i + 1 < n && t[i + 1] == u'"') {
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                if ((q == u'\n' || q == u'\r') && lineEndAt(i)) ++line;
                ++i;
            }
            if (!closed)
                return QCoreApplication::translate("BatchCsv", "line %1: a quoted value is never closed").arg(opened);
            // Text after the closing quote belongs to the same value, so another quote there opens
            // nothing until a comma or line end.
            valueStart = false;
            continue;
        }
        // An exclamation mark sorts below the quote and so gets here too, where it ends the start
        // of the value like other text.
        valueStart = c == u',' || c == u'\r' || c == u'\n';
        if (lineEndAt(i)) ++line;
        ++i;
    }
    return {};
}

}  // namespace tallimar::batch
