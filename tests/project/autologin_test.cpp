/*
 * Checks the value that lets a user log in without typing the password. autoLoginValue makes it
 * from a key file in a folder, the login name and the stored password, and autoLoginValueMatches
 * accepts it only when all three still agree. The key file is made on first use, kept while it is
 * private to its owner, and replaced otherwise. A fresh temporary folder for each test keeps the
 * keys apart.
 */
#include "project/autologin.h"
#include "project/passwords.h"
#include "testfolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tallimar {
namespace {

class AutoLoginTest : public ::testing::Test {
protected:
    void SetUp() override { useMinimumPasswordHashLimits(); }

    // Not created by the tests: the first autoLoginValue makes the folder along with the key.
    QString keyFolder() const { return folder.filePath(QStringLiteral("config")); }
    QString keyFile() const { return autoLoginKeyPath(keyFolder()); }

    TestFolder folder;
};

TEST_F(AutoLoginTest, TheValueOpensOnlyItsOwnLoginNameAndStoredPassword) {
    const QString digest = passwordDigest(QStringLiteral("secret"));
    const QString value = autoLoginValue(keyFolder(), QStringLiteral("Anna"), digest);
    EXPECT_TRUE(isAutoLoginValue(value)) << value.toStdString();
    // The stored digest must not be readable from the value.
    EXPECT_FALSE(value.contains(digest));

    QString changed = value;
    const qsizetype at = value.size() - 10;
    // Swaps in x, or y where x already stands, so the changed value differs from the original
    // whatever it held.
    changed[at] = value[at] == QLatin1Char('x') ? QLatin1Char('y') : QLatin1Char('x');
    const QString otherFolder = folder.filePath(QStringLiteral("other account"));
    // Only the key file matters here, not the result. Without it this folder would repeat the case
    // of no key at all.
    autoLoginValue(otherFolder, QStringLiteral("Anna"), digest);  // a key of its own
    // Names match as a whole but in any case: "ANNA" passes, "Ann" does not. A new digest of the
    // same word "secret" counts as a changed password, since two digests of one password differ. A
    // null stored value means no password.
    const struct {
        const char* what;
        QString folder;
        QString value;
        QString name;
        QVariant stored;
        bool matches;
    } cases[] = {
        {"as made", keyFolder(), value, "Anna", digest, true},
        {"the login name in another case", keyFolder(), value, "ANNA", digest, true},
        {"another login name", keyFolder(), value, "Admin", digest, false},
        {"a name that only begins like it", keyFolder(), value, "Ann", digest, false},
        {"the password changed since", keyFolder(), value, "Anna", passwordDigest(QStringLiteral("secret")), false},
        {"the password removed since", keyFolder(), value, "Anna", QVariant(), false},
        {"another account's key", otherFolder, value, "Anna", digest, false},
        {"no key at all", folder.filePath(QStringLiteral("nowhere")), value, "Anna", digest, false},
        {"the digest itself", keyFolder(), digest, "Anna", digest, false},
        {"a value cut short", keyFolder(), value.left(value.size() - 2), "Anna", digest, false},
        {"one character changed", keyFolder(), changed, "Anna", digest, false},
        {"nothing", keyFolder(), QString(), "Anna", digest, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(autoLoginValueMatches(c.folder, c.value, c.name, c.stored), c.matches) << c.what;
    }
}

TEST_F(AutoLoginTest, TheEmptyPasswordAndClearTextHaveValuesOfTheirOwn) {
    const QString empty = autoLoginValue(keyFolder(), QStringLiteral("Default"), QVariant());
    const QString clear = autoLoginValue(keyFolder(), QStringLiteral("Default"), QStringLiteral("Secret"));
    EXPECT_NE(empty, clear);
    EXPECT_TRUE(autoLoginValueMatches(keyFolder(), empty, QStringLiteral("Default"), QVariant()));
    // A null and an empty stored password count as the same, so a value made for one opens the
    // other.
    EXPECT_TRUE(autoLoginValueMatches(keyFolder(), empty, QStringLiteral("Default"), QStringLiteral("")));
    EXPECT_FALSE(autoLoginValueMatches(keyFolder(), empty, QStringLiteral("Default"), QStringLiteral("Secret")));
    EXPECT_TRUE(autoLoginValueMatches(keyFolder(), clear, QStringLiteral("Default"), QStringLiteral("Secret")));
}

TEST_F(AutoLoginTest, TheKeyIsRandomKeptForThisUserOnlyAndMadeOnce) {
    const QString first = autoLoginValue(keyFolder(), QStringLiteral("Anna"), QVariant());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(keyFile()).constData(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: reading and writing for the
    // owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    const QByteArray key = folder.readFile(QStringLiteral("config/autologin.key"));
    // With the key already there, the same input gives the same value and the key file stays byte
    // for byte as it was.
    EXPECT_EQ(autoLoginValue(keyFolder(), QStringLiteral("Anna"), QVariant()), first);
    EXPECT_EQ(folder.readFile(QStringLiteral("config/autologin.key")), key);

    // Another folder has another key, so the same login gives another value.
    EXPECT_NE(autoLoginValue(folder.filePath(QStringLiteral("second")), QStringLiteral("Anna"), QVariant()), first);
}

TEST_F(AutoLoginTest, AKeyOthersMayReadOpensNothingAndIsReplaced) {
    const QString value = autoLoginValue(keyFolder(), QStringLiteral("Anna"), QVariant());
    // Mode 0644 lets everyone read the key. Its bytes are unchanged, so the refusal below comes
    // from the permissions alone.
    ASSERT_EQ(::chmod(QFile::encodeName(keyFile()).constData(), 0644), 0);
    EXPECT_FALSE(autoLoginValueMatches(keyFolder(), value, QStringLiteral("Anna"), QVariant()));

    const QString fresh = autoLoginValue(keyFolder(), QStringLiteral("Anna"), QVariant());
    // A differing value for the same login shows that a new key was made, and not merely the old
    // file's permissions tightened.
    EXPECT_NE(fresh, value);
    EXPECT_TRUE(autoLoginValueMatches(keyFolder(), fresh, QStringLiteral("Anna"), QVariant()));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(keyFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace tallimar
