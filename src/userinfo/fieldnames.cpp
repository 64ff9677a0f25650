/*
 * Checks names for tabs and fields, and makes up names for new fields. Each check trims the text
 * first and returns the first rule it breaks, so the order of the tests decides which message a
 * doubly wrong name gets. The caller gets a verdict and not the trimmed text, so it must trim the
 * name itself before storing it.
 */
#include "userinfo/fieldnames.h"

#include "userinfo/fieldkinds.h"

namespace tallimar {

bool containsForbiddenNameCharacter(const QString& name) {
    static const QString forbidden = QStringLiteral("!`[]'.|");
    for (const QChar c : name) {
        if (forbidden.contains(c)) return true;
    }
    return false;
}

NameProblem checkTabName(const QString& name, const QStringList& existingTables) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return NameProblem::Blank;
    // Length is judged before characters here, the other way round from checkFieldName(): a
    // 60-character name with a "!" is TooLong for a tab, but ForbiddenCharacter for a field.
    if (trimmed.size() > MaxTabNameLength) return NameProblem::TooLong;
    if (containsForbiddenNameCharacter(trimmed)) return NameProblem::ForbiddenCharacter;
    if (existingTables.contains(trimmed, Qt::CaseInsensitive)) return NameProblem::AlreadyUsed;
    return NameProblem::None;
}

int fieldNameLimit(const FieldDef& column, int defsNameSize) {
    int limit = defsNameSize - 2;
    // With the default 50 the start is 48; a text column of size 20 gives 20, while size 255 or 0
    // leaves 48.
    if (column.type == FieldType::Text && column.size > 0 && column.size < limit) limit = column.size;
    return limit;
}

NameProblem checkFieldName(const QString& name, const FieldDef& column, const TableDef& table, int defsNameSize) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return NameProblem::Blank;
    if (containsForbiddenNameCharacter(trimmed)) return NameProblem::ForbiddenCharacter;
    if (trimmed.size() > fieldNameLimit(column, defsNameSize)) return NameProblem::TooLong;
    for (const FieldDef& other : table.fields) {
        // Skips the column being renamed, so that changing "Phone" to "PHONE" passes.
        if (other.name.compare(column.name, Qt::CaseInsensitive) == 0) continue;
        if (other.name.compare(trimmed, Qt::CaseInsensitive) == 0) return NameProblem::AlreadyUsed;
    }
    return NameProblem::None;
}

QString uniqueFieldName(int columnType, const QStringList& columnNames) {
    const QString prefix = newFieldPrefix(columnType);
    if (prefix.isEmpty()) return {};
    // With prefix "A" and columns "A1", "a2" and "Other", 1 and 2 are taken and "A3" is returned.
    for (int n = 1; n <= columnNames.size(); ++n) {
        const QString candidate = prefix + QString::number(n);
        if (!columnNames.contains(candidate, Qt::CaseInsensitive)) return candidate;
    }
    return {};
}

}  // namespace tallimar
