// Entries named like preset files that are not plain preset files: pipes, devices, huge sparse files, folders,
// link loops. None may stop or freeze the program, and none may hide the other slots. Each case runs under a
// watchdog, so a hang fails the suite instead of stalling it.
#include "slots/session/windowstate.h"
#include "slots/writing/slotimporter.h"
#include "slots/writing/slotsaver.h"
#include "slots/writing/slotwriterules.h"
#include "support/session.h"

#include "formats/slotpresetfile.h"
#include "slots/listing/slottable.h"
#include "slots/writing/xnametool.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

#ifdef Q_OS_UNIX

// This fixture builds a profile with readable slots 00 and 04. The state, rules, saver and
// importer share one profile and registry; members are built in declaration order, and each one
// takes the members above it.
class OddEntries : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    QString folder = cwd.file(u"profile"_s);
    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
    StartFolders folders{dirs};
    WindowState state{profile, registry, folders};
    SlotWriteRules rules{state.profile(), registry};
    SlotSaver saver{rules, folders};
    SlotImporter importer{rules, folders};

    void SetUp() override {
        QDir().mkpath(folder + u"/Presets"_s);
        writeFile(slot(u"00.bin"_s), presetBytes("CAR", "first", 1));
        writeFile(slot(u"04.bin"_s), presetBytes("CAR", "last", 4));
    }
    QString slot(const QString& name) const { return folder + u"/Presets/"_s + name; }
    // The named pipe has no writer, so a blocking open for reading would hang, which the watchdog
    // turns into a failure.
    void fifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }
};

TEST_F(OddEntries, scanShowsEachOddSlotAndGoesOnPastIt) {
    // Slots 01 to 07 are a pipe, a /dev/zero link, a self-link, a folder, a link to a folder and a
    // /dev/urandom link, placed between the real 00 and 04.
    fifo(slot(u"01.bin"_s));
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, slot(u"02.bin"_s)));
    ASSERT_TRUE(QFile::link(slot(u"03.bin"_s), slot(u"03.bin"_s))); // a link to itself
    QDir().mkdir(slot(u"05.bin"_s));
    ASSERT_TRUE(QFile::link(folder, slot(u"06.bin"_s)));
    ASSERT_TRUE(QFile::link(u"/dev/urandom"_s, slot(u"07.bin"_s)));
    const Watchdog watchdog(20s, "opening a profile with odd slot entries");
    const auto out = openProfile(state, folder);
    const QStringList lines = state.lines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], u"00 - CAR"_s);
    EXPECT_EQ(lines[1], u"01 - (unreadable: not a regular file)"_s);
    EXPECT_EQ(lines[2], u"02 - (unreadable: not a regular file)"_s);
    // The self-link's text comes from the system error, so only its start is checked.
    EXPECT_TRUE(lines[3].startsWith(u"03 - (unreadable: "_s)) << lines[3];
    EXPECT_EQ(lines[4], u"04 - CAR"_s);
    EXPECT_EQ(lines[5], u"05 - (unreadable: Is a directory)"_s);
    EXPECT_EQ(lines[6], u"06 - (unreadable: Is a directory)"_s);
    EXPECT_EQ(lines[7], u"07 - (unreadable: not a regular file)"_s);
    // One box names them all.
    ASSERT_EQ(out.errors.size(), 1);
    for (const char* name : {"01.bin", "02.bin", "03.bin", "05.bin", "06.bin", "07.bin"})
        EXPECT_TRUE(out.errors[0].contains(QString::fromLatin1(name))) << name;
    // An unreadable slot cannot be saved, imported into or restored.
    state.select(1);
    EXPECT_FALSE(state.editorEnabled());
    EXPECT_FALSE(state.restoreEnabled());
    // A rescan after an operation tells the same slots no second time.
    state.select(0);
    // Saving into 00 rescans the folder. The save's errors must be empty, which shows the odd
    // slots are not reported a second time.
    const auto check = checkSave(saver, state, u"Again"_s);
    ASSERT_TRUE(check.target) << check.refused.errors.join(u'\n');
    const auto saved = saver.saveSlot(*check.target);
    EXPECT_TRUE(saved.errors.isEmpty()) << saved.errors.join(u'\n');
}

TEST_F(OddEntries, hugeSparseSlotFileIsReadOnlyAsFarAsNeeded) {
    {
        QFile huge(slot(u"01.bin"_s));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // resize writes no data, so the 2 GiB file is a hole that takes no disk blocks.
        ASSERT_TRUE(huge.resize(qint64(2) << 30)); // 2 GiB, no block of it on the disk
    }
    const Watchdog watchdog(20s, "opening a profile with a 2 GiB slot file");
    const qint64 before = bytesReadSoFar();
    const auto out = openProfile(state, folder);
    // A negative count from bytesReadSoFar skips the bound.
    if (before >= 0) {
        EXPECT_LT(bytesReadSoFar() - before, 1 << 20) << "the scan read far more than the 656 bytes it uses";
    }
    EXPECT_TRUE(out.errors.isEmpty());
    // The fingerprint is the MD5 of 584 zero bytes, the part of the sparse file that is read.
    EXPECT_EQ(profile.presetSlotList[1].file->fingerprint, slotfile::md5Hex(QByteArray(584, '\0')));
}

TEST_F(OddEntries, importAndXnameToolRefuseWhatIsNotAPresetFile) {
    ASSERT_TRUE(openProfile(state, folder).errors.isEmpty());
    state.select(0);
    fifo(cwd.file(u"pipe.bin"_s));
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, cwd.file(u"zero.bin"_s)));
    {
        QFile huge(cwd.file(u"huge.bin"_s));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(100) << 20));
    }
    const Watchdog watchdog(20s, "importing a pipe, a device and a huge file");
    // The pipe and the device are refused as non-regular files, and the 100 MB file because it is
    // over 16 MB.
    const std::pair<QString, QString> cases[] = {
        {u"pipe.bin"_s, u"not a regular file"_s},
        {u"zero.bin"_s, u"not a regular file"_s},
        {u"huge.bin"_s, u"larger than 16 MB"_s},
    };
    for (const auto& [name, reason] : cases) {
        const auto out = importer.importSlot(*state.listedSlot(), cwd.file(name));
        ASSERT_EQ(out.errors.size(), 1) << name;
        EXPECT_TRUE(out.errors[0].contains(reason)) << out.errors[0];
        // checkDrop returns true for these paths, so the refusal comes only from importSlot.
        EXPECT_TRUE(importer.checkDrop({QUrl::fromLocalFile(cwd.file(name))}, 0)); // refused by the import itself
        const auto opened = xnametool::openSerPreset(cwd.file(name));
        ASSERT_FALSE(opened);
        EXPECT_TRUE(opened.error().contains(reason)) << opened.error();
    }
    // After every refusal, slot 00 still holds its bytes and no backup has been written.
    EXPECT_EQ(readFile(slot(u"00.bin"_s)), presetBytes("CAR", "first", 1));
    EXPECT_TRUE(QDir(folder + u"/Presets"_s).entryList({u"*.bak"_s}).isEmpty());
}

#endif

} // namespace
