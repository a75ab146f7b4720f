/*
 * Checks the slot listing. It covers which file names count as slot files, how a scan of the
 * profile's Presets folder builds a table with one row per number up to the highest slot or
 * backup, and what each row keeps. It also checks that an update from changed file names gives the
 * same table as a fresh scan, and how display lines combine the XNAME with the name recorded for
 * the fingerprint.
 */
#include "slots/listing/slottable.h"

#include "formats/slotpresetfile.h"
#include "store/presetregistry.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A slot name is at least two digits, with no extra leading zero, up to 9999, followed by ".bin"
// in any letter case.
TEST(SlotFileName, labelPlusBinInAnyLetterCase) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"00.bin", 0},      {"05.BIN", 5},
        {"09.bin", 9},      {"10.bin", 10},
        {"100.bin", 100},   {"5.bin", {}},
        {"005.bin", {}},    {"05.Bin", 5},
        {"05.bIN", 5},      {"05.bin ", {}},
        {"05.bim", {}},     {"010.bin", {}},
        {"backup.bin", {}}, {"03_2024-11-05 09-03-27.081500.bak", {}},
        {"03.bin.bak", {}}, {"9999.bin", 9999},
        {"10000.bin", {}},  {"99999999999999999999.bin", {}},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(slotNumberOf(QString::fromLatin1(name)), number) << name;
    EXPECT_EQ(slotLabel(3), u"03"_s);
    EXPECT_EQ(slotLabel(100), u"100"_s);
}

// Each test gets a fresh temporary profile with an empty Presets folder.
class Scan : public ::testing::Test {
  protected:
    QTemporaryDir profile;
    QString presets() const { return profile.filePath(u"Presets"_s); }
    void SetUp() override { QDir(profile.path()).mkdir(u"Presets"_s); }
    void put(const QString& name, const QByteArray& bytes) { writeFile(presets() + u'/' + name, bytes); }
    ScanResult scan() const { return scanPresetsFolder(profile.path()); }
    // What the slot keeps of its file: these files are short, so that is all of it.
    static std::optional<QByteArray> kept(const Slot& slot) {
        return slot.file ? std::optional<QByteArray>(slot.file->head) : std::nullopt;
    }
};

// Names that are not slot files are ignored, and the highest number, 03, sets four rows.
TEST_F(Scan, gapsBecomeEmptySlots) {
    put(u"00.bin"_s, "a");
    put(u"01.bin"_s, "b");
    put(u"03.bin"_s, "d");
    put(u"5.bin"_s, "x");
    put(u"005.Bin"_s, "x");
    put(u"07.bak"_s, "x");
    const ScanResult result = scan();
    ASSERT_TRUE(result.complete());
    ASSERT_EQ(result.table.size(), 4u);
    EXPECT_EQ(kept(result.table[2]), std::nullopt);
    EXPECT_EQ(result.table[3].label, u"03"_s);
    EXPECT_EQ(kept(result.table[3]), QByteArray("d"));
}

// The table runs up to the highest number found, so slot 100 alone makes 101 rows.
TEST_F(Scan, highestNumberSetsTheCount) {
    for (int n = 0; n <= 15; ++n)
        put(slotLabel(n) + u".bin"_s, QByteArray::number(n));
    put(u"100.bin"_s, "hundred");
    const ScanResult result = scan();
    ASSERT_EQ(result.table.size(), 101u);
    EXPECT_EQ(kept(result.table[16]), std::nullopt);
    EXPECT_EQ(kept(result.table[99]), std::nullopt);
    EXPECT_EQ(kept(result.table[100]), QByteArray("hundred"));
}

TEST_F(Scan, everyLetterCaseCountsAndTheFilesOwnSpellingIsKept) {
    put(u"05.BIN"_s, "upper");
    put(u"01.Bin"_s, "mixed");
    const ScanResult result = scan();
    ASSERT_EQ(result.table.size(), 6u);
    EXPECT_EQ(kept(result.table[5]), QByteArray("upper"));
    EXPECT_EQ(kept(result.table[1]), QByteArray("mixed"));
    // A filled slot's path keeps the file's own spelling.
    EXPECT_EQ(checkExtCasePath(profile.path(), result.table[5]), presets() + u"/05.BIN"_s);
    EXPECT_EQ(checkExtCasePath(profile.path(), result.table[1]), presets() + u"/01.Bin"_s);
    // A slot without a file: ".bin" when that exists, otherwise ".BIN".
    EXPECT_EQ(checkExtCasePath(profile.path(), result.table[4]), presets() + u"/04.BIN"_s);
    EXPECT_TRUE(twoSpellingsText(result.index).isEmpty());
}

// Skipped where the file system does not tell spellings apart, because the extra files could not
// exist there.
TEST_F(Scan, twoSpellingsOfOneSlotUseLowerCaseAndSaySo) {
    put(u"02.bin"_s, "lower");
    const bool caseSensitive = !QFileInfo::exists(presets() + u"/02.BIN"_s);
    if (!caseSensitive)
        GTEST_SKIP() << "one file answers to every spelling on this file system";
    put(u"02.BIN"_s, "upper");
    put(u"02.Bin"_s, "mixed");
    put(u"03.Bin"_s, "mixed");
    put(u"03.BIN"_s, "upper");
    const ScanResult result = scan();
    // Lower case is used whenever it exists; otherwise "03.BIN" wins over "03.Bin".
    EXPECT_EQ(kept(result.table[2]), QByteArray("lower"));
    EXPECT_EQ(kept(result.table[3]), QByteArray("upper"));
    EXPECT_EQ(twoSpellingsText(result.index),
              (QStringList{u"Slot 2 has 02.BIN and 02.Bin and 02.bin; 02.bin is used."_s,
                           u"Slot 3 has 03.BIN and 03.Bin; 03.BIN is used."_s}));
}

// An empty folder gives no rows, while a zero-byte slot file counts as filled with empty contents.
TEST_F(Scan, zeroByteFileIsNotEmptyAndNoSlotFileGivesNoSlots) {
    EXPECT_TRUE(scan().complete());
    EXPECT_TRUE(scan().table.empty());
    put(u"00.bin"_s, QByteArray());
    const ScanResult result = scan();
    ASSERT_EQ(result.table.size(), 1u);
    EXPECT_EQ(kept(result.table[0]), QByteArray());
}

// A slot that cannot be read keeps the reason and the file name, is not counted as empty, and the
// scan goes on.
TEST_F(Scan, slotThatCannotBeReadIsShownAndTheScanGoesOn) {
    put(u"00.bin"_s, "a");
    QDir(presets()).mkdir(u"02.bin"_s);
    put(u"04.bin"_s, "e");
    const ScanResult result = scan();
    ASSERT_TRUE(result.complete());
    ASSERT_EQ(result.table.size(), 5u);
    EXPECT_EQ(result.table[2].unreadable, u"Is a directory"_s);
    EXPECT_EQ(result.table[2].unreadableName, u"02.bin"_s);
    EXPECT_FALSE(result.table[2].isEmpty());
    EXPECT_EQ(kept(result.table[4]), QByteArray("e"));
}

TEST_F(Scan, readsOnlyTheFirst656BytesOfASlotFile) {
    // The process's read count also holds what else the process reads meanwhile (under Wine, its talk with the
    // Wine server): a large file and a bound well below its size tell a head read from a whole one.
    constexpr qsizetype kSize = qsizetype(64) * 1024;
    const QByteArray preset = presetBytes("CAR", "name", 1, kSize);
    put(u"00.bin"_s, preset);
    const qint64 before = bytesReadSoFar();
    const ScanResult result = scan();
    // A negative count means the platform gives none, so the bound is not checked.
    if (before >= 0) {
        EXPECT_LT(bytesReadSoFar() - before, kSize / 4) << "the whole file was read";
    }
    ASSERT_EQ(result.table.size(), 1u);
    // The row keeps only the first 72 bytes, yet its fingerprint equals the whole file's, which
    // only depends on bytes 72 to 655.
    EXPECT_EQ(result.table[0].file->head, preset.left(72));
    EXPECT_EQ(result.table[0].file->fingerprint, slotfile::fingerprint(preset));
}

// A backup alone makes its slot a row, so the backup of 02 gives three rows, with slot 02 empty.
TEST_F(Scan, slotWithBackupsButNoFileKeepsItsLine) {
    put(u"00.bin"_s, "a");
    put(u"02_2024-11-05 09-03-27.bak"_s, "kept");
    put(u"00_2024-11-05 09-03-27.081500.bak"_s, "kept");
    const ScanResult result = scan();
    ASSERT_EQ(result.table.size(), 3u);
    EXPECT_TRUE(result.table[0].hasBackups);
    EXPECT_FALSE(result.table[1].hasBackups);
    EXPECT_TRUE(result.table[2].isEmpty());
    EXPECT_TRUE(result.table[2].hasBackups);
}

// A name shaped like a backup whose date cannot be is no backup: it gives the slot no line of its own, as the
// restore dialog would find nothing to restore.
TEST_F(Scan, backupNameWithoutARealDateIsNoBackup) {
    // Month 13 and day 45 make this name no backup, so slot 05 adds no row.
    put(u"00.bin"_s, "a");
    put(u"05_2024-13-45 10-00-00.bak"_s, "kept");
    EXPECT_EQ(scan().table.size(), 1u);
}

// What the watch names is read again, and only that; the table ends as a fresh scan would give it.
TEST_F(Scan, updateReadsWhatChangedAndEndsAsAFreshScan) {
    put(u"00.bin"_s, presetBytes("A", "", 1));
    put(u"02.bin"_s, presetBytes("B", "", 2));
    ScanResult listed = scan();
    // Returns the row indexes whose contents changed.
    const auto update = [&](const QStringList& names) {
        return updateSlots(profile.path(), names, listed.index, listed.table);
    };
    auto sameAsFreshScan = [&] {
        const ScanResult fresh = scan();
        if (fresh.table.size() != listed.table.size())
            return false;
        for (size_t i = 0; i < fresh.table.size(); ++i) {
            const Slot &a = fresh.table[i], &b = listed.table[i];
            if (a.label != b.label || a.hasBackups != b.hasBackups || a.unreadable != b.unreadable ||
                a.file.has_value() != b.file.has_value() || (a.file && !sameBytes(*a.file, *b.file)))
                return false;
        }
        return true;
    };
    // Written in place, a new highest slot, a backup of an empty slot, an unrelated name.
    put(u"02.bin"_s, presetBytes("B2", "", 3));
    put(u"07.bin"_s, presetBytes("C", "", 4));
    put(u"01_2024-11-05 09-03-27.bak"_s, "kept");
    put(u"notes.txt"_s, "x");
    EXPECT_EQ(update({u"02.bin"_s, u"07.bin"_s, u"01_2024-11-05 09-03-27.bak"_s, u"notes.txt"_s}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(sameAsFreshScan());
    // An unchanged file named again changes nothing.
    EXPECT_TRUE(update({u"00.bin"_s}).empty());
    // The highest slots go: the table shrinks to the slot with the backup.
    QFile::remove(presets() + u"/07.bin"_s);
    QFile::remove(presets() + u"/02.bin"_s);
    // The table shrinks to two rows, because slot 01 keeps its backup; rows 2 to 7 are reported as
    // changed because they went away.
    EXPECT_EQ(update({u"07.bin"_s, u"02.bin"_s}), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(listed.table.size(), 2u);
    EXPECT_TRUE(sameAsFreshScan());
#ifndef Q_OS_WIN
    // A second spelling of a slot's file comes, then the first goes.
    put(u"00.BIN"_s, presetBytes("UPPER", "", 5));
    // "00.bin" is still the file that is read, so the new spelling changes no row's contents.
    EXPECT_TRUE(update({u"00.BIN"_s}).empty()); // "00.bin" is still the one read
    EXPECT_EQ(twoSpellingsText(listed.index), QStringList{u"Slot 0 has 00.BIN and 00.bin; 00.bin is used."_s});
    QFile::remove(presets() + u"/00.bin"_s);
    // Once the lower-case file is gone, row 0 is read again from "00.BIN".
    EXPECT_EQ(update({u"00.bin"_s}), std::vector<int>{0});
    EXPECT_EQ(listed.table[0].file->fileName, u"00.BIN"_s);
    EXPECT_TRUE(sameAsFreshScan());
#endif
}

TEST_F(Scan, vanishedPresetsFolderIsReported) {
    QDir(presets()).removeRecursively();
    const ScanResult result = scan();
    EXPECT_FALSE(result.complete());
    EXPECT_TRUE(result.error.contains(u"Presets"_s));
}

// Each line is the label, the XNAME and, in parentheses, the name recorded for the fingerprint. An
// empty recorded name gives "()", no recorded name gives no parentheses, and an empty file gives
// nothing after the label.
TEST(DisplayLine, showsXnameAndNameWhenKnown) {
    TemporaryWorkingDir cwd;
    const QByteArray named = presetBytes("CAR", "field", 1);
    const QByteArray emptyName = presetBytes("CAR2", "field", 2);
    // The constructor's map gives names by fingerprint, which is where slot 05's name comes from.
    PresetRegistry registry(PresetRegistry::kFileName, {{slotfile::fingerprint(presetBytes("X", "", 9)), u"BL2"_s}});
    ASSERT_TRUE(registry.slotPresetNameHash(slotfile::fingerprintRegion(named), u"Mine"_s));
    ASSERT_TRUE(registry.slotPresetNameHash(slotfile::fingerprintRegion(emptyName), QString()));
    const std::vector<Slot> table{{u"00"_s, slotFileOf(named, u"00.bin"_s, named.size())},
                                  {u"01"_s, slotFileOf(emptyName, u"01.bin"_s, emptyName.size())},
                                  {u"02"_s, std::nullopt},
                                  {u"03"_s, slotFileOf(QByteArray(), u"03.bin"_s, 0)},
                                  {u"04"_s, slotFileOf(presetBytes("CAR", "field", 3), u"04.BIN"_s, 0)},
                                  {u"05"_s, slotFileOf(presetBytes("STOCKX", "", 9), u"05.bin"_s, 0)},
                                  {u"06"_s, std::nullopt, u"Permission denied"_s, u"06.bin"_s}};
    EXPECT_EQ(displayLines(table, registry),
              (QStringList{u"00 - CAR (Mine)"_s, u"01 - CAR2 ()"_s, u"02 - (empty)"_s, u"03 - "_s, u"04 - CAR"_s,
                           u"05 - STOCKX (BL2)"_s, u"06 - (unreadable: Permission denied)"_s}));
}

} // namespace
