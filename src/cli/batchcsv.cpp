#include "cli/batchcsv.h"

#include <QCoreApplication>

namespace tallimar::batch {

QString csvField(const QString& value) {
    const bool quoted = value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
                        value.contains(u'\r') ||
                        (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!quoted) return value;
    QString doubled = value;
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
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') ++line;
        if (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) ++line;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            return QCoreApplication::translate("BatchCsv", "line %1: byte %2 is no text").arg(line).arg(int(c));
        }
    }

    // The values as the reader splits them: only a quote at the start of a
    // value opens one, and only its closing quote ends it.
    line = 1;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool valueStart = true;
    auto lineEndAt = [&](qsizetype at) {
        if (text[at] == u'\n') return true;
        return text[at] == u'\r' && (at + 1 >= n || text[at + 1] != u'\n');
    };
    while (i < n) {
        const QChar c = text[i];
        if (valueStart && (c == u' ' || c == u'\t')) {
            ++i;
            continue;
        }
        if (valueStart && c == u'"') {
            const int opened = line;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                if (lineEndAt(i)) ++line;
                ++i;
            }
            if (!closed)
                return QCoreApplication::translate("BatchCsv", "line %1: a quoted value is never closed").arg(opened);
            valueStart = false;
            continue;
        }
        valueStart = c == u',' || c == u'\r' || c == u'\n';
        if (lineEndAt(i)) ++line;
        ++i;
    }
    return {};
}

}  // namespace tallimar::batch
