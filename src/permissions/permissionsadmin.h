#pragma once

#include "platform/engineerror.h"
#include "platform/usernotice.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tallimar {

class Database;
class Recordset;

// The ten permission flags of a login, in the order of the table's columns.
enum class PermissionFlag {
    AddUsers,
    RemoveUsers,
    AddFloors,
    RemoveFloors,
    Relocate,
    ModifyInfo,
    ModifyFields,
    EditFloors,
    ChangeOptions,
    ModifyReports,
};
constexpr int PermissionFlagCount = 10;

struct PermissionFlags {
    std::array<bool, PermissionFlagCount> values{};

    bool operator[](PermissionFlag flag) const { return values[size_t(flag)]; }
    bool& operator[](PermissionFlag flag) { return values[size_t(flag)]; }
    bool operator==(const PermissionFlags&) const = default;
};

// An information tab and whether the login may see it.
struct VisibleTab {
    QString tabName;
    bool visible = false;
    bool operator==(const VisibleTab&) const = default;
};

// A login as the permissions window shows it.
struct LoginEntry {
    QString userName;
    PermissionFlags flags;
    // The flags of "Admin" cannot be changed, so that one login always keeps
    // every right.
    bool flagsLocked = false;
    std::vector<VisibleTab> tabs;  // every tab column, in the table's order
};

// The login name column's width.
constexpr int LoginNameLength = 20;

// True for the login whose flags nobody may change.
bool isLockedLogin(const QString& userName);
// The refusal to delete a login that every project must keep ("Admin" and
// "Default", in any case), or nothing.
std::optional<UserNotice> deletionRefusal(const QString& userName);
// The question asked before a login is deleted.
UserNotice deletionQuestion(const QString& userName);
// Whether a flag changed in the window changes the logged-in user's own
// rights at once.
bool isOwnLogin(const QString& shownUserName, const QString& loggedInUserName);

// What the window shows for a failure of moving to a login's row, and for a
// failure of saving one: nothing for a failure that ends the step in silence.
std::optional<UserNotice> showingFailureNotice(const EngineError& error);
std::optional<UserNotice> savingFailureNotice(const EngineError& error);

// The logins of a project's "Permissions" table: listing them, reading and
// saving one, adding and deleting. Every operation first asks mayAdminister
// (the logged-in user's ChangeOptions, as it is at that moment) and is
// refused without it. Values are bound, never pasted into criteria, so any
// name works, apostrophes included. The engine's failures are raised.
class PermissionsAdmin {
public:
    PermissionsAdmin(Database& db, std::function<bool()> mayAdminister);

    // The refusal for a user without the right, or nothing.
    std::optional<UserNotice> rightsRefusal() const;

    struct Names {
        QStringList names;  // in table order; rows without a name are left out
        std::optional<UserNotice> notice;
    };
    Names userNames();

    struct Shown {
        std::optional<LoginEntry> entry;
        std::optional<UserNotice> notice;
    };
    // A null tab column reads as not visible.
    Shown showUser(const QString& userName);

    // Writes the entry's flags (not those of "Admin") and tabs into its row,
    // and the password when one was typed: a typed empty password is no
    // password. A tab that is no column of the table is passed over.
    std::optional<UserNotice> saveUser(const LoginEntry& entry, const std::optional<QString>& typedPassword = {});

    // Stores the digest of a password as a login's own; the empty password
    // is stored as no password.
    std::optional<UserNotice> setPassword(const QString& userName, const QString& password);

    enum class Outcome { Done, Cancelled, Refused };
    struct Result {
        Outcome outcome = Outcome::Done;
        std::optional<UserNotice> notice;
    };
    // Adds a login with every flag, no password and no visible tab. An empty
    // or blank answer ends without a word; a name in use (in any case) or
    // longer than the column is refused.
    Result addUser(const QString& answer);
    // Deletes a login other than "Admin" and "Default" (the caller asks
    // deletionQuestion first).
    Result deleteUser(const QString& userName);

private:
    // The login's row; a missing one raises NoCurrentRecord.
    std::unique_ptr<Recordset> openRow(const QString& userName);

    Database& db_;
    std::function<bool()> mayAdminister_;
};

}  // namespace tallimar
