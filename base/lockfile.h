#pragma once

#include "base/fileio.h"

#include <QString>

#include <chrono>
#include <optional>

// One lock file on the disk, the system's side of the shared lock. The lock file holds
// "<process>\n<program>\n<host>\n", as QLockFile writes it, so that versions of the program that still use
// QLockFile take it for a held lock.
//
// Whoever holds the system's lock on the file that the lock file's path names holds the lock: on Linux and the
// other Unix systems flock() on the open file (as QLockFile takes it), on Windows the open file itself, which
// nobody can remove while it is open without deletion sharing. Taking the lock is one step that wins or does not:
// the file is made, locked, and then must still be the one at the path (someone who took it for left over may
// have removed it meanwhile); a lock file is removed only under the system's lock on it (one this program cannot
// open, only once nobody has touched it for a while). So two programs on one machine never hold the lock at once,
// whenever either of them is stopped.
//
// Nothing here ever opens an entry that is not a regular file, nor opens one for a blocking read, nor waits for
// the system's lock.
namespace lockfile {

#ifdef Q_OS_WIN
using Handle = void*;
#else
using Handle = int;
#endif

// What is at the lock file's path, seen without opening it.
struct Entry {
    enum class Kind { None, Regular, Other };
    Kind kind = Kind::None;
    QString notAFile; // Kind::Other: why it cannot be a lock file ("it is a folder, not a file")
    FileStamp stamp;  // Kind::Regular: as it is now
    // Kind::Regular: how long ago it was last written or touched, by this machine's clock (negative when its
    // time lies ahead, as on a network drive whose clock runs ahead).
    std::chrono::milliseconds age{0};
};
Entry inspect(const QString& path);

// A lock file made by this program and held until release().
class Held {
  public:
    Held(Handle handle, QString path) : m_handle(handle), m_path(std::move(path)) {}
    Held(Held&& other) noexcept : m_handle(other.m_handle), m_path(std::move(other.m_path)) { other.m_path.clear(); }
    Held& operator=(Held&&) = delete;
    ~Held() { release(); }

    Handle handle() const { return m_handle; }
    const QString& path() const { return m_path; }
    // True while the path still names this file: nobody removed it or put another in its place (a program on
    // another machine, where this system's lock does not reach, may have taken it for left over).
    bool stillHeld() const;
    // Removes the file (unless another program has put its own in its place) and closes it.
    void release();

  private:
    Handle m_handle;
    QString m_path; // empty once released
};

// Gives the file "now" as its modification time, so that others see that its holder is alive. Safe on any thread.
void touch(Handle handle);

// Takes the lock: makes the lock file and holds the system's lock on it. `exists` when there is an entry of that
// name already, or when the file made was taken for left over and removed before it was locked (look again);
// `cannotMake` when the folder takes no new file (no permission, a read-only disk), with the system's reason.
struct Made {
    std::optional<Held> held;
    bool exists = false;
    QString cannotMake;
};
Made make(const QString& path);

// Removes a lock file that nobody has touched for a long time, unless the system says that a live program holds
// it. A file this program cannot open (another user's, unreadable) is judged by its time alone.
enum class TakeOver {
    Removed, // gone: make() may try again
    InUse,   // a live program holds it (a stopped one, or one that does not touch it: an older version of Slotmark)
    Changed, // not the file `seen` describes any more: look again
    Failed,  // it cannot be removed; `reason` says why
};
TakeOver removeLeftOver(const QString& path, const FileStamp& seen, QString* reason);

// True when the folder itself takes no new entry for this user (no write permission, a read-only disk).
bool folderIsReadOnly(const QString& folder);

// Who holds the lock, as the file says; none when it cannot be read or says nothing.
struct Holder {
    qint64 process = 0;
    QString host;
};
std::optional<Holder> holderOf(const QString& path);

} // namespace lockfile
