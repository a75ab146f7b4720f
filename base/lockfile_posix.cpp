// The lock file on Linux and the other Unix systems: the system's lock is flock() on the open file.
#include "base/lockfile.h"

#include "base/lockfile_p.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lockfile {
namespace {

FileStamp stampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.size = info.st_size;
    stamp.modified = static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.identity = static_cast<quint64>(info.st_ino);
    return stamp;
}

// True when the path names the open file.
bool pathNames(const QByteArray& name, int fd) {
    struct stat mine {
    }, there{};
    return ::fstat(fd, &mine) == 0 && ::lstat(name.constData(), &there) == 0 && mine.st_ino == there.st_ino &&
           mine.st_dev == there.st_dev;
}

bool writeWhole(int fd, const QByteArray& bytes, int* error) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written <= 0) {
            *error = written < 0 ? errno : ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// The system's lock on a lock file just made. Nobody else holds it but, for a moment, a program that looks
// whether the file is left over (it looks only at files nobody has touched for a while, which a new one is only
// where the file system's clock lags far behind): asked again for a short while. False when it cannot be had.
bool lockMade(int fd) {
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        // A file system without the system's lock (some network shares): the lock file alone, which the holder
        // keeps touching, tells the others.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

} // namespace

Entry inspect(const QString& path) {
    Entry entry;
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno != ENOENT) {
            entry.kind = Entry::Kind::Other;
            entry.notAFile = systemErrorText(errno);
        }
        return entry;
    }
    if (S_ISREG(info.st_mode)) {
        entry.kind = Entry::Kind::Regular;
        entry.stamp = stampOf(info);
        const qint64 modifiedMs = static_cast<qint64>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
        entry.age = std::chrono::milliseconds(QDateTime::currentMSecsSinceEpoch() - modifiedMs);
        return entry;
    }
    entry.kind = Entry::Kind::Other;
    if (S_ISDIR(info.st_mode))
        entry.notAFile = LockFileText::folder();
    else if (S_ISFIFO(info.st_mode))
        entry.notAFile = LockFileText::pipe();
    else if (S_ISSOCK(info.st_mode))
        entry.notAFile = LockFileText::socket();
    else if (S_ISLNK(info.st_mode))
        entry.notAFile = LockFileText::link();
    else
        entry.notAFile = LockFileText::device();
    return entry;
}

bool Held::stillHeld() const {
    return !m_path.isEmpty() && pathNames(QFile::encodeName(m_path), m_handle);
}

void Held::release() {
    if (m_path.isEmpty())
        return;
    // Removed under the system's lock, so that nobody takes the file over in between.
    const QByteArray name = QFile::encodeName(m_path);
    if (pathNames(name, m_handle))
        ::unlink(name.constData());
    ::close(m_handle);
    m_path.clear();
}

void touch(Handle handle) {
    ::futimens(handle, nullptr);
}

Made make(const QString& path) {
    Made made;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        made.exists = errno == EEXIST;
        if (!made.exists)
            made.cannotMake = systemErrorText(errno);
        return made;
    }
    int error = 0;
    if (!writeWhole(fd, holderText(), &error)) {
        made.cannotMake = systemErrorText(error);
        if (pathNames(name, fd))
            ::unlink(name.constData());
        ::close(fd);
        return made;
    }
    // Won only when the file is locked and still the one at the path: a program stopped between making the file
    // and locking it may find that another took the file for left over, removed it and made its own.
    if (!lockMade(fd) || !pathNames(name, fd)) {
        ::close(fd);
        made.exists = true;
        return made;
    }
    made.held.emplace(fd, path);
    return made;
}

TakeOver removeLeftOver(const QString& path, const FileStamp& seen, QString* reason) {
    const QByteArray name = QFile::encodeName(path);
    // Opened only to see whether a live program holds the file; a file this user cannot read is judged by its
    // time alone.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno != EACCES)
        return TakeOver::Changed;
    struct stat info {};
    if (fd >= 0) {
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || stampOf(info) != seen) {
            ::close(fd);
            return TakeOver::Changed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            return TakeOver::InUse;
        }
    }
    // Still the same file under that name (another program may have taken it over meanwhile); removed while this
    // program holds the system's lock on it.
    TakeOver result = TakeOver::Removed;
    if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) || stampOf(info) != seen)
        result = TakeOver::Changed;
    else if (::unlink(name.constData()) != 0) {
        *reason = systemErrorText(errno);
        result = TakeOver::Failed;
    }
    if (fd >= 0)
        ::close(fd);
    return result;
}

bool folderIsReadOnly(const QString& folder) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EROFS || errno == EPERM);
}

} // namespace lockfile
