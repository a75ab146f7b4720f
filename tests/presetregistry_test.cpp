/*
 * Tests PresetRegistry, which maps the MD5 fingerprint of a preset region to a user's name and
 * writes that table to the names file in the working directory. Each test starts from an empty
 * temporary directory and a registry whose stock table holds one entry. Names are recorded with
 * slotPresetNameHash or recordName, which write the file at once, and are reread with
 * loadSlotPresetNames. The tests cover the exact file text, how missing, unusable or duplicated
 * files are kept and reported through takeNotice, skipping an unchanged file, and the size limits
 * of a merge.
 */
#include "store/presetregistry.h"

#include "formats/slotpresetfile.h"
#include "store/jsonstringmap.h"
#include "store/stockpresets.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each region is filled with a single byte, so each has its own fingerprint.
const QByteArray kRegionA = QByteArray(584, 'a');
const QByteArray kRegionB = QByteArray(584, 'b');
const QByteArray kStockRegion = QByteArray(584, 's');

// The fingerprint of a region filled with `fill`, the same value slotPresetNameHash returns for
// that region.
QString fp(char fill) {
    return slotfile::md5Hex(QByteArray(584, fill));
}

class Registry : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    // The stock table names only kStockRegion's fingerprint, so any other region's name can come
    // only from the user table.
    PresetRegistry registry{PresetRegistry::kFileName, {{slotfile::md5Hex(kStockRegion), u"BL15"_s}}};
    QByteArray namesFile() const { return readFile(PresetRegistry::kFileName); }
};

// A recorded empty name is found as an empty string, not as "no name"; only a fingerprint never
// recorded gives nullopt.
TEST_F(Registry, lookupPrefersStockThenUserAndEmptyCounts) {
    ASSERT_TRUE(registry.slotPresetNameHash(kRegionA, QString()));
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kRegionA)), QString());
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kStockRegion)), u"BL15"_s);
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kRegionB)), std::nullopt);
}

TEST_F(Registry, recordingAppendsNewAndReplacesInPlace) {
    const QString a = slotfile::md5Hex(kRegionA), b = slotfile::md5Hex(kRegionB);
    EXPECT_EQ(registry.slotPresetNameHash(kRegionA, u"one"_s).value(), a);
    ASSERT_TRUE(registry.slotPresetNameHash(kRegionB, u"two"_s));
    ASSERT_TRUE(registry.slotPresetNameHash(kRegionA, u"three"_s));
    // Giving a new name to a already named keeps a ahead of b in the file, and the file is an
    // object indented by four spaces with no final newline.
    EXPECT_EQ(namesFile(), platformLineEnds("{\n    \"" + a.toLatin1() + "\": \"three\",\n    \"" + b.toLatin1() +
                                            "\": \"two\"\n}"));
}

// Each name covers an escape case: an inner NUL, a quote and a backslash, control characters, a
// slash, an empty name and a character outside the BMP; the file must match the stored text byte
// for byte and read back to the same table.
TEST_F(Registry, namesFileHoldsExactlyTheExpectedTextAndReadsBack) {
    const std::pair<char, QString> names[] = {
        {1, QString::fromUtf16(u"inner\0NUL", 9)},
        {2, u"quote \" and backslash \\"_s},
        {3, u"tab\tnewline\ncr\rbs\bff\fctl\x01\x1f"
            u"del\x7f"_s},
        {4, u"slash / stays"_s},
        {5, QString()},
        {6, u"caf\u00e9 \U0001F600"_s},
    };
    for (const auto& [fill, name] : names)
        ASSERT_TRUE(registry.slotPresetNameHash(QByteArray(584, fill), name));
    EXPECT_EQ(namesFile(), expectedText(u"userPresets_escapes.txt"_s));

    PresetRegistry reader;
    ASSERT_TRUE(reader.loadSlotPresetNames());
    EXPECT_EQ(reader.userPresets(), registry.userPresets());
}

// Recording under a stock fingerprint returns success with that fingerprint, yet writes no file
// and leaves the stock name in force.
TEST_F(Registry, stockFingerprintIsNeverRecordedNorWritten) {
    EXPECT_EQ(registry.slotPresetNameHash(kStockRegion, u"mine"_s).value(), slotfile::md5Hex(kStockRegion));
    EXPECT_FALSE(QFileInfo::exists(PresetRegistry::kFileName));
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kStockRegion)), u"BL15"_s);
}

// With the file gone, loading succeeds and keeps what is in memory; a file that exists replaces
// the whole table, so "one" disappears.
TEST_F(Registry, loadReplacesTableAndMissingFileKeepsIt) {
    ASSERT_TRUE(registry.slotPresetNameHash(kRegionA, u"one"_s));
    QFile::remove(PresetRegistry::kFileName);
    ASSERT_TRUE(registry.loadSlotPresetNames());
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kRegionA)), u"one"_s);

    writeFile(PresetRegistry::kFileName, "{\"" + slotfile::md5Hex(kRegionB).toLatin1() + "\": \"edited\"}");
    ASSERT_TRUE(registry.loadSlotPresetNames());
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kRegionA)), std::nullopt);
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kRegionB)), u"edited"_s);
}

// A directory with the file's name reads as no file, but writing fails with an error naming the
// file; once the directory is gone, the next write carries the name kept in memory.
TEST_F(Registry, directoryOfThatNameCountsAsNoFileButCannotBeWritten) {
    QDir().mkdir(PresetRegistry::kFileName);
    EXPECT_TRUE(registry.loadSlotPresetNames());
    const auto recorded = registry.slotPresetNameHash(kRegionA, u"one"_s);
    ASSERT_FALSE(recorded);
    EXPECT_TRUE(recorded.error().contains(PresetRegistry::kFileName)) << recorded.error().toStdString();
    // The name stands in memory and goes out with the next successful write.
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kRegionA)), u"one"_s);
    QDir().rmdir(PresetRegistry::kFileName);
    ASSERT_TRUE(registry.slotPresetNameHash(kRegionB, u"two"_s));
    EXPECT_TRUE(namesFile().contains("\"one\"")) << namesFile().toStdString();
}

// A file that cannot be used fails the load, keeps the names in memory and gives the same message
// on every load; the next write first moves the exact bytes aside to a ".unusable-" file, reports
// its absolute native path in a notice once, and the file then reloads with both names.
TEST_F(Registry, unusableFileIsReportedKeptAsideAndNeverLost) {
    ASSERT_TRUE(registry.slotPresetNameHash(kRegionA, u"one"_s));
    const QByteArray handEdit = "{\"abc\": 12}";
    writeFile(PresetRegistry::kFileName, handEdit);

    const Status loaded = registry.loadSlotPresetNames();
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(loaded.error().contains(PresetRegistry::kFileName));
    // Every caller can tell the user what becomes of the file.
    EXPECT_TRUE(loaded.error().contains(u"Before it next saves a name, it keeps this file beside it"_s))
        << loaded.error();
    EXPECT_EQ(registry.lookup(slotfile::md5Hex(kRegionA)), u"one"_s);
    EXPECT_EQ(registry.loadSlotPresetNames().error(), loaded.error()); // a later load says the same

    ASSERT_TRUE(registry.slotPresetNameHash(kRegionB, u"two"_s));
    const QStringList aside = QDir().entryList({PresetRegistry::kFileName + u".unusable-*"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(aside.first()), handEdit);
    const QString notice = registry.takeNotice();
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(QFileInfo(aside.first()).absoluteFilePath()))) << notice;
    EXPECT_EQ(registry.takeNotice(), QString()); // told once
    EXPECT_TRUE(registry.loadSlotPresetNames());
    EXPECT_EQ(registry.userPresets().size(), 2);
}

// With a fingerprint given twice, the load succeeds with the last value and says so once. The next
// write keeps the original text aside, so "first" survives, and the file afterwards holds three
// names.
TEST_F(Registry, nameGivenTwiceByHandIsToldTheLastOneUsedAndTheTextKeptBeforeTheNextWrite) {
    const QString a = slotfile::md5Hex(kRegionA), b = slotfile::md5Hex(kRegionB);
    const QByteArray handEdit = "{\n    \"" + a.toLatin1() + "\": \"first\",\n    \"" + b.toLatin1() +
                                "\": \"other\",\n    \"" + a.toLatin1() + "\": \"second\"\n}";
    writeFile(PresetRegistry::kFileName, handEdit);
    ASSERT_TRUE(registry.loadSlotPresetNames());
    EXPECT_EQ(registry.lookup(a), u"second"_s);
    const QString notice = registry.takeNotice();
    EXPECT_TRUE(notice.contains(a) && notice.contains(u"\"second\""_s)) << notice;
    EXPECT_TRUE(notice.contains(u"kept beside it under another name"_s)) << notice;
    EXPECT_EQ(registry.takeNotice(), QString());
    ASSERT_TRUE(registry.loadSlotPresetNames()); // the same file again: nothing new to tell
    EXPECT_EQ(registry.takeNotice(), QString());

    ASSERT_TRUE(registry.slotPresetNameHash(QByteArray(584, 'c'), u"third"_s));
    const QStringList aside = QDir().entryList({PresetRegistry::kFileName + u".unusable-*"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(aside.first()), handEdit); // "first" is not lost
    EXPECT_TRUE(registry.takeNotice().contains(aside.first()));
    PresetRegistry reader;
    ASSERT_TRUE(reader.loadSlotPresetNames());
    EXPECT_EQ(reader.userPresets().size(), 3);
    EXPECT_EQ(reader.lookup(a), u"second"_s);
    // The file is now as written: the next write keeps nothing aside.
    ASSERT_TRUE(registry.slotPresetNameHash(QByteArray(584, 'd'), u"fourth"_s));
    EXPECT_EQ(QDir().entryList({PresetRegistry::kFileName + u".unusable-*"_s}, QDir::Files).size(), 1);
    EXPECT_EQ(registry.takeNotice(), QString());
}

// After both registries have loaded the file once, loading it again twice must read fewer bytes
// than its size, so an unchanged file is not read again; bytesReadSoFar returns a negative value
// where the system cannot count.
TEST_F(Registry, fileUnchangedSinceItWasReadOrWrittenIsNotReadAgain) {
    // About 600 KB of names.
    OrderedStringMap names;
    for (int i = 0; i < 10000; ++i)
        names.set(QString::number(i).rightJustified(32, u'0'), u"name %1"_s.arg(i));
    writeFile(PresetRegistry::kFileName, jsonmap::encode(names));
    const qint64 size = QFileInfo(PresetRegistry::kFileName).size();
    PresetRegistry other;
    ASSERT_TRUE(registry.loadSlotPresetNames());
    ASSERT_TRUE(other.loadSlotPresetNames());
    const qint64 before = bytesReadSoFar();
    if (before < 0)
        GTEST_SKIP() << "this system does not tell how much a process has read";
    for (PresetRegistry* reader : {&registry, &other})
        ASSERT_TRUE(reader->loadSlotPresetNames());
    EXPECT_LT(bytesReadSoFar() - before, size);
    EXPECT_EQ(other.userPresets().size(), 10000);
    // Written by someone else: read again.
    ASSERT_TRUE(registry.recordName(fp('z'), u"new"_s));
    ASSERT_TRUE(other.loadSlotPresetNames());
    EXPECT_EQ(other.lookup(fp('z')), u"new"_s);
}

// The 17 MiB name makes the file larger than a preset file yet still accepted: one name is added,
// the overlong one is counted unusable, and its sample is kept short for the message.
TEST_F(Registry, mergeTakesANamesFileOfAnySizeUpToItsCapAndCallsAHugerOneANamesFile) {
    // Larger than any preset file, and still a names file: one name far too long for a preset, one good.
    writeFile(u"friend.txt"_s, "{\"" + slotfile::md5Hex(kRegionA).toLatin1() + "\": \"" +
                                   QByteArray(qsizetype(17) * 1024 * 1024, 'x') + "\", \"" +
                                   slotfile::md5Hex(kRegionB).toLatin1() + "\": \"good\"}");
    const auto merged = registry.mergeNamesFrom(u"friend.txt"_s);
    ASSERT_TRUE(merged) << merged.error();
    EXPECT_EQ(merged->added, 1);
    EXPECT_EQ(merged->unusable, 1);
    EXPECT_LT(merged->firstUnusable.size(), 200) << "the message would show megabytes";

    QFile huge(u"huge.txt"_s);
    // A 2 GiB sparse file is over the merge's cap and is refused with an error that calls it a
    // names file.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(2) << 30)); // 2 GiB, none of it on the disk
    huge.close();
    const auto refused = registry.mergeNamesFrom(u"huge.txt"_s);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(u"names file"_s)) << refused.error();
    EXPECT_FALSE(refused.error().contains(u"preset file"_s)) << refused.error();
}

// The stock table has 30 entries; two fingerprints are checked against their stock names.
TEST(StockTable, holdsThe30StockPresets) {
    const auto& table = vanillaPresets();
    EXPECT_EQ(table.size(), 30);
    EXPECT_EQ(table.value(u"fae6f5587feb39f55be72ad7db315acd"_s), u"M3GTRCAREERSTART"_s);
    EXPECT_EQ(table.value(u"8a7049ba86e682a32d258dff38d2138b"_s), u"CE_GTRSTREET"_s);
}

} // namespace
