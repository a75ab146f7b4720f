#pragma once

#include "base/result.h"

#include <QString>

#include <chrono>
#include <functional>

// The lock that every Slotmark window and every copy of the program takes before it writes a slot file or one of
// its JSON files: one lock file ("Slotmark.lock") in the folder written to. Under it an operation reads what it
// changes again, so two windows never write over each other's changes.
//
// The lock is held by whoever made the lock file and holds the system's lock on it (lockfile): taking it is one
// step that wins or does not, so two programs on one machine never hold it at once, whenever either is stopped.
// A lock file is left over when no live program holds it: the system's lock on it is free, and nobody has touched
// it for a few seconds. The holder touches its lock file every second (lockheartbeat), also while its operation
// keeps the window busy, for the programs the system's lock does not reach (on another machine, over a network
// share that does not pass it on): a holder that was killed blocks the others for a few seconds at most, and one
// that is alive is never taken for gone. A holder that was stopped longer than that may find its lock file taken
// by such a program: before it puts a write in place it checks that it still holds its lock (confirm()), and
// writes nothing otherwise. An entry of that name that is not a file (a folder, a pipe, a device, a socket, a
// link) is never opened: the lock is refused at once, with what to do.
//
// Holds nest: within one process the lock is taken once and released when the last hold ends, so an operation
// that holds it for its whole run can call writers that hold it too.
class SharedLock {
  public:
    static inline const QString kFileName = QStringLiteral("Slotmark.lock");

    class [[nodiscard]] Hold {
      public:
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&&) = delete;
        ~Hold();
        // False when the lock could not be had: another program held it for the whole wait, or the lock file
        // cannot be used or taken over. Then nothing may be written, and error() says why and what to do. A
        // folder where no lock file can be made (not writable) counts as held: the writes there fail on their
        // own, each with its reason.
        bool ok() const { return m_error.isEmpty(); }
        const QString& error() const { return m_error; }

      private:
        friend class SharedLock;
        Hold(QString folder, QString error) : m_folder(std::move(folder)), m_error(std::move(error)) {}
        QString m_folder;
        QString m_error;
        bool m_counted = false;
    };

    // Holds the lock of `folder`, waiting up to waitTime() for another program to release it; a holder that has
    // stopped touching its lock file is waited for until its lock is stale, also beyond waitTime().
    static Hold hold(const QString& folder);

    // Before a write is put in place: success while this program still holds every lock it has taken (each lock
    // file's path still names the file it made and locked). Otherwise another program may be writing the same
    // files, and nothing may be written: the failure says so, naming `target`, the file that was to be written.
    // Called right before the rename or the write in place; a program stopped in the moment between the two is
    // still safe wherever the system's lock reaches (nobody can take the lock from it meanwhile).
    static Status confirm(const QString& target);

    static std::chrono::milliseconds waitTime();
    static void setWaitTime(std::chrono::milliseconds wait);
};
