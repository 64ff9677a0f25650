#pragma once

#include <QString>

// Names the company-directory synchronisation keeps in a project: two
// columns of the staff table, created by the first synchronisation, and a
// table of its own for the server, the search and the attribute mapping.
// Like the core staff fields, the two columns can be read by search,
// reports and export but not renamed or deleted in the designer, and the
// key is never written by an import.

// The directory's stable identifier of the person (entryUUID or objectGUID).
inline QString directoryKeyColumn() { return QStringLiteral("DirectoryKey"); }

// Yes/no: the person was no longer found in the directory at the last sync.
inline QString leftDirectoryColumn() { return QStringLiteral("LeftDirectory"); }

// The table of the synchronisation's settings; never an information tab,
// a report field or an export field.
inline QString directorySettingsTableName() { return QStringLiteral("Directory Settings"); }

bool isDirectoryColumn(const QString& columnName);
bool isDirectorySettingsTable(const QString& table);
