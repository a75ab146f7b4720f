#include "base/lockfile.h"

#include "base/winpath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace lockfile {
namespace {

class LockFileText {
    Q_DECLARE_TR_FUNCTIONS(SharedLock)
  public:
    static QString folder() { return tr("it is a folder, not a file"); }
    static QString pipe() { return tr("it is a pipe, not a file"); }
    static QString device() { return tr("it is a device, not a file"); }
    static QString socket() { return tr("it is a socket, not a file"); }
    static QString link() { return tr("it is a link, not a file"); }
};

// "<process>\n<program>\n<host>\n", as QLockFile writes it.
QByteArray holderText() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

std::optional<Holder> holderOf(const QString& path) {
    const auto text = readRegularFile(path, 4096);
    if (!text)
        return std::nullopt;
    const QList<QByteArray> lines = text->split('\n');
    bool number = false;
    const qint64 process = lines.value(0).toLongLong(&number);
    if (!number || process <= 0)
        return std::nullopt;
    return Holder{process, QString::fromUtf8(lines.value(2))};
}

#ifndef Q_OS_WIN

namespace {

FileStamp stampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.size = info.st_size;
    stamp.modified = static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.identity = static_cast<quint64>(info.st_ino);
    return stamp;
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

void Held::release() {
    if (m_path.isEmpty())
        return;
    const QByteArray name = QFile::encodeName(m_path);
    struct stat mine {
    }, there{};
    if (::fstat(m_handle, &mine) == 0 && ::lstat(name.constData(), &there) == 0 && mine.st_ino == there.st_ino &&
        mine.st_dev == there.st_dev)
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
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        made.exists = errno == EEXIST;
        if (!made.exists)
            made.cannotMake = systemErrorText(errno);
        return made;
    }
    // No other program on this machine can remove the file while this lock is on it.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const QByteArray text = holderText();
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.constData() + done, static_cast<size_t>(text.size() - done));
        if (written <= 0) {
            made.cannotMake = systemErrorText(written < 0 ? errno : ENOSPC);
            ::unlink(name.constData());
            ::close(fd);
            return made;
        }
        done += written;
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
    // Still the same file under that name (another program may have taken it over meanwhile).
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

#else

namespace {

qint64 fileTimeOf(const FILETIME& time) {
    return static_cast<qint64>((quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

QString lastErrorText(DWORD error) {
    return qt_error_string(static_cast<int>(error));
}

} // namespace

Entry inspect(const QString& path) {
    Entry entry;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(win32Path(path).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            entry.kind = Entry::Kind::Other;
            entry.notAFile = lastErrorText(error);
        }
        return entry;
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        entry.kind = Entry::Kind::Other;
        entry.notAFile = LockFileText::folder();
        return entry;
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        entry.kind = Entry::Kind::Other;
        entry.notAFile = LockFileText::link();
        return entry;
    }
    entry.kind = Entry::Kind::Regular;
    entry.stamp = FileStamp::of(path);
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    entry.age = std::chrono::milliseconds((fileTimeOf(now) - fileTimeOf(data.ftLastWriteTime)) / 10'000);
    return entry;
}

void Held::release() {
    if (m_path.isEmpty())
        return;
    // Nobody else can remove or replace the file while it is open here (no deletion sharing).
    CloseHandle(m_handle);
    DeleteFileW(win32Path(m_path).c_str());
    m_path.clear();
}

void touch(Handle handle) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    SetFileTime(handle, nullptr, nullptr, &now);
}

Made make(const QString& path) {
    Made made;
    const std::wstring name = win32Path(path);
    // Read sharing only: no other program can remove the file while it is held.
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        made.exists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || error == ERROR_SHARING_VIOLATION ||
                      (error == ERROR_ACCESS_DENIED && GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES);
        if (!made.exists)
            made.cannotMake = lastErrorText(error);
        return made;
    }
    const QByteArray text = holderText();
    DWORD written = 0;
    if (!WriteFile(handle, text.constData(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != static_cast<DWORD>(text.size())) {
        made.cannotMake = lastErrorText(GetLastError());
        CloseHandle(handle);
        DeleteFileW(name.c_str());
        return made;
    }
    made.held.emplace(handle, path);
    return made;
}

TakeOver removeLeftOver(const QString& path, const FileStamp& seen, QString* reason) {
    if (FileStamp::of(path) != seen)
        return TakeOver::Changed;
    if (DeleteFileW(win32Path(path).c_str()))
        return TakeOver::Removed;
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION)
        return TakeOver::InUse;
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return TakeOver::Changed;
    *reason = lastErrorText(error);
    return TakeOver::Failed;
}

bool folderIsReadOnly(const QString&) {
    // Windows tells no such thing cheaply; a folder that takes no file fails make() already.
    return false;
}

#endif

} // namespace lockfile
