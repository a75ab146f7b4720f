#pragma once

#include <QString>

#include <chrono>

// The lock that every Slotmark window and every copy of the program takes before it writes a slot file or one of
// its JSON files: one lock file ("Slotmark.lock") in the folder of the JSON files. Under it an operation reads
// what it changes again, so two windows never write over each other's changes. A lock left behind by a program
// that ended without releasing it is taken over, as QLockFile does.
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
        // False only when another program held the lock for the whole wait: then nothing may be written, and
        // error() says so. A folder where no lock file can be made (not writable) counts as held: the writes
        // there fail on their own, each with its reason.
        bool ok() const { return m_error.isEmpty(); }
        const QString& error() const { return m_error; }

      private:
        friend class SharedLock;
        Hold(QString folder, QString error) : m_folder(std::move(folder)), m_error(std::move(error)) {}
        QString m_folder;
        QString m_error;
        bool m_counted = false;
    };

    // Holds the lock of `folder`, waiting up to waitTime() for another program to release it.
    static Hold hold(const QString& folder);

    static std::chrono::milliseconds waitTime();
    static void setWaitTime(std::chrono::milliseconds wait);
};
