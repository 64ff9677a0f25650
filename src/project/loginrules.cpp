/*
 * Finds the login's row by user name, compares the secret and copies the rights into user only
 * after a match, so a refused login leaves its flags as they were. The verdict starts as
 * UnknownName and moves on only once a row is found; the text functions give the caller the words
 * for the two refusals.
 */
#include "project/loginrules.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "project/autologin.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "project/userpermissions.h"

#include <QCoreApplication>

namespace tallimar {

LoginJudgement judgeLogin(Database& db, UserPermissions& user, const QString& autoLoginKeyFolder) {
    LoginJudgement judgement;
    auto permissions = db.openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    permissions->findFirst(userNameCriteria(user.UserName));
    if (permissions->noMatch()) return judgement;
    // Set before the comparison, so a WrongPassword judgement carries the stored value too.
    judgement.storedPassword = permissions->value(QStringLiteral("Password"));
    // An empty AutoLoginValue selects the typed password, which passwordMatches compares with a
    // digest or a plain stored text, ignoring case and outer blanks.
    const bool matches = user.AutoLoginValue.isEmpty() ? passwordMatches(judgement.storedPassword, user.Password)
                                                       : autoLoginValueMatches(autoLoginKeyFolder, user.AutoLoginValue,
                                                                               user.UserName, judgement.storedPassword);
    if (!matches) {
        judgement.verdict = LoginVerdict::WrongPassword;
        return judgement;
    }
    readPermissionFlags(*permissions, user);
    permissions->close();
    judgement.verdict = LoginVerdict::LoggedIn;
    return judgement;
}

void grantEveryRight(UserPermissions& user) {
    user.AddUsers = user.RemoveUsers = user.AddFloors = user.RemoveFloors = user.Relocate = user.ModifyInfo =
        user.ModifyFields = user.EditFloors = user.ChangeOptions = user.ModifyReports = true;
}

QString unknownLoginNameTitle() { return QCoreApplication::translate("LoginRules", "Invalid Login Name"); }

QString unknownLoginNameText(const QString& userName) {
    return QCoreApplication::translate("LoginRules", "The Login Name: '%1' is not valid.\n\n").arg(userName);
}

QString wrongPasswordTitle() { return QCoreApplication::translate("LoginRules", "Invalid Password"); }

QString wrongPasswordText() {
    return QCoreApplication::translate("LoginRules", "The password specified is not correct.");
}

}  // namespace tallimar
