// Two windows (or two copies of the program) working in one folder share the names file and the remembered
// folders file: neither may erase what the other recorded.
#include "base/sharedlock.h"
#include "formats/slotpresetfile.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "support/fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString fp(char fill) {
    return slotfile::md5Hex(QByteArray(584, fill));
}

class SharedFiles : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    // Two windows, each with its own tables, started before either recorded anything.
    PresetRegistry windowA, windowB;
    QByteArray namesFile() const { return readFile(PresetRegistry::kFileName); }
    // A test that shortens the lock wait gets the program's own back.
    const std::chrono::milliseconds programsWait = SharedLock::waitTime();
    void TearDown() override { SharedLock::setWaitTime(programsWait); }
};

TEST_F(SharedFiles, twoWindowsKeepEachOthersNames) {
    ASSERT_TRUE(windowA.recordName(fp('a'), u"NameA"_s));
    ASSERT_TRUE(windowB.recordName(fp('b'), u"NameB"_s));
    ASSERT_TRUE(windowA.recordName(fp('c'), u"NameC"_s));
    EXPECT_EQ(namesFile(),
              platformLineEnds("{\n    \"" + fp('a').toLatin1() + "\": \"NameA\",\n    \"" + fp('b').toLatin1() +
                               "\": \"NameB\",\n    \"" + fp('c').toLatin1() + "\": \"NameC\"\n}"));
    // Each window shows the other's names from its next write on.
    EXPECT_EQ(windowA.lookup(fp('b')), u"NameB"_s);
    EXPECT_EQ(windowB.lookup(fp('a')), u"NameA"_s);
}

TEST_F(SharedFiles, renamingInOneWindowKeepsTheOthersPlaceAndNames) {
    ASSERT_TRUE(windowA.recordName(fp('a'), u"first"_s));
    ASSERT_TRUE(windowB.recordName(fp('b'), u"other"_s));
    ASSERT_TRUE(windowA.recordName(fp('a'), u"renamed"_s));
    PresetRegistry reader;
    ASSERT_TRUE(reader.loadSlotPresetNames());
    ASSERT_EQ(reader.userPresets().size(), 2);
    EXPECT_EQ(reader.userPresets().entries()[0], (OrderedStringMap::Entry{fp('a'), u"renamed"_s}));
    EXPECT_EQ(reader.userPresets().entries()[1], (OrderedStringMap::Entry{fp('b'), u"other"_s}));
}

TEST_F(SharedFiles, rememberedFoldersOfTwoWindowsAreBothKept) {
    UserDirPaths dirsA, dirsB;
    ASSERT_TRUE(dirsA.setAndSave(UserDirPaths::kOpenProfileDir, u"/profile/a"_s));
    ASSERT_TRUE(dirsB.setAndSave(UserDirPaths::kImportSlotDir, u"/imports/b"_s));
    UserDirPaths nextRun;
    ASSERT_TRUE(nextRun.loadUserDirPaths());
    EXPECT_EQ(nextRun.value(UserDirPaths::kOpenProfileDir), u"/profile/a"_s);
    EXPECT_EQ(nextRun.value(UserDirPaths::kImportSlotDir), u"/imports/b"_s);
}

TEST_F(SharedFiles, lockHeldByAnotherProgramWritesNothingAndSaysSo) {
    ASSERT_TRUE(windowA.recordName(fp('a'), u"before"_s));
    const QByteArray before = namesFile();
    // Another program holds the lock (in this process a second lock file object, which Qt refuses alike).
    QLockFile other(SharedLock::kFileName);
    ASSERT_TRUE(other.tryLock(0));
    SharedLock::setWaitTime(std::chrono::milliseconds(100));
    const Status recorded = windowA.recordName(fp('b'), u"waiting"_s);
    ASSERT_FALSE(recorded);
    EXPECT_TRUE(recorded.error().contains(u"Nothing was written"_s)) << recorded.error();
    EXPECT_TRUE(
        recorded.error().contains(QDir::toNativeSeparators(QFileInfo(SharedLock::kFileName).absoluteFilePath())))
        << recorded.error();
    EXPECT_EQ(namesFile(), before);
    EXPECT_EQ(windowA.lookup(fp('b')), u"waiting"_s); // kept in memory
    other.unlock();
    // The next write takes the waiting name along.
    ASSERT_TRUE(windowA.recordName(fp('c'), u"after"_s));
    PresetRegistry reader;
    ASSERT_TRUE(reader.loadSlotPresetNames());
    EXPECT_EQ(reader.lookup(fp('b')), u"waiting"_s);
    EXPECT_EQ(reader.lookup(fp('c')), u"after"_s);
}

TEST_F(SharedFiles, lockLeftByAProgramThatEndedIsTakenOver) {
    // A lock file naming a process that no longer runs, as a crash leaves it, and an hour old.
    writeFile(SharedLock::kFileName, "999999\nSlotmark\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    {
        QFile lock(SharedLock::kFileName);
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    SharedLock::setWaitTime(std::chrono::milliseconds(100));
    EXPECT_TRUE(windowA.recordName(fp('a'), u"taken over"_s));
    EXPECT_FALSE(QFileInfo::exists(SharedLock::kFileName)); // released again
}

TEST_F(SharedFiles, fileDeletedMeanwhileGetsEveryNameBack) {
    ASSERT_TRUE(windowA.recordName(fp('a'), u"one"_s));
    QFile::remove(PresetRegistry::kFileName);
    ASSERT_TRUE(windowA.recordName(fp('b'), u"two"_s));
    PresetRegistry reader;
    ASSERT_TRUE(reader.loadSlotPresetNames());
    EXPECT_EQ(reader.userPresets().size(), 2);
}

TEST_F(SharedFiles, handEditMadeMeanwhileIsKept) {
    ASSERT_TRUE(windowA.recordName(fp('a'), u"one"_s));
    writeFile(PresetRegistry::kFileName, "{\"" + fp('e').toLatin1() + "\": \"edited by hand\"}");
    ASSERT_TRUE(windowA.recordName(fp('b'), u"two"_s));
    PresetRegistry reader;
    ASSERT_TRUE(reader.loadSlotPresetNames());
    EXPECT_EQ(reader.lookup(fp('e')), u"edited by hand"_s);
    EXPECT_EQ(reader.lookup(fp('b')), u"two"_s);
    // The file as edited held no "one": the edit wins over what this window had read before it.
    EXPECT_EQ(reader.lookup(fp('a')), std::nullopt);
}

} // namespace
