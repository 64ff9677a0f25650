/*
 * Tests the Permissions table, which holds one row of rights and a password for each user: its
 * creation, the check that brings an older table up to date, the storing of a digest, and the
 * judging of a login against it. A test builds a current or an older table, runs one operation and
 * reads the table back through rows(). Judging a login must leave the table as it was, while the
 * check and the storing of a digest may change its columns. The tests and the code under test
 * share the connection held by the project state.
 */
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/autologin.h"
#include "project/loginrules.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "project/userpermissions.h"
#include "projectfile.h"
#include "statefixture.h"

#include <optional>

namespace tallimar {
namespace {

// One row for makeLegacyPermissions. A default QVariant as password leaves the column null, and
// the single flags value is written to all nine yes/no columns.
struct LegacyUser {
    QString name;
    QVariant password;
    bool flags;
};

// Gives each test a project file of its own, opened as the current project, and records the last
// status text the document sends.
class PermissionsTableTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        useMinimumPasswordHashLimits();
        // The file needs a path inside the test folder, so it is built here and not together with
        // the fixture; hence the optional.
        project.emplace(folder.filePath(QStringLiteral("office.tlm")));
        state().project().database = Database::open(project->path());
        // The state's own connection is open by now, and db() goes through that one.
        project->close();
        // With listener as the context object, Qt drops the connection when the fixture is
        // destroyed, so the captured this is not used after that.
        QObject::connect(&state().document(), &ProjectDocument::statusTextChanged, &listener,
                         [this](const QString& text) { statusLine = text; });
    }

    Database& db() { return *state().project().database; }

    // "Permissions" as projects made before report definitions have it:
    // nine flags and a Password column of 20 characters.
    void makeLegacyPermissions(const std::vector<LegacyUser>& users) {
        TableDef table{QStringLiteral("Permissions"), {}};
        for (const QString& flag : permissionFlagNames()) {
            // Leaving out this one of the ten flags gives the nine older columns in their usual
            // order.
            if (flag != QLatin1String("ModifyReports"))
                table.fields.push_back(FieldDef::ofType(flag, FieldType::YesNo));
        }
        table.fields.push_back(FieldDef::text(QStringLiteral("Password"), 20, true));
        table.fields.push_back(FieldDef::text(QStringLiteral("UserName"), 20, false));
        db().createTable(table);
        auto rs = db().openRecordset(QStringLiteral("Permissions"));
        for (const LegacyUser& user : users) {
            rs->addNew();
            rs->setValue(QStringLiteral("UserName"), user.name);
            rs->setValue(QStringLiteral("Password"), user.password);
            // Goes by the columns of the table just made and not by permissionFlagNames(), which
            // also names ModifyReports, a column this table lacks.
            for (const FieldDef& f : table.fields) {
                if (f.type == FieldType::YesNo) rs->setValue(f.name, user.flags);
            }
            rs->update();
        }
    }

    struct Row {
        QString name;
        QVariant password;
        std::vector<bool> flags;  // the ten, in order; a null or missing flag reads false
    };
    std::vector<Row> rows() {
        std::vector<Row> result;
        auto rs = db().openRecordset(QStringLiteral("Permissions"));
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            Row row{rs->value(QStringLiteral("UserName")).toString(), rs->value(QStringLiteral("Password")), {}};
            for (const QString& flag : permissionFlagNames()) {
                // hasField comes first because an older table has no ModifyReports; the && then
                // skips reading a column that is not there.
                row.flags.push_back(rs->hasField(flag) && rs->value(flag).toBool());
            }
            result.push_back(row);
        }
        return result;
    }

    std::optional<ProjectFile> project;
    QObject listener;
    // Starts as a text the code does not send, so finding it empty later proves that an empty
    // status text really arrived.
    QString statusLine = QStringLiteral("not cleared");
};

TEST_F(PermissionsTableTest, CreatedWithItsColumnsInOrderAndTwoUsersWithAllRights) {
    createPermissionsTable(state().document());

    const TableDef def = db().tableDef(QStringLiteral("Permissions"));
    QStringList names;
    for (const FieldDef& f : def.fields) names.push_back(f.name);
    const QStringList expected =
        permissionFlagNames() + QStringList{QStringLiteral("Password"), QStringLiteral("UserName")};
    // The order matters as well as the names: the ten flags take positions 0 to 9, Password 10 and
    // UserName 11, and the checks below go by these positions.
    EXPECT_EQ(names, expected);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(def.fields[size_t(i)].type, FieldType::YesNo) << i;
    const FieldDef& password = def.fields[10];
    EXPECT_EQ(password.type, FieldType::Text);
    // A digest is far longer than the 20 characters of the older column, so a new table must have
    // room for one from the start.
    EXPECT_GE(password.size, passwordDigest(QStringLiteral("a long password here")).size());
    EXPECT_TRUE(password.allowZeroLength);
    const FieldDef& userName = def.fields[11];
    EXPECT_EQ(userName.type, FieldType::Text);
    EXPECT_EQ(userName.size, 20);
    EXPECT_FALSE(userName.allowZeroLength);

    const std::vector<Row> users = rows();
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].name, QStringLiteral("Admin"));
    EXPECT_EQ(users[1].name, QStringLiteral("Default"));
    for (const Row& user : users) {
        // Null is the empty password, so both users can log in at first without typing one.
        EXPECT_TRUE(user.password.isNull()) << user.name.toStdString();
        EXPECT_EQ(user.flags, std::vector<bool>(10, true)) << user.name.toStdString();
    }
    EXPECT_EQ(statusLine, QString());
}

TEST_F(PermissionsTableTest, ALoginIsJudgedWithoutChangingTheTable) {
    // An older project: clear-text passwords, no ModifyReports column.
    const QString digest = passwordDigest(QStringLiteral("Secret"));
    makeLegacyPermissions({{QStringLiteral("Admin"), QVariant(), true},
                           {QStringLiteral("Clerk"), QStringLiteral("pw"), false},
                           {QStringLiteral("Typist"), QStringLiteral("Secret"), false}});
    const QString keyFolder = folder.filePath(QStringLiteral("config"));
    // Made with the same key folder that judgeLogin gets below; the value is bound to the name
    // Typist as well as to the password.
    const QString automatic = autoLoginValue(keyFolder, QStringLiteral("Typist"), QStringLiteral("Secret"));

    struct Case {
        const char* name;
        QString password;
        QString autoLogin;
        LoginVerdict verdict;
        bool addUsers;
    };
    // Names are found without regard to case, as "admin" shows. The password and the automatic
    // value are separate inputs, and each is tried here in the other's place or with another's
    // name.
    const Case cases[] = {
        {"Nobody", QString(), QString(), LoginVerdict::UnknownName, false},
        {"admin", QString(), QString(), LoginVerdict::LoggedIn, true},
        {"Admin", QStringLiteral("x"), QString(), LoginVerdict::WrongPassword, false},
        {"Clerk", QStringLiteral(" PW "), QString(), LoginVerdict::LoggedIn, false},
        {"Clerk", QStringLiteral("px"), QString(), LoginVerdict::WrongPassword, false},
        {"Typist", QStringLiteral("secret"), QString(), LoginVerdict::LoggedIn, false},
        // A digest of the password is no password.
        {"Typist", digest, QString(), LoginVerdict::WrongPassword, false},
        // The automatic login's value opens only in its place, and only for its own name.
        {"Typist", QString(), automatic, LoginVerdict::LoggedIn, false},
        {"Typist", automatic, QString(), LoginVerdict::WrongPassword, false},
        {"Clerk", QString(), automatic, LoginVerdict::WrongPassword, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password.toStdString() + " / " + c.autoLogin.toStdString());
        // A fresh user for each case, so rights filled in by one login cannot pass for the result
        // of the next.
        UserPermissions user;
        user.UserName = QString::fromLatin1(c.name);
        user.Password = c.password;
        user.AutoLoginValue = c.autoLogin;
        const LoginJudgement judgement = judgeLogin(db(), user, keyFolder);
        EXPECT_EQ(judgement.verdict, c.verdict);
        // Rights are compared after a successful login; for a refusal the verdict is what counts.
        if (c.verdict != LoginVerdict::LoggedIn) continue;
        EXPECT_EQ(user.AddUsers, c.addUsers);
        // The same expectation serves two flags because an older row has one value in all its
        // flags: true for Admin, false for Clerk and Typist.
        EXPECT_EQ(user.EditFloors, c.addUsers);
        // Until the windows add the column, everyone may change reports.
        EXPECT_TRUE(user.ModifyReports);
    }

    const TableDef def = db().tableDef(QStringLiteral("Permissions"));
    EXPECT_FALSE(def.field(QStringLiteral("ModifyReports")));
    const std::vector<Row> users = rows();
    ASSERT_EQ(users.size(), 3u);
    // Clerk has logged in with " PW " by now, yet his clear text is still stored as it was and has
    // not become a digest.
    EXPECT_EQ(users[1].password.toString(), QStringLiteral("pw"));
}

TEST_F(PermissionsTableTest, CheckCreatesAMissingTable) {
    ensurePermissionsTableCurrent(state().document());
    // Looked up in capitals on purpose: table names are matched without regard to case.
    ASSERT_TRUE(db().hasTable(QStringLiteral("PERMISSIONS")));
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(PermissionsTableTest, CheckAddsModifyReportsAsTheTenthColumnTrueForEveryUser) {
    makeLegacyPermissions(
        {{QStringLiteral("Admin"), QVariant(), true}, {QStringLiteral("Clerk"), QStringLiteral("pw"), false}});

    ensurePermissionsTableCurrent(state().document());

    const TableDef def = db().tableDef(QStringLiteral("Permissions"));
    // Position 9 puts the new column behind the nine flags and before Password, the same place it
    // has in a newly created table. Appending it at the end would break code that goes by
    // position.
    ASSERT_EQ(def.indexOf(QStringLiteral("ModifyReports")), 9);
    EXPECT_EQ(def.fields[9].type, FieldType::YesNo);
    EXPECT_EQ(def.fields.back().name, QStringLiteral("UserName"));
    const std::vector<Row> users = rows();
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].flags, std::vector<bool>(10, true));
    // Clerk's nine stored flags are false and stay so; the added one alone is true, because he
    // could change reports before the column existed.
    std::vector<bool> clerk(10, false);
    clerk[9] = true;
    EXPECT_EQ(users[1].flags, clerk);
    EXPECT_EQ(users[1].password, QVariant(QStringLiteral("pw")));
}

TEST_F(PermissionsTableTest, CheckLeavesACurrentTableAlone) {
    createPermissionsTable(state().document());
    {
        // The inner block ends this recordset before the check runs on the same table.
        auto rs = db().openRecordset(QStringLiteral("Permissions"));
        rs->moveLast();
        rs->edit();
        rs->setValue(QStringLiteral("ModifyReports"), false);
        rs->update();
    }

    ensurePermissionsTableCurrent(state().document());

    // The false just stored must survive. Setting the column to true is for the moment it is
    // added; doing it at each check would give back a right that was taken away.
    EXPECT_FALSE(rows().back().flags[9]);
    EXPECT_EQ(db().tableDef(QStringLiteral("Permissions")).fields.size(), 12u);
}

TEST_F(PermissionsTableTest, StoringADigestWidensANarrowPasswordColumnKeepingTheOtherValues) {
    // The apostrophe in O'Neil would end a quoted name in a search condition early, so it tests
    // how the name is looked up.
    makeLegacyPermissions({{QStringLiteral("Admin"), QStringLiteral("first"), true},
                           {QStringLiteral("O'Neil"), QStringLiteral("second"), true},
                           {QStringLiteral("Clerk"), QVariant(), false}});
    const QString digest = passwordDigest(QStringLiteral("second"));

    // The name is given in lower case; the row must be found all the same and keep its own
    // spelling.
    storePasswordDigest(state().project(), QStringLiteral("o'neil"), digest);

    const TableDef permissions = db().tableDef(QStringLiteral("Permissions"));
    const FieldDef* password = permissions.field(QStringLiteral("Password"));
    ASSERT_NE(password, nullptr);
    // The digest does not fit into 20 characters, so the column has to grow before the value is
    // written.
    EXPECT_EQ(password->size, PasswordColumnSize);
    const std::vector<Row> users = rows();
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0].password, QVariant(QStringLiteral("first")));
    EXPECT_EQ(users[1].name, QStringLiteral("O'Neil"));
    EXPECT_EQ(users[1].password, QVariant(digest));
    // Widening must carry a null over as null and not turn it into an empty text.
    EXPECT_TRUE(users[2].password.isNull());
    EXPECT_EQ(users[2].flags, std::vector<bool>(10, false));
}

}  // namespace
}  // namespace tallimar
