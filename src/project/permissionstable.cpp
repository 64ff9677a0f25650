/*
 * Creates, upgrades, reads and writes the table that holds each login's permission flags and
 * password digest. One list of flag names supplies both the columns of a new table and the flags
 * set in its first rows. An older table without ModifyReports is upgraded in place, and the
 * reading code also copes with one that has not been upgraded yet. Storing a digest first makes
 * sure the column can hold it, then finds the login's row by name.
 */
#include "project/permissionstable.h"

#include "platform/criteria.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/projectchecks.h"
#include "project/projectdocument.h"
#include "project/userpermissions.h"

#include <sodium.h>

namespace tallimar {

namespace {

const QString PasswordColumn = QStringLiteral("Password");
const QString UserNameColumn = QStringLiteral("UserName");

// The longest digest text the digest library writes.
constexpr int LongestDigest = int(crypto_pwhash_argon2id_STRBYTES) - 1;

}  // namespace

const QStringList& permissionFlagNames() {
    static const QStringList names{QStringLiteral("AddUsers"),      QStringLiteral("RemoveUsers"),
                                   QStringLiteral("AddFloors"),     QStringLiteral("RemoveFloors"),
                                   QStringLiteral("Relocate"),      QStringLiteral("ModifyInfo"),
                                   QStringLiteral("ModifyFields"),  QStringLiteral("EditFloors"),
                                   QStringLiteral("ChangeOptions"), QStringLiteral("ModifyReports")};
    return names;
}

// The name goes through quotedCriteriaText rather than being joined in raw, because a quote
// character inside a name would otherwise end the literal early.
QString userNameCriteria(const QString& userName) {
    return QStringLiteral("[USERNAME] = ") + quotedCriteriaText(userName);
}

void ensurePermissionsTableCurrent(ProjectDocument& document) {
    const Project& project = document.project();
    // A table created here already has every flag column, so the scan below finds ModifyReports
    // and the function returns before the upgrade.
    if (!projectHasTable(project, permissionsTableName())) createPermissionsTable(document);

    bool found = false;
    {
        // This record set lives in its own block, so it is closed and released before appendField
        // changes the design of the same table.
        auto permissions = project.requireDatabase().openRecordset(permissionsTableName());
        for (const FieldDef& field : permissions->fields()) {
            if (field.name.toUpper() == QLatin1String("MODIFYREPORTS")) found = true;
        }
        permissions->close();
    }
    if (found) return;

    // Report definitions came after the other permissions; every user
    // of an older project may define them.
    FieldDef modifyReports = FieldDef::ofType(QStringLiteral("ModifyReports"), FieldType::YesNo);
    modifyReports.ordinalPosition = 9;
    project.requireDatabase().appendField(permissionsTableName(), modifyReports);

    auto permissions = project.requireDatabase().openRecordset(permissionsTableName());
    // Existing rows must be given true explicitly, since readPermissionFlags takes a null flag as
    // false. An empty table has no first row to move to, so it is skipped.
    if (permissions->recordCount() > 0) {
        permissions->moveFirst();
        while (!permissions->eof()) {
            permissions->edit();
            permissions->setValue(QStringLiteral("ModifyReports"), true);
            permissions->update();
            permissions->moveNext();
        }
    }
    permissions->close();
}

const QStringList& firstLoginNames() {
    static const QStringList names{QStringLiteral("Admin"), QStringLiteral("Default")};
    return names;
}

void createPermissionsTable(ProjectDocument& document) {
    Database& db = document.project().requireDatabase();
    TableDef table{permissionsTableName(), {}};
    for (const QString& flag : permissionFlagNames()) table.fields.push_back(FieldDef::ofType(flag, FieldType::YesNo));
    table.fields.push_back(FieldDef::text(PasswordColumn, PasswordColumnSize, true));
    table.fields.push_back(FieldDef::text(UserNameColumn, 20, false));
    db.createTable(table);

    auto permissions = db.openRecordset(permissionsTableName());
    // Password is not set for these rows. passwordMatches counts a null stored value as the empty
    // password, so both logins accept a blank entry.
    for (const QString& user : firstLoginNames()) {
        permissions->addNew();
        permissions->setValue(UserNameColumn, user);
        for (const QString& flag : permissionFlagNames()) permissions->setValue(flag, true);
        permissions->update();
    }
    permissions->close();

    document.showStatus(QString());
}

// Reads whatever row the record set stands on and never moves it, so the caller must have found
// the user's row first.
void readPermissionFlags(Recordset& permissions, UserPermissions& user) {
    // A flag column left null reads as false.
    auto flag = [&](const char* name) { return permissions.value(QLatin1String(name)).toBool(); };
    user.AddUsers = flag("AddUsers");
    user.RemoveUsers = flag("RemoveUsers");
    user.AddFloors = flag("AddFloors");
    user.RemoveFloors = flag("RemoveFloors");
    user.Relocate = flag("Relocate");
    user.ModifyInfo = flag("ModifyInfo");
    user.ModifyFields = flag("ModifyFields");
    user.EditFloors = flag("EditFloors");
    user.ChangeOptions = flag("ChangeOptions");
    // An older project without the column gets it, every user allowed, when
    // the windows next open it; until then everyone may change reports.
    user.ModifyReports = permissions.hasField(QStringLiteral("ModifyReports")) ? flag("ModifyReports") : true;
}

// LongestDigest is 127, as the library's size of 128 counts the terminating zero. A text column of
// width 20 is therefore altered to 255, while one of 127 or more is left alone, as is a column of
// another type.
void ensurePasswordColumnFitsDigest(Database& db) {
    const TableDef def = db.tableDef(permissionsTableName());
    const FieldDef* password = def.field(PasswordColumn);
    if (password == nullptr) {
        throw EngineError(EngineErrorCode::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
    if (password->type == FieldType::Text && password->size < LongestDigest) {
        db.alterTextField(permissionsTableName(), PasswordColumn, PasswordColumnSize, true);
    }
}

void storePasswordDigest(const Project& project, const QString& userName, const QString& digest) {
    // Widening comes before the record set is opened, so the design does not change under it and a
    // full-length digest fits when it is written.
    ensurePasswordColumnFitsDigest(project.requireDatabase());
    auto permissions =
        project.requireDatabase().openRecordset(permissionsTableName(), Database::RecordsetType::Dynaset);
    permissions->findFirst(userNameCriteria(userName));
    // An unknown name raises here, before edit, so no row is touched; a column widened above stays
    // widened.
    if (permissions->noMatch()) {
        throw EngineError(EngineErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    }
    permissions->edit();
    permissions->setValue(PasswordColumn, digest);
    permissions->update();
    permissions->close();
}

}  // namespace tallimar
