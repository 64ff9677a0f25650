#include "project/loginrules.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "project/autologin.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "project/userpermissions.h"

namespace tallimar {

LoginJudgement judgeLogin(Database& db, UserPermissions& user, const QString& autoLoginKeyFolder) {
    LoginJudgement judgement;
    auto permissions = db.openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    permissions->findFirst(userNameCriteria(user.UserName));
    if (permissions->noMatch()) return judgement;
    judgement.storedPassword = permissions->value(QStringLiteral("Password"));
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

QString unknownLoginNameTitle() { return QStringLiteral("Invalid Login Name"); }

QString unknownLoginNameText(const QString& userName) {
    return QStringLiteral("The Login Name: '") + userName + QStringLiteral("' is not valid.\n\n");
}

QString wrongPasswordTitle() { return QStringLiteral("Invalid Password"); }

QString wrongPasswordText() { return QStringLiteral("The password specified is not correct."); }

}  // namespace tallimar
