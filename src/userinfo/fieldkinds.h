#pragma once

#include "platform/fielddef.h"

#include <QString>

namespace tallimar {

// The six kinds of field the information form shows, each the type of a
// column of the tab's table. Columns of any other type stay in the table but
// are never shown.
enum class FieldKind { None, Text, Memo, Number, Date, Picture, Checkbox };

// Stands in position records for a caption where a column type would be.
constexpr int CaptionTypeCode = 99;

FieldKind fieldKindOf(int columnType);
// The column type code of a kind; 0 for None.
int columnTypeOf(FieldKind kind);
bool isFieldKind(int columnType);

// The name a new field of a kind starts from: "Text", "Memo", "Number",
// "Date", "Picture" or "Checkbox" ("" for other codes).
QString newFieldPrefix(int columnType);
// The column the designer makes for a new field of a kind: text of 100 and
// memo with zero-length values allowed, the others of their type.
FieldDef newFieldColumn(FieldKind kind, const QString& name);

// The staff table's own fields LastName, FirstName, Extension and Floor:
// their captions cannot change, they cannot be deleted, and Floor is never
// typed into.
bool isCoreField(const QString& columnName);
bool isFloorField(const QString& columnName);
// A field of the staff table the designer may not rename or delete: a core
// field or one of the two columns the directory synchronisation keeps.
bool isProtectedStaffField(const QString& columnName);

}  // namespace tallimar
