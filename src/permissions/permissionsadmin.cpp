/*
 * Reads and writes the logins of the permissions table, one row per login, and words the messages
 * for refusals and failures. Each public table operation asks rightsRefusal first and then opens a
 * record set of its own, which findUser places on the login's row by name; no row stays open
 * between calls. Expected refusals come back as notices, while a row missing at save time is
 * raised as an EngineError that savingFailureNotice can turn into a message or into silence. Flags
 * are reached by column name, whereas tabs are recognised by their position after the fixed
 * columns.
 */
#include "permissions/permissionsadmin.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "project/passwords.h"
#include "project/permissionstable.h"

#include <QCoreApplication>

namespace tallimar {

namespace {

const QString UserNameColumn = QStringLiteral("UserName");
const QString PasswordColumn = QStringLiteral("Password");
QString DeleteTitle() { return QCoreApplication::translate("PermissionsAdmin", "Delete UserName"); }

// The ten flags, the password and the name come first; every later column
// is an information tab's visibility.
constexpr int TabColumnsStart = PermissionFlagCount + 2;

// A criteria miss left the record set where it was; the window's rows are
// found again by name each time.
bool findUser(Recordset& permissions, const QString& userName) {
    // On true the record set stands on the login's row, and value, edit and deleteRecord then act
    // on that row. On false it must be neither read nor changed.
    permissions.findFirst(userNameCriteria(userName));
    return !permissions.noMatch();
}

// Guards saveUser against writing a fixed column through a tab's name: the search begins at index
// 12 (ten flags, password, name), so a tab called "Password" is not matched by the password column
// itself.
bool isTabColumn(const Recordset& permissions, const QString& name) {
    for (int i = TabColumnsStart; i < permissions.fieldCount(); ++i) {
        if (permissions.field(i).name.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// No password is stored as none at all; any other as its digest.
QVariant storedPassword(const QString& typed) {
    // Emptiness is judged on the normalised password but the digest is taken from the text as
    // typed, so any normalising of the digest's input is left to passwordDigest. A null QVariant
    // clears the column.
    return normalisedPassword(typed).isEmpty() ? QVariant() : QVariant(passwordDigest(typed));
}

}  // namespace

// Upper-casing makes "admin" and "Admin" the same login. Nothing is trimmed, so a name with a
// leading space is a different one.
bool isLockedLogin(const QString& userName) { return userName.toUpper() == QLatin1String("ADMIN"); }

std::optional<UserNotice> deletionRefusal(const QString& userName) {
    // Wider than isLockedLogin: "Default" cannot be deleted either, though its flags may be
    // changed.
    const QString upper = userName.toUpper();
    if (upper != QLatin1String("ADMIN") && upper != QLatin1String("DEFAULT")) return std::nullopt;
    return UserNotice(QCoreApplication::translate("PermissionsAdmin", "'%1' Cannot be deleted.").arg(userName),
                      MessageIcon::Exclamation, DeleteTitle());
}

UserNotice deletionQuestion(const QString& userName) {
    return {QCoreApplication::translate("PermissionsAdmin", "Delete '%1'?").arg(userName), MessageIcon::Question,
            DeleteTitle()};
}

bool isOwnLogin(const QString& shownUserName, const QString& loggedInUserName) {
    // The empty test comes first so that a window showing no login never counts as the user's own,
    // even if the session's name is empty too.
    return !shownUserName.isEmpty() && shownUserName.compare(loggedInUserName, Qt::CaseInsensitive) == 0;
}

std::optional<UserNotice> showingFailureNotice(const EngineError& error) {
    // Another copy holding the table shows as either of these.
    if (error.number() == EngineErrorCode::ActionCancelled || error.number() == EngineErrorCode::TableLocked) {
        return UserNotice(QCoreApplication::translate(
                              "PermissionsAdmin",
                              "Could not save permissions. The Permissions table is locked open by another process."),
                          MessageIcon::Critical);
    }
    return UserNotice(standardErrorText(QStringLiteral("DisplayUserPerms_ERR: "), error));
}

std::optional<UserNotice> savingFailureNotice(const EngineError& error) {
    // Three outcomes: failures that explain themselves get the engine's description after a plain
    // sentence, a missing row ends in silence, and the rest get the standard error text.
    switch (error.number()) {
        case EngineErrorCode::RecordLocked:
        case EngineErrorCode::UpdateWithoutEdit:
        case ProgramErrorCode::ObjectCannotBeLoaded:
            return UserNotice(
                QCoreApplication::translate("PermissionsAdmin", "Could not save permissions. ") + error.description(),
                MessageIcon::Critical);
        // openRow raises NoCurrentRecord when the login's row is gone, so saving a login that was
        // deleted meanwhile shows no message.
        case EngineErrorCode::NoCurrentRecord:
        case 525:
            return std::nullopt;
        default:
            return UserNotice(standardErrorText(QStringLiteral("Data1_Validate_ERR: "), error));
    }
}

PermissionsAdmin::PermissionsAdmin(Database& db, std::function<bool()> mayAdminister)
    : db_(db), mayAdminister_(std::move(mayAdminister)) {}

std::optional<UserNotice> PermissionsAdmin::rightsRefusal() const {
    // The function is called anew each time and its answer is not kept, so a right lost while a
    // window is open counts from the next operation on. An empty function counts as having no
    // right.
    if (mayAdminister_ && mayAdminister_()) return std::nullopt;
    return UserNotice(QCoreApplication::translate("PermissionsAdmin", "You are not allowed to modify permissions."),
                      MessageIcon::Exclamation, QCoreApplication::translate("PermissionsAdmin", "Permissions"));
}

PermissionsAdmin::Names PermissionsAdmin::userNames() {
    Names result;
    // The assignment inside the condition is intended: it stores the refusal in the result and
    // tests whether there is one.
    if ((result.notice = rightsRefusal())) return result;
    auto permissions = db_.openRecordset(permissionsTableName());
    const int column = permissions->fieldIndex(UserNameColumn);
    // Only one column is scanned, so the name is at position 0 of the scanned row, whatever its
    // index in the table.
    permissions->scanColumns({column}, [&](const Recordset::ScannedRow& row) {
        const QString name = row.value(0).toString();
        if (!name.isEmpty()) result.names << name;
    });
    permissions->close();
    return result;
}

PermissionsAdmin::Shown PermissionsAdmin::showUser(const QString& userName) {
    Shown result;
    if ((result.notice = rightsRefusal())) return result;
    auto permissions = db_.openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    if (!findUser(*permissions, userName)) {
        result.notice = UserNotice(
            QCoreApplication::translate("PermissionsAdmin", "Error: Could not get permissions for '%1'").arg(userName));
        return result;
    }
    LoginEntry entry;
    entry.userName = permissions->value(UserNameColumn).toString();
    // The lock follows the name asked for here, but saveUser decides again from the name stored in
    // the row, so a changed flagsLocked cannot unlock the flags.
    entry.flagsLocked = isLockedLogin(userName);
    const QStringList& flagNames = permissionFlagNames();
    // A flag left null reads as false.
    for (int i = 0; i < PermissionFlagCount; ++i)
        entry.flags.values[size_t(i)] = permissions->value(flagNames[i]).toBool();
    // Reads by position because tab names are known only from the table. With 15 columns, indexes
    // 12, 13 and 14 become the three tabs, in that order.
    for (int i = TabColumnsStart; i < permissions->fieldCount(); ++i) {
        entry.tabs.push_back({permissions->field(i).name, permissions->value(i).toBool()});
    }
    permissions->close();
    result.entry = std::move(entry);
    return result;
}

std::optional<UserNotice> PermissionsAdmin::saveUser(const LoginEntry& entry,
                                                     const std::optional<QString>& typedPassword) {
    if (auto refusal = rightsRefusal()) return refusal;
    // Comes before openRow, so that the record set is opened on the password column as it stands
    // after this call. Without a typed password the column is left alone.
    if (typedPassword) ensurePasswordColumnFitsDigest(db_);
    auto permissions = openRow(entry.userName);
    // Values may be set only between edit and update; nothing reaches the table before update.
    permissions->edit();
    if (!isLockedLogin(permissions->value(UserNameColumn).toString())) {
        const QStringList& flagNames = permissionFlagNames();
        for (int i = 0; i < PermissionFlagCount; ++i)
            permissions->setValue(flagNames[i], entry.flags.values[size_t(i)]);
    }
    // No value and an empty value differ: nullopt keeps the stored password, while a present but
    // empty string removes it.
    if (typedPassword) permissions->setValue(PasswordColumn, storedPassword(*typedPassword));
    for (const VisibleTab& tab : entry.tabs) {
        if (isTabColumn(*permissions, tab.tabName)) permissions->setValue(tab.tabName, tab.visible);
    }
    permissions->update();
    permissions->close();
    return std::nullopt;
}

std::optional<UserNotice> PermissionsAdmin::setPassword(const QString& userName, const QString& password) {
    if (auto refusal = rightsRefusal()) return refusal;
    // The same order as in saveUser: the column first, then the row.
    ensurePasswordColumnFitsDigest(db_);
    auto permissions = openRow(userName);
    permissions->edit();
    permissions->setValue(PasswordColumn, storedPassword(password));
    permissions->update();
    permissions->close();
    return std::nullopt;
}

std::unique_ptr<Recordset> PermissionsAdmin::openRow(const QString& userName) {
    auto permissions = db_.openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    if (!findUser(*permissions, userName)) {
        // Raised instead of returned, because the callers go straight on to edit the row and must
        // not do so on another login's.
        throw EngineError(EngineErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    }
    return permissions;
}

PermissionsAdmin::Result PermissionsAdmin::addUser(const QString& answer) {
    if (auto refusal = rightsRefusal()) return {Outcome::Refused, refusal};
    // Only this test trims. The length check, the search and the stored name use the answer
    // exactly as typed.
    if (answer.trimmed().isEmpty()) return {Outcome::Cancelled, std::nullopt};
    // A name of exactly 20 characters passes and one of 21 is refused, before the table is opened.
    if (answer.size() > LoginNameLength) {
        return {Outcome::Refused,
                UserNotice(QCoreApplication::translate(
                               "PermissionsAdmin", "The User ID '%1' is too long: it can have at most %2 characters.")
                               .arg(answer)
                               .arg(LoginNameLength),
                           MessageIcon::Exclamation, QCoreApplication::translate("PermissionsAdmin", "New User"))};
    }

    auto permissions = db_.openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    if (findUser(*permissions, answer)) {
        return {Outcome::Refused,
                UserNotice(QCoreApplication::translate("PermissionsAdmin", "'%1' already exists").arg(answer))};
    }
    permissions->addNew();
    permissions->setValue(UserNameColumn, answer);
    // The flags are set explicitly; password and tab columns are not touched, so they keep what
    // the table gives a new row.
    for (const QString& flag : permissionFlagNames()) permissions->setValue(flag, true);
    permissions->update();
    // Looks the name up again after update, so success is reported only when the row can really be
    // found.
    if (!findUser(*permissions, answer)) {
        return {Outcome::Refused,
                UserNotice(QCoreApplication::translate("PermissionsAdmin", "ERROR: Could not add username"))};
    }
    permissions->close();
    // An empty Result means Done without a notice.
    return {};
}

PermissionsAdmin::Result PermissionsAdmin::deleteUser(const QString& userName) {
    if (auto refusal = rightsRefusal()) return {Outcome::Refused, refusal};
    // Refuses by the name asked for before the table is opened; the check below repeats it on the
    // row found, which is the one deleteRecord would remove.
    if (auto refusal = deletionRefusal(userName)) return {Outcome::Refused, refusal};
    auto permissions = db_.openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    if (!findUser(*permissions, userName)) {
        return {Outcome::Refused,
                UserNotice(QCoreApplication::translate("PermissionsAdmin", "Error: Could not get permissions for '%1'")
                               .arg(userName))};
    }
    // The name of the row that is deleted decides as well as the name asked for.
    if (auto refusal = deletionRefusal(permissions->value(UserNameColumn).toString())) {
        return {Outcome::Refused, refusal};
    }
    permissions->deleteRecord();
    permissions->close();
    return {};
}

}  // namespace tallimar
