/*
 * Turns inotify events into the FolderWatch signals. The constructor opens one non-blocking
 * inotify descriptor and drains it each time the socket notifier finds it readable. watch() keeps
 * one inotify watch per folder in the Backend map from watch descriptor to folder. Each drain
 * groups named entries by folder and drops duplicates, then emits changed() once per folder before
 * any changedUnknown().
 */
#include "slots/following/folderwatch.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// inotify: one watch per folder names every entry that came, went or was written.
struct FolderWatch::Backend {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    QHash<int, QString> folders; // watch descriptor -> folder
};

namespace {

constexpr uint32_t kMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY |
                           IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), m_backend(std::make_unique<Backend>()) {
    // If inotify cannot be opened there is no notifier and watch() returns at once, so no folder
    // is ever watched.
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
                // Each record is the fixed header plus `len` bytes of null-padded name; stepping
                // by that sum lands on the next header.
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW) {
                    // The system lost count: every folder may have changed anywhere.
                    unknown = m_backend->folders.values();
                    continue;
                }
                const auto folder = m_backend->folders.constFind(event->wd);
                if (folder == m_backend->folders.cend())
                    continue;
                // IN_IGNORED means the kernel dropped the watch, so its descriptor is removed;
                // folders() then no longer lists the folder, and later events for it are skipped.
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
    // The notifier goes before the descriptor is closed, so it never watches a closed descriptor.
    m_backend->notifier.reset();
    if (m_backend->fd >= 0)
        ::close(m_backend->fd);
}

void FolderWatch::watch(const QStringList& folders) {
    if (m_backend->fd < 0)
        return;
    // A folder no longer wanted loses its watch and its map entry together, so the IN_IGNORED that
    // inotify_rm_watch queues is skipped by the descriptor lookup.
    for (auto it = m_backend->folders.begin(); it != m_backend->folders.end();) {
        if (!folders.contains(*it)) {
            ::inotify_rm_watch(m_backend->fd, it.key());
            it = m_backend->folders.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& folder : folders) {
        if (std::find(m_backend->folders.cbegin(), m_backend->folders.cend(), folder) != m_backend->folders.cend())
            continue;
        // IN_ONLYDIR makes the call fail on a missing path or a file, so those are left out.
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
