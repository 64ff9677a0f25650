#include "exchange/csvreader.h"

#include <QStringDecoder>

namespace tallimar {

namespace {

// The characters Windows-1252 puts at 0x80 to 0x9F; the other bytes are
// their Latin-1 selves. Unassigned bytes stay the control character of
// the same number.
constexpr char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.resize(bytes.size());
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(Cp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

}  // namespace

QString decodeImportBytes(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    // A file that says it is UTF-8 is read as such, a damaged character and all.
    const bool marked = view.startsWith("\xEF\xBB\xBF");
    if (marked) view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (marked || !utf8.hasError()) return text;
    return fromWindows1252(bytes);
}

CsvReader::CsvReader(QString text) : text_(std::move(text)) {}

bool CsvReader::skipLine() {
    if (atEnd()) return false;
    readLine(0);
    return true;
}

QStringList CsvReader::readLine(int maxValues) {
    QStringList values;
    // Lines after the first have as many values as it, mostly: room for
    // them at once instead of the list growing value by value.
    if (maxValues > 0) values.reserve(maxValues);
    const qsizetype n = text_.size();
    const QChar* s = text_.constData();
    bool lineEnded = false;
    while (!lineEnded) {
        while (pos_ < n && isBlank(s[pos_])) ++pos_;
        QString value;
        if (pos_ < n && s[pos_] == u'"') {
            ++pos_;
            qsizetype start = pos_;
            while (pos_ < n) {
                if (s[pos_] == u'"') {
                    value.append(s + start, pos_ - start);
                    if (pos_ + 1 < n && s[pos_ + 1] == u'"') {
                        value += u'"';
                        pos_ += 2;
                        start = pos_;
                        continue;
                    }
                    ++pos_;
                    start = -1;
                    break;
                }
                ++pos_;
            }
            if (start >= 0) value.append(s + start, pos_ - start);  // the quote was never closed
            // Whatever stands between the closing quote and the next comma is passed over.
            while (pos_ < n && s[pos_] != u',' && !isLineEnd(s[pos_])) ++pos_;
        } else {
            const qsizetype start = pos_;
            while (pos_ < n && s[pos_] != u',' && !isLineEnd(s[pos_])) ++pos_;
            qsizetype end = pos_;
            while (end > start && isBlank(s[end - 1])) --end;
            value = QString(s + start, end - start);
        }
        if (maxValues < 0 || values.size() < maxValues) values << value;
        if (pos_ < n && s[pos_] == u',') {
            ++pos_;
            continue;
        }
        lineEnded = true;
        if (pos_ < n && s[pos_] == u'\r') {
            ++pos_;
            if (pos_ < n && s[pos_] == u'\n') ++pos_;
        } else if (pos_ < n && s[pos_] == u'\n') {
            ++pos_;
        }
    }
    return values;
}

}  // namespace tallimar
