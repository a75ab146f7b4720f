// The crash table: each writing operation runs in a child process that is killed at one of its system calls,
// for every such call in turn (strace injects the kill). After every kill the files must still be whole: each
// slot file holds its old bytes or its new ones, no slot lost its file, a backup holds the replaced bytes, and
// the names file is valid JSON with every name it held before. Each operation is a case of its own, so CTest runs
// them side by side. After every kill, what it left is cleared by the sweeps and nothing else remains. Also: two
// processes recording names at the same time lose none.
#include "formats/slotpresetfile.h"
#include "slots/listing/temporarynames.h"
#include "store/jsonleftovers.h"
#include "store/jsonstringmap.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The system calls at which a kill is tried, one after another.
const QStringList kCalls = {u"openat"_s,    u"write"_s,     u"close"_s,    u"fsync"_s,  u"fdatasync"_s, u"rename"_s,
                            u"renameat"_s,  u"renameat2"_s, u"link"_s,     u"linkat"_s, u"unlink"_s,    u"unlinkat"_s,
                            u"ftruncate"_s, u"fchmod"_s,    u"fchmodat"_s, u"chmod"_s,  u"pwrite64"_s};

const QByteArray kNamesFile =
    "{\n    \"" + QByteArray(32, 'a') + "\": \"one\",\n    \"" + QByteArray(32, 'b') + "\": \"two\"\n}";

QByteArray serialized() {
    QByteArray bytes = QByteArray("gMp") + QByteArray(33, '\0');
    qToLittleEndian<qint16>(500, bytes.data() + 28);
    return bytes + QByteArray("lead GTI\0GTI\0front\0veh\0tail GTI", 31);
}

struct Files {
    const QByteArray van = presetBytes("VAN", "van", 1);
    const QByteArray gti = presetBytes("GTI", "old", 3);
    const QByteArray older = presetBytes("GTI", "older", 4);
    const QByteArray picked = presetBytes("GTI", "picked", 5);
};
const Files& presets() {
    static const Files files;
    return files;
}

// One operation and what each file may hold after it, whole or killed.
struct Case {
    const char* name;
    QString operation;
    int slot;
    QString argument; // "{root}" stands for the test's folder
    QList<QByteArray> slotThree;
    QString otherFile;              // a file the operation writes besides slot 3 and the backups ("" for none)
    QList<QByteArray> otherAllowed; // what it may hold ("" = absent)
    // Not killed, the operation ends with the last of slotThree and of otherAllowed, and with this name recorded
    // under this key (none when the key is empty).
    QString recordedKey = {};
    QString recordedName = {};
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CrashTable : public ::testing::Test {
  protected:
    QTemporaryDir root;
    const Files& files = presets();
    QString helper = QStringLiteral(SLOTMARK_CRASH_HELPER);

    QString at(const QString& name) const { return root.filePath(name); }
    void prepare() {
        QDir(root.path()).removeRecursively();
        QDir().mkpath(at(u"work"_s));
        QDir().mkpath(at(u"profile/Presets"_s));
        writeFile(at(u"work/Slotmark_userPresets.txt"_s), kNamesFile);
        writeFile(at(u"profile/Presets/00.bin"_s), files.van);
        writeFile(at(u"profile/Presets/03.bin"_s), files.gti);
        writeFile(at(u"profile/Presets/03_2024-01-01 10-00-00.bak"_s), files.older);
        writeFile(at(u"pick.bin"_s), files.picked);
        writeFile(at(u"serialized.bin"_s), serialized());
    }
    QStringList arguments(const Case& c) const {
        QString argument = c.argument;
        argument.replace(u"{root}"_s, root.path());
        return {helper, c.operation, at(u"work"_s), at(u"profile"_s), QString::number(c.slot), argument};
    }
    // Runs the operation under strace; gives strace's exit status (the operation's, or 137 when killed).
    int run(const QStringList& straceOptions, const Case& c) {
        QProcess process;
        // Under the sanitizers: LeakSanitizer cannot work in a process that strace traces.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value(u"ASAN_OPTIONS"_s);
        environment.insert(u"ASAN_OPTIONS"_s, asan + (asan.isEmpty() ? u""_s : u":"_s) + u"detect_leaks=0"_s);
        process.setProcessEnvironment(environment);
        process.start(u"strace"_s, QStringList{u"-f"_s, u"-qq"_s} + straceOptions + arguments(c));
        if (!process.waitForFinished(60000))
            return -1;
        m_stderr = process.readAllStandardError();
        // strace ends the way its child ended: killed, it kills itself with the same signal.
        return process.exitStatus() == QProcess::CrashExit ? 128 + 9 : process.exitCode();
    }
    // How many of each system call the operation makes after it started (after its getppid()), and before.
    QMap<QString, std::pair<int, int>> countCalls(const Case& c) {
        const QString log = m_logs.filePath(u"strace.log"_s);
        EXPECT_EQ(run({u"-o"_s, log, u"-e"_s, u"trace=getppid,"_s + kCalls.join(u',')}, c), 0) << m_stderr.data();
        QFile file(log);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QMap<QString, std::pair<int, int>> counts; // before, after
        bool started = false;
        static const QRegularExpression call(u"^\\d+\\s+([a-z0-9_]+)\\("_s);
        for (const QByteArray& line : file.readAll().split('\n')) {
            const auto match = call.match(QString::fromLatin1(line));
            if (!match.hasMatch())
                continue;
            const QString name = match.captured(1);
            if (name == u"getppid"_s) {
                started = true;
                continue;
            }
            (started ? counts[name].second : counts[name].first) += 1;
        }
        file.remove();
        return counts;
    }
    // Every file whole: the one the case changes holds one of its allowed contents, everything else is as it was.
    void expectWhole(const Case& c, const QString& when) {
        const QString where = u"%1, %2"_s.arg(QString::fromLatin1(c.name), when);
        EXPECT_EQ(readFile(at(u"profile/Presets/00.bin"_s)), files.van) << where;
        EXPECT_TRUE(c.slotThree.contains(readFile(at(u"profile/Presets/03.bin"_s))))
            << where << ": slot 3 holds neither its old nor its new preset";
        // A backup holds the bytes it replaced, whole.
        for (const QString& name : QDir(at(u"profile/Presets"_s)).entryList({u"*.bak"_s}, QDir::Files)) {
            const QByteArray bytes = readFile(at(u"profile/Presets/"_s + name));
            EXPECT_TRUE(bytes == files.gti || bytes == files.older) << where << ": backup " << name;
        }
        const auto names = jsonmap::decode(readFile(at(u"work/Slotmark_userPresets.txt"_s)));
        ASSERT_TRUE(names) << where << ": names file " << names.error();
        EXPECT_EQ(names->value(QString(32, u'a')), u"one"_s) << where;
        EXPECT_EQ(names->value(QString(32, u'b')), u"two"_s) << where;
        if (QFileInfo::exists(at(u"work/Slotmark_userDirPaths.txt"_s))) {
            EXPECT_TRUE(jsonmap::decode(readFile(at(u"work/Slotmark_userDirPaths.txt"_s)))) << where;
        }
        if (!c.otherFile.isEmpty()) {
            const QString path = at(c.otherFile);
            const QByteArray now = QFileInfo::exists(path) ? readFile(path) : QByteArray();
            EXPECT_TRUE(c.otherAllowed.contains(now)) << where << ": " << c.otherFile << " is cut";
        }
    }
    // Not killed, the operation did its whole work: the files hold their new bytes, a replaced slot file is kept
    // as a backup and the name is recorded.
    void expectDone(const Case& c) {
        EXPECT_EQ(readFile(at(u"profile/Presets/03.bin"_s)), c.slotThree.last()) << c.name;
        if (!c.otherFile.isEmpty()) {
            EXPECT_EQ(QFileInfo::exists(at(c.otherFile)) ? readFile(at(c.otherFile)) : QByteArray(),
                      c.otherAllowed.last())
                << c.name;
        }
        if (c.operation == u"import"_s || c.operation == u"drop"_s || c.operation == u"restore"_s) {
            const QStringList backups = QDir(at(u"profile/Presets"_s)).entryList({u"*.bak"_s}, QDir::Files);
            EXPECT_TRUE(std::any_of(
                backups.cbegin(), backups.cend(),
                [&](const QString& name) { return readFile(at(u"profile/Presets/"_s + name)) == files.gti; }))
                << c.name << ": the replaced slot file was not kept as a backup";
        }
        if (!c.recordedKey.isEmpty()) {
            const auto names = jsonmap::decode(readFile(at(u"work/Slotmark_userPresets.txt"_s)));
            ASSERT_TRUE(names) << c.name;
            EXPECT_EQ(names->value(c.recordedKey), c.recordedName) << c.name;
        }
    }
    // What a kill left behind is Slotmark's own, and the sweeps of the next start and the next opening of the
    // profile clear it once it is a minute old: afterwards the folders hold the program's files and nothing else.
    // Gives how many files they removed.
    qsizetype expectLeftoversCleared(const Case& c, const QString& when) {
        const QString where = u"%1, %2"_s.arg(QString::fromLatin1(c.name), when);
        const QString work = at(u"work"_s), presets = at(u"profile/Presets"_s);
        const timespec old{::time(nullptr) - 120, 0};
        const timespec times[2] = {old, old};
        for (const QString& folder : {work, presets})
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                ::utimensat(AT_FDCWD, QFile::encodeName(folder + u'/' + name).constData(), times, AT_SYMLINK_NOFOLLOW);
        const LeftoverSweep json = removeJsonFileLeftovers(work), slotFiles = removeSlotFileLeftovers(presets);
        EXPECT_TRUE(json.problems.isEmpty() && slotFiles.problems.isEmpty())
            << where << ": " << (json.problems + slotFiles.problems).join(u'\n');
        static const QRegularExpression programs(
            u"^(Slotmark_userPresets\\.txt|Slotmark_userDirPaths\\.txt|Slotmark\\.lock|\\d\\d\\.bin|"
            u"\\d\\d_[-0-9 .]+\\.bak)$"_s);
        for (const QString& folder : {work, presets})
            for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                EXPECT_TRUE(programs.match(name).hasMatch()) << where << ": " << folder << "/" << name << " is left";
        return json.removed.size() + slotFiles.removed.size();
    }
    // Kills the operation at each of its system calls in turn.
    void killAtEveryCall(const Case& c) {
        prepare();
        const auto counts = countCalls(c);
        expectWhole(c, u"not killed"_s);
        expectDone(c);
        int kills = 0, swept = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            for (int k = 1; k <= it->second; ++k) {
                prepare();
                const QString inject = u"inject=%1:signal=KILL:when=%2"_s.arg(it.key()).arg(it->first + k);
                const int status = run({u"-o"_s, u"/dev/null"_s, u"-e"_s, u"trace="_s + it.key(), u"-e"_s, inject}, c);
                EXPECT_TRUE(status == 137 || status == 0) << c.name << " " << inject << ": " << m_stderr.data();
                kills += status == 137;
                const QString when = u"killed at %1 number %2 of the operation"_s.arg(it.key()).arg(k);
                expectWhole(c, when);
                swept += expectLeftoversCleared(c, when) > 0;
                if (HasFailure())
                    return;
            }
        }
        std::printf("%s: killed at %d system calls, every file whole; %d kills left temporary files, all cleared\n",
                    c.name, kills, swept);
        EXPECT_GT(kills, 0);
    }
    QByteArray m_stderr;
    QTemporaryDir m_logs;
};

// Each writing operation, what slot 3 and the file it writes besides may hold after it (its last entries: what
// they hold when it is not killed), and the name it records.
std::vector<Case> writingOperations() {
    QByteArray rewrite = serialized();
    rewrite.replace(QByteArrayView("lead GTI\0GTI\0front\0veh\0tail GTI", 31),
                    QByteArrayView("lead GTIX\0GTIX\0front\0veh\0tail GTIX", 34));
    qToLittleEndian<qint16>(700, rewrite.data() + 28);
    const Files& f = presets();
    const QString gti = slotfile::fingerprint(f.gti);
    return {
        {"Save slot", u"save"_s, 3, u"Zed"_s, {f.gti, withNameField(f.gti, "Zed")}, {}, {}, gti, u"Zed"_s},
        {"Save slot as a copy",
         u"saveas"_s,
         3,
         u"Zed|{root}/copy.bin"_s,
         {f.gti},
         u"copy.bin"_s,
         {QByteArray(), withNameField(f.gti, "Zed")},
         gti,
         u"Zed"_s},
        {"Save slot as onto the slot file",
         u"saveas"_s,
         3,
         u"Zed|{root}/profile/Presets/03.bin"_s,
         {f.gti, withNameField(f.gti, "Zed")},
         {},
         {},
         gti,
         u"Zed"_s},
        {"Import slot",
         u"import"_s,
         3,
         u"{root}/pick.bin"_s,
         {f.gti, f.picked},
         {},
         {},
         slotfile::fingerprint(f.picked),
         u"picked"_s},
        {"Drop onto a slot",
         u"drop"_s,
         3,
         u"{root}/pick.bin"_s,
         {f.gti, f.picked},
         {},
         {},
         slotfile::fingerprint(f.picked),
         u"picked"_s},
        {"Restore backup",
         u"restore"_s,
         3,
         u"{root}/profile/Presets/03_2024-01-01 10-00-00.bak"_s,
         {f.gti, f.older},
         {},
         {},
         slotfile::fingerprint(f.older),
         u"older"_s},
        {"Recording a name",
         u"names"_s,
         0,
         QString(32, u'c') + u"|three"_s,
         {f.gti},
         {},
         {},
         QString(32, u'c'),
         u"three"_s},
        {"XNAME tool onto its source",
         u"xname"_s,
         0,
         u"{root}/serialized.bin|{root}/serialized.bin|GTIX"_s,
         {f.gti},
         u"serialized.bin"_s,
         {serialized(), rewrite}},
    };
}

// A case's name in CTest's list: "Save slot as onto the slot file" is SaveSlotAsOntoTheSlotFile.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = *c == ' ';
    }
    return name;
}

class KilledAtEveryCall : public CrashTable, public ::testing::WithParamInterface<Case> {};

TEST_P(KilledAtEveryCall, leavesEveryFileWhole) {
    if (QStandardPaths::findExecutable(u"strace"_s).isEmpty())
        GTEST_SKIP() << "strace is not installed (scripts/setup-deps --tests installs it)";
    killAtEveryCall(GetParam());
}

INSTANTIATE_TEST_SUITE_P(CrashTable, KilledAtEveryCall, ::testing::ValuesIn(writingOperations()), caseName);

TEST_F(CrashTable, twoProcessesRecordingNamesAtOnceLoseNone) {
    prepare();
    const Case many{"names", u"names-many"_s, 0, {}, {}, {}, {}};
    QProcess first, second;
    const int count = 40;
    QStringList a = arguments(many), b = arguments(many);
    a.last() = u"first-|%1"_s.arg(count);
    b.last() = u"second-|%1"_s.arg(count);
    first.start(a.takeFirst(), a);
    second.start(b.takeFirst(), b);
    ASSERT_TRUE(first.waitForFinished(60000) && second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().constData();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
    const auto names = jsonmap::decode(readFile(at(u"work/Slotmark_userPresets.txt"_s)));
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), 2 + 2 * count);
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(names->value(u"first-%1"_s.arg(i))) << i;
        EXPECT_TRUE(names->value(u"second-%1"_s.arg(i))) << i;
    }
}

} // namespace
