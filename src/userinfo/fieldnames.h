#pragma once

#include "platform/fielddef.h"

#include <QString>
#include <QStringList>

namespace tallimar {

// The rules that keep tab and field names usable as table and column names
// and as field-definition rows. The program enforces them itself, whatever
// the engine would accept.

// Size of the Name column of a standard field-definitions table.
constexpr int FieldDefsNameSize = 50;
constexpr int MaxTabNameLength = 40;

// True when the text holds one of ! ` [ ] ' . |
bool containsForbiddenNameCharacter(const QString& name);

enum class NameProblem { None, Blank, TooLong, ForbiddenCharacter, AlreadyUsed };

// A tab name: 1 to 40 characters after trimming, none of the seven
// characters, and no table of the project (any case) has that name.
NameProblem checkTabName(const QString& name, const QStringList& existingTables);

// The longest name a field may have: the field-definitions Name size less the
// two characters of "_L" (48), and for a text column no more than its size.
int fieldNameLimit(const FieldDef& column, int defsNameSize = FieldDefsNameSize);

// A field name: at least one non-blank character, none of the seven
// characters, within the limit, and no other column of the table has it
// (any case). The column's own old name does not count as used.
NameProblem checkFieldName(const QString& name, const FieldDef& column, const TableDef& table,
                           int defsNameSize = FieldDefsNameSize);

// The name for a new field of a column type: its prefix and the smallest
// number from 1 that no column of the table uses (any case), trying at most
// as many numbers as the table has columns; "" when none is free.
QString uniqueFieldName(int columnType, const QStringList& columnNames);

}  // namespace tallimar
