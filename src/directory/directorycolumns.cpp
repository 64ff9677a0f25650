/*
 * Recognises the synchronisation's own columns and settings table by comparing whole names without
 * regard to case.
 */
#include "directory/directorycolumns.h"

bool isDirectoryColumn(const QString& columnName) {
    return columnName.compare(directoryKeyColumn(), Qt::CaseInsensitive) == 0 ||
           columnName.compare(leftDirectoryColumn(), Qt::CaseInsensitive) == 0;
}

bool isDirectorySettingsTable(const QString& table) {
    return table.compare(directorySettingsTableName(), Qt::CaseInsensitive) == 0;
}
