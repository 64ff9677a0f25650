#include "project/autologin.h"

#include "platform/engineerror.h"
#include "platform/settingsstore.h"

#include <sodium.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <optional>

namespace tallimar {

namespace {

constexpr char ValuePrefix[] = "$tallimar-autologin$1$";
const QString KeyFileName = QStringLiteral("autologin.key");

using Key = std::array<unsigned char, crypto_auth_KEYBYTES>;
using Mac = std::array<unsigned char, crypto_auth_BYTES>;

// Wipes the key from memory however the caller leaves.
struct KeyHolder {
    Key key{};
    ~KeyHolder() { sodium_memzero(key.data(), key.size()); }
};

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

[[noreturn]] void keyError(const QString& folder) {
    throw EngineError(
        EngineErrorCode::CannotOpenFile,
        QCoreApplication::translate("AutoLogin", "The key of the automatic login could not be kept in '%1'.")
            .arg(QDir::toNativeSeparators(folder)));
}

bool readAll(int fd, unsigned char* into, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, into + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

bool writeAll(int fd, const unsigned char* from, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, from + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// The key, when the file holds one that only this user can read: a key
// others could have read proves nothing about who logs in.
bool readKey(const QString& path, Key& key) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
              (info.st_mode & 077) == 0 && info.st_size == off_t(key.size());
    if (ok) ok = readAll(fd, key.data(), key.size());
    ::close(fd);
    return ok;
}

// Makes a new random key and puts it in place whole, so that another copy of
// the program making one at the same moment never reads half a key: the
// first key in place is the one both use.
void makeKey(const QString& folder, const QString& path, Key& key) {
    if (!QDir().mkpath(folder)) keyError(folder);
    randombytes_buf(key.data(), key.size());
    QByteArray temporary = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());  // made readable by this user only
    if (fd < 0) keyError(folder);
    const bool written =
        ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(temporary.constData());
        keyError(folder);
    }
    const QByteArray target = QFile::encodeName(path);
    if (::link(temporary.constData(), target.constData()) == 0) {
        ::unlink(temporary.constData());
        return;
    }
    const int linkError = errno;
    if (linkError == EEXIST && readKey(path, key)) {
        ::unlink(temporary.constData());
        return;
    }
    // A key file that cannot be trusted (others may read it) is replaced.
    if (linkError == EEXIST && ::rename(temporary.constData(), target.constData()) == 0) return;
    ::unlink(temporary.constData());
    keyError(folder);
}

// What the code authenticates: a tag of its own, then the login name in the
// form names compare in and the stored value, each with its length so that
// no two pairs give the same bytes.
QByteArray message(const QString& loginName, const QVariant& storedPassword) {
    const QByteArray name = loginName.toUpper().toUtf8();
    const QByteArray stored = storedPassword.isNull() ? QByteArray() : storedPassword.toString().toUtf8();
    QByteArray bytes("Tallimar automatic login");
    bytes.append('\0');
    for (const QByteArray* part : {&name, &stored}) {
        const quint32 size = quint32(part->size());
        for (int shift = 24; shift >= 0; shift -= 8) bytes.append(char((size >> shift) & 0xff));
        bytes.append(*part);
    }
    return bytes;
}

std::optional<Mac> macOf(const QString& value) {
    if (!value.startsWith(QLatin1String(ValuePrefix))) return std::nullopt;
    const QByteArray encoded = value.mid(qsizetype(sizeof(ValuePrefix) - 1)).toLatin1();
    const QByteArray bytes =
        QByteArray::fromBase64(encoded, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals |
                                            QByteArray::AbortOnBase64DecodingErrors);
    Mac mac{};
    if (bytes.size() != qsizetype(mac.size())) return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), mac.begin());
    return mac;
}

}  // namespace

QString autoLoginKeyFolder(const SettingsStore* settings) { return settings ? settings->folder() : QString(); }

QString autoLoginKeyPath(const QString& keyFolder) { return QDir(keyFolder).filePath(KeyFileName); }

bool isAutoLoginValue(const QString& text) { return macOf(text).has_value(); }

QString autoLoginValue(const QString& keyFolder, const QString& loginName, const QVariant& storedPassword) {
    if (!sodiumReady()) {
        throw EngineError(ProgramErrorCode::Internal, QStringLiteral("The cryptography library could not be started."));
    }
    const QString path = autoLoginKeyPath(keyFolder);
    KeyHolder holder;
    if (!readKey(path, holder.key)) makeKey(keyFolder, path, holder.key);
    const QByteArray bytes = message(loginName, storedPassword);
    Mac mac{};
    crypto_auth(mac.data(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                static_cast<unsigned long long>(bytes.size()), holder.key.data());
    const QByteArray encoded = QByteArray(reinterpret_cast<const char*>(mac.data()), qsizetype(mac.size()))
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QLatin1String(ValuePrefix) + QString::fromLatin1(encoded);
}

bool autoLoginValueMatches(const QString& keyFolder, const QString& value, const QString& loginName,
                           const QVariant& storedPassword) {
    if (!sodiumReady()) return false;
    const std::optional<Mac> mac = macOf(value);
    if (!mac) return false;
    KeyHolder holder;
    if (!readKey(autoLoginKeyPath(keyFolder), holder.key)) return false;
    const QByteArray bytes = message(loginName, storedPassword);
    // The library's check takes the same time whatever the value holds.
    return crypto_auth_verify(mac->data(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                              static_cast<unsigned long long>(bytes.size()), holder.key.data()) == 0;
}

}  // namespace tallimar
