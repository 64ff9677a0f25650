#pragma once

#include <QString>

namespace tallimar {

// One of the two optional fields shown under each name on the floorplan.
// Each member's value of it is kept with the member (see StaffMember).
struct DisplayFieldRef {
    QString TableName;
    QString FieldName;
    int PictureWidth = 0;
    int PictureHeight = 0;
    int FieldType = 0;

    void clear() {
        TableName.clear();
        FieldName.clear();
        FieldType = 0;
    }
};

}  // namespace tallimar
