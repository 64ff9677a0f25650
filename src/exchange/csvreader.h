#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tallimar {

// The text of an import file: UTF-8 with or without its byte-order mark,
// and a file without the mark that is not valid UTF-8 as Windows-1252, the
// code page older exports were written in.
QString decodeImportBytes(const QByteArray& bytes);

// Reads comma-separated values a line at a time. Values are separated by
// commas and blanks before a value are skipped. A value in double quotes
// may hold commas and line breaks, and a double quote written twice inside
// it stands for one; the blanks after an unquoted value do not belong to it.
// A line ends at a carriage return with a line feed, a carriage return
// alone or a line feed alone.
class CsvReader {
public:
    explicit CsvReader(QString text);

    bool atEnd() const { return pos_ >= text_.size(); }
    // How many characters of the text have been read.
    qsizetype position() const { return pos_; }
    // The next line's values; with maxValues of 0 or more, the values after
    // that many are passed over.
    QStringList readLine(int maxValues = -1);
    // Passes over the next line, returning false at the end of the text.
    bool skipLine();

private:
    QString text_;
    qsizetype pos_ = 0;
};

}  // namespace tallimar
