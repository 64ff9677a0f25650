#pragma once

#include <QString>
#include <QStringList>

namespace tallimar {

class Project;
class ProjectDocument;
struct UserPermissions;
class Recordset;
class Database;

inline QString permissionsTableName() { return QStringLiteral("Permissions"); }

// The ten permission columns of "Permissions", in the order they are made.
const QStringList& permissionFlagNames();

// Width given to the Password column: room for any digest.
constexpr int PasswordColumnSize = 255;

// Criteria that find a login's row by name; the engine compares without
// regard to case.
QString userNameCriteria(const QString& userName);

// Makes sure the open project has a "Permissions" table of the current
// shape before anyone logs in: creates it when missing and adds the
// ModifyReports column when missing. Raises the engine's error of the
// first step that fails.
void ensurePermissionsTableCurrent(ProjectDocument& document);

// The logins a project's first "Permissions" holds: "Admin" and "Default".
const QStringList& firstLoginNames();

// Creates "Permissions" in the open project with the rows "Admin" and
// "Default", every flag true and no password; the status line is emptied.
void createPermissionsTable(ProjectDocument& document);

// Copies the ten flags of the record set's current row into user; a table
// without the ModifyReports column (an older project) lets everyone change
// reports.
void readPermissionFlags(Recordset& permissions, UserPermissions& user);

// Widens a Password column too narrow for a digest (as older projects have
// it), keeping its values.
void ensurePasswordColumnFitsDigest(Database& db);

// Stores a digest as the password of the login of that name: widens the
// column first when it must.
void storePasswordDigest(const Project& project, const QString& userName, const QString& digest);

}  // namespace tallimar
