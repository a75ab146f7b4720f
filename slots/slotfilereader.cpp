/*
 * Reads files and folders cheaply for the slot scan. SlotFileReader::read loads a whole file into
 * one buffer reused across calls, with a plain POSIX loop on Unix and readWholeFile elsewhere.
 * listFolder gets the names through std::filesystem, and nativeFsPath converts a QString to the
 * path form each platform's library takes. Failures come back as Result errors whose text names
 * the path.
 */
#include "slots/slotfilereader.h"

#include "store/fileio.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString readFailure(const QString& path, const QString& reason) {
    return u"Cannot read file %1:\n%2."_s.arg(nativePath(path), reason);
}

} // namespace

std::filesystem::path nativeFsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    // encodeName gives the bytes the system uses for file names, so names that are not UTF-8 still
    // reach the right file.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

#ifdef Q_OS_UNIX
// QFile would add an fstat on open and two more with two reads for readAll(), and a buffer per file.
Result<QByteArrayView> SlotFileReader::read(const QString& path) {
    using R = Result<QByteArrayView>;
    // O_CLOEXEC keeps the descriptor from leaking into any child process.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return R::failure(readFailure(path, QString::fromLocal8Bit(std::strerror(errno))));
    // The buffer starts at 4096 bytes and doubles when full. A 5000-byte file fills 4096, grows to
    // 8192, reads 904, and the next read returns 0.
    if (m_buffer.size() < 4096)
        m_buffer.resize(4096);
    qsizetype size = 0;
    for (;;) {
        if (size == m_buffer.size())
            m_buffer.resize(m_buffer.size() * 2);
        const ssize_t got = ::read(fd, m_buffer.data() + size, static_cast<size_t>(m_buffer.size() - size));
        if (got == 0)
            break;
        if (got < 0) {
            // An interrupted read is retried, not reported as a failure.
            if (errno == EINTR)
                continue;
            // The text is taken before close(), which may change errno.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return R::failure(readFailure(path, reason));
        }
        size += got;
    }
    ::close(fd);
    // The view points into m_buffer, so a later read that resizes the buffer can leave it
    // dangling.
    return R::success(QByteArrayView(m_buffer.constData(), size));
}
#else
Result<QByteArrayView> SlotFileReader::read(const QString& path) {
    using R = Result<QByteArrayView>;
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return R::failure(bytes.error());
    m_buffer = bytes.value();
    return R::success(QByteArrayView(m_buffer));
}
#endif

Result<QStringList> listFolder(const QString& path) {
    using R = Result<QStringList>;
    std::error_code error;
    std::filesystem::directory_iterator it(nativeFsPath(path), error);
    QStringList names;
    // increment(error) sets the error rather than throwing. The loop stops at the first error, and
    // the names gathered so far are dropped for the failure.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
#ifdef Q_OS_WIN
        names.append(QString::fromStdWString(it->path().filename().native()));
#else
        names.append(QFile::decodeName(QByteArray::fromStdString(it->path().filename().native())));
#endif
    }
    if (error)
        return R::failure(
            u"Cannot list folder %1:\n%2."_s.arg(nativePath(path), QString::fromLocal8Bit(error.message())));
    return R::success(names);
}
