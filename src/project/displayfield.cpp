/*
 * Decides whether a display field shows as a picture or a text, and opens the table it is read
 * from.
 */
#include "project/displayfield.h"

#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"

namespace tallimar {

// Before :: the lookup passes over the data member, so FieldType::Binary is the constant while the
// bare name is the field's value.
bool DisplayFieldRef::showsPicture() const { return FieldType == FieldType::Binary; }

bool DisplayFieldRef::showsText() const { return FieldType != 0 && FieldType != FieldType::Binary; }

bool isStaffTableField(const DisplayFieldRef& field) {
    return field.TableName.trimmed().compare(staffTableName(), Qt::CaseInsensitive) == 0;
}

std::unique_ptr<Recordset> openDisplayFieldTable(Database& db, const DisplayFieldRef& field) {
    if (field.TableName.trimmed().isEmpty()) return nullptr;
    return db.openRecordset(field.TableName, Database::RecordsetType::Dynaset);
}

}  // namespace tallimar
