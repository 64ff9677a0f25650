#pragma once

#include <QString>

#include <map>
#include <memory>
#include <mutex>

namespace tallimar {

class ServerConnection;

// The claims one copy of the program holds on a project: the file as a
// whole, tables being redesigned or read, and records being edited. They live
// as byte-range locks in a small file beside the project, which the operating
// system releases by itself when a process ends, so a crashed copy never
// leaves a project locked. All connections of one process to one project
// share one LockFile, and a claim held twice in a process is counted, not
// taken twice. A project on a server has no file beside it: its claims are
// the server's session locks, held by one connection of the process that
// the server drops, and with it every claim, when the process ends.
class LockFile {
public:
    enum class Mode { Shared, Exclusive };

    // The lock file of a project, shared by the whole process. Raises an
    // engine error when it cannot be made (a folder the user may not write).
    static std::shared_ptr<LockFile> forProject(const QString& projectPath);
    ~LockFile();

    // Tries for up to timeoutMs; false when another process holds a claim
    // that conflicts.
    bool acquire(quint64 offset, Mode mode, int timeoutMs);
    void release(quint64 offset, Mode mode);

    static quint64 fileOffset() { return 0; }
    static quint64 tableOffset(const QString& table);
    static quint64 rowOffset(const QString& table, qint64 rowid);

    static QString lockPathFor(const QString& projectPath);

    // Removes a project's lock file when no copy of the program holds any
    // claim in it, as after an opening that failed: a file that turned out
    // to be no project keeps nothing beside it. A copy that opened the lock
    // file a moment before finds it gone when it first claims something,
    // and makes it again (see acquire), so no two copies ever lock in two
    // different files.
    static void removeIfUnclaimed(const QString& projectPath);

private:
    LockFile(int fd, const QString& path) : fd_(fd), path_(path) {}
    bool trySystemLock(quint64 offset, short type);
    bool tryServerLock(quint64 offset, short type);
    bool holdsAnyClaim() const;
    void forgetIfUnclaimed(quint64 offset);
    bool stillInPlace() const;
    bool reopen();
    void removeWhenUnclaimed();

    struct Held {
        int shared = 0;
        int exclusive = 0;
    };
    int fd_;
    QString path_;  // of the lock file
    std::mutex mutex_;
    std::map<quint64, Held> held_;
    std::shared_ptr<ServerConnection> server_;
    std::map<quint64, short> serverHeld_;  // the kind of session lock held at an offset
};

}  // namespace tallimar
