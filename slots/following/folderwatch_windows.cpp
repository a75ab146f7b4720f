/*
 * Keeps one Watched per folder, each with its own directory handle, manual-reset event, buffer and
 * overlapped ReadDirectoryChangesW read. A QWinEventNotifier on the event runs the handler, which
 * reads the finished buffer, starts the next read, and emits changed() with the entry names or
 * changedUnknown(). A folder whose read cannot be started again is dropped later, from the event
 * loop.
 */
#include "slots/following/folderwatch.h"

#include "base/winpath.h"

#include <QFileInfo>
#include <QHash>
#include <QWinEventNotifier>

#include <windows.h>

#include <vector>

using namespace Qt::StringLiterals;

// ReadDirectoryChangesW: one overlapped read per folder names every entry that came, went or was written.
namespace {

struct Watched {
    QString folder;
    HANDLE handle = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped{};
    std::vector<DWORD> buffer = std::vector<DWORD>(16 * 1024); // 64 KB, DWORD-aligned as the call needs
    std::unique_ptr<QWinEventNotifier> notifier;

    bool read() {
        constexpr DWORD kFilter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE |
                                  FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_ATTRIBUTES |
                                  FILE_NOTIFY_CHANGE_CREATION;
        // The event is manual-reset, so it is cleared before each read; otherwise the notifier
        // would fire again at once for the read already handled.
        ResetEvent(overlapped.hEvent);
        return ReadDirectoryChangesW(handle, buffer.data(), static_cast<DWORD>(buffer.size() * sizeof(DWORD)), FALSE,
                                     kFilter, nullptr, &overlapped, nullptr);
    }
    ~Watched() {
        notifier.reset();
        if (handle != INVALID_HANDLE_VALUE) {
            // The pending read is cancelled and waited for (TRUE) before the handle, event and
            // buffer go, so the system never writes into freed memory.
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
        // Backup semantics let CreateFileW open a folder; the sharing flags let others rename or
        // delete entries in it while it is watched.
        watched->handle = CreateFileW(win32Path(folder).c_str(), FILE_LIST_DIRECTORY,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        watched->overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        // A folder that cannot be opened or read is left out; the unique_ptr closes whatever was
        // already created.
        if (watched->handle == INVALID_HANDLE_VALUE || !watched->overlapped.hEvent || !watched->read())
            continue;
        Watched* raw = watched.get();
        watched->notifier = std::make_unique<QWinEventNotifier>(watched->overlapped.hEvent);
        connect(raw->notifier.get(), &QWinEventNotifier::activated, this, [this, raw] {
            DWORD bytes = 0;
            const bool done = GetOverlappedResult(raw->handle, &raw->overlapped, &bytes, FALSE);
            if (!done && GetLastError() == ERROR_IO_INCOMPLETE)
                return;
            QStringList names;
            const char* base = reinterpret_cast<const char*>(raw->buffer.data());
            // When the call failed or returned no bytes, the loop does not run and names stay
            // empty. FileNameLength counts bytes, so it is divided by the size of a WCHAR.
            for (DWORD at = 0; done && bytes > 0;) {
                const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(base + at);
                names.append(QString::fromWCharArray(info->FileName, info->FileNameLength / sizeof(WCHAR)));
                if (info->NextEntryOffset == 0)
                    break;
                at += info->NextEntryOffset;
            }
            // Copied, since slots of the signals below may call watch() or stop(), which destroy
            // raw.
            const QString folder = raw->folder;
            // Nothing named: the buffer overflowed, or the folder went away.
            const bool reading = raw->read();
            names.removeDuplicates();
            if (done && !names.isEmpty())
                emit changed(folder, names);
            else
                emit changedUnknown(folder);
            if (!reading) // the folder cannot be read any more; dropped once this call has returned
                QMetaObject::invokeMethod(
                    this,
                    [this, raw] {
                        // raw is only compared, never read, so this does nothing if watch() or
                        // stop() already dropped it.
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
