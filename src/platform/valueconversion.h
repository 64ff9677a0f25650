#pragma once

#include "platform/fielddef.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace tallimar {

// A number in its shortest form: 5 for 5.0, 0.5, 1.25E+20 is not used.
QString shortestNumberText(double value);

// Dates are kept in the file as ISO text ("2026-12-20 09:30:00"), which any
// SQLite tool shows and sorts correctly. These read that form and the
// month-first forms of criteria literals and of older stored texts
// ("12/20/26", "12/20/2026"); what users type into a date field is read in
// their locale's form instead (readTypedDate).
QString storedDateText(const QDateTime& when);
QDateTime parseDateText(const QString& text);

// What a text a user typed into a field becomes in a column: text as typed
// (an empty text is null unless the column allows zero-length text),
// numbers and dates read in the form fields show them (readTypedNumber,
// readTypedDate), blanks as null. A text that does not read as the column's
// number or date raises the engine's 3421; any other column gets the text
// itself, converted when it is stored.
QVariant typedFieldValue(const FieldDef& column, const QString& text);

// Converts a value given by the program into the form stored for a column,
// raising the engine's errors for values that do not fit (too long, not a
// number, out of range, the zero-length text where it is not allowed).
QVariant toStoredValue(const FieldDef& field, const QVariant& value);
// Converts what the file holds into the program's value for the column. A
// number beyond the range of a 16-bit or 32-bit column (as other tools may
// write) reads as the nearest number the column can hold.
QVariant fromStoredValue(const FieldDef& field, const QVariant& stored);

}  // namespace tallimar
