#include "slots/listing/headreader.h"

#include "base/fileio.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qsizetype kSizeProbe = 4096;

class HeadReaderText {
    Q_DECLARE_TR_FUNCTIONS(HeadReader)
  public:
    // The system's own words for a folder read as a file ("Is a directory").
    static QString folder() { return systemErrorText(EISDIR); }
    static QString notRegular() { return tr("not a regular file"); }
};

} // namespace

HeadReader::HeadReader(const QString& folder, qsizetype size) : m_folder(folder), m_size(size) {
    m_buffer.resize(size);
#ifdef Q_OS_UNIX
    // Names are opened relative to the folder: no path is put together and converted per file.
    m_folderHandle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

HeadReader::~HeadReader() {
#ifdef Q_OS_UNIX
    if (m_folderHandle >= 0)
        ::close(m_folderHandle);
#endif
}

Result<HeadReader::Head> HeadReader::read(const QString& name, EntryKind kind, bool withSize) {
    using R = Result<Head>;
    Head head;
#ifdef Q_OS_UNIX
    if (m_folderHandle < 0)
        return R::failure(systemErrorText(ENOENT));
    m_name.resize(m_toSystem.requiredSpace(name.size()) + 1);
    *m_toSystem.appendToBuffer(m_name.data(), name) = '\0';
    const char* encoded = m_name.constData();
    if (kind == EntryKind::Symlink || kind == EntryKind::Unknown) {
        struct stat info {};
        if (::fstatat(m_folderHandle, encoded, &info, 0) != 0)
            return R::failure(systemErrorText(errno));
        kind = S_ISREG(info.st_mode)   ? EntryKind::Regular
               : S_ISDIR(info.st_mode) ? EntryKind::Directory
                                       : EntryKind::Other;
    }
    if (kind == EntryKind::Directory)
        return R::failure(HeadReaderText::folder());
    if (kind != EntryKind::Regular)
        return R::failure(HeadReaderText::notRegular());
    // Non-blocking: should the entry have become a pipe since it was listed, the open and the read still return.
    const int fd = ::openat(m_folderHandle, encoded, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return R::failure(systemErrorText(errno));
    // Asked for the size, one read takes up to a page: a file shorter than that (every preset) ends within it and
    // its size is known without asking the system once more.
    const qsizetype wanted = withSize ? std::max<qsizetype>(m_size, kSizeProbe) : m_size;
    if (m_buffer.size() < wanted)
        m_buffer.resize(wanted);
    qsizetype size = 0;
    while (size < wanted) {
        const auto asked = static_cast<size_t>(wanted - size);
        const ssize_t got = ::read(fd, m_buffer.data() + size, asked);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return R::failure(systemErrorText(error));
        }
        size += got;
        // A regular file gives less than asked only at its end.
        if (static_cast<size_t>(got) < asked)
            break;
    }
    if (withSize) {
        struct stat info {};
        head.fileSize = size < wanted ? size : ::fstat(fd, &info) == 0 ? info.st_size : -1;
    }
    size = std::min(size, m_size);
    ::close(fd);
#else
    const QString path = m_folder + u'/' + name;
    if (kind == EntryKind::Symlink || kind == EntryKind::Unknown) {
        QString why;
        kind = kindOf(path, &why);
        if (kind == EntryKind::Unknown)
            return R::failure(reasonText(why));
    }
    if (kind == EntryKind::Directory)
        return R::failure(HeadReaderText::folder());
    if (kind != EntryKind::Regular)
        return R::failure(HeadReaderText::notRegular());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return R::failure(reasonText(file.errorString()));
    if (withSize)
        head.fileSize = file.size();
    const qint64 got = file.read(m_buffer.data(), m_size);
    if (got < 0)
        return R::failure(reasonText(file.errorString()));
    const qsizetype size = static_cast<qsizetype>(got);
#endif
    head.bytes = QByteArrayView(m_buffer.constData(), size);
    return R::success(head);
}
