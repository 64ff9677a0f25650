#pragma once

#include <QString>

#include <vector>

namespace tallimar {

// Column type codes the program stores, compares and branches on.
namespace FieldType {
constexpr int YesNo = 1;
constexpr int Integer = 3;  // 16-bit
constexpr int Long = 4;     // 32-bit
constexpr int Single = 6;   // single-precision float
constexpr int DateTime = 8;
constexpr int Text = 10;    // text of a given maximum length
constexpr int Binary = 11;  // byte data of any length (pictures)
constexpr int Memo = 12;    // long text
}  // namespace FieldType

// Largest text column the engine offers; a text column read from a file made
// by another tool without a declared length gets this size.
constexpr int MaxTextSize = 255;

// One column of a table as the program sees it.
struct FieldDef {
    QString name;
    int type = FieldType::Text;
    int size = 0;                  // characters for text; the fixed width otherwise
    bool allowZeroLength = false;  // text only: "" is kept rather than stored as null
    int ordinalPosition = -1;      // position in the table, from 0; -1 appends

    static FieldDef text(const QString& name, int size, bool allowZeroLength = false);
    static FieldDef ofType(const QString& name, int type);
};

// A table's name and columns in their stored order.
struct TableDef {
    QString name;
    std::vector<FieldDef> fields;

    // Index of the column named like this (without regard to case), or -1.
    int indexOf(const QString& fieldName) const;
    // The column named like this, or null. The pointer lives as long as this
    // definition, so it cannot be taken from a temporary one (such as the
    // definition a database look-up returns): keep that in a variable first.
    const FieldDef* field(const QString& fieldName) const&;
    const FieldDef* field(const QString& fieldName) const&& = delete;
};

// The fixed width a column type has in the file, as reported by Size.
int fixedSizeOf(int type);

// The declared type written into the file for a column, and the column read
// back from a declared type (also those written by other SQLite tools).
QString declaredTypeOf(const FieldDef& field);
FieldDef fieldFromDeclaredType(const QString& name, const QString& declaredType);

}  // namespace tallimar
