#pragma once

#include "platform/fielddef.h"

#include <QString>
#include <QVariant>

#include <vector>

struct sqlite3;

namespace tallimar {

// A criteria string compiled against one table: the SQL condition with its
// values bound as parameters, never pasted in. Names are resolved against the
// table's columns (without regard to case); text compares without regard to
// case and "Like" takes "*", "?", "#" and [character lists] as wildcards.
struct CompiledCriteria {
    QString sqlCondition;  // uses ? for every value
    std::vector<QVariant> parameters;

    // Set when the whole criteria is one column equal to one value, which a
    // record set may answer from an index of its own.
    int equalityField = -1;
    QVariant equalityValue;
};

// Raises an engine error with the number the engine has always given:
// 3077 for a syntax error, 3070 for an unknown name, 3464 for a value of the
// wrong kind for its column (a number against text, text against a number,
// "Like" on a yes/no column), and 3360 for criteria nested deeper, or
// grouped more deeply, than can be evaluated.
CompiledCriteria compileCriteria(const QString& criteria, const std::vector<FieldDef>& fields);
// The same for either kind of project: a server takes a few forms of its
// own (yes/no values, "Like" as a regular expression).
enum class CriteriaDialect { File, Server };
CompiledCriteria compileCriteria(const QString& criteria, const std::vector<FieldDef>& fields, CriteriaDialect dialect);

// A text value written into a criteria string: in single quotes, with its
// own single quotes doubled, so that it stays one value whatever it holds.
QString quotedCriteriaText(const QString& text);

// Whether a value matches a "Like" pattern, without regard to case.
bool likeMatches(const QString& value, const QString& pattern);

// The form a value of the column takes in an equality index: text folded to
// one case, numbers in their shortest form, yes/no as 0 or 1. Null gives a
// null QString.
QString equalityKey(int fieldType, const QVariant& value);

// Registers the collation and function the compiled criteria use.
void registerCriteriaFunctions(sqlite3* db);
constexpr const char* CaseInsensitiveCollation = "TALLIMAR_NOCASE";
constexpr const char* LikeFunction = "tallimar_like";

}  // namespace tallimar
