#include "base/sharedlock.h"

#include "base/winpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <map>
#include <memory>

namespace {

class SharedLockText {
    Q_DECLARE_TR_FUNCTIONS(SharedLock)
  public:
    static QString busy(const QString& lockPath, qint64 pid, const QString& host, std::chrono::milliseconds wait) {
        return tr("Another Slotmark window (process %1 on %2) is writing the same files and still held the lock "
                  "file %3 after %4 seconds. Nothing was written; please try again in a moment.")
            .arg(QString::number(pid), host, nativePath(lockPath), QString::number(wait.count() / 1000.0, 'g', 2));
    }
};

struct Taken {
    std::unique_ptr<QLockFile> file; // none when no lock file could be made there
    int depth = 0;
};

std::map<QString, Taken>& taken() {
    static std::map<QString, Taken> locks;
    return locks;
}

std::chrono::milliseconds g_wait{3000};

} // namespace

SharedLock::Hold SharedLock::hold(const QString& folder) {
    const QString key = QDir(folder).absolutePath();
    Taken& entry = taken()[key];
    if (entry.depth == 0) {
        const QString path = key + u'/' + kFileName;
        auto file = std::make_unique<QLockFile>(path);
        if (!file->tryLock(static_cast<int>(g_wait.count()))) {
            if (file->error() == QLockFile::LockFailedError) {
                qint64 pid = 0;
                QString host, application;
                file->getLockInfo(&pid, &host, &application);
                taken().erase(key);
                return Hold(key, SharedLockText::busy(path, pid, host, g_wait));
            }
            file.reset(); // no lock file can be made here (a folder without write access)
        }
        entry.file = std::move(file);
    }
    ++entry.depth;
    Hold hold(key, {});
    hold.m_counted = true;
    return hold;
}

SharedLock::Hold::Hold(Hold&& other) noexcept
    : m_folder(std::move(other.m_folder)), m_error(std::move(other.m_error)), m_counted(other.m_counted) {
    other.m_counted = false;
}

SharedLock::Hold::~Hold() {
    if (!m_counted)
        return;
    auto it = taken().find(m_folder);
    if (it == taken().end() || --it->second.depth > 0)
        return;
    taken().erase(it); // unlocks
}

std::chrono::milliseconds SharedLock::waitTime() {
    return g_wait;
}

void SharedLock::setWaitTime(std::chrono::milliseconds wait) {
    g_wait = wait;
}
