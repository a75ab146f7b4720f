// What killed writes leave behind: the temporary names they write under are marked and recognised, and a sweep
// removes such files once they are old, under the folder's lock, touching nothing else: never a player's copy of a
// file, whatever its name, and of the names older versions gave only what their bytes prove a cut write.
#include "base/fileio.h"
#include "base/sharedlock.h"
#include "base/temporaryname.h"
#include "formats/slotpresetfile.h"
#include "slots/listing/temporarynames.h"
#include "store/jsonleftovers.h"
#include "store/jsonstringmap.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "support/faultfs.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString fp(char fill) {
    return slotfile::md5Hex(QByteArray(584, fill));
}

// Nobody has written the entry for two minutes (links themselves, not what they point to).
void makeOld(const QString& path) {
    const timespec old{::time(nullptr) - 120, 0};
    const timespec times[2] = {old, old};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(TemporaryNames, everyTemporaryNameIsMarkedAndGivesItsFileBack) {
    for (const QString& target : {u"03.bin"_s, u"12.BIN"_s, u"03_2024-01-01 10-00-00.bak"_s, PresetRegistry::kFileName,
                                  UserDirPaths::kFileName}) {
        const QString made = temporaryPathFor(u"/profile/Presets/"_s + target);
        const QString name = QFileInfo(made).fileName();
        EXPECT_TRUE(made.startsWith(u"/profile/Presets/."_s + target + u".slotmark-"_s)) << made;
        EXPECT_TRUE(made.endsWith(u".tmp"_s)) << made;
        const auto found = temporaryTargetOf(name);
        EXPECT_EQ(found ? found->toString() : u"(none)"_s, target) << made;
    }
    EXPECT_NE(temporaryPathFor(u"/p/03.bin"_s), temporaryPathFor(u"/p/03.bin"_s));
    EXPECT_TRUE(isSlotTemporaryName(QFileInfo(temporaryPathFor(u"/p/03.bin"_s)).fileName()));
    EXPECT_TRUE(isSlotTemporaryName(QFileInfo(temporaryPathFor(u"/p/03_2024-01-01 10-00-00.bak"_s)).fileName()));
    EXPECT_FALSE(isSlotTemporaryName(QFileInfo(temporaryPathFor(u"/p/notes.txt"_s)).fileName()));
}

TEST(TemporaryNames, namesAPlayerGivesCopiesAreNotMarked) {
    const QString others[] = {
        u"03.bin.bak"_s,
        u"03.bin.backup"_s,
        u".03.bin.tmp"_s,
        u".03.bin.k2j9x0a1b3c.tmp"_s,            // the name older versions gave
        u".03.bin.slotmark-.tmp"_s,              // no number
        u".03.bin.slotmark-0k2j9x0a1b3c.tmp"_s,  // a digit short
        u".03.bin.slotmark-0K2J9X0A1B3C4.tmp"_s, // not as written
        u"03.bin.slotmark-0k2j9x0a1b3c4.tmp"_s,  // not hidden
        u"..slotmark-0k2j9x0a1b3c4.tmp"_s,       // no file's
        u".03.bin.slotmark-0k2j9x0a1b3c4.tmp.bak"_s,
        PresetRegistry::kFileName + u".backup"_s,
        PresetRegistry::kFileName + u".aBcDeF"_s,
    };
    for (const QString& name : others) {
        EXPECT_FALSE(temporaryTargetOf(name)) << name;
        EXPECT_FALSE(isSlotTemporaryName(name)) << name;
    }
}

TEST(TemporaryNames, olderSaveFileNamesAreTheTargetAPointAndSixLettersOrDigits) {
    const QString target = PresetRegistry::kFileName;
    EXPECT_TRUE(isSaveFileTemporaryOf(target + u".aBcDeF"_s, target));
    EXPECT_TRUE(isSaveFileTemporaryOf(target + u".Ab1234"_s, target));
    for (const QString& name :
         {target + u".aBcDe"_s, target + u".aBcDeFg"_s, target + u".aBc-eF"_s, target + u"_aBcDeF"_s,
          target + u".unusable-20240101-100000"_s, target, u"Slotmark_userDirPaths.txt.aBcDeF"_s})
        EXPECT_FALSE(isSaveFileTemporaryOf(name, target)) << name;
}

TEST(CutJsonFile, everyCutOfAWrittenFileIsProvenAndNothingWhole) {
    OrderedStringMap names;
    names.set(fp('a'), u"Blue \"fast\" \u00e9t\u00e9 \u0001"_s);
    names.set(fp('b'), u"second"_s);
    const QByteArray whole = jsonmap::encode(names);
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_TRUE(isCutJsonFile(whole.first(size))) << "cut at " << size << ": " << whole.first(size).data();
    EXPECT_FALSE(isCutJsonFile(whole));
    EXPECT_TRUE(isCutJsonFile("{"));
    const QByteArray others[] = {
        "{}",                                          // a whole, empty table
        "{\"" + fp('a').toLatin1() + "\":\"compact\"", // cut, but not as Slotmark writes it
        whole.first(30) + "\0\0\0\0"_ba,               // zeros where a power cut left no bytes
        whole.first(30) + "\"x",                       // a key with no colon after it
        "{\n    \"" + fp('a').toLatin1() + "\": 12",   // not a text
        "my names, saved by hand\n",
    };
    for (const QByteArray& bytes : others)
        EXPECT_FALSE(isCutJsonFile(bytes)) << bytes.data();
}

class Sweep : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    const std::chrono::milliseconds programsWait = SharedLock::waitTime();
    void TearDown() override { SharedLock::setWaitTime(programsWait); }

    // Writes a file (by default, bytes naming it) and, unless `young`, dates it two minutes back.
    void leave(const QString& path, bool young = false) { leaveWith(path, "bytes of " + path.toUtf8(), young); }
    void leaveWith(const QString& path, const QByteArray& bytes, bool young = false) {
        writeFile(path, bytes);
        if (!young)
            makeOld(path);
    }
    // A name a write gives its new file for the file `target` in the folder.
    static QString temporaryNameFor(const QString& target) { return QFileInfo(temporaryPathFor(target)).fileName(); }
    // Everything as before but the removed names.
    void expectOnlyRemoved(const QString& folder, const QMap<QString, QByteArray>& before, const QStringList& removed,
                           const LeftoverSweep& sweep) {
        QMap<QString, QByteArray> expected = before;
        QStringList paths;
        for (const QString& name : removed) {
            expected.remove(name);
            paths.append(folder + u'/' + name);
        }
        paths.sort();
        EXPECT_EQ(snapshot(folder), expected);
        EXPECT_EQ(sweep.removed, paths);
        EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(u'\n');
    }
};

TEST_F(Sweep, presetsFolderLosesOldMarkedTemporaryFilesAndKeepsEverythingElse) {
    const QString presets = cwd.file(u"Presets"_s);
    ASSERT_TRUE(QDir().mkdir(presets));
    const QString p = presets + u'/';
    const QByteArray preset = presetBytes("GTI", "mine", 3);
    const QStringList removed = {temporaryNameFor(u"03.bin"_s), temporaryNameFor(u"12.BIN"_s),
                                 temporaryNameFor(u"03_2024-01-01 10-00-00.bak"_s),
                                 // Older names, empty: nothing of anyone's is in them.
                                 u".04.bin.k2j9x0a1b3c.tmp"_s, u"04_2024-01-01 10-00-00.bak.aBcDeF"_s};
    leaveWith(p + removed[0], preset);
    leaveWith(p + removed[1], preset.first(100)); // cut
    leaveWith(p + removed[2], preset);
    leaveWith(p + removed[3], QByteArray());
    leaveWith(p + removed[4], QByteArray());
    leaveWith(p + temporaryNameFor(u"05.bin"_s), preset, true); // a write may still be under way
    // The player's files, and names older versions gave their temporary files that hold a preset: whose it is,
    // the bytes do not tell.
    for (const QString& name : {u"03.bin"_s, u"03_2024-01-01 10-00-00.bak"_s, u"03.bin.bak"_s, u"03.bin.old"_s,
                                u"03.bin.backup"_s, u"03.bin.aBcDeF"_s, u".03.bin.k2j9x0a1b3c.tmp"_s,
                                u".03.bin.bak.tmp"_s, u"03_2024-01-01 10-00-00.bak.aBcDeF"_s,
                                temporaryNameFor(u"notes.txt"_s), temporaryNameFor(PresetRegistry::kFileName)})
        leaveWith(p + name, preset);
    const QString folder = temporaryNameFor(u"06.bin"_s);
    ASSERT_TRUE(QDir().mkdir(p + folder));
    makeOld(p + folder);
    leave(cwd.file(u"kept.bin"_s));
    const QString link = temporaryNameFor(u"07.bin"_s);
    ASSERT_TRUE(QFile::link(cwd.file(u"kept.bin"_s), p + link));
    makeOld(p + link);
    const auto before = snapshot(presets);

    const LeftoverSweep sweep = removeSlotFileLeftovers(presets);
    expectOnlyRemoved(presets, before, removed, sweep);
    EXPECT_TRUE(QFileInfo::exists(cwd.file(u"kept.bin"_s)));    // what the link points to
    EXPECT_FALSE(QFileInfo::exists(p + SharedLock::kFileName)); // the lock was released
}

TEST_F(Sweep, playersCopiesOfTheNamesFilesStayByteForByte) {
    // As a player keeps them beside the files: whole files under names of their own, six letters too.
    const QByteArray names =
        "{\n    \"" + fp('a').toLatin1() + "\": \"Blue\",\n    \"" + fp('b').toLatin1() + "\": \"Red\"\n}";
    const QByteArray folders = "{\n    \"presetsDir\": \"/home/rick/presets\"\n}";
    for (const QString& suffix :
         {u".backup"_s, u".bak"_s, u".old"_s, u".copy"_s, u".BACKUP"_s, u".2024-1"_s, u".aBcDeF"_s, u".before"_s}) {
        leaveWith(cwd.file(PresetRegistry::kFileName + suffix), names);
        leaveWith(cwd.file(UserDirPaths::kFileName + suffix), folders);
    }
    // Six letters, but not a cut file as Slotmark writes it.
    leaveWith(cwd.file(PresetRegistry::kFileName + u".edited"_s), "my names:\nBlue, Red\n");
    leaveWith(cwd.file(PresetRegistry::kFileName + u".spaced"_s), "{ \"" + fp('a').toLatin1() + "\": \"Bl");
    leaveWith(cwd.file(PresetRegistry::kFileName), names);
    leaveWith(cwd.file(UserDirPaths::kFileName), folders);
    const auto before = snapshot(cwd.path());
    const LeftoverSweep sweep = removeJsonFileLeftovers(cwd.path());
    expectOnlyRemoved(cwd.path(), before, {}, sweep);
}

TEST_F(Sweep, jsonFolderLosesOldTemporaryFilesOfItsTwoFilesOnly) {
    const QByteArray names =
        "{\n    \"" + fp('a').toLatin1() + "\": \"Blue\",\n    \"" + fp('b').toLatin1() + "\": \"Red\"\n}";
    const QStringList removed = {temporaryNameFor(PresetRegistry::kFileName), temporaryNameFor(UserDirPaths::kFileName),
                                 // Older names, holding what a killed write leaves: nothing, or a cut file.
                                 PresetRegistry::kFileName + u".aBcDeF"_s, UserDirPaths::kFileName + u".Zz09Aa"_s,
                                 PresetRegistry::kFileName + u".backup"_s};
    leaveWith(cwd.file(removed[0]), names);
    leaveWith(cwd.file(removed[1]), names.first(20));
    leaveWith(cwd.file(removed[2]), QByteArray());
    leaveWith(cwd.file(removed[3]), "{\n    \"pres");
    leaveWith(cwd.file(removed[4]), names.chopped(3));
    leaveWith(cwd.file(temporaryNameFor(PresetRegistry::kFileName)), names, true);
    leaveWith(cwd.file(PresetRegistry::kFileName + u".young1"_s), QByteArray(), true);
    for (const QString& name :
         {PresetRegistry::kFileName, UserDirPaths::kFileName,
          PresetRegistry::kFileName + u".unusable-20240101-100000"_s, PresetRegistry::kFileName + u".aBcDe"_s,
          u"notes.txt.aBcDeF"_s, temporaryNameFor(u"notes.txt"_s), temporaryNameFor(u"03.bin"_s)})
        leaveWith(cwd.file(name), names.first(20));
    const auto before = snapshot(cwd.path());
    const LeftoverSweep sweep = removeJsonFileLeftovers(cwd.path());
    expectOnlyRemoved(cwd.path(), before, removed, sweep);
}

TEST_F(Sweep, folderWhoseLockIsHeldElsewhereIsLeftAlone) {
    leave(cwd.file(temporaryNameFor(PresetRegistry::kFileName)));
    QLockFile other(SharedLock::kFileName);
    ASSERT_TRUE(other.tryLock(0));
    SharedLock::setWaitTime(100ms);
    const Watchdog watchdog(20s, "sweeping a folder whose lock another program holds");
    const auto before = snapshot(cwd.path());
    const LeftoverSweep sweep = removeJsonFileLeftovers(cwd.path());
    EXPECT_TRUE(sweep.removed.isEmpty());
    ASSERT_EQ(sweep.problems.size(), 1);
    EXPECT_TRUE(sweep.problems[0].contains(u"still held the lock file"_s)) << sweep.problems[0];
    EXPECT_EQ(snapshot(cwd.path()), before);
}

TEST_F(Sweep, folderWithoutLeftoversIsNeitherLockedNorWaitedFor) {
    leave(cwd.file(PresetRegistry::kFileName));
    leave(cwd.file(temporaryNameFor(PresetRegistry::kFileName)), true);
    leave(cwd.file(PresetRegistry::kFileName + u".backup"_s)); // a player's copy
    QLockFile other(SharedLock::kFileName);
    ASSERT_TRUE(other.tryLock(0));
    SharedLock::setWaitTime(100ms);
    const Watchdog watchdog(20s, "sweeping a folder without leftovers whose lock another program holds");
    const auto before = snapshot(cwd.path());
    const LeftoverSweep sweep = removeJsonFileLeftovers(cwd.path());
    EXPECT_TRUE(sweep.removed.isEmpty());
    EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(u'\n').toStdString();
    EXPECT_EQ(snapshot(cwd.path()), before);
}

TEST_F(Sweep, leftoverThatCannotBeRemovedIsNamedWithTheReason) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to leave a file of another user for the user nobody";
    // A folder everyone writes in, where only a file's owner may remove it; the leftover is root's.
    giveTreeToUnprivilegedUser(cwd.path());
    const QString shared = cwd.file(u"shared"_s);
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString stuck = shared + u'/' + temporaryNameFor(PresetRegistry::kFileName);
    const QString removable = shared + u'/' + temporaryNameFor(UserDirPaths::kFileName);
    leave(stuck);
    leave(removable);
    ASSERT_EQ(::lchown(QFile::encodeName(removable).constData(), 65534, 65534), 0); // nobody's own
    const AsUnprivilegedUser nobody;
    ASSERT_TRUE(nobody.ok());
    const LeftoverSweep sweep = removeJsonFileLeftovers(shared);
    EXPECT_EQ(sweep.removed, QStringList{removable});
    ASSERT_EQ(sweep.problems.size(), 1);
    EXPECT_TRUE(sweep.problems[0].contains(QDir::toNativeSeparators(stuck))) << sweep.problems[0];
    EXPECT_TRUE(sweep.problems[0].contains(systemErrorText(EPERM))) << sweep.problems[0];
    EXPECT_TRUE(QFileInfo::exists(stuck));
}

} // namespace
