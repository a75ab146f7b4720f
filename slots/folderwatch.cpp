/*
 * Watches folders and reports changes through two signals: changed, with the entry names seen in a
 * folder, or changedUnknown when only the folder is known to have changed. The backend is inotify
 * on Linux, one overlapped ReadDirectoryChangesW per folder on Windows, and QFileSystemWatcher
 * elsewhere, which only ever gives changedUnknown. watch() takes the whole list each time,
 * dropping folders left out and adding new ones; stop() empties it, and folders() lists only the
 * watches that were set up.
 */
#include "slots/folderwatch.h"

#include <QFileInfo>
#include <QHash>

#if defined(Q_OS_LINUX)
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include "base/winpath.h"

#include <QWinEventNotifier>

#include <windows.h>

#include <vector>
#else
#include <QFileSystemWatcher>
#endif

using namespace Qt::StringLiterals;

#if defined(Q_OS_LINUX)

// inotify: one watch per folder names every entry that came, went or was written.
struct FolderWatch::Backend {
    // Stays -1 when inotify_init1 fails; then watch() does nothing and no change is ever reported.
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    QHash<int, QString> folders; // watch descriptor -> folder
};

namespace {

// IN_ONLYDIR makes adding a watch fail on anything but a folder.
constexpr uint32_t kMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY |
                           IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), m_backend(std::make_unique<Backend>()) {
    // Non-blocking, so the read loop below ends when the queue is drained instead of waiting.
    m_backend->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_backend->fd < 0)
        return;
    m_backend->notifier = std::make_unique<QSocketNotifier>(m_backend->fd, QSocketNotifier::Read);
    connect(m_backend->notifier.get(), &QSocketNotifier::activated, this, [this] {
        QHash<QString, QStringList> named;
        QStringList unknown;
        alignas(struct inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(m_backend->fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
                // Each record is the fixed header plus len bytes of NUL-padded name, so the next
                // record starts after both.
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW) {
                    // The system lost count: every folder may have changed anywhere.
                    unknown = m_backend->folders.values();
                    continue;
                }
                // A watch removed in watch() is already gone from the table, so its late events,
                // IN_IGNORED among them, are skipped here.
                const auto folder = m_backend->folders.constFind(event->wd);
                if (folder == m_backend->folders.cend())
                    continue;
                // The folder itself went away or its watch ended: no names can be trusted, so the
                // whole folder is reported.
                if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                    unknown.append(*folder);
                    if (event->mask & IN_IGNORED)
                        m_backend->folders.remove(event->wd);
                    continue;
                }
                if (event->len > 0)
                    named[*folder].append(QFile::decodeName(event->name));
            }
        }
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            QStringList names = it.value();
            names.removeDuplicates();
            emit changed(it.key(), names);
        }
        unknown.removeDuplicates();
        for (const QString& folder : std::as_const(unknown))
            emit changedUnknown(folder);
    });
}

FolderWatch::~FolderWatch() {
    // The notifier is destroyed before its descriptor is closed, so it never watches a closed
    // descriptor.
    m_backend->notifier.reset();
    if (m_backend->fd >= 0)
        ::close(m_backend->fd);
}

void FolderWatch::watch(const QStringList& folders) {
    if (m_backend->fd < 0)
        return;
    // Watches for folders left out of the list are dropped first, so a folder that is watched and
    // listed again keeps its watch.
    for (auto it = m_backend->folders.begin(); it != m_backend->folders.end();) {
        if (!folders.contains(*it)) {
            ::inotify_rm_watch(m_backend->fd, it.key());
            it = m_backend->folders.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& folder : folders) {
        if (m_backend->folders.values().contains(folder))
            continue;
        // A failed add, for example on a missing folder, leaves the folder out of the table, so
        // the next watch() that lists it tries again.
        const int wd = ::inotify_add_watch(m_backend->fd, QFile::encodeName(folder).constData(), kMask);
        if (wd >= 0)
            m_backend->folders.insert(wd, folder);
    }
}

void FolderWatch::stop() {
    watch({});
}

QStringList FolderWatch::folders() const {
    return m_backend->folders.values();
}

#elif defined(Q_OS_WIN)

// ReadDirectoryChangesW: one overlapped read per folder names every entry that came, went or was written.
namespace {

struct Watched {
    QString folder;
    HANDLE handle = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped{};
    std::vector<DWORD> buffer = std::vector<DWORD>(16 * 1024); // 64 KB, DWORD-aligned as the call needs
    std::unique_ptr<QWinEventNotifier> notifier;

    // Starts one asynchronous, non-recursive read whose completion signals overlapped.hEvent; the
    // event is reset first because it is manual-reset.
    bool read() {
        constexpr DWORD kFilter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE |
                                  FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_ATTRIBUTES |
                                  FILE_NOTIFY_CHANGE_CREATION;
        ResetEvent(overlapped.hEvent);
        return ReadDirectoryChangesW(handle, buffer.data(), static_cast<DWORD>(buffer.size() * sizeof(DWORD)), FALSE,
                                     kFilter, nullptr, &overlapped, nullptr);
    }
    // CancelIoEx and then a waiting GetOverlappedResult make sure the system has stopped writing
    // into buffer before it is freed.
    ~Watched() {
        notifier.reset();
        if (handle != INVALID_HANDLE_VALUE) {
            CancelIoEx(handle, &overlapped);
            DWORD ignored = 0;
            GetOverlappedResult(handle, &overlapped, &ignored, TRUE);
            CloseHandle(handle);
        }
        if (overlapped.hEvent)
            CloseHandle(overlapped.hEvent);
    }
};

} // namespace

struct FolderWatch::Backend {
    std::vector<std::unique_ptr<Watched>> watched;
};

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), m_backend(std::make_unique<Backend>()) {}

FolderWatch::~FolderWatch() = default;

void FolderWatch::watch(const QStringList& folders) {
    std::erase_if(m_backend->watched,
                  [&folders](const std::unique_ptr<Watched>& w) { return !folders.contains(w->folder); });
    for (const QString& folder : folders) {
        if (std::any_of(m_backend->watched.cbegin(), m_backend->watched.cend(),
                        [&folder](const std::unique_ptr<Watched>& w) { return w->folder == folder; }))
            continue;
        auto watched = std::make_unique<Watched>();
        watched->folder = folder;
        // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder, and the share flags
        // let others still rename and delete inside it.
        watched->handle = CreateFileW(win32Path(folder).c_str(), FILE_LIST_DIRECTORY,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        watched->overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        // On any failure the Watched is dropped here and its destructor closes what was opened;
        // the folder stays out of the list.
        if (watched->handle == INVALID_HANDLE_VALUE || !watched->overlapped.hEvent || !watched->read())
            continue;
        // The lambda keeps the raw pointer; the unique_ptr in the vector keeps the object at one
        // address until it is erased.
        Watched* raw = watched.get();
        watched->notifier = std::make_unique<QWinEventNotifier>(watched->overlapped.hEvent);
        connect(raw->notifier.get(), &QWinEventNotifier::activated, this, [this, raw] {
            DWORD bytes = 0;
            const bool done = GetOverlappedResult(raw->handle, &raw->overlapped, &bytes, FALSE);
            // The event fired before the read completed, so there is nothing to report yet.
            if (!done && GetLastError() == ERROR_IO_INCOMPLETE)
                return;
            QStringList names;
            const char* base = reinterpret_cast<const char*>(raw->buffer.data());
            // Records chain by NextEntryOffset, which is 0 on the last one; FileNameLength counts
            // bytes, so it is divided into WCHARs.
            for (DWORD at = 0; done && bytes > 0;) {
                const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(base + at);
                names.append(QString::fromWCharArray(info->FileName, info->FileNameLength / sizeof(WCHAR)));
                if (info->NextEntryOffset == 0)
                    break;
                at += info->NextEntryOffset;
            }
            // The folder is copied and the next read started before anything is emitted, so
            // nothing of raw is read after the signals go out.
            const QString folder = raw->folder;
            // Nothing named: the buffer overflowed, or the folder went away.
            const bool reading = raw->read();
            names.removeDuplicates();
            if (done && !names.isEmpty())
                emit changed(folder, names);
            else
                emit changedUnknown(folder);
            // Erasing now would destroy the notifier inside its own signal; the queued lambda only
            // compares raw as a pointer, so it does no harm if watch() erased the entry first.
            if (!reading) // the folder cannot be read any more; dropped once this call has returned
                QMetaObject::invokeMethod(
                    this,
                    [this, raw] {
                        std::erase_if(m_backend->watched,
                                      [raw](const std::unique_ptr<Watched>& w) { return w.get() == raw; });
                    },
                    Qt::QueuedConnection);
        });
        m_backend->watched.push_back(std::move(watched));
    }
}

void FolderWatch::stop() {
    m_backend->watched.clear();
}

QStringList FolderWatch::folders() const {
    QStringList list;
    for (const auto& w : m_backend->watched)
        list.append(w->folder);
    return list;
}

#else

// Elsewhere Qt's watch tells that a folder changed, not what in it.
struct FolderWatch::Backend {
    QFileSystemWatcher watcher;
};

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), m_backend(std::make_unique<Backend>()) {
    // Qt's signal carries only the folder path, which matches changedUnknown.
    connect(&m_backend->watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::changedUnknown);
}

FolderWatch::~FolderWatch() = default;

void FolderWatch::watch(const QStringList& folders) {
    const QStringList watched = m_backend->watcher.directories();
    for (const QString& folder : watched)
        if (!folders.contains(folder))
            m_backend->watcher.removePath(folder);
    for (const QString& folder : folders)
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_backend->watcher.addPath(folder);
}

void FolderWatch::stop() {
    watch({});
}

QStringList FolderWatch::folders() const {
    return m_backend->watcher.directories();
}

#endif
