#include "project/passwords.h"

#include "platform/engineerror.h"

#include <sodium.h>

#include <QByteArray>

namespace tallimar {

namespace {

constexpr const char DigestPrefix[] = "$argon2id$";

struct HashLimits {
    unsigned long long opsLimit = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
    std::size_t memLimit = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
};

// The cost of new digests is a setting of this module alone: it changes
// nothing a caller can see except the time a digest takes.
HashLimits& hashLimits() {
    static HashLimits limits;
    return limits;
}

void requireSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw EngineError(ProgramErrorCode::Internal,
                          QStringLiteral("The password digest library could not be started."));
    }
}

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

// Both texts are zero-terminated UTF-8 for the library's calls.
bool digestVerifies(const QString& digest, const QString& normalised) {
    requireSodium();
    const QByteArray digestText = digest.toUtf8();
    const QByteArray password = normalised.toUtf8();
    return crypto_pwhash_argon2id_str_verify(digestText.constData(), password.constData(),
                                             static_cast<unsigned long long>(password.size())) == 0;
}

// Compares two secrets in a time that tells nothing of where they differ,
// nor of their lengths: each is hashed to a fixed size first.
bool sameSecret(const QString& a, const QString& b) {
    requireSodium();
    const QByteArray first = a.toUtf8();
    const QByteArray second = b.toUtf8();
    unsigned char firstHash[crypto_generichash_BYTES];
    unsigned char secondHash[crypto_generichash_BYTES];
    crypto_generichash(firstHash, sizeof firstHash, reinterpret_cast<const unsigned char*>(first.constData()),
                       static_cast<unsigned long long>(first.size()), nullptr, 0);
    crypto_generichash(secondHash, sizeof secondHash, reinterpret_cast<const unsigned char*>(second.constData()),
                       static_cast<unsigned long long>(second.size()), nullptr, 0);
    const bool same = sodium_memcmp(firstHash, secondHash, sizeof firstHash) == 0;
    sodium_memzero(firstHash, sizeof firstHash);
    sodium_memzero(secondHash, sizeof secondHash);
    return same;
}

}  // namespace

QString normalisedPassword(const QString& password) {
    qsizetype start = 0;
    qsizetype end = password.size();
    while (start < end && isBlank(password.at(start))) ++start;
    while (end > start && isBlank(password.at(end - 1))) --end;
    return password.mid(start, end - start).toUpper();
}

QString passwordDigest(const QString& password) {
    requireSodium();
    const QByteArray normalised = normalisedPassword(password).toUtf8();
    char digest[crypto_pwhash_argon2id_STRBYTES];
    const HashLimits& limits = hashLimits();
    if (crypto_pwhash_argon2id_str(digest, normalised.constData(), static_cast<unsigned long long>(normalised.size()),
                                   limits.opsLimit, limits.memLimit) != 0) {
        // The library fails only when it cannot have the memory it needs.
        throw EngineError(EngineErrorCode::OutOfMemory, QStringLiteral("Out of memory"));
    }
    return QString::fromLatin1(digest);
}

bool isDigest(const QString& text) { return text.startsWith(QLatin1String(DigestPrefix)); }

bool passwordMatches(const QVariant& stored, const QString& entered) {
    const QString storedText = stored.isNull() ? QString() : stored.toString();
    if (isDigest(storedText)) return digestVerifies(storedText, normalisedPassword(entered));
    return sameSecret(normalisedPassword(storedText), normalisedPassword(entered));
}

void setPasswordHashLimits(unsigned long long opsLimit, std::size_t memLimit) {
    hashLimits() = HashLimits{opsLimit, memLimit};
}

void useInteractivePasswordHashLimits() {
    setPasswordHashLimits(crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
}

void useMinimumPasswordHashLimits() {
    setPasswordHashLimits(crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN);
}

}  // namespace tallimar
