#include "base/sharedlock.h"

#include "base/busywait.h"

#include "base/fileio.h"
#include "base/lockfile.h"
#include "base/lockheartbeat.h"
#include "base/winpath.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <map>
#include <optional>
#include <thread>

using namespace lockheartbeat;

namespace {

class SharedLockText {
    Q_DECLARE_TR_FUNCTIONS(SharedLock)
  public:
    static QString seconds(std::chrono::milliseconds wait) {
        return QString::number(std::chrono::duration<double>(wait).count(), 'g', 2);
    }
    static QString busy(const QString& lockPath, const std::optional<lockfile::Holder>& holder,
                        std::chrono::milliseconds wait) {
        if (!holder)
            return tr("Another program is writing the same files and still held the lock file %1 after %2 seconds. "
                      "Nothing was written; please try again in a moment.")
                .arg(nativePath(lockPath), seconds(wait));
        return tr("Another Slotmark window (process %1 on %2) is writing the same files and still held the lock "
                  "file %3 after %4 seconds. Nothing was written; please try again in a moment.")
            .arg(QString::number(holder->process), holder->host, nativePath(lockPath), seconds(wait));
    }
    static QString notAFile(const QString& lockPath, const QString& why) {
        return tr("Cannot lock the files Slotmark writes in this folder, because of the lock file %1:\n%2.\n\n"
                  "Nothing was written. Please remove or rename %1, then try again.")
            .arg(nativePath(lockPath), reasonText(why));
    }
    static QString lost(const QString& target, const QString& lockPath) {
        return tr("Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. "
                  "Another program removed that file or took it over, as one may while this window is stopped for "
                  "a while (by a debugger or a suspended computer). Please try again.")
            .arg(nativePath(target), nativePath(lockPath));
    }
    static QString cannotRemove(const QString& lockPath, const QString& reason) {
        return tr("The lock file %1 was left behind by a program that has ended (nobody has used it for a while), "
                  "and Slotmark cannot remove it:\n%2.\n\nNothing was written. Please remove %1 yourself (it may "
                  "take its owner or an administrator), then try again.")
            .arg(nativePath(lockPath), reasonText(reason));
    }
};

// How often a lock file held by another program is looked at again.
constexpr std::chrono::milliseconds kPoll{50};

struct Taken {
    std::optional<lockfile::Held> file; // none when no lock file can be made there
    int depth = 0;
};

std::map<QString, Taken>& taken() {
    static std::map<QString, Taken> locks;
    return locks;
}

std::chrono::milliseconds g_wait{3000};

// The lock file made, none when the folder takes no lock file (counts as held), or why the lock cannot be had.
struct Taking {
    std::optional<lockfile::Held> held;
    QString error;
};

Taking take(const QString& folder, const QString& path, std::chrono::milliseconds wait,
            const std::function<void()>& waiting) {
    using Clock = std::chrono::steady_clock;
    // The wait starts when the lock is first found taken: a program that the system stopped while it took the
    // lock waits as long as any other once it goes on.
    std::optional<Clock::time_point> deadline;
    // The lock file as last seen, and since when it has looked so: a holder touches it every second.
    FileStamp seen;
    Clock::time_point seenSince = Clock::now();
    bool inUse = false; // the system said a live program holds it
    for (;;) {
        // However the entry comes and goes, the wait ends.
        if (deadline && Clock::now() > *deadline + kStaleAfter + kTouchInterval)
            return {std::nullopt, SharedLockText::busy(path, lockfile::holderOf(path), wait)};
        lockfile::Made made = lockfile::make(path);
        if (made.held)
            return {std::move(made.held), {}};
        if (!made.exists)
            return {};
        if (!deadline)
            deadline = Clock::now() + wait;
        const lockfile::Entry entry = lockfile::inspect(path);
        if (entry.kind == lockfile::Entry::Kind::Other)
            return {std::nullopt, SharedLockText::notAFile(path, entry.notAFile)};
        if (entry.kind == lockfile::Entry::Kind::None)
            continue; // released just now
        const Clock::time_point now = Clock::now();
        if (entry.stamp != seen) {
            seen = entry.stamp;
            seenSince = now;
            inUse = false;
        }
        // How long nobody has touched it, as far as this program can tell (its time, and how long it has looked
        // the same).
        const auto quiet = std::max<Clock::duration>(now - seenSince, entry.age);
        if (quiet > kStaleAfter && !inUse) {
            QString reason;
            switch (lockfile::removeLeftOver(path, entry.stamp, &reason)) {
            case lockfile::TakeOver::Removed:
            case lockfile::TakeOver::Changed:
                continue;
            case lockfile::TakeOver::InUse:
                inUse = true;
                break;
            case lockfile::TakeOver::Failed:
                // A folder that takes no new file counts as held, as when no lock file can be made there.
                if (lockfile::folderIsReadOnly(folder))
                    return {};
                return {std::nullopt, SharedLockText::cannotRemove(path, reason)};
            }
        }
        // A holder that has stopped touching its lock file is waited for until the lock is stale.
        const bool silent = !inUse && quiet > 2 * kTouchInterval;
        const Clock::time_point until = silent ? std::max(*deadline, now - quiet + kStaleAfter + kPoll) : *deadline;
        if (now >= until)
            return {std::nullopt, SharedLockText::busy(path, lockfile::holderOf(path), wait)};
        waiting();
        std::this_thread::sleep_for(std::min<Clock::duration>(kPoll, until - now));
    }
}

} // namespace

SharedLock::Hold SharedLock::hold(const QString& folder) {
    const QString key = QDir(folder).absolutePath();
    auto it = taken().find(key);
    if (it == taken().end()) {
        // A wait for another program is told at every turn (the window shows that it waits and is drawn).
        BusyWait::Scope waiting(BusyWait::For::AnotherProgram);
        Taking taking = take(key, key + u'/' + kFileName, g_wait, [&waiting] { waiting.turn(); });
        if (!taking.error.isEmpty())
            return Hold(key, taking.error);
        it = taken().emplace(key, Taken{std::move(taking.held), 0}).first;
        if (it->second.file)
            lockheartbeat::add(it->second.file->handle());
    }
    ++it->second.depth;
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
    if (it->second.file)
        lockheartbeat::remove(it->second.file->handle());
    taken().erase(it); // removes the lock file
}

Status SharedLock::confirm(const QString& target) {
    for (const auto& [folder, lock] : taken())
        if (lock.file && !lock.file->stillHeld())
            return Status::failure(SharedLockText::lost(target, lock.file->path()));
    return Status::success();
}

std::chrono::milliseconds SharedLock::waitTime() {
    return g_wait;
}

void SharedLock::setWaitTime(std::chrono::milliseconds wait) {
    g_wait = wait;
}
