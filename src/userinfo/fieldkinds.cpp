/*
 * Translates between the column type codes of a table and the kinds of field the form shows, and
 * holds the rules that hang on a kind or on a fixed column name. fieldKindOf and columnTypeOf must
 * stay inverse to each other: a new column is made through the second and recognised on the form
 * through the first. The name tests ignore case.
 */
#include "userinfo/fieldkinds.h"

#include "directory/directorycolumns.h"

namespace tallimar {

FieldKind fieldKindOf(int columnType) {
    switch (columnType) {
        case FieldType::Text:
            return FieldKind::Text;
        case FieldType::Memo:
            return FieldKind::Memo;
        // Single is the one numeric type shown as a Number field; a column of another numeric type
        // falls to None.
        case FieldType::Single:
            return FieldKind::Number;
        case FieldType::DateTime:
            return FieldKind::Date;
        case FieldType::Binary:
            return FieldKind::Picture;
        case FieldType::YesNo:
            return FieldKind::Checkbox;
        default:
            return FieldKind::None;
    }
}

int columnTypeOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text:
            return FieldType::Text;
        case FieldKind::Memo:
            return FieldType::Memo;
        case FieldKind::Number:
            return FieldType::Single;
        case FieldKind::Date:
            return FieldType::DateTime;
        case FieldKind::Picture:
            return FieldType::Binary;
        case FieldKind::Checkbox:
            return FieldType::YesNo;
        // There is no default label, so a compiler that checks enum switches can point out a kind
        // added later.
        case FieldKind::None:
            break;
    }
    return 0;
}

bool isFieldKind(int columnType) { return fieldKindOf(columnType) != FieldKind::None; }

QString newFieldPrefix(int columnType) {
    switch (fieldKindOf(columnType)) {
        case FieldKind::Text:
            return QStringLiteral("Text");
        case FieldKind::Memo:
            return QStringLiteral("Memo");
        case FieldKind::Number:
            return QStringLiteral("Number");
        case FieldKind::Date:
            return QStringLiteral("Date");
        case FieldKind::Picture:
            return QStringLiteral("Picture");
        case FieldKind::Checkbox:
            return QStringLiteral("Checkbox");
        case FieldKind::None:
            break;
    }
    return {};
}

FieldDef newFieldColumn(FieldKind kind, const QString& name) {
    // Text returns early because it alone needs a length; the other kinds are built from their
    // type code.
    if (kind == FieldKind::Text) return FieldDef::text(name, 100, true);
    FieldDef field = FieldDef::ofType(name, columnTypeOf(kind));
    if (kind == FieldKind::Memo) field.allowZeroLength = true;
    return field;
}

bool isCoreField(const QString& columnName) {
    for (const char* core : {"LastName", "FirstName", "Extension", "Floor"}) {
        if (columnName.compare(QLatin1String(core), Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Looks at the name alone. The caller must first make sure the table is the staff table, as
// deleteRefusal does.
bool isProtectedStaffField(const QString& columnName) {
    return isCoreField(columnName) || isDirectoryColumn(columnName);
}

bool isFloorField(const QString& columnName) {
    return columnName.compare(QLatin1String("Floor"), Qt::CaseInsensitive) == 0;
}

}  // namespace tallimar
