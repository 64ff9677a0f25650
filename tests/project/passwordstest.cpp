/*
 * Exercises how a password is normalised, turned into a digest and compared with what is stored. A
 * typed text is trimmed and upper-cased before it is digested or compared, so one password can be
 * typed in several ways. A stored value may be null, clear text or a digest, and passwordMatches
 * takes whichever it gets. The tests rely on digests differing between calls, so they compare
 * through passwordMatches and not digest with digest.
 */
#include "project/passwords.h"

#include <gtest/gtest.h>

namespace tallimar {
namespace {

class PasswordsTest : public ::testing::Test {
protected:
    // Runs before each test, so the lowest limits are set before the first digest is computed;
    // Argon2id is costly by design.
    void SetUp() override { useMinimumPasswordHashLimits(); }
};

TEST_F(PasswordsTest, NormalisedFormTrimsBlanksAndUpperCases) {
    const struct {
        const char* typed;
        const char* normalised;
    } cases[] = {
        {"secret", "SECRET"}, {"  Secret  ", "SECRET"}, {"two words", "TWO WORDS"}, {"", ""},
        {"    ", ""},         {"grüße", "GRÜSSE"},
    };
    for (const auto& c : cases) {
        // Upper-casing can change the length: "grüße" has five letters and "GRÜSSE" six, so a
        // length taken before normalising does not hold after it.
        EXPECT_EQ(normalisedPassword(QString::fromUtf8(c.typed)), QString::fromUtf8(c.normalised)) << c.typed;
    }
}

TEST_F(PasswordsTest, DigestIsSaltedArgon2idOfTheNormalisedForm) {
    const QString first = passwordDigest(QStringLiteral(" Secret "));
    const QString second = passwordDigest(QStringLiteral("SECRET"));

    EXPECT_TRUE(first.startsWith(QLatin1String("$argon2id$"))) << first.toStdString();
    EXPECT_TRUE(isDigest(first));
    // With a salt of its own in each digest, equal passwords give unequal texts. Comparing two
    // digests as strings therefore says nothing about the passwords.
    EXPECT_NE(first, second) << "each digest has its own salt";
    EXPECT_FALSE(first.contains(QLatin1String("SECRET"), Qt::CaseInsensitive));
    for (const QString& digest : {first, second}) {
        EXPECT_TRUE(passwordMatches(digest, QStringLiteral("secret")));
        EXPECT_TRUE(passwordMatches(digest, QStringLiteral("  SECRET")));
        EXPECT_FALSE(passwordMatches(digest, QStringLiteral("secrets")));
        // A null QString counts as the empty password and must not open a digest of "SECRET".
        EXPECT_FALSE(passwordMatches(digest, QString()));
    }
}

TEST_F(PasswordsTest, RecognisesOnlyTheDigestForm) {
    EXPECT_FALSE(isDigest(QString()));
    EXPECT_FALSE(isDigest(QStringLiteral("SECRET")));
    // Typed passwords are upper-cased, so one copied from a digest is no digest.
    EXPECT_FALSE(isDigest(passwordDigest(QStringLiteral("x")).toUpper()));
    // The digest mark has to be the very first character; one leading blank makes this clear text.
    EXPECT_FALSE(isDigest(QStringLiteral(" $argon2id$v=19")));
}

TEST_F(PasswordsTest, StoredValueAgainstEnteredValue) {
    const QString digestOfSecret = passwordDigest(QStringLiteral("secret"));
    const QString otherDigestOfSecret = passwordDigest(QStringLiteral("secret"));
    const QString digestOfEmpty = passwordDigest(QString());
    // Stored is a QVariant so that a null column and an empty text are separate cases.
    const struct {
        const char* what;
        QVariant stored;
        QString entered;
        bool matches;
    } cases[] = {
        {"null is the empty password", QVariant(), QString(), true},
        {"null matches blanks", QVariant(), QStringLiteral("   "), true},
        {"null refuses a password", QVariant(), QStringLiteral("x"), false},
        {"empty text is the empty password", QStringLiteral(""), QStringLiteral(" "), true},
        {"empty text refuses a password", QStringLiteral(""), QStringLiteral("x"), false},
        {"clear text ignores case and blanks", QStringLiteral("Secret"), QStringLiteral(" sECRET "), true},
        {"clear text stored with blanks", QStringLiteral(" secret "), QStringLiteral("SECRET"), true},
        {"clear text refuses another", QStringLiteral("Secret"), QStringLiteral("Secre"), false},
        {"digest refuses the empty password", digestOfSecret, QString(), false},
        // Anyone who can read the file can read its digests: entered, one is
        // only a password, which nobody has.
        {"the stored digest itself", digestOfSecret, digestOfSecret, false},
        {"another digest of the same password", digestOfSecret, otherDigestOfSecret, false},
        {"a digest against the clear text it was made of", QStringLiteral("Secret"), digestOfSecret, false},
        {"a digest of the empty password", QVariant(), digestOfEmpty, false},
        {"a digest of the empty password against a digest", digestOfEmpty, digestOfEmpty, false},
        {"clear text that happens to be long", QString(300, QLatin1Char('a')), QString(300, QLatin1Char('A')), true},
        {"clear text one letter longer", QStringLiteral("Secret"), QStringLiteral("Secret!"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(passwordMatches(c.stored, c.entered), c.matches) << c.what;
}

}  // namespace
}  // namespace tallimar
