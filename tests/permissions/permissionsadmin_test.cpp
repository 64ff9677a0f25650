/*
 * Tests the administration of a project's logins without any window: listing, showing, saving,
 * adding and deleting them, and setting passwords. The fixture writes a small project file,
 * reopens it as a database and puts a PermissionsAdmin over it. Changes go in through that object
 * and are checked by reading the Permissions table directly, so a wrong answer from the object
 * cannot hide a wrong row. Whether the user may administer is asked through a callback, which a
 * test can switch while it runs. The last test covers only how database errors are turned into
 * messages.
 */
#include "permissions/permissionsadmin.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "project/passwords.h"
#include "project/permissionstable.h"
#include "projectfile.h"
#include "testfolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tallimar {
namespace {

// Serves both as the name of the yes/no column and as the name of the tab it controls.
const QString Personal = QStringLiteral("Personal");

class PermissionsAdminTest : public ::testing::Test {
protected:
    // Builds three named logins and one nameless row, closes the file and opens it again, so the
    // tests start from what is stored.
    void SetUp() override {
        useMinimumPasswordHashLimits();
        ProjectFile project(folder.filePath(QStringLiteral("office.tlm")));
        project.addUser(QStringLiteral("Admin"));
        project.addUser(QStringLiteral("Default"));
        project.addUser(QStringLiteral("Anna"), passwordDigest(QStringLiteral("secret")));
        project.addRow(QStringLiteral("Permissions"), {{QStringLiteral("Relocate"), true}});  // a row without a name
        // A tab's visibility column, as adding a tab makes it: null in every row.
        project.db().appendField(QStringLiteral("Permissions"), FieldDef::ofType(Personal, FieldType::YesNo));
        project.close();
        db = Database::open(folder.filePath(QStringLiteral("office.tlm")));
        // The callback reads the member each time it is called, so changing mayAdminister later
        // takes effect on this same object.
        admin = std::make_unique<PermissionsAdmin>(*db, [this] { return mayAdminister; });
    }

    // A column of a login's row as stored.
    QVariant column(const QString& userName, const QString& name) {
        // A recordset is opened for each call, so the value is what the table holds now and not
        // what an earlier read returned.
        auto rs = db->openRecordset(QStringLiteral("Permissions"), Database::RecordsetType::Dynaset);
        rs->findFirst(userNameCriteria(userName));
        // A text of its own for a missing row, because null is a proper value here: it stands for
        // no password or for a tab never set.
        if (rs->noMatch()) return QStringLiteral("<no row>");
        return rs->value(name);
    }

    // For logins that are expected to exist. A notice fails the test and prints its text; the
    // caller then gets an empty entry instead of reading an optional without a value.
    LoginEntry shown(const QString& userName) {
        auto result = admin->showUser(userName);
        EXPECT_FALSE(result.notice.has_value()) << (result.notice ? result.notice->text.toStdString() : "");
        return result.entry.value_or(LoginEntry{});
    }

    // Members are destroyed from the last to the first: the admin object goes before the database
    // it works on, and the folder goes after both.
    TestFolder folder;
    std::shared_ptr<Database> db;
    bool mayAdminister = true;
    std::unique_ptr<PermissionsAdmin> admin;
};

TEST_F(PermissionsAdminTest, ListsNamedLoginsAndShowsFlagsAndTabs) {
    const auto names = admin->userNames();
    // The table has four rows, but the one without a name must not be listed.
    EXPECT_EQ(names.names, (QStringList{QStringLiteral("Admin"), QStringLiteral("Default"), QStringLiteral("Anna")}));

    // The login is found in any case, and the entry carries the spelling stored in the row.
    const LoginEntry anna = shown(QStringLiteral("ANNA"));
    EXPECT_EQ(anna.userName, QStringLiteral("Anna"));
    EXPECT_FALSE(anna.flagsLocked);
    for (bool flag : anna.flags.values) EXPECT_TRUE(flag);
    ASSERT_EQ(anna.tabs.size(), 1u);
    // The column is still null in Anna's row and shows as an unticked tab.
    EXPECT_EQ(anna.tabs[0], (VisibleTab{Personal, false}));

    const auto missing = admin->showUser(QStringLiteral("Nobody"));
    EXPECT_FALSE(missing.entry.has_value());
    ASSERT_TRUE(missing.notice.has_value());
    EXPECT_EQ(missing.notice->text, QStringLiteral("Error: Could not get permissions for 'Nobody'"));
}

TEST_F(PermissionsAdminTest, AdminsFlagsAreLockedWhileItsTabsAndPasswordChange) {
    // Both spellings must reach the same row and be locked alike, or another case would be a way
    // around the lock.
    for (const QString& name : {QStringLiteral("Admin"), QStringLiteral("aDMIN")}) {
        LoginEntry entry = shown(name);
        EXPECT_TRUE(entry.flagsLocked);
        // One entry carries a forbidden change and a permitted one. Saving it gives no notice, yet
        // the flags stay true in the row while the tab and the password are written.
        entry.flags.values.fill(false);
        entry.tabs = {{Personal, true}};
        EXPECT_FALSE(admin->saveUser(entry, QStringLiteral("root")).has_value());
        for (const QString& flag : permissionFlagNames()) EXPECT_TRUE(column(QStringLiteral("Admin"), flag).toBool());
        EXPECT_TRUE(column(QStringLiteral("Admin"), Personal).toBool());
        // Passwords match regardless of case: "root" was saved and "ROOT" is accepted.
        EXPECT_TRUE(
            passwordMatches(column(QStringLiteral("Admin"), QStringLiteral("Password")), QStringLiteral("ROOT")));
    }
    // The counterpart to Admin: an ordinary login's flag can be taken away, and a flag that was
    // not touched stays set.
    LoginEntry anna = shown(QStringLiteral("Anna"));
    anna.flags[PermissionFlag::ChangeOptions] = false;
    admin->saveUser(anna);
    EXPECT_FALSE(column(QStringLiteral("Anna"), QStringLiteral("ChangeOptions")).toBool());
    EXPECT_TRUE(column(QStringLiteral("Anna"), QStringLiteral("Relocate")).toBool());
    EXPECT_FALSE(shown(QStringLiteral("Anna")).flags[PermissionFlag::ChangeOptions]);
}

TEST_F(PermissionsAdminTest, NullTabShowsUntickedAndIsSavedFalse) {
    // Makes sure that the column really starts as null; otherwise the false found after saving
    // would prove nothing.
    ASSERT_TRUE(column(QStringLiteral("Default"), Personal).isNull());
    const LoginEntry entry = shown(QStringLiteral("Default"));
    ASSERT_EQ(entry.tabs.size(), 1u);
    EXPECT_FALSE(entry.tabs[0].visible);
    // The entry goes back unchanged, and still the row changes from null to false, because saving
    // writes what the entry shows.
    admin->saveUser(entry);
    const QVariant saved = column(QStringLiteral("Default"), Personal);
    EXPECT_FALSE(saved.isNull());
    EXPECT_FALSE(saved.toBool());
}

TEST_F(PermissionsAdminTest, PasswordIsStoredAsDigestOnlyWhenTyped) {
    const QVariant before = column(QStringLiteral("Anna"), QStringLiteral("Password"));
    // Saving without the password argument must leave the stored digest exactly as it was.
    admin->saveUser(shown(QStringLiteral("Anna")));
    EXPECT_EQ(column(QStringLiteral("Anna"), QStringLiteral("Password")), before);

    admin->saveUser(shown(QStringLiteral("Anna")), QStringLiteral(" New Word "));
    const QVariant digest = column(QStringLiteral("Anna"), QStringLiteral("Password"));
    EXPECT_TRUE(isDigest(digest.toString()));
    // Spaces at the ends and capitals do not count: " New Word " was saved and "new word" matches,
    // with the space inside kept.
    EXPECT_TRUE(passwordMatches(digest, QStringLiteral("new word")));

    // A box cleared after typing is no password.
    EXPECT_FALSE(admin->setPassword(QStringLiteral("Anna"), QString()).has_value());
    // An empty password is stored as null rather than as a digest of nothing, and a null column
    // then matches an empty password.
    EXPECT_TRUE(column(QStringLiteral("Anna"), QStringLiteral("Password")).isNull());
    EXPECT_TRUE(passwordMatches(column(QStringLiteral("Anna"), QStringLiteral("Password")), QString()));

    // Setting a password alone leaves the rest of the row as it was.
    admin->setPassword(QStringLiteral("Default"), QStringLiteral("door"));
    EXPECT_TRUE(passwordMatches(column(QStringLiteral("Default"), QStringLiteral("Password")), QStringLiteral("DOOR")));
    // Still null, whereas saveUser would have turned it into false; so setPassword does not write
    // the whole entry.
    EXPECT_TRUE(column(QStringLiteral("Default"), Personal).isNull());
}

TEST_F(PermissionsAdminTest, AddsLoginsWithEveryFlagAndRefusesBadNames) {
    // The rows share one table and run in order. "o'brien" is refused only because the row before
    // it has added "O'Brien". The two long names stand on either side of the limit: 20 characters
    // are accepted, 21 are not.
    const struct {
        QString answer;
        PermissionsAdmin::Outcome outcome;
        QString notice;
    } cases[] = {
        {QString(), PermissionsAdmin::Outcome::Cancelled, {}},
        {QStringLiteral("   "), PermissionsAdmin::Outcome::Cancelled, {}},
        {QStringLiteral("admin"), PermissionsAdmin::Outcome::Refused, QStringLiteral("'admin' already exists")},
        {QStringLiteral("ANNA"), PermissionsAdmin::Outcome::Refused, QStringLiteral("'ANNA' already exists")},
        {QStringLiteral("A name of 21 letters!"), PermissionsAdmin::Outcome::Refused,
         QStringLiteral("The User ID 'A name of 21 letters!' is too long: it can have at most 20 characters.")},
        {QStringLiteral("Name of 20 letters!!"), PermissionsAdmin::Outcome::Done, {}},
        {QStringLiteral("O'Brien"), PermissionsAdmin::Outcome::Done, {}},
        {QStringLiteral("o'brien"), PermissionsAdmin::Outcome::Refused, QStringLiteral("'o'brien' already exists")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        const auto result = admin->addUser(c.answer);
        EXPECT_EQ(result.outcome, c.outcome);
        // A missing notice compares as empty text, which is what the cancelled and successful rows
        // expect.
        EXPECT_EQ(result.notice ? result.notice->text : QString(), c.notice);
    }
    EXPECT_EQ(admin->userNames().names,
              (QStringList{QStringLiteral("Admin"), QStringLiteral("Default"), QStringLiteral("Anna"),
                           QStringLiteral("Name of 20 letters!!"), QStringLiteral("O'Brien")}));
    // The apostrophe in this name also has to get through the search criteria that column() builds
    // from it.
    const LoginEntry added = shown(QStringLiteral("O'Brien"));
    for (bool flag : added.flags.values) EXPECT_TRUE(flag);
    // A new login leaves the tab column null, so it has the flags but does not see the tab until
    // someone ticks it.
    EXPECT_FALSE(added.tabs.at(0).visible);
    EXPECT_TRUE(column(QStringLiteral("O'Brien"), QStringLiteral("Password")).isNull());
    EXPECT_TRUE(column(QStringLiteral("O'Brien"), Personal).isNull());

    // Deleting ignores case too; afterwards the row itself is gone, as the marker text from
    // column() shows.
    EXPECT_EQ(admin->deleteUser(QStringLiteral("o'brien")).outcome, PermissionsAdmin::Outcome::Done);
    EXPECT_EQ(column(QStringLiteral("O'Brien"), QStringLiteral("UserName")), QVariant(QStringLiteral("<no row>")));
}

TEST_F(PermissionsAdminTest, AdminAndDefaultCannotBeDeletedInAnyCase) {
    for (const QString& name :
         {QStringLiteral("Admin"), QStringLiteral("ADMIN"), QStringLiteral("default"), QStringLiteral("DeFault")}) {
        SCOPED_TRACE(name.toStdString());
        const auto result = admin->deleteUser(name);
        EXPECT_EQ(result.outcome, PermissionsAdmin::Outcome::Refused);
        ASSERT_TRUE(result.notice.has_value());
        // The message repeats the name as it was passed in, so "DeFault" is not changed to the
        // stored "Default".
        EXPECT_EQ(result.notice->text, QLatin1Char('\'') + name + QStringLiteral("' Cannot be deleted."));
        EXPECT_EQ(result.notice->title, QStringLiteral("Delete UserName"));
        EXPECT_EQ(result.notice->icon, MessageIcon::Exclamation);
    }
    // The refused attempts left the three named logins in place.
    EXPECT_EQ(admin->userNames().names.size(), 3);
    EXPECT_EQ(deletionQuestion(QStringLiteral("Anna")).text, QStringLiteral("Delete 'Anna'?"));
    // An ordinary login can be deleted, so the refusals above depend on the name and not on
    // deleting as such.
    EXPECT_EQ(admin->deleteUser(QStringLiteral("Anna")).outcome, PermissionsAdmin::Outcome::Done);
    EXPECT_EQ(admin->userNames().names, (QStringList{QStringLiteral("Admin"), QStringLiteral("Default")}));
}

TEST_F(PermissionsAdminTest, WithoutTheRightNothingIsReadOrChanged) {
    mayAdminister = false;
    const QString refusal = QStringLiteral("You are not allowed to modify permissions.");
    // If there is no notice, the fallback has an empty text and the comparison fails cleanly
    // instead of reading an empty optional.
    EXPECT_EQ(admin->userNames().notice.value_or(UserNotice{{}}).text, refusal);
    EXPECT_TRUE(admin->userNames().names.isEmpty());
    // Reading is refused as well as writing: without the right no entry comes back.
    EXPECT_FALSE(admin->showUser(QStringLiteral("Anna")).entry.has_value());
    EXPECT_EQ(admin->addUser(QStringLiteral("Eve")).notice.value_or(UserNotice{{}}).text, refusal);
    EXPECT_EQ(admin->deleteUser(QStringLiteral("Anna")).notice.value_or(UserNotice{{}}).text, refusal);
    LoginEntry anna;
    anna.userName = QStringLiteral("Anna");
    EXPECT_EQ(admin->saveUser(anna, QStringLiteral("x")).value_or(UserNotice{{}}).text, refusal);
    EXPECT_EQ(admin->setPassword(QStringLiteral("Anna"), QStringLiteral("x")).value_or(UserNotice{{}}).text, refusal);

    // With the right restored, the same object shows what the refused calls left behind: Eve was
    // not added, Anna was not deleted, and her flags and password are as before.
    mayAdminister = true;
    EXPECT_EQ(admin->userNames().names,
              (QStringList{QStringLiteral("Admin"), QStringLiteral("Default"), QStringLiteral("Anna")}));
    const LoginEntry unchanged = shown(QStringLiteral("Anna"));
    for (bool flag : unchanged.flags.values) EXPECT_TRUE(flag);
    EXPECT_TRUE(passwordMatches(column(QStringLiteral("Anna"), QStringLiteral("Password")), QStringLiteral("secret")));
}

TEST_F(PermissionsAdminTest, FailuresBecomeTheWindowsMessages) {
    const struct {
        int number;
        // Chooses between the two translations, as an error while saving and one while showing a
        // login are worded differently.
        bool saving;
        QString text;  // "" for silence
    } cases[] = {
        {EngineErrorCode::RecordLocked, true, QStringLiteral("Could not save permissions. held")},
        {EngineErrorCode::UpdateWithoutEdit, true, QStringLiteral("Could not save permissions. held")},
        {EngineErrorCode::NoCurrentRecord, true, {}},
        {EngineErrorCode::DiskFull, true, QStringLiteral("Data1_Validate_ERR:  3035held")},
        {EngineErrorCode::ActionCancelled, false,
         QStringLiteral("Could not save permissions. The Permissions table is locked open by another process.")},
        {EngineErrorCode::DiskFull, false, QStringLiteral("DisplayUserPerms_ERR:  3035held")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // "held" stands in for the description that comes with an error, so the expected texts
        // show where it is passed on. The fixed sentence about the locked table leaves it out.
        const EngineError error(c.number, QStringLiteral("held"));
        // The same DiskFull error gets a different prefix on each path, followed by its number,
        // 3035, and the description with no space between them. NoCurrentRecord while saving gives
        // no notice at all.
        const auto notice = c.saving ? savingFailureNotice(error) : showingFailureNotice(error);
        EXPECT_EQ(notice ? notice->text : QString(), c.text);
    }
}

}  // namespace
}  // namespace tallimar
