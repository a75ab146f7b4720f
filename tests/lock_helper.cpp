// Takes the shared lock in a process of its own, for the lock tests (which start it in a process space of its
// own, as sandboxed packages run, or stop it while it takes, holds or releases the lock).
//
//   lock_helper hold <folder>           takes the lock, says "held" on stdout, and keeps it (its only thread
//                                       blocked in a read of stdin, as a long write would block the window's)
//                                       until stdin closes or it is killed
//   lock_helper take <folder> <wait ms> takes the lock waiting up to <wait ms>, says "taken" and ends with 0;
//                                       ends with 1 and the reason on stderr when the lock cannot be had
//   lock_helper record <folder> <key> <name> <step>
//                                       records the name under the key in the names file of <folder>, as a
//                                       window does when it saves; says "waiting" once when it waits for the lock,
//                                       then "recorded" and ends with 0, or "not recorded", the message on stderr,
//                                       and ends with 1. At <step> ("-" for none) it says "stopping <step>" and
//                                       stops itself with SIGSTOP, as the system stops a program; it goes on at
//                                       SIGCONT. The steps, at the system calls they are made of:
//                                         locking    the lock file made, the system's lock not yet asked for
//                                         locked     the system's lock had, nothing else done yet
//                                         syncing    the new names file written beside, being synced to the
//                                                    disk
//                                         committing the new names file about to be renamed into place
//                                         committed  the names file renamed into place, the lock still held
//                                         releasing  the lock file about to be removed
//                                         released   the lock file removed, not yet closed
#include "base/busywait.h"
#include "base/sharedlock.h"
#include "store/presetregistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* g_stopAt = "-";
const char* g_folder = "";
bool g_committed = false; // the names file renamed into place

void stopAt(const char* step) {
    if (std::strcmp(step, g_stopAt) != 0)
        return;
    g_stopAt = "-"; // once
    std::printf("stopping %s\n", step);
    std::fflush(stdout);
    ::raise(SIGSTOP);
}

bool endsWith(const char* text, const char* end) {
    const size_t length = std::strlen(text), endLength = std::strlen(end);
    return length >= endLength && std::strcmp(text + length - endLength, end) == 0;
}

// The lock file, opened to be held (a look at whether a lock file is left over opens it read-only).
bool isLockFileToHold(int fd) {
    char name[4096] = {};
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), name, sizeof name - 1);
    if (length <= 0)
        return false;
    return std::strstr(name, "/Slotmark.lock") != nullptr && (::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY;
}

// A new file in the folder being synced to the disk (not the lock file, which is never synced).
bool isNewFileSynced(int fd) {
    char name[4096] = {};
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), name, sizeof name - 1);
    const size_t folder = std::strlen(g_folder);
    return length > 0 && std::strncmp(name, g_folder, folder) == 0 && name[folder] == '/' &&
           std::strstr(name, "/Slotmark.lock") == nullptr;
}

template <typename Function> Function* next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The program's own calls of these reach the system through here, so that the helper can stop between them.
extern "C" int flock(int fd, int operation) noexcept {
    static auto* const real = next<int(int, int)>("flock");
    const bool holding = isLockFileToHold(fd);
    if (holding)
        stopAt("locking");
    const int result = real(fd, operation);
    const int error = errno;
    if (holding)
        stopAt("locked");
    errno = error;
    return result;
}

extern "C" int fsync(int fd) {
    static auto* const real = next<int(int)>("fsync");
    if (isNewFileSynced(fd))
        stopAt("syncing");
    return real(fd);
}

// Qt syncs with this one.
extern "C" int fdatasync(int fd) {
    static auto* const real = next<int(int)>("fdatasync");
    if (isNewFileSynced(fd))
        stopAt("syncing");
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto* const real = next<int(const char*, const char*)>("rename");
    const bool names = endsWith(to, "/Slotmark_userPresets.txt");
    if (names)
        stopAt("committing");
    const int result = real(from, to);
    const int error = errno;
    if (names && result == 0) {
        g_committed = true;
        stopAt("committed");
    }
    errno = error;
    return result;
}

extern "C" int unlink(const char* path) noexcept {
    static auto* const real = next<int(const char*)>("unlink");
    const bool release = g_committed && endsWith(path, "/Slotmark.lock");
    if (release)
        stopAt("releasing");
    const int result = real(path);
    const int error = errno;
    if (release)
        stopAt("released");
    errno = error;
    return result;
}

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    // As the program has one: it names the program in the lock file.
    QCoreApplication application(argc, argv);
    const QByteArray operation = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (operation == "record") {
        if (argc < 6)
            return 2;
        g_stopAt = argv[5];
        g_folder = argv[2];
        BusyWait::setObserver([said = false](std::optional<BusyWait::For> waiting) mutable {
            if (waiting && !said) {
                std::printf("waiting\n");
                std::fflush(stdout);
                said = true;
            }
        });
        PresetRegistry registry(folder + u'/' + PresetRegistry::kFileName);
        const Status recorded = registry.recordName(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
        if (!recorded) {
            std::printf("not recorded\n");
            std::fprintf(stderr, "%s\n", qPrintable(recorded.error()));
            return 1;
        }
        std::printf("recorded\n");
        return 0;
    }
    if (operation == "take" && argc > 3)
        SharedLock::setWaitTime(std::chrono::milliseconds(QByteArray(argv[3]).toLongLong()));
    const SharedLock::Hold hold = SharedLock::hold(folder);
    if (!hold.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(hold.error()));
        return 1;
    }
    std::printf(operation == "hold" ? "held\n" : "taken\n");
    std::fflush(stdout);
    if (operation == "hold") {
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) > 0) {
        }
    }
    return 0;
}
