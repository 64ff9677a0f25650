/*
 * Describes table columns and translates them to and from the type names declared in an SQLite
 * file. declaredTypeOf writes a column's type, size and zero-length rule into one declaration, and
 * fieldFromDeclaredType recovers them from it by looking for words in the text. A text column of
 * size 40 that refuses empty text becomes "NONEMPTY VARCHAR(40)" and reads back the same. The two
 * must be changed together, or columns already written would come back as another type.
 */
#include "platform/fielddef.h"

#include <QRegularExpression>

namespace tallimar {

FieldDef FieldDef::text(const QString& name, int size, bool allowZeroLength) {
    FieldDef f;
    f.name = name;
    f.type = FieldType::Text;
    f.size = size;
    f.allowZeroLength = allowZeroLength;
    return f;
}

FieldDef FieldDef::ofType(const QString& name, int type) {
    FieldDef f;
    f.name = name;
    f.type = type;
    // Text has no fixed width, as fixedSizeOf gives 0 for it, so it takes the largest size here.
    f.size = type == FieldType::Text ? MaxTextSize : fixedSizeOf(type);
    f.allowZeroLength = false;
    return f;
}

int TableDef::indexOf(const QString& fieldName) const {
    // Blanks are trimmed only from the name asked for; stored names are compared as they are, and
    // the first match wins.
    const QString wanted = fieldName.trimmed();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(wanted, Qt::CaseInsensitive) == 0) return int(i);
    }
    return -1;
}

const FieldDef* TableDef::field(const QString& fieldName) const& {
    const int i = indexOf(fieldName);
    // This points into the fields vector, so adding or removing columns can leave the pointer
    // dangling even while the definition lives.
    return i < 0 ? nullptr : &fields[size_t(i)];
}

int fixedSizeOf(int type) {
    switch (type) {
        case FieldType::YesNo:
            return 1;
        case FieldType::Integer:
            return 2;
        case FieldType::Long:
            return 4;
        case FieldType::Single:
            return 4;
        case FieldType::DateTime:
            return 8;
        default:
            return 0;
    }
}

// The declared types are chosen for their SQLite affinity: text and memo get
// TEXT affinity (so "0123" stays "0123"), the integer kinds INTEGER, single
// REAL, byte data BLOB. A text or memo column that refuses the zero-length
// text carries the word NONEMPTY in its declared type, which SQLite ignores
// for affinity and every reader of the schema can see.
QString declaredTypeOf(const FieldDef& field) {
    const QString nonEmpty = field.allowZeroLength ? QString() : QStringLiteral("NONEMPTY ");
    switch (field.type) {
        case FieldType::YesNo:
            return QStringLiteral("BOOLEAN");
        case FieldType::Integer:
            return QStringLiteral("SMALLINT");
        case FieldType::Long:
            return QStringLiteral("INTEGER");
        case FieldType::Single:
            return QStringLiteral("REAL");
        case FieldType::DateTime:
            return QStringLiteral("DATETIME");
        case FieldType::Text:
            return nonEmpty + QStringLiteral("VARCHAR(%1)").arg(field.size > 0 ? field.size : MaxTextSize);
        case FieldType::Binary:
            return QStringLiteral("BLOB");
        case FieldType::Memo:
            return nonEmpty + QStringLiteral("LONGTEXT");
        default:
            return QStringLiteral("BLOB");
    }
}

FieldDef fieldFromDeclaredType(const QString& name, const QString& declaredType) {
    const QString t = declaredType.trimmed().toUpper();
    FieldDef f;
    f.name = name;
    // A first answer from the marker word alone; for columns other than text and memo it is reset
    // to false at the end.
    f.allowZeroLength = !t.contains(QLatin1String("NONEMPTY"));

    static const QRegularExpression sizePattern(QStringLiteral("\\(\\s*(\\d+)"));
    const auto sizeMatch = sizePattern.match(t);
    // Only the first number in the brackets counts. No brackets, or a number too large for an int,
    // gives 0, which becomes MaxTextSize for text.
    const int declaredSize = sizeMatch.hasMatch() ? sizeMatch.captured(1).toInt() : 0;
    auto has = [&t](const char* word) { return t.contains(QLatin1String(word)); };

    // The order of these tests matters because the words overlap: SMALLINT also contains INT, and
    // LONGTEXT also contains TEXT. Testing the shorter word first would turn 16-bit columns into
    // Long and memos into Text.
    if (has("BOOL") || t == QLatin1String("BIT") || t == QLatin1String("YESNO")) {
        f.type = FieldType::YesNo;
    } else if (has("SMALLINT") || has("INT2") || has("TINYINT")) {
        f.type = FieldType::Integer;
    } else if (has("INT")) {
        f.type = FieldType::Long;
    } else if (has("LONGTEXT") || has("MEMO") || has("CLOB") || has("MEDIUMTEXT") || has("NTEXT")) {
        f.type = FieldType::Memo;
    } else if (has("CHAR") || has("TEXT") || has("STRING")) {
        f.type = FieldType::Text;
        f.size = declaredSize > 0 ? declaredSize : MaxTextSize;
        // Returns early because the shared ending would overwrite the declared size with the 0
        // that fixedSizeOf gives for text.
        return f;
    } else if (has("DATE") || has("TIME")) {
        f.type = FieldType::DateTime;
    } else if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL") || has("SINGLE")) {
        f.type = FieldType::Single;
    } else {
        // BLOB, BINARY, IMAGE, or a column declared without a type.
        f.type = FieldType::Binary;
    }
    f.size = fixedSizeOf(f.type);
    if (f.type != FieldType::Memo) f.allowZeroLength = false;
    return f;
}

}  // namespace tallimar
