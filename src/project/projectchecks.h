#pragma once

#include "platform/fielddef.h"

#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace tallimar {

class Project;
class Recordset;
class Session;

// Name of the staff table, which is also the general tab.
inline QString staffTableName() { return QStringLiteral("Tallimar"); }

// What checking a file for being a project found.
struct ProjectVerdict {
    enum class Kind {
        Project,
        CannotOpen,    // held, busy, damaged or of another format: cannotOpenReason says why
        Failed,        // any other failure in reading it: failure holds it
        MissingField,  // a required column is missing or of the wrong type: missingField names it
    };
    Kind kind = Kind::Project;
    QString cannotOpenReason;
    std::exception_ptr failure;
    QString missingField;

    bool isProject() const { return kind == Kind::Project; }
    explicit operator bool() const { return isProject(); }
};

// Whether the file at path is a project: its staff table has the text
// columns LASTNAME, FIRSTNAME, EXTENSION and FLOOR and the 32-bit integer
// columns LOCATIONX and LOCATIONY (the first one missing is named). An
// engine that cannot start raises a ProgramEnding.
ProjectVerdict checkProjectFile(const QString& path);

// True when the open project has a table of that name, compared without
// regard to case. Raises the engine's error when it cannot tell.
bool projectHasTable(const Project& project, const QString& tableName);

// True when the record set has a column of that name (blanks trimmed, case
// ignored) that can be shown under a name on the plan: text, date, picture
// or number.
bool isDisplayableField(const Recordset& recordset, const QString& fieldName);
// The type of the column of that name among the columns, when it is one
// isDisplayableField accepts.
std::optional<int> displayableFieldType(const std::vector<FieldDef>& columns, const QString& fieldName);

// Rebuilds the project's visible tabs: the staff table, then the information
// tabs the session's user may see, in the order of "Tab Defs". False when the
// user has no row in "Permissions": the visible tabs are then the staff table
// and one empty entry. Raises the engine's other errors, with the visible tabs
// as far as they came.
bool loadVisibleTabs(Project& project, const Session& session);

// Makes an empty field-definition table (Name, Left, Top, Width, height) in
// the open project. Raises the engine's error, as for a table of that name
// that exists already.
void createFieldDefsTable(const Project& project, const QString& tableName);
// The design of such a table, for callers that make it in a project of their own.
TableDef fieldDefsTableDef(const QString& tableName);

}  // namespace tallimar
