#pragma once

#include "platform/fielddef.h"

#include <QString>

#include <optional>
#include <vector>

namespace tallimar {

class Recordset;

// Name of the staff table, which is also the general tab.
inline QString staffTableName() { return QStringLiteral("Tallimar"); }

// True when the file at path is a project: its staff table has the text
// columns LASTNAME, FIRSTNAME, EXTENSION and FLOOR and the 32-bit integer
// columns LOCATIONX and LOCATIONY. Tells the user what is wrong otherwise.
// An engine that cannot start raises a ProgramEnding.
bool VerifyFields(const QString& path);

// True when the open project has a table of that name, compared without
// regard to case.
bool Valid_Table(const QString& tableName);

// True when the record set has a column of that name (blanks trimmed, case
// ignored) that can be shown under a name on the plan: text, date, picture
// or number.
bool IsDisplayableField(const Recordset& recordset, const QString& fieldName);
// The type of the column of that name among the columns, when it is one
// IsDisplayableField accepts.
std::optional<int> displayableFieldType(const std::vector<FieldDef>& columns, const QString& fieldName);

// Rebuilds the project's visible tabs: the staff table, then the information tabs the
// logged-in user may see, in the order of "Tab Defs".
void SetUserInfoTabs();

// Makes an empty field-definition table (Name, Left, Top, Width, height) in
// the open project.
void CreateFieldDefsTable(const QString& tableName);

}  // namespace tallimar
