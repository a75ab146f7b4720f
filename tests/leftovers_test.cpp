// What killed writes leave behind: the temporary names they write under are recognised, and a sweep removes such
// files once they are old, under the folder's lock, touching nothing else.
#include "base/fileio.h"
#include "base/sharedlock.h"
#include "slots/listing/temporarynames.h"
#include "store/jsonleftovers.h"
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

// Nobody has written the entry for two minutes (links themselves, not what they point to).
void makeOld(const QString& path) {
    const timespec old{::time(nullptr) - 120, 0};
    const timespec times[2] = {old, old};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(TemporaryNames, slotFileTemporaryNamesAreRecognisedAndNothingElse) {
    for (const QString& slot : {u"03.bin"_s, u"12.BIN"_s, u"100.Bin"_s}) {
        const QString made = temporaryPathFor(u"/profile/Presets/"_s + slot);
        EXPECT_TRUE(made.startsWith(u"/profile/Presets/."_s + slot + u'.')) << made;
        EXPECT_TRUE(isSlotTemporaryName(QFileInfo(made).fileName())) << made;
    }
    EXPECT_NE(temporaryPathFor(u"/p/03.bin"_s), temporaryPathFor(u"/p/03.bin"_s));
    const QString others[] = {
        u".03.bin.tmp"_s,                // no number
        u".03.bin.K2J9.tmp"_s,           // not base 36 as written
        u".03.bin.k2j9x0a1b3c4d5.tmp"_s, // longer than a 64-bit number
        u"03.bin.k2j9.tmp"_s,            // not hidden
        u".notes.txt.k2j9.tmp"_s,        // not a slot file's
        u".03_2024-01-01 10-00-00.bak.k2j9.tmp"_s,
        u".03.bin.k2j9.tmp.bak"_s,
        u".03.bin.k2j9.TMP"_s,
        u"03.bin"_s,
    };
    for (const QString& name : others)
        EXPECT_FALSE(isSlotTemporaryName(name)) << name;
}

TEST(TemporaryNames, saveFileTemporaryNamesAreTheTargetAPointAndSixLettersOrDigits) {
    const QString target = PresetRegistry::kFileName;
    EXPECT_TRUE(isSaveFileTemporaryOf(target + u".aBcDeF"_s, target));
    EXPECT_TRUE(isSaveFileTemporaryOf(target + u".Ab1234"_s, target));
    for (const QString& name :
         {target + u".aBcDe"_s, target + u".aBcDeFg"_s, target + u".aBc-eF"_s, target + u"_aBcDeF"_s,
          target + u".unusable-20240101-100000"_s, target, u"Slotmark_userDirPaths.txt.aBcDeF"_s})
        EXPECT_FALSE(isSaveFileTemporaryOf(name, target)) << name;
}

class Sweep : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    const std::chrono::milliseconds programsWait = SharedLock::waitTime();
    void TearDown() override { SharedLock::setWaitTime(programsWait); }

    // Writes a file and, unless `young`, dates it two minutes back.
    void leave(const QString& path, bool young = false) {
        writeFile(path, "bytes of " + path.toUtf8());
        if (!young)
            makeOld(path);
    }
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

TEST_F(Sweep, presetsFolderLosesOldTemporaryFilesAndKeepsEverythingElse) {
    const QString presets = cwd.file(u"Presets"_s);
    ASSERT_TRUE(QDir().mkdir(presets));
    const QString p = presets + u'/';
    const QStringList removed = {u".03.bin.k2j9x0a1b3c.tmp"_s, u".12.BIN.0.tmp"_s,
                                 u"03_2024-01-01 10-00-00.bak.aBcDeF"_s};
    for (const QString& name : removed)
        leave(p + name);
    leave(p + u".04.bin.3f.tmp"_s, true); // a write may still be under way
    for (const QString& name : {u"03.bin"_s, u"03_2024-01-01 10-00-00.bak"_s, u".notes.k2j9.tmp"_s,
                                u"Slotmark_userPresets.txt.aBcDeF"_s, u"05.bin.aBcDeF"_s})
        leave(p + name);
    ASSERT_TRUE(QDir().mkdir(p + u".06.bin.1a.tmp"_s));
    makeOld(p + u".06.bin.1a.tmp"_s);
    leave(cwd.file(u"kept.bin"_s));
    ASSERT_TRUE(QFile::link(cwd.file(u"kept.bin"_s), p + u".07.bin.1b.tmp"_s));
    makeOld(p + u".07.bin.1b.tmp"_s);
    const auto before = snapshot(presets);

    const LeftoverSweep sweep = removeSlotFileLeftovers(presets);
    expectOnlyRemoved(presets, before, removed, sweep);
    EXPECT_TRUE(QFileInfo::exists(cwd.file(u"kept.bin"_s)));    // what the link points to
    EXPECT_FALSE(QFileInfo::exists(p + SharedLock::kFileName)); // the lock was released
}

TEST_F(Sweep, jsonFolderLosesOldTemporaryFilesOfItsTwoFilesOnly) {
    const QStringList removed = {PresetRegistry::kFileName + u".aBcDeF"_s, UserDirPaths::kFileName + u".Zz09Aa"_s};
    for (const QString& name : removed)
        leave(cwd.file(name));
    leave(cwd.file(PresetRegistry::kFileName + u".young1"_s), true);
    for (const QString& name : {PresetRegistry::kFileName, UserDirPaths::kFileName,
                                PresetRegistry::kFileName + u".unusable-20240101-100000"_s,
                                PresetRegistry::kFileName + u".aBcDe"_s, u"notes.txt.aBcDeF"_s, u".03.bin.1a.tmp"_s})
        leave(cwd.file(name));
    const auto before = snapshot(cwd.path());
    const LeftoverSweep sweep = removeJsonFileLeftovers(cwd.path());
    expectOnlyRemoved(cwd.path(), before, removed, sweep);
}

TEST_F(Sweep, folderWhoseLockIsHeldElsewhereIsLeftAlone) {
    leave(cwd.file(PresetRegistry::kFileName + u".aBcDeF"_s));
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
    leave(cwd.file(PresetRegistry::kFileName + u".young1"_s), true);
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
    const QString stuck = shared + u'/' + PresetRegistry::kFileName + u".aBcDeF"_s;
    const QString removable = shared + u'/' + UserDirPaths::kFileName + u".aBcDeF"_s;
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
