#pragma once

#include <QString>
#include <QVariant>

namespace tallimar {

class Database;
struct UserPermissions;

// The rules a login is judged by, for the login dialog and the batch
// program alike. Judging a login changes nothing in the project.
enum class LoginVerdict { LoggedIn, UnknownName, WrongPassword };

struct LoginJudgement {
    LoginVerdict verdict = LoginVerdict::UnknownName;
    // The login's stored Password value (null without the login's row).
    QVariant storedPassword;
};

// Judges the name and password in user against "Permissions": the automatic
// login's value in place of the password while user holds one (checked with
// the key in autoLoginKeyFolder). A login that passes gets its ten flags in
// user. Raises the engine's error when the table cannot be read.
LoginJudgement judgeLogin(Database& db, UserPermissions& user, const QString& autoLoginKeyFolder);

// Sets all ten flags: the rights of the logins a project's first
// "Permissions" holds.
void grantEveryRight(UserPermissions& user);

// What a refused login tells, as the login dialog shows it.
QString unknownLoginNameTitle();
QString unknownLoginNameText(const QString& userName);
QString wrongPasswordTitle();
QString wrongPasswordText();

}  // namespace tallimar
