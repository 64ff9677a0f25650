#include "platform/lockfile.h"

#include "platform/engineerror.h"
#include "platform/serverconnection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace tallimar {

namespace {

// A hash that every copy of the program computes alike, on every machine.
quint64 stableHash(const QByteArray& bytes) {
    quint64 h = 1469598103934665603ull;
    for (const char c : bytes) {
        h ^= quint8(c);
        h *= 1099511628211ull;
    }
    return h;
}

constexpr quint64 TableBase = 1ull << 32;
constexpr quint64 TableSpan = 1ull << 30;
constexpr quint64 RowBase = 1ull << 40;
constexpr quint64 RowSpan = 1ull << 40;

std::mutex registryMutex;
std::map<QString, std::weak_ptr<LockFile>>& registry() {
    static std::map<QString, std::weak_ptr<LockFile>> files;
    return files;
}

// The name the whole process knows a project's lock file by.
QString registryKey(const QString& projectPath) {
    if (isServerLocation(projectPath)) return projectPath;
    const QString canonical = QFileInfo(projectPath).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(projectPath).absoluteFilePath() : canonical;
}

bool sameFile(int fd, const QString& path) {
    struct stat open {};
    struct stat named {};
    if (::fstat(fd, &open) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool lockWholeFile(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end, however far claims reach
    while (::fcntl(fd, F_SETLK, &lock) != 0) {
        if (errno == EINTR) continue;
        return false;
    }
    return true;
}

}  // namespace

QString LockFile::lockPathFor(const QString& projectPath) { return projectPath + QStringLiteral(".lck"); }

std::shared_ptr<LockFile> LockFile::forProject(const QString& projectPath) {
    const QString key = registryKey(projectPath);
    std::lock_guard<std::mutex> guard(registryMutex);
    auto& files = registry();
    if (auto it = files.find(key); it != files.end()) {
        if (auto existing = it->second.lock()) return existing;
    }
    if (isServerLocation(projectPath)) {
        auto claims = std::shared_ptr<LockFile>(new LockFile(-1, key));
        claims->server_ = std::make_shared<ServerConnection>(projectPath);
        files[key] = claims;
        return claims;
    }
    const QByteArray lockPath = QFile::encodeName(lockPathFor(key));
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw EngineError(EngineErrorCode::CannotOpenFile,
                          QStringLiteral("Cannot open the file '%1': the folder it is in cannot be written to, "
                                         "so other users' changes could not be told apart from yours.")
                              .arg(QDir::toNativeSeparators(projectPath)));
    }
    auto file = std::shared_ptr<LockFile>(new LockFile(fd, lockPathFor(key)));
    files[key] = file;
    return file;
}

void LockFile::removeIfUnclaimed(const QString& projectPath) {
    if (isServerLocation(projectPath)) return;
    const QString key = registryKey(projectPath);
    std::lock_guard<std::mutex> guard(registryMutex);
    auto& files = registry();
    // This process's own claims are not seen by a lock of its own, so a lock
    // file still in use here is asked through its own object.
    if (auto it = files.find(key); it != files.end()) {
        if (auto existing = it->second.lock()) {
            existing->removeWhenUnclaimed();
            return;
        }
    }
    const QString lockPath = lockPathFor(key);
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    LockFile unused(fd, lockPath);
    unused.removeWhenUnclaimed();
}

void LockFile::removeWhenUnclaimed() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (server_) return;
    if (holdsAnyClaim()) return;
    // Holding every byte shows that no other process holds any; while it is
    // held, nobody can take a first claim in the file being removed.
    if (!lockWholeFile(fd_, F_WRLCK)) return;
    if (stillInPlace()) ::unlink(QFile::encodeName(path_).constData());
    lockWholeFile(fd_, F_UNLCK);
}

bool LockFile::holdsAnyClaim() const {
    for (const auto& [offset, held] : held_) {
        if (held.shared > 0 || held.exclusive > 0) return true;
    }
    return false;
}

// The entry a failed first claim made is dropped; a claim held meanwhile by
// another thread keeps it.
void LockFile::forgetIfUnclaimed(quint64 offset) {
    auto it = held_.find(offset);
    if (it != held_.end() && it->second.shared == 0 && it->second.exclusive == 0) held_.erase(it);
}

bool LockFile::stillInPlace() const { return server_ || sameFile(fd_, path_); }

bool LockFile::reopen() {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd_);
    fd_ = fd;
    return true;
}

LockFile::~LockFile() {
    if (fd_ >= 0) ::close(fd_);
}

quint64 LockFile::tableOffset(const QString& table) {
    return TableBase + stableHash(table.toUpper().toUtf8()) % TableSpan;
}

quint64 LockFile::rowOffset(const QString& table, qint64 rowid) {
    const QByteArray key = table.toUpper().toUtf8() + '\0' + QByteArray::number(rowid);
    return RowBase + stableHash(key) % RowSpan;
}

// The server's session locks stack where the file's byte locks replace one
// another, so a change of kind takes the new lock before giving up the old.
bool LockFile::tryServerLock(quint64 offset, short type) {
    const auto it = serverHeld_.find(offset);
    const short had = it == serverHeld_.end() ? short(F_UNLCK) : it->second;
    if (type == had) return true;
    if (type == F_UNLCK) {
        serverHeld_.erase(offset);
        try {
            server_->unlock(offset, had == F_WRLCK);
        } catch (const EngineError&) {
            // A connection that is gone holds nothing any more.
        }
        return true;
    }
    if (!server_->tryLock(offset, type == F_WRLCK)) return false;
    if (had != F_UNLCK) server_->unlock(offset, had == F_WRLCK);
    serverHeld_[offset] = type;
    return true;
}

bool LockFile::trySystemLock(quint64 offset, short type) {
    if (server_) return tryServerLock(offset, type);
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(offset);
    lock.l_len = 1;
    while (::fcntl(fd_, F_SETLK, &lock) != 0) {
        if (errno == EINTR) continue;
        return false;
    }
    return true;
}

bool LockFile::acquire(quint64 offset, Mode mode, int timeoutMs) {
    std::unique_lock<std::mutex> guard(mutex_);
    Held& held = held_[offset];
    const bool haveExclusive = held.exclusive > 0;
    const bool haveAny = haveExclusive || held.shared > 0;
    if ((mode == Mode::Shared && haveAny) || (mode == Mode::Exclusive && haveExclusive)) {
        (mode == Mode::Shared ? held.shared : held.exclusive)++;
        return true;
    }
    const short type = mode == Mode::Shared ? F_RDLCK : F_WRLCK;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (trySystemLock(offset, type)) {
            // A first claim may have been taken in a lock file that another
            // copy removed meanwhile (see removeIfUnclaimed); it is taken
            // again in the file now at the path. A copy holding any claim
            // keeps its file from being removed.
            if (holdsAnyClaim() || stillInPlace()) break;
            trySystemLock(offset, F_UNLCK);
            if (!reopen()) {
                forgetIfUnclaimed(offset);
                return false;
            }
            continue;
        }
        if (timer.elapsed() >= timeoutMs) {
            forgetIfUnclaimed(offset);
            return false;
        }
        guard.unlock();
        QThread::msleep(40);
        guard.lock();
    }
    Held& now = held_[offset];
    (mode == Mode::Shared ? now.shared : now.exclusive)++;
    return true;
}

void LockFile::release(quint64 offset, Mode mode) {
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = held_.find(offset);
    if (it == held_.end()) return;
    Held& held = it->second;
    int& count = mode == Mode::Shared ? held.shared : held.exclusive;
    if (count == 0) return;
    --count;
    if (held.exclusive == 0 && held.shared == 0) {
        trySystemLock(offset, F_UNLCK);
        held_.erase(it);
    } else if (held.exclusive == 0 && mode == Mode::Exclusive) {
        // Still read by this process: step the claim down to shared.
        trySystemLock(offset, F_RDLCK);
    }
}

}  // namespace tallimar
