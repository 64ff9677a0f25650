#pragma once

#include <QString>

#include <memory>

namespace tallimar {

class Database;
class Recordset;

// One of the two optional fields shown under each name on the floorplan.
// Each member's value of it is kept with the member (see StaffMember).
struct DisplayFieldRef {
    QString TableName;
    QString FieldName;
    int PictureWidth = 0;
    int PictureHeight = 0;
    int FieldType = 0;

    // What the field shows under a name: a picture for a byte-data
    // column, a text for any other known type, nothing without a type.
    bool showsPicture() const;
    bool showsText() const;

    void clear() {
        TableName.clear();
        FieldName.clear();
        FieldType = 0;
    }
};

// Whether the field is a column of the staff table, read from the staff rows
// themselves rather than from a table of its own.
bool isStaffTableField(const DisplayFieldRef& field);

// The field's table opened as a dynaset, or null when the field has none.
// Raises an EngineError when the table cannot be opened.
std::unique_ptr<Recordset> openDisplayFieldTable(Database& db, const DisplayFieldRef& field);

}  // namespace tallimar
