/*
 * Tests the slot file operations against files in a fresh temporary folder. writeNameChecked and
 * readSlotChecked compare the file on disk with the SlotFile the list kept, meaning its head and
 * its size, and act only when both still match. Otherwise they report the change and leave the
 * file as it is. replaceSlotFile writes new bytes with the given permission bits, keeps the
 * replaced bytes as a backup that retains their times and bits, and leaves no temporary file
 * behind. The fixture's listed() builds the SlotFile a test compares against, and name() builds
 * the name to write.
 */
#include "slots/writing/slotfileops.h"

#include "base/fileio.h"
#include "support/fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SlotFiles : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // Hidden and System entries are included so a leftover dot-named temporary file would show up
    // in the name checks.
    QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    // The optional from() returns is dereferenced unchecked, so tests pass only texts it accepts.
    static slotfile::StorableName name(const char* text) {
        return *slotfile::StorableName::from(QString::fromLatin1(text));
    }
    // A slot file as the list keeps it.
    static SlotFile listed(const QByteArray& bytes, const QString& fileName = QStringLiteral("01.bin")) {
        // Only the first 656 bytes are kept as the head, but the full size is recorded, so a file
        // that grew past its listed length differs even when its head still matches.
        return slotFileOf(bytes.left(656), fileName, bytes.size());
    }
};

TEST_F(SlotFiles, nameIsWrittenInPlaceAndAShortFileGrows) {
    writeFile(path(u"01.bin"_s), QByteArray(60, 'q'));
    // The disk file equals the listed one, so the write goes ahead and no change is reported.
    const NameWrite written = writeNameChecked(path(u"01.bin"_s), listed(QByteArray(60, 'q')), name("X"));
    ASSERT_TRUE(written.status) << written.status.error();
    EXPECT_FALSE(written.changed);
    EXPECT_FALSE(written.changedWhileWriting);
    // The 60-byte file grows to 72: the name lands at offset 40 and is padded with zero bytes to
    // 32 (1 for "X" and 31 zeros).
    EXPECT_EQ(readFile(path(u"01.bin"_s)), QByteArray(40, 'q') + "X" + QByteArray(31, '\0'));
}

TEST_F(SlotFiles, nameIsNotWrittenIntoAnotherPresetThanTheListed) {
    const QByteArray now = presetBytes("NEW", "game wrote this", 2);
    writeFile(path(u"01.bin"_s), now);
    // The list still shows preset OLD while the disk holds NEW, so the name must not be written.
    const NameWrite written = writeNameChecked(path(u"01.bin"_s), listed(presetBytes("OLD", "", 1)), name("Fresh"));
    ASSERT_TRUE(written.changed);
    ASSERT_TRUE(written.changed->now);
    // The report carries the file as it is now, in the same listed form, so the caller can show
    // it.
    EXPECT_TRUE(sameBytes(*written.changed->now, listed(now)));
    EXPECT_EQ(readFile(path(u"01.bin"_s)), now);

    // A slot file that is gone is reported with no current file, and the write does not create it.
    const NameWrite gone = writeNameChecked(path(u"02.bin"_s), listed(now), name("X"));
    ASSERT_TRUE(gone.changed);
    EXPECT_FALSE(gone.changed->now);
    EXPECT_FALSE(QFileInfo::exists(path(u"02.bin"_s)));
}

// The whole head the list showed is compared, not only the fingerprint region: a game that has written the first
// piece of a new preset (bytes 0..71) and not yet the rest must not get the name.
TEST_F(SlotFiles, nameIsNotWrittenIntoAHalfWrittenPreset) {
    const QByteArray old = presetBytes("OLD", "old", 1);
    QByteArray half = old;
    // Only the first 72 bytes become the new preset, so the head differs from the listed one only
    // in that span.
    half.replace(0, 72, presetBytes("NEW", "game", 2).left(72));
    const QByteArray longer = old + QByteArray(10, 'x');
    // The first case differs in head bytes and the second only in size, with the same head; each
    // must be refused.
    for (const QByteArray& now : {half, longer}) {
        writeFile(path(u"01.bin"_s), now);
        const NameWrite written = writeNameChecked(path(u"01.bin"_s), listed(old), name("Mine"));
        ASSERT_TRUE(written.changed);
        EXPECT_TRUE(written.changed->beingWritten); // written a moment ago
        EXPECT_EQ(readFile(path(u"01.bin"_s)), now);
    }
}

TEST_F(SlotFiles, copyReadIsRefusedWhenThePresetChanged) {
    writeFile(path(u"01.bin"_s), presetBytes("NEW", "", 2));
    // The read is refused when the disk preset differs from the listed one, and accepted with the
    // full bytes once they match.
    const SlotRead read = readSlotChecked(path(u"01.bin"_s), listed(presetBytes("OLD", "", 1)));
    ASSERT_TRUE(read.changed);
    const SlotRead same = readSlotChecked(path(u"01.bin"_s), listed(presetBytes("NEW", "", 2)));
    EXPECT_FALSE(same.changed);
    EXPECT_EQ(*same.bytes, presetBytes("NEW", "", 2));
}

TEST_F(SlotFiles, replacementKeepsTheOldFileAsBackupWithItsTimes) {
    const QByteArray old = presetBytes("CAR", "old", 1), chosen = presetBytes("CAR", "new", 2);
    writeFile(path(u"03.bin"_s), old);
    // A fixed past time makes it visible whether the backup kept the old file's modification time.
    const QDateTime oldTime(QDate(2020, 1, 2), QTime(3, 4, 5));
    {
        QFile file(path(u"03.bin"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(oldTime, QFileDevice::FileModificationTime));
    }
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // The arguments are the slot path, the new bytes, the bits for the new file, the backup path,
    // and the bytes the slot is expected to hold now.
    ASSERT_TRUE(replaceSlotFile(path(u"03.bin"_s), chosen, readOnly, path(u"03_backup.bak"_s), old));
    EXPECT_EQ(readFile(path(u"03.bin"_s)), chosen);
    // The new file takes the bits passed in, not those of the file it replaced.
    EXPECT_EQ(permissionBits(path(u"03.bin"_s)), readOnly);
    EXPECT_EQ(readFile(path(u"03_backup.bak"_s)), old);
    EXPECT_EQ(QFileInfo(path(u"03_backup.bak"_s)).lastModified(), oldTime);
    EXPECT_EQ(names(), (QStringList{u"03.bin"_s, u"03_backup.bak"_s})); // no temporary file left
}

TEST_F(SlotFiles, replacementKeepsTheFilesOwnSpelling) {
    writeFile(path(u"03.BIN"_s), presetBytes("CAR", "", 1));
    ASSERT_TRUE(replaceSlotFile(path(u"03.BIN"_s), presetBytes("CAR", "", 2), permissionBits(path(u"03.BIN"_s)),
                                path(u"03_backup.bak"_s), presetBytes("CAR", "", 1)));
    // The slot keeps its upper-case extension instead of getting a new lower-case file beside it.
    EXPECT_EQ(names(), (QStringList{u"03.BIN"_s, u"03_backup.bak"_s}));
    EXPECT_EQ(readFile(path(u"03.BIN"_s)), presetBytes("CAR", "", 2));
}

// A read-only slot file (Windows does not replace one by itself) is replaced, and its backup stays read-only.
TEST_F(SlotFiles, readOnlySlotFileIsReplacedAndItsBackupKeepsItsBits) {
    const QByteArray old = presetBytes("CAR", "old", 1);
    writeFile(path(u"03.bin"_s), old);
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path(u"03.bin"_s), readOnly));
    // The new file is given owner write even though the old one lacked it.
    const auto writable = readOnly | QFile::WriteOwner;
    ASSERT_TRUE(
        replaceSlotFile(path(u"03.bin"_s), presetBytes("CAR", "new", 2), writable, path(u"03_backup.bak"_s), old));
    EXPECT_EQ(readFile(path(u"03.bin"_s)), presetBytes("CAR", "new", 2));
    EXPECT_EQ(readFile(path(u"03_backup.bak"_s)), old);
    // The backup keeps the old file's read-only bits.
    EXPECT_FALSE(permissionBits(path(u"03_backup.bak"_s)) & QFile::WriteOwner);
    EXPECT_TRUE(permissionBits(path(u"03.bin"_s)) & QFile::WriteOwner);
}

TEST_F(SlotFiles, failedReplacementLeavesTheSlotAsItWasAndNoBackup) {
    const QByteArray old = presetBytes("CAR", "", 1);
    writeFile(path(u"03.bin"_s), old);
    // The backup cannot be made (its folder is a file), so the slot must not change.
    writeFile(path(u"plainfile"_s), "x");
    const Status replaced = replaceSlotFile(path(u"03.bin"_s), presetBytes("CAR", "", 2),
                                            permissionBits(path(u"03.bin"_s)), path(u"plainfile/03_backup.bak"_s), old);
    ASSERT_FALSE(replaced);
    EXPECT_EQ(readFile(path(u"03.bin"_s)), old);
    // Neither a backup nor a temporary file is left after the failure.
    EXPECT_EQ(names(), (QStringList{u"03.bin"_s, u"plainfile"_s}));
}

TEST_F(SlotFiles, slotWithoutAFileGetsOneAndNoBackup) {
    // An empty backup path and empty expected bytes stand for a slot that had no file.
    ASSERT_TRUE(replaceSlotFile(path(u"03.bin"_s), "new", QFile::ReadOwner | QFile::WriteOwner, QString(), {}));
    EXPECT_EQ(readFile(path(u"03.bin"_s)), QByteArray("new"));
    EXPECT_EQ(names(), QStringList{u"03.bin"_s});
}

#ifdef Q_OS_UNIX
TEST_F(SlotFiles, linkedSlotFileIsFollowedAndTheLinkStays) {
    QDir(dir.path()).mkdir(u"library"_s);
    writeFile(path(u"library/tuned.bin"_s), presetBytes("CAR", "old", 1));
    // QFile::link makes 03.bin a symbolic link to the file in library.
    ASSERT_TRUE(QFile::link(path(u"library/tuned.bin"_s), path(u"03.bin"_s)));
    ASSERT_TRUE(replaceSlotFile(path(u"03.bin"_s), presetBytes("CAR", "new", 2),
                                permissionBits(path(u"library/tuned.bin"_s)), path(u"03_backup.bak"_s),
                                presetBytes("CAR", "old", 1)));
    // The link itself stays, and the new bytes go to the file it points to.
    EXPECT_TRUE(QFileInfo(path(u"03.bin"_s)).isSymLink());
    EXPECT_EQ(readFile(path(u"library/tuned.bin"_s)), presetBytes("CAR", "new", 2));
    EXPECT_EQ(readFile(path(u"03_backup.bak"_s)), presetBytes("CAR", "old", 1));
    // The backup is a plain copy of the old bytes, not a second link.
    EXPECT_FALSE(QFileInfo(path(u"03_backup.bak"_s)).isSymLink());

    // Save slot writes through the same link.
    const NameWrite written = writeNameChecked(path(u"03.bin"_s), listed(presetBytes("CAR", "new", 2)), name("Y"));
    ASSERT_TRUE(written.status);
    EXPECT_TRUE(QFileInfo(path(u"03.bin"_s)).isSymLink());
    // The name written through the link is read back from the target file.
    EXPECT_EQ(slotfile::readName(readFile(path(u"library/tuned.bin"_s))), u"Y"_s);
}
#endif

} // namespace
