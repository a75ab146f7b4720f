// The shared lock against what others leave in its place: entries that are not files, lock files of other users
// that nobody holds any more, a holder killed in a process space of its own, a holder the system stopped at any
// step of taking, holding or releasing the lock, a holder whose lock file another machine took. The lock may never
// hang, never wait for a holder that is gone for more than a few seconds, never be held by two at once, never take
// over a live holder's lock, and never blame another window that does not exist.
#include "base/fileio.h"
#include "base/sharedlock.h"
#include "formats/slotpresetfile.h"
#include "slots/writing/slotfileops.h"
#include "store/jsonstringmap.h"
#include "store/presetregistry.h"
#include "support/faultfs.h"
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kNotFoundByMistake = u"Another Slotmark window"_s;

QString lockIn(const QString& folder) {
    return folder + u'/' + SharedLock::kFileName;
}

// The file's modification time an hour back: nobody has touched it for that long.
void makeOld(const QString& path) {
    const timespec old{::time(nullptr) - 3600, 0};
    const timespec times[2] = {old, old};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

qint64 modifiedNs(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

QString fp(char fill) {
    return slotfile::md5Hex(QByteArray(584, fill));
}

class Lock : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    const std::chrono::milliseconds programsWait = SharedLock::waitTime();
    void TearDown() override { SharedLock::setWaitTime(programsWait); }
};

// Each made at the lock file's path.
struct NotAFile {
    const char* what;
    std::function<bool(const QString&)> make;
    QString reason;
};

bool makeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || static_cast<size_t>(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

TEST_F(Lock, entryThatIsNotAFileIsRefusedAtOnceAndLeftAlone) {
    const NotAFile cases[] = {
        {"a pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; },
         u"it is a pipe, not a file"_s},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }, u"it is a folder, not a file"_s},
        {"a socket", makeSocket, u"it is a socket, not a file"_s},
        {"a link to a device", [](const QString& p) { return QFile::link(u"/dev/zero"_s, p); },
         u"it is a link, not a file"_s},
        {"a device",
         [](const QString& p) {
             return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0644, makedev(1, 5)) == 0; // /dev/zero
         },
         u"it is a device, not a file"_s},
    };
    // A wait would outlast the watchdog: the refusal has to come at once.
    SharedLock::setWaitTime(60s);
    for (const NotAFile& c : cases) {
        const QString folder = cwd.file(QString::fromLatin1(c.what));
        ASSERT_TRUE(QDir().mkdir(folder));
        if (!c.make(lockIn(folder))) {
            std::printf("Note: %s cannot be made here (%s); that row is skipped.\n", c.what,
                        systemErrorText(errno).toLocal8Bit().constData());
            continue;
        }
        const Watchdog watchdog(20s, "taking a lock whose file is not a file");
        const SharedLock::Hold hold = SharedLock::hold(folder);
        ASSERT_FALSE(hold.ok()) << c.what;
        EXPECT_TRUE(hold.error().contains(QDir::toNativeSeparators(lockIn(folder)))) << hold.error();
        EXPECT_TRUE(hold.error().contains(c.reason)) << hold.error();
        EXPECT_TRUE(hold.error().contains(u"remove or rename"_s)) << hold.error();
        EXPECT_FALSE(hold.error().contains(kNotFoundByMistake)) << hold.error();
        EXPECT_NE(QFileInfo(lockIn(folder)).isFile(), true) << c.what << " was replaced";
        EXPECT_TRUE(QFileInfo::exists(lockIn(folder)) || QFileInfo(lockIn(folder)).isSymLink()) << c.what;
    }
}

TEST_F(Lock, pipeInPlaceOfTheLockFileStopsARecordedNameAtOnceAndKeepsTheNamesFile) {
    PresetRegistry registry;
    ASSERT_TRUE(registry.recordName(fp('a'), u"before"_s));
    const QByteArray before = readFile(PresetRegistry::kFileName);
    ASSERT_EQ(::mkfifo(QFile::encodeName(SharedLock::kFileName).constData(), 0644), 0);
    SharedLock::setWaitTime(60s);
    const Watchdog watchdog(20s, "recording a name with a pipe as the lock file");
    const Status recorded = registry.recordName(fp('b'), u"waiting"_s);
    ASSERT_FALSE(recorded);
    EXPECT_TRUE(recorded.error().contains(u"it is a pipe, not a file"_s)) << recorded.error();
    EXPECT_EQ(readFile(PresetRegistry::kFileName), before);
    EXPECT_EQ(registry.lookup(fp('b')), u"waiting"_s); // kept for the next write
}

TEST_F(Lock, heldLockFileIsTouchedWhileItIsHeld) {
    const SharedLock::Hold hold = SharedLock::hold(cwd.path());
    ASSERT_TRUE(hold.ok());
    const qint64 made = modifiedNs(SharedLock::kFileName);
    // This thread is busy the whole time, as the window's is during a long write.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (modifiedNs(SharedLock::kFileName) == made && std::chrono::steady_clock::now() < until) {
    }
    EXPECT_NE(modifiedNs(SharedLock::kFileName), made) << "the holder never touched its lock file";
}

TEST_F(Lock, lockFileNobodyTouchesAnyMoreIsTakenOverAfterAFewSeconds) {
    // As a holder leaves it when it is killed: a fresh file naming a live process of the same program (this one:
    // a copy in another process space may well have the same number), which nobody touches any more.
    const QByteArray program = QFileInfo(u"/proc/self/exe"_s).symLinkTarget().section(u'/', -1).toUtf8();
    writeFile(SharedLock::kFileName, QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program + '\n' +
                                         QSysInfo::machineHostName().toUtf8() + '\n');
    // With the program's own wait.
    const Watchdog watchdog(20s, "taking over a lock nobody touches");
    PresetRegistry registry;
    const Status recorded = registry.recordName(fp('a'), u"taken over"_s);
    EXPECT_TRUE(recorded) << recorded.error();
    EXPECT_TRUE(readFile(PresetRegistry::kFileName).contains("taken over"));
    EXPECT_FALSE(QFileInfo::exists(SharedLock::kFileName)); // released again
}

TEST_F(Lock, lockHeldByAnOlderVersionIsNeverTakenOver) {
    // Older versions hold the lock with QLockFile: the system's lock on the file, and no touching.
    QLockFile older(SharedLock::kFileName);
    ASSERT_TRUE(older.tryLock(0));
    SharedLock::setWaitTime(100ms);
    const Watchdog watchdog(20s, "waiting for a lock held by an older version");
    const SharedLock::Hold hold = SharedLock::hold(cwd.path());
    ASSERT_FALSE(hold.ok());
    EXPECT_TRUE(hold.error().contains(u"(process %1 on "_s.arg(QCoreApplication::applicationPid()))) << hold.error();
    EXPECT_TRUE(older.isLocked());
    EXPECT_TRUE(QFileInfo::exists(SharedLock::kFileName));
}

// A holder whose lock file another program took from it while it was held up: a program on another machine, where
// this system's lock does not reach (a network share that does not pass it on), removed it as left over and put
// its own in its place. Every kind of write then writes nothing, leaves no temporary file, and says so.
TEST_F(Lock, writeWhoseLockFileWasTakenAwayWritesNothingAndSaysSo) {
    const QByteArray preset = presetBytes("GTI", "old", 3);
    const SlotFile listed = slotFileOf(preset.left(656), u"03.bin"_s, preset.size());
    const std::pair<const char*, std::function<Status()>> writes[] = {
        {"the names file", [] { return writeFileAtomically(PresetRegistry::kFileName, "{}"); }},
        {"a slot file replaced",
         [&] {
             return replaceSlotFile(u"03.bin"_s, presetBytes("GTI", "new", 4), permissionBits(u"03.bin"_s),
                                    u"03_2024-01-01 10-00-00.bak"_s, preset);
         }},
        {"a slot's name field",
         [&] {
             const NameWrite written = writeNameChecked(u"03.bin"_s, listed, *slotfile::StorableName::from(u"X"_s));
             return written.status;
         }},
    };
    for (const auto& [what, write] : writes) {
        writeFile(PresetRegistry::kFileName, "{\n    \"" + fp('a').toLatin1() + "\": \"kept\"\n}");
        writeFile(u"03.bin"_s, preset);
        {
            const SharedLock::Hold hold = SharedLock::hold(cwd.path());
            ASSERT_TRUE(hold.ok()) << hold.error();
            ASSERT_TRUE(QFile::remove(SharedLock::kFileName));
            writeFile(SharedLock::kFileName, "4242\nslotmark\nanother-machine\n");
            const auto before = snapshot(cwd.path());
            const Status written = write();
            ASSERT_FALSE(written) << what;
            EXPECT_TRUE(written.error().contains(u"no longer held its lock file"_s)) << written.error();
            EXPECT_TRUE(written.error().contains(QDir::toNativeSeparators(cwd.file(SharedLock::kFileName))))
                << written.error();
            EXPECT_EQ(snapshot(cwd.path()), before) << what;
        }
        // The other program's lock file stays when the hold ends.
        EXPECT_EQ(readFile(SharedLock::kFileName), "4242\nslotmark\nanother-machine\n") << what;
        ASSERT_TRUE(QFile::remove(SharedLock::kFileName));
    }
}

// Lock files another user left behind, met by a user who cannot change them: the suite drops to "nobody".
class LeftOverLock : public Lock {
  protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root, to leave lock files of another user for the user nobody";
    }
    // A lock file of root's, left an hour ago by a process that has ended.
    void leaveLock(const QString& folder, mode_t mode) {
        writeFile(lockIn(folder), "999999\nslotmark\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        ASSERT_EQ(::chmod(QFile::encodeName(lockIn(folder)).constData(), mode), 0);
        makeOld(lockIn(folder));
    }
};

TEST_F(LeftOverLock, readOnlyOrUnreadableLockFileOfAnotherUserIsTakenOver) {
    for (const mode_t mode : {mode_t(0444), mode_t(0000)}) {
        const QString folder = cwd.file(u"mode-%1"_s.arg(mode, 3, 8, QLatin1Char('0')));
        ASSERT_TRUE(QDir().mkdir(folder));
        giveTreeToUnprivilegedUser(cwd.path());
        leaveLock(folder, mode); // root's
        PresetRegistry registry(folder + u'/' + PresetRegistry::kFileName);
        SharedLock::setWaitTime(100ms);
        const Watchdog watchdog(20s, "taking over a left-over lock file");
        const AsUnprivilegedUser nobody;
        ASSERT_TRUE(nobody.ok());
        const Status recorded = registry.recordName(fp('a'), u"written"_s);
        EXPECT_TRUE(recorded) << "mode " << mode << ": " << recorded.error();
        EXPECT_TRUE(readFile(registry.filePath()).contains("written")) << mode;
        EXPECT_FALSE(QFileInfo::exists(lockIn(folder))) << mode;
    }
}

TEST_F(LeftOverLock, lockFileThatCannotBeRemovedIsToldWithTheReasonAndNothingIsWritten) {
    // A folder everyone writes in, where only a file's owner may remove it (like /tmp).
    giveTreeToUnprivilegedUser(cwd.path());
    const QString folder = cwd.file(u"shared"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    leaveLock(folder, 0644);
    const auto before = snapshot(folder);
    PresetRegistry registry(folder + u'/' + PresetRegistry::kFileName);
    SharedLock::setWaitTime(100ms);
    const Watchdog watchdog(20s, "a lock file that cannot be removed");
    const AsUnprivilegedUser nobody;
    ASSERT_TRUE(nobody.ok());
    const Status recorded = registry.recordName(fp('a'), u"not written"_s);
    ASSERT_FALSE(recorded);
    const QString& error = recorded.error();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(lockIn(folder)))) << error;
    EXPECT_TRUE(error.contains(systemErrorText(EPERM))) << error;
    EXPECT_TRUE(error.contains(u"Please remove"_s)) << error;
    EXPECT_FALSE(error.contains(kNotFoundByMistake)) << error;
    EXPECT_FALSE(error.contains(u"999999"_s)) << error; // the process that ended is not named
    EXPECT_EQ(snapshot(folder), before);
}

TEST_F(LeftOverLock, folderWhereNoLockFileCanBeMadeCountsAsHeld) {
    // Root's folder, which nobody may write in: once empty, once with a left-over lock file.
    giveTreeToUnprivilegedUser(cwd.path());
    const QString empty = cwd.file(u"empty"_s), leftOver = cwd.file(u"left-over"_s);
    ASSERT_TRUE(QDir().mkdir(empty) && QDir().mkdir(leftOver));
    leaveLock(leftOver, 0644);
    SharedLock::setWaitTime(100ms);
    const Watchdog watchdog(20s, "taking the lock of a folder that takes no file");
    const AsUnprivilegedUser nobody;
    ASSERT_TRUE(nobody.ok());
    for (const QString& folder : {empty, leftOver}) {
        const SharedLock::Hold hold = SharedLock::hold(folder);
        EXPECT_TRUE(hold.ok()) << folder.toStdString() << ": " << hold.error();
    }
    EXPECT_TRUE(QFileInfo::exists(lockIn(leftOver)));
}

// Two copies of the program, each in a process space of its own (as sandboxed packages run them): the holder's
// process number means another process, or none, in the other's space.
class ProcessSpaces : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    void SetUp() override {
        if (QProcess::execute(u"unshare"_s, {u"--pid"_s, u"--fork"_s, u"--mount-proc"_s, u"true"_s}) != 0)
            GTEST_SKIP() << "unshare --pid --mount-proc is refused here (needs root); copies in process spaces of "
                            "their own are not tested";
    }
    static void start(QProcess& process, const QStringList& helperArguments, bool killWithParent = false) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LeakSanitizer cannot stop the threads of a process that is the first of its process space.
        const QString asan = environment.value(u"ASAN_OPTIONS"_s);
        environment.insert(u"ASAN_OPTIONS"_s, asan + (asan.isEmpty() ? u""_s : u":"_s) + u"detect_leaks=0"_s);
        process.setProcessEnvironment(environment);
        // Each sees the processes of its own space only, as in a sandbox.
        QStringList arguments{u"--pid"_s, u"--fork"_s, u"--mount-proc"_s};
        if (killWithParent)
            arguments.append(u"--kill-child"_s); // the holder gets SIGKILL when unshare does
        process.start(u"unshare"_s, arguments + QStringList{QStringLiteral(SLOTMARK_LOCK_HELPER)} + helperArguments);
    }
    // Another copy takes the lock, waiting up to `wait`; gives its exit code, and its message in `error`.
    int take(std::chrono::milliseconds wait, QString* error) {
        QProcess copy;
        start(copy, {u"take"_s, folder.path(), QString::number(wait.count())});
        if (!copy.waitForFinished(60000))
            return -1;
        *error = QString::fromLocal8Bit(copy.readAllStandardError());
        return copy.exitCode();
    }
};

TEST_F(ProcessSpaces, liveHolderKeepsItsLockAndAKilledOneBlocksTheNextCopyAFewSecondsAtMost) {
    QProcess holder;
    start(holder, {u"hold"_s, folder.path()}, true);
    ASSERT_TRUE(holder.waitForReadyRead(20000)) << holder.readAllStandardError().constData();
    ASSERT_EQ(holder.readLine().trimmed(), "held");
    // The holder is the first process of its space, as the next copy will be of its own.
    EXPECT_EQ(readFile(lockIn(folder.path())).split('\n').value(0), "1");

    // A live holder keeps its lock however long it holds it, its only thread blocked all the time: another copy
    // that waits longer than a lock nobody touches stays valid gives up.
    QString error;
    EXPECT_EQ(take(8s, &error), 1);
    EXPECT_TRUE(error.contains(u"still held the lock file"_s)) << error.toStdString();

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    ASSERT_TRUE(holder.waitForFinished(20000));
    ASSERT_TRUE(QFileInfo::exists(lockIn(folder.path()))); // left behind
    // The next copy, with the program's own wait, gets the lock.
    EXPECT_EQ(take(SharedLock::waitTime(), &error), 0) << error.toStdString();
}

// Two windows saving at once while the system stops one of them (SIGSTOP: a debugger, a suspended laptop, a frozen
// Wine prefix) at a step of taking, holding or releasing the lock. Each window is a lock_helper recording a name
// through the real store code; the second is stopped just before it puts its names file in place, so that the
// first goes on while the second holds the lock and has read the file. Afterwards no name that a window said it
// recorded is missing, and what each window said is true.
struct StoppedStep {
    const char* name;
    const char* step;     // where the first window stops
    bool lockFileRemoved; // while it is stopped, another program removes the lock file (another machine on
                          // a network share, whose system lock does not reach here, taking it over)
    bool firstRecords;    // what each window says in the end
    bool secondRecords;
};
void PrintTo(const StoppedStep& c, std::ostream* out) {
    *out << c.name;
}

// A lock_helper run as a window recording a name.
class HelperWindow {
  public:
    HelperWindow(const QString& folder, const QString& key, const QString& name, const char* stopAt)
        : m_stopStep("stopping "_ba + stopAt) {
        m_process.start(QStringLiteral(SLOTMARK_LOCK_HELPER),
                        {u"record"_s, folder, key, name, QString::fromLatin1(stopAt)});
    }
    ~HelperWindow() {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
            m_process.waitForFinished(20000);
        }
    }
    // Waits until the window has said `line` (true), or has ended without saying it (false).
    bool waitForLine(const QByteArray& line) {
        for (;;) {
            while (m_process.canReadLine()) {
                const QByteArray said = m_process.readLine().trimmed();
                m_said.append(said);
                if (said == line)
                    return true;
            }
            if (m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
    }
    // Waits until the window has stopped itself at its step: true when it has.
    bool waitUntilStopped() {
        if (!waitForLine(m_stopStep))
            return false;
        const QString stat = u"/proc/%1/stat"_s.arg(m_process.processId());
        for (;;) {
            QFile file(stat);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray line = file.readAll();
            if (line.mid(line.lastIndexOf(')') + 2, 1) == "T")
                return true;
            std::this_thread::yield();
        }
    }
    void resume() { ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT); }
    bool finished() { return m_process.state() == QProcess::NotRunning; }
    // Waits for the end; true when it said it recorded the name.
    bool recorded() {
        m_process.waitForFinished(60000);
        m_said.append(m_process.readAllStandardOutput().trimmed().split('\n'));
        m_error = QString::fromLocal8Bit(m_process.readAllStandardError());
        m_said.removeAll({});
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0 &&
               m_said.contains("recorded");
    }
    const QString& error() const { return m_error; }
    QByteArray said() const { return m_said.join(" / "); }

  private:
    QProcess m_process;
    QByteArray m_stopStep;
    QByteArrayList m_said;
    QString m_error;
};

class StoppedWindow : public ::testing::TestWithParam<StoppedStep> {
  protected:
    QTemporaryDir folder;
};

TEST_P(StoppedWindow, secondWindowSavingMeanwhileLosesNoNameAndEachWindowSaysWhatHappened) {
    const StoppedStep& c = GetParam();
    const Watchdog watchdog(60s, "two windows saving while one of them is stopped");
    const QString names = folder.filePath(PresetRegistry::kFileName);
    const QString first = fp('1'), second = fp('2');
    writeFile(names, "{\n    \"" + fp('0').toLatin1() + "\": \"kept\"\n}");

    HelperWindow a(folder.path(), first, u"first"_s, c.step);
    ASSERT_TRUE(a.waitUntilStopped()) << a.said().constData();
    if (c.lockFileRemoved) {
        ASSERT_TRUE(QFile::remove(lockIn(folder.path())));
    }
    // The second window saves while the first is stopped; it stops once it has the lock and has read the file,
    // just before its new file goes into place, or ends when it cannot have the lock.
    HelperWindow b(folder.path(), second, u"second"_s, "committing");
    const bool secondStopped = b.waitUntilStopped();
    // The first goes on: it ends, or waits for the lock the second holds.
    a.resume();
    a.waitForLine("waiting");
    if (secondStopped)
        b.resume();
    const bool firstRecorded = a.recorded(), secondRecorded = b.recorded();

    const auto table = jsonmap::decode(readFile(names));
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->value(fp('0')), u"kept"_s);
    // What each window said is what the file holds.
    EXPECT_EQ(table->value(first).has_value(), firstRecorded)
        << "first window: " << a.said().constData() << " " << a.error().toStdString();
    EXPECT_EQ(table->value(second).has_value(), secondRecorded)
        << "second window: " << b.said().constData() << " " << b.error().toStdString();
    EXPECT_EQ(firstRecorded, c.firstRecords) << a.said().constData() << " " << a.error().toStdString();
    EXPECT_EQ(secondRecorded, c.secondRecords) << b.said().constData() << " " << b.error().toStdString();
    // A window that wrote nothing says why: the other one held the lock, or it lost its own.
    if (!secondRecorded) {
        EXPECT_TRUE(b.error().contains(u"still held the lock file"_s)) << b.error().toStdString();
    }
    if (!firstRecorded) {
        EXPECT_TRUE(a.error().contains(u"no longer held"_s)) << a.error().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(lockIn(folder.path())));
}

// Where the first window stops, and what each window then says: a window that holds the lock keeps it, one that
// only made the lock file or has let it go does not block the other, and one whose lock file was taken from it
// writes nothing.
const StoppedStep kStoppedSteps[] = {
    {"LockFileMadeNotLocked", "locking", false, true, true},
    {"LockedNotChecked", "locked", false, true, false},
    {"HoldingWhileItsWriteIsSynced", "syncing", false, true, false},
    {"HoldingBeforeItsWrite", "committing", false, true, false},
    {"HoldingAfterItsWrite", "committed", false, true, false},
    {"ReleasingBeforeRemoving", "releasing", false, true, false},
    {"ReleasedNotClosed", "released", false, true, true},
    {"HoldingWhenAnotherMachineTakesTheLockFile", "syncing", true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Lock, StoppedWindow, ::testing::ValuesIn(kStoppedSteps),
                         [](const ::testing::TestParamInfo<StoppedStep>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
