#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Real file-system faults for the tests: a small disk that can be filled, privileges dropped so permission bits
// stop the program even when the suite runs as root, and snapshots of a folder tree to prove nothing was lost.

// Moves the process into a mount namespace of its own, so that disks it mounts are seen by nothing else and
// vanish with it. Call once at the start of main(), before any thread exists. False when that is not allowed
// (not root, or no CAP_SYS_ADMIN); then only the file-size-limit disk is available.
bool enterPrivateMountNamespace();
bool canMountSmallDisks();

// A folder whose writes can be made to fail the way a full disk makes them fail.
//  - Tmpfs: a 1 MiB tmpfs of its own, filled up to its last 8 KiB ("No space left on device").
//  - FileSizeLimit: a plain temporary folder, with RLIMIT_FSIZE lowered to 1 KiB while full: no file can grow
//    past 1 KiB ("File too large"). Needs no privileges.
// In both, a file of 20 KB cannot be written, bytes already on disk stay readable and can be overwritten in place
// below 1 KiB.
class SmallDisk {
  public:
    enum class Kind { Tmpfs, FileSizeLimit };
    explicit SmallDisk(Kind kind);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ok() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }
    // The reason a write fails while the disk is full, as the system words it.
    QString fullReason() const;
    void fill();
    void release();

  private:
    Kind m_kind;
    QString m_root;
    bool m_mounted = false;
    bool m_full = false;
    unsigned long long m_savedLimit = 0;
};

// While alive, file access is checked as for the user "nobody" (root ignores permission bits). Does nothing when
// the process is not root, since then the bits already apply. `ok()` is false when the switch was refused.
class AsUnprivilegedUser {
  public:
    AsUnprivilegedUser();
    ~AsUnprivilegedUser();
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;
    bool ok() const { return m_ok; }

  private:
    bool m_switched = false;
    bool m_ok = true;
};

// Hands a folder tree to "nobody" (when root), so that the unprivileged user can work in it.
void giveTreeToUnprivilegedUser(const QString& root);

// Every file below `root` (relative path to bytes); folders as "<dir>", links as "<link to ...>".
QMap<QString, QByteArray> snapshot(const QString& root);
