#include "slots/slotfileops.h"

#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(BackupName, dropsPointAndMicrosecondsWhenZero) {
    const QDateTime when(QDate(2024, 11, 5), QTime(9, 3, 27));
    EXPECT_EQ(backupFileName(u"03"_s, {when, 81500}), u"03_2024-11-05 09-03-27.081500.bak"_s);
    EXPECT_EQ(backupFileName(u"100"_s, {when, 0}), u"100_2024-11-05 09-03-27.bak"_s);
}

TEST(WriteNameInPlace, growsShortFileAndFailsWithReason) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"01.bin"_s);
    writeFile(path, QByteArray(60, 'q'));
    ASSERT_TRUE(writeNameInPlace(path, *slotfile::StorableName::from(u"X"_s)));
    EXPECT_EQ(readFile(path), QByteArray(40, 'q') + "X" + QByteArray(31, '\0'));

    const Status missing = writeNameInPlace(dir.filePath(u"02.bin"_s), *slotfile::StorableName::from(u"X"_s));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(u"02.bin"_s));
    // A full disk shows only when the bytes are flushed.
    EXPECT_FALSE(writeNameInPlace(u"/dev/full"_s, *slotfile::StorableName::from(u"X"_s)));
}

class Import : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    ImportOutcome import(const QString& slotFile, const QString& chosen) {
        return importPreset(path(slotFile), path(chosen), path(u"03_backup.bak"_s), path(u"03.bin"_s));
    }
};

TEST_F(Import, sameXnameMovesSlotToBackupWithItsTimes) {
    const QByteArray old = presetBytes("CAR", "old", 1), chosen = presetBytes("CAR", "new", 2);
    writeFile(path(u"03.bin"_s), old);
    writeFile(path(u"pick.bin"_s), chosen);
    const QDateTime oldTime = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5));
    {
        QFile file(path(u"03.bin"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(oldTime, QFileDevice::FileModificationTime));
    }
    const auto result = import(u"03.bin"_s, u"pick.bin"_s);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.chosenBytes, chosen);
    EXPECT_EQ(readFile(path(u"03.bin"_s)), chosen);
    EXPECT_EQ(readFile(path(u"03_backup.bak"_s)), old);
    EXPECT_EQ(QFileInfo(path(u"03_backup.bak"_s)).lastModified(), oldTime);
}

TEST_F(Import, xnameComparedAsRawBytes) {
    QByteArray slot = presetBytes("CAR", "", 1), chosen = presetBytes("CAR", "", 2);
    chosen[8 + 10] = 'z'; // same text, different byte after the first NUL
    writeFile(path(u"03.bin"_s), slot);
    writeFile(path(u"pick.bin"_s), chosen);
    const auto result = import(u"03.bin"_s, u"pick.bin"_s);
    ASSERT_FALSE(result.ok());
    EXPECT_FALSE(result.movedToBackup);
    EXPECT_EQ(result.error, differentXnameMessage());
    EXPECT_EQ(readFile(path(u"03.bin"_s)), slot);
    EXPECT_FALSE(QFileInfo::exists(path(u"03_backup.bak"_s)));
}

TEST_F(Import, shortFilesCompareTheirPartialFields) {
    writeFile(path(u"03.bin"_s), "12345678AB");
    writeFile(path(u"pick.bin"_s), "xxxxxxxxAB");
    EXPECT_TRUE(import(u"03.bin"_s, u"pick.bin"_s).ok());
    writeFile(path(u"pick2.bin"_s), QByteArray("xxxxxxxxAB\0", 11));
    EXPECT_FALSE(importPreset(path(u"03.bin"_s), path(u"pick2.bin"_s), path(u"b2.bak"_s), path(u"03.bin"_s)).ok());
}

TEST_F(Import, noSlotFileCopiesWithoutBackup) {
    writeFile(path(u"pick.bin"_s), presetBytes("ANY", "", 2));
    ASSERT_TRUE(import(u"03.BIN"_s, u"pick.bin"_s).ok());
    EXPECT_EQ(readFile(path(u"03.bin"_s)), presetBytes("ANY", "", 2));
    EXPECT_FALSE(QFileInfo::exists(path(u"03_backup.bak"_s)));
}

TEST_F(Import, upperCaseSlotFileEndsAsLowerCaseWithOneFile) {
    writeFile(path(u"03.BIN"_s), presetBytes("CAR", "", 1));
    writeFile(path(u"pick.bin"_s), presetBytes("CAR", "", 2));
    ASSERT_TRUE(import(u"03.BIN"_s, u"pick.bin"_s).ok());
    EXPECT_EQ(readFile(path(u"03_backup.bak"_s)), presetBytes("CAR", "", 1));
    EXPECT_EQ(QDir(dir.path()).entryList({u"03.*"_s}, QDir::Files), QStringList{u"03.bin"_s});
}

TEST_F(Import, slotsOwnFileIsRefusedAndStays) {
    writeFile(path(u"03.bin"_s), presetBytes("CAR", "", 1));
    const auto result = import(u"03.bin"_s, u"03.bin"_s);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(u"own file"_s));
    EXPECT_EQ(readFile(path(u"03.bin"_s)), presetBytes("CAR", "", 1));
}

TEST_F(Import, copyFailureAfterRenameKeepsTheBackup) {
    writeFile(path(u"03.bin"_s), presetBytes("CAR", "", 1));
    writeFile(path(u"pick.bin"_s), presetBytes("CAR", "", 2));
    // The target is a folder, so the copy fails even for root.
    const auto result =
        importPreset(path(u"03.bin"_s), path(u"pick.bin"_s), path(u"03_backup.bak"_s), path(u"nowhere/03.bin"_s));
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.movedToBackup);
    EXPECT_TRUE(result.error.contains(u"Cannot write file"_s));
    EXPECT_EQ(readFile(path(u"03_backup.bak"_s)), presetBytes("CAR", "", 1));
}

TEST_F(Import, copyKeepsTheChosenFilesPermissionBits) {
    writeFile(path(u"pick.bin"_s), presetBytes("CAR", "", 2));
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path(u"pick.bin"_s), readOnly));
    ASSERT_TRUE(import(u"03.bin"_s, u"pick.bin"_s).ok());
    EXPECT_EQ(QFile::permissions(path(u"03.bin"_s)) & ~(QFile::ReadUser | QFile::WriteUser), readOnly);
}

} // namespace
