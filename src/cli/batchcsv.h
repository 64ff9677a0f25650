#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tallimar::batch {

// A value of a CSV line as spreadsheets and shell tools read it: in double
// quotes, with its quotes doubled, when it holds a comma, a quote, a line
// break or blanks at either end; as it is otherwise.
QString csvField(const QString& value);
QString csvLine(const QStringList& values);

// What keeps a file from being read as import text, in the words of one
// message ("line 4: a quote is never closed"); empty when nothing does.
// Lines count as an editor counts them, from 1. Bytes below a blank other
// than tab, carriage return and line feed are no text; a value opened with
// a double quote must be closed by one.
QString importTextProblem(const QByteArray& bytes, const QString& text);

}  // namespace tallimar::batch
