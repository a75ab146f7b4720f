#include "base/fileio.h"

#include "base/fileerrors.h"
#include "base/sharedlock.h"
#include "base/temporaryname.h"
#include "base/winpath.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

class FileIo {
    Q_DECLARE_TR_FUNCTIONS(FileIo)
  public:
    static QString notRegular(bool folder) {
        // For a folder, the system's own words ("Is a directory").
        return folder ? systemErrorText(EISDIR) : tr("it is not a regular file but a device, a pipe or a socket");
    }
    static QString tooLarge(qint64 maxSize, const QString& given) {
        if (!given.isEmpty())
            return given;
        return tr("it is larger than %1 MB, which no preset file is").arg(maxSize / 1024 / 1024);
    }
};

#ifndef Q_OS_WIN
// strerror_r comes in two kinds: the GNU one returns the text (not always in the buffer), the POSIX one a number.
[[maybe_unused]] const char* strerrorText(const char* text, const char*) {
    return text;
}
[[maybe_unused]] const char* strerrorText(int, const char* buffer) {
    return buffer;
}
#endif

#ifdef Q_OS_WIN
QString lastErrorText() {
    return qt_error_string(static_cast<int>(GetLastError()));
}
#endif

} // namespace

QString systemErrorText(int error) {
    // Not strerror(): the background reads ask too, and its text may be kept in one buffer for every thread.
    char buffer[256] = {};
#ifdef Q_OS_WIN
    strerror_s(buffer, sizeof buffer, error);
    return QString::fromLocal8Bit(buffer);
#else
    return QString::fromLocal8Bit(strerrorText(strerror_r(error, buffer, sizeof buffer), buffer));
#endif
}

QString reasonText(const QString& systemReason) {
    QString text = systemReason.trimmed();
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

Result<QByteArray> readRegularFile(const QString& path, qint64 maxSize, const QString& tooLarge) {
    using R = Result<QByteArray>;
#ifdef Q_OS_UNIX
    // Non-blocking, so that a pipe named like a preset cannot stop the program; the kind is checked on the open
    // file, so it cannot change in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return R::failure(FileErrors::cannotRead(path, systemErrorText(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize) {
        const int error = errno;
        ::close(fd);
        if (!S_ISREG(info.st_mode) && info.st_mode != 0)
            return R::failure(FileErrors::cannotRead(path, FileIo::notRegular(S_ISDIR(info.st_mode))));
        if (info.st_size > maxSize)
            return R::failure(FileErrors::cannotRead(path, FileIo::tooLarge(maxSize, tooLarge)));
        return R::failure(FileErrors::cannotRead(path, systemErrorText(error)));
    }
    const qint64 expected = info.st_size;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return R::failure(FileErrors::cannotRead(path, file.errorString()));
    }
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return R::failure(FileErrors::cannotRead(path, FileIo::notRegular(info.isDir())));
    if (info.size() > maxSize)
        return R::failure(FileErrors::cannotRead(path, FileIo::tooLarge(maxSize, tooLarge)));
    const qint64 expected = info.size();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return R::failure(FileErrors::cannotRead(path, file.errorString()));
#endif
    // Read to the end, but never past the cap: the file may grow while it is read. The buffer is as large as the
    // file was, plus what it grows by, never the cap itself.
    QByteArray bytes;
    qint64 chunk = expected + 1;
    for (;;) {
        const qint64 wanted = std::min(chunk, maxSize + 1 - bytes.size());
        const QByteArray more = file.read(wanted);
        if (file.error() != QFileDevice::NoError)
            return R::failure(FileErrors::cannotRead(path, file.errorString()));
        bytes += more;
        if (bytes.size() > maxSize)
            return R::failure(FileErrors::cannotRead(path, FileIo::tooLarge(maxSize, tooLarge)));
        if (more.size() < wanted)
            return R::success(bytes);
        chunk = qint64(64) * 1024;
    }
}

bool writeAll(QFileDevice& file, const QByteArray& bytes) {
    // A short write is not an error to the system: it tells the reason (a full disk, a size limit) only when the
    // rest is written. Qt stops at the short write with "Unknown error", so the rest is offered again here.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.flush() && file.error() == QFileDevice::NoError;
}

namespace {

// Hands a descriptor just opened to the QFile, or gives the reason it could not be opened.
bool adopt(QFile& file, int fd, QString* reason) {
    if (fd < 0) {
        *reason = systemErrorText(errno);
        return false;
    }
    if (file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    *reason = file.errorString();
#ifdef Q_OS_WIN
    ::_close(fd);
#else
    ::close(fd);
#endif
    return false;
}

// Where the path leads when it is a link (a chain of them): the file a write replaces, as QSaveFile finds it.
QString linkedFile(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// Writes every byte into the open file, syncs it to the disk and gives it the bits; the reason when that fails.
QString writeSynced(QFile& file, const QByteArray& bytes, std::optional<QFileDevice::Permissions> bits) {
    QString reason;
    if (!writeAll(file, bytes))
        return file.errorString();
    if (!syncFile(file, &reason))
        return reason;
    if (bits && !file.setPermissions(*bits))
        return file.errorString();
    return {};
}

#ifdef Q_OS_LINUX
// Linux: the new file is made without a name, written, synced and given its bits, and only then linked under its
// temporary name, so that a kill before leaves nothing behind at all. None when the file system makes no such
// files, or /proc is missing: then a named file.
std::optional<Result<QString>> writeUnnamed(const QString& target, const QByteArray& bytes,
                                            std::optional<QFileDevice::Permissions> bits, const QString& shownPath) {
    using R = Result<QString>;
    const QString folder = QFileInfo(target).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        return std::nullopt;
    QFile file;
    QString reason;
    if (!adopt(file, fd, &reason))
        return R::failure(FileErrors::cannotWrite(shownPath, reason));
    if (reason = writeSynced(file, bytes, bits); !reason.isEmpty())
        return R::failure(FileErrors::cannotWrite(shownPath, reason));
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0;; ++attempt) {
        const QString temporary = temporaryPathFor(target);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(temporary).constData(),
                     AT_SYMLINK_FOLLOW) == 0)
            return R::success(temporary);
        // Only a name taken by chance is tried again.
        if (errno != EEXIST || attempt == 3)
            break;
    }
    const int error = errno;
    if (error == ENOENT && !QFileInfo::exists(u"/proc/self/fd"_s))
        return std::nullopt;
    return R::failure(FileErrors::cannotWrite(shownPath, systemErrorText(error)));
}
#endif

} // namespace

Result<QString> writeTemporaryFor(const QString& target, const QByteArray& bytes,
                                  std::optional<QFileDevice::Permissions> bits, const QString& shownPath) {
#ifdef Q_OS_LINUX
    if (auto written = writeUnnamed(target, bytes, bits, shownPath))
        return *written;
#endif
    QString temporary;
    QFile file;
    for (int attempt = 0;; ++attempt) {
        temporary = temporaryPathFor(target);
        QString why;
        if (createNew(file, temporary, &why))
            break;
        // Only a name taken by chance is tried again.
        if (attempt == 3 || !QFileInfo::exists(temporary))
            return Result<QString>::failure(FileErrors::cannotWrite(shownPath, why));
    }
    QString reason = writeSynced(file, bytes, std::nullopt);
    file.close();
    if (reason.isEmpty() && file.error() != QFileDevice::NoError)
        reason = file.errorString();
    // By the name once closed: Windows takes no permissions on an open file.
    if (QFile made(temporary); reason.isEmpty() && bits && !made.setPermissions(*bits))
        reason = made.errorString();
    if (!reason.isEmpty()) {
        QFile::remove(temporary);
        return Result<QString>::failure(FileErrors::cannotWrite(shownPath, reason));
    }
    return Result<QString>::success(temporary);
}

Status writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // A link is followed: the file it points to is replaced and the link stays.
    const QString target = linkedFile(path);
    const QFileInfo existing(target);
    if (existing.isDir())
        return Status::failure(FileErrors::cannotWrite(path, FileIo::notRegular(true)));
    // A read-only file stays as it is (a rename would replace it all the same).
    if (existing.exists() && !existing.isWritable())
        return Status::failure(FileErrors::cannotWrite(path, systemErrorText(EACCES)));
    const auto temporary = writeTemporaryFor(
        target, bytes, existing.exists() ? std::optional(permissionBits(target)) : std::nullopt, path);
    if (!temporary)
        return Status::failure(temporary.error());
    if (Status replaced = replaceFile(*temporary, target); !replaced) {
        QFile::remove(*temporary);
        return replaced;
    }
    syncFolder(existing.absolutePath());
    return Status::success();
}

bool openExisting(QFile& file, const QString& path, QString* reason) {
#ifdef Q_OS_WIN
    const int fd = ::_wopen(win32Path(path).c_str(), _O_RDWR | _O_BINARY);
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
#endif
    return adopt(file, fd, reason);
}

bool createNew(QFile& file, const QString& path, QString* reason) {
#ifdef Q_OS_WIN
    const int fd = ::_wopen(win32Path(path).c_str(), _O_RDWR | _O_BINARY | _O_CREAT | _O_EXCL, _S_IREAD | _S_IWRITE);
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
#endif
    return adopt(file, fd, reason);
}

bool syncFile(QFile& file, QString* reason) {
#ifdef Q_OS_WIN
    const bool synced = ::_commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    if (!synced)
        *reason = systemErrorText(errno);
    return synced;
}

void syncFolder(const QString& folder) {
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    [[maybe_unused]] const int synced = ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(folder);
#endif
}

Status replaceFile(const QString& from, const QString& to) {
    // Put in place only while this program still holds every lock it has taken.
    if (Status held = SharedLock::confirm(to); !held)
        return held;
#ifdef Q_OS_WIN
    const std::wstring sourcePath = win32Path(from);
    const std::wstring targetPath = win32Path(to);
    const wchar_t* source = sourcePath.c_str();
    const wchar_t* destination = targetPath.c_str();
    constexpr DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (MoveFileExW(source, destination, flags))
        return Status::success();
    const QString firstReason = lastErrorText();
    // Windows does not replace a read-only file; its attribute is taken off for the step.
    const DWORD attributes = GetFileAttributesW(destination);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        SetFileAttributesW(destination, attributes & ~FILE_ATTRIBUTE_READONLY)) {
        if (MoveFileExW(source, destination, flags))
            return Status::success();
        const QString reason = lastErrorText();
        SetFileAttributesW(destination, attributes);
        return Status::failure(FileErrors::cannotReplace(from, to, reason));
    }
    return Status::failure(FileErrors::cannotReplace(from, to, firstReason));
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return Status::failure(FileErrors::cannotReplace(from, to, systemErrorText(errno)));
    return Status::success();
#endif
}

Status linkFile(const QString& existing, const QString& link, bool* nameTaken) {
    *nameTaken = false;
#ifdef Q_OS_WIN
    if (CreateHardLinkW(win32Path(link).c_str(), win32Path(existing).c_str(), nullptr))
        return Status::success();
    const DWORD error = GetLastError();
    *nameTaken = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
    return Status::failure(FileErrors::cannotWrite(link, qt_error_string(static_cast<int>(error))));
#else
    if (::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()) == 0)
        return Status::success();
    const int error = errno;
    *nameTaken = error == EEXIST;
    return Status::failure(FileErrors::cannotWrite(link, systemErrorText(error)));
#endif
}

QFileDevice::Permissions permissionBits(const QString& path) {
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

FileStamp FileStamp::of(const QString& path) {
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.size = info.st_size;
    stamp.modified = static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.identity = static_cast<quint64>(info.st_ino);
#else
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(win32Path(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return stamp;
    stamp.size = static_cast<qint64>((quint64(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    // In 100 ns steps.
    stamp.modified =
        static_cast<qint64>((quint64(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime);
    stamp.identity = (quint64(data.ftCreationTime.dwHighDateTime) << 32) | data.ftCreationTime.dwLowDateTime;
#endif
    return stamp;
}
