#include "platform/displaytext.h"

#include <QStringList>

namespace tallimar {

QString displayText(const QString& value) {
    if (value.size() <= DisplayTextLimit) return value;
    qsizetype cut = DisplayTextLimit;
    // A character outside the basic plane takes two units; both go or stay.
    if (value.at(cut - 1).isHighSurrogate()) --cut;
    return value.left(cut) + QChar(0x2026);
}

QString displayLines(const QString& text) {
    // Only a text that is long can need cutting; most captions pass as they are.
    if (text.size() <= DisplayTextLimit) return text;
    QStringList lines;
    qsizetype start = 0;
    while (lines.size() < DisplayLineLimit) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        lines << displayText(text.mid(start, end < 0 ? -1 : end - start));
        if (end < 0) break;
        start = end + 1;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tallimar
