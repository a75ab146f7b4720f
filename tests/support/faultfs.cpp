/*
 * Linux helpers that let tests make file writes fail or run without root, and compare folder
 * trees. enterPrivateMountNamespace has to succeed first for a Tmpfs SmallDisk. Without it, the
 * constructor leaves the root empty. A SmallDisk is a temporary folder that fill makes unwritable
 * and release restores. A Tmpfs disk does this by filling a small mount; a FileSizeLimit disk does
 * it by lowering the process's file-size limit. fullReason gives the system text for the error
 * each kind then produces. AsUnprivilegedUser switches a root process to the nobody IDs for its
 * lifetime, and snapshot maps relative paths to contents so a test can compare a tree before and
 * after.
 */
#include "support/faultfs.h"

#include "base/fileio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set only when both steps of enterPrivateMountNamespace succeed.
bool g_privateNamespace = false;
constexpr uid_t kNobody = 65534;
constexpr rlim_t kFullFileSize = 1024;
constexpr off_t kLeftFree = 8192;

} // namespace

bool enterPrivateMountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    // Without this, mounts made here would still propagate to the machine's namespace.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    g_privateNamespace = true;
    return true;
}

bool canMountSmallDisks() {
    return g_privateNamespace;
}

SmallDisk::SmallDisk(Kind kind) : m_kind(kind) {
    QByteArray dir = QDir::tempPath().toLocal8Bit() + "/slotmark-disk-XXXXXX";
    // mkdtemp rewrites the XXXXXX in the buffer in place. On failure m_root stays empty and the
    // destructor does nothing.
    if (!::mkdtemp(dir.data()))
        return;
    if (kind == Kind::Tmpfs) {
        if (!g_privateNamespace || ::mount("tmpfs", dir.constData(), "tmpfs", 0, "size=1m,mode=1777") != 0) {
            ::rmdir(dir.constData());
            return;
        }
        m_mounted = true;
    }
    m_root = QString::fromLocal8Bit(dir);
}

SmallDisk::~SmallDisk() {
    release();
    if (m_root.isEmpty())
        return;
    const QByteArray dir = m_root.toLocal8Bit();
    // MNT_DETACH unmounts even if something still holds the tmpfs, and its contents go with the
    // mount. A plain folder is emptied instead; rmdir then removes the folder itself.
    if (m_mounted)
        ::umount2(dir.constData(), MNT_DETACH);
    else
        QDir(m_root).removeRecursively();
    ::rmdir(dir.constData());
}

QString SmallDisk::fullReason() const {
    // For example, a Tmpfs disk gives the text for ENOSPC and a FileSizeLimit disk gives the text
    // for EFBIG, matching the error fill makes writes fail with.
    return systemErrorText(m_kind == Kind::Tmpfs ? ENOSPC : EFBIG);
}

void SmallDisk::fill() {
    // The m_full guard stops a second fill from saving the already lowered limit as the one
    // release restores.
    if (m_full)
        return;
    m_full = true;
    if (m_kind == Kind::FileSizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG instead of killing us
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        m_savedLimit = limit.rlim_cur;
        // Only the soft limit drops, which applies to every file the process writes. The hard
        // limit is unchanged, so release can raise the soft limit back.
        limit.rlim_cur = kFullFileSize;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return;
    }
    const QByteArray filler = (m_root + QStringLiteral("/.filler")).toLocal8Bit();
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    static const QByteArray chunk(qsizetype(64) * 1024, 'f');
    // Large writes first, then single bytes until not one more fits; then two pages are given back, so that a
    // large write starts and fails part-way, as on a nearly full disk.
    for (qsizetype size = chunk.size(); size > 0; size /= 2)
        while (::write(fd, chunk.constData(), static_cast<size_t>(size)) == size) {
        }
    struct stat info {};
    ::fstat(fd, &info);
    // The filler shrinks by kLeftFree bytes, or to empty if it is smaller than that.
    [[maybe_unused]] const int rc = ::ftruncate(fd, info.st_size > kLeftFree ? info.st_size - kLeftFree : 0);
    ::close(fd);
}

void SmallDisk::release() {
    if (!m_full)
        return;
    m_full = false;
    if (m_kind == Kind::FileSizeLimit) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = m_savedLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return;
    }
    // Deleting the filler gives its space back to the tmpfs.
    QFile::remove(m_root + QStringLiteral("/.filler"));
}

AsUnprivilegedUser::AsUnprivilegedUser() {
    // For a process that is not root, nothing is switched and the destructor changes nothing.
    if (::geteuid() != 0)
        return;
    // The saved IDs stay root, so the destructor can switch back.
    m_ok = ::setresgid(static_cast<gid_t>(-1), kNobody, static_cast<gid_t>(-1)) == 0 &&
           ::setresuid(static_cast<uid_t>(-1), kNobody, static_cast<uid_t>(-1)) == 0;
    // Set even when a call failed, so the destructor always tries to switch back.
    m_switched = true;
}

AsUnprivilegedUser::~AsUnprivilegedUser() {
    if (!m_switched)
        return;
    // The uid is restored before the gid so that root's right to change the group is back.
    [[maybe_unused]] const int uid = ::setresuid(static_cast<uid_t>(-1), 0, static_cast<uid_t>(-1));
    [[maybe_unused]] const int gid = ::setresgid(static_cast<gid_t>(-1), 0, static_cast<gid_t>(-1));
}

void giveTreeToUnprivilegedUser(const QString& root) {
    if (::geteuid() != 0)
        return;
    // lchown changes the owner of a link itself, never of its target.
    [[maybe_unused]] int rc = ::lchown(root.toLocal8Bit().constData(), kNobody, kNobody);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        rc = ::lchown(it.next().toLocal8Bit().constData(), kNobody, kNobody);
}

QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = base.relativeFilePath(path);
        // The filler is left out so that filling or releasing a disk shows no difference.
        if (name == QStringLiteral(".filler"))
            continue;
        // Links are recorded by their target rather than followed.
        if (info.isSymLink())
            files.insert(name, "<link to " + info.symLinkTarget().toUtf8() + ">");
        else if (info.isDir())
            files.insert(name, "<dir>");
        else {
            QFile file(path);
            // A file that cannot be opened, for example while running as nobody, is recorded with
            // a marker instead of its bytes.
            files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return files;
}
