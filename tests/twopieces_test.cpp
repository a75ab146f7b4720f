// The game writes a preset in two pieces: bytes 0..71 first, the rest a moment later. Save slot, run as its own
// process (crash_helper), must never put its name into that half-written preset, nor record the name for either
// preset: neither when the first piece is already there, nor when the second piece lands while the name is being
// written (the save's fsync is held back by strace, so that the game's writer process writes in between).
#include "formats/slotpresetfile.h"
#include "slots/session/windowstate.h"
#include "slots/writing/slotimporter.h"
#include "slots/writing/slotsaver.h"
#include "slots/writing/slotwriterules.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"
#include "support/fixtures.h"
#include "support/session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TwoPieces : public ::testing::Test {
  protected:
    QTemporaryDir root;
    const QByteArray old = presetBytes("GTI", "old", 3);
    const QByteArray fresh = presetBytes("GTX", "game", 30);

    QString at(const QString& name) const { return root.filePath(name); }
    QString slot() const { return at(u"profile/Presets/03.bin"_s); }
    void SetUp() override {
        QDir().mkpath(at(u"work"_s));
        QDir().mkpath(at(u"profile/Presets"_s));
        writeFile(slot(), old);
    }
    // The game's writer: bytes [from, to) of its new preset, written in place.
    void gameWritesPiece(qsizetype from, qsizetype to) const {
        QFile file(slot());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(from));
        ASSERT_EQ(file.write(fresh.mid(from, to - from)), to - from);
    }
    // Save slot with `name` on slot 3, in its own process, with extra strace options (none: not traced). What it
    // says goes to a file: a pipe that nobody reads while the test waits would block it once full.
    void startSave(QProcess& save, const QString& name, const QStringList& straceOptions = {}) const {
        const QStringList helper{
            QStringLiteral(SLOTMARK_CRASH_HELPER), u"save"_s, at(u"work"_s), at(u"profile"_s), u"3"_s, name};
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"ASAN_OPTIONS"_s, environment.value(u"ASAN_OPTIONS"_s) + u":detect_leaks=0"_s);
        save.setProcessEnvironment(environment);
        save.setStandardErrorFile(at(u"save.err"_s));
        if (straceOptions.isEmpty())
            save.start(helper.first(), helper.mid(1));
        else
            save.start(u"strace"_s, QStringList{u"-f"_s, u"-qq"_s, u"-o"_s, u"/dev/null"_s} + straceOptions + helper);
    }
    QByteArray told() const { return readFile(at(u"save.err"_s)); }
    QByteArray namesFile() const { return readFile(at(u"work/Slotmark_userPresets.txt"_s)); }
};

// The list was read before the game began; the game's writer process has written its first piece and waits.
TEST_F(TwoPieces, saveWritesNoNameIntoAPresetWhoseFirstPieceIsThere) {
    ProfileState profile;
    PresetRegistry registry(at(u"work/Slotmark_userPresets.txt"_s));
    UserDirPaths dirs(at(u"work/Slotmark_userDirPaths.txt"_s));
    StartFolders folders(dirs);
    WindowState state(profile, registry, folders);
    SlotWriteRules rules(state.profile(), registry);
    SlotSaver saver(rules, folders);
    SlotImporter importer(rules, folders);
    ASSERT_TRUE(openProfile(state, at(u"profile"_s)).errors.isEmpty());
    state.select(3);

    writeFile(at(u"first.piece"_s), fresh.left(72));
    writeFile(at(u"second.piece"_s), fresh.mid(72));
    QProcess game;
    game.start(u"sh"_s, {u"-c"_s,
                         u"dd of=\"$1\" conv=notrunc status=none < \"$2\" && echo first && read go && "
                         u"dd of=\"$1\" bs=72 seek=1 conv=notrunc status=none < \"$3\""_s,
                         u"game"_s, slot(), at(u"first.piece"_s), at(u"second.piece"_s)});
    ASSERT_TRUE(game.waitForReadyRead(30000)); // "first": the first piece is written, the game pauses
    const auto check = checkSave(saver, state, u"Mine"_s);
    if (check.target)
        EXPECT_FALSE(saver.saveSlot(*check.target).errors.isEmpty());
    else
        EXPECT_FALSE(check.refused.errors.isEmpty());
    game.write("go\n");
    game.closeWriteChannel();
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(readFile(slot()), fresh);
    EXPECT_EQ(registry.lookup(slotfile::fingerprint(fresh)), std::nullopt);
    EXPECT_EQ(registry.lookup(slotfile::fingerprint(old)), std::nullopt);
}

TEST_F(TwoPieces, secondPieceLandingWhileTheNameIsWrittenRecordsNoName) {
    if (QStandardPaths::findExecutable(u"strace"_s).isEmpty())
        GTEST_SKIP() << "strace is not installed";
    // The save's sync is held back for a moment, so that the game's write lands between its write and its check.
    QProcess save;
    startSave(save, u"Mine"_s,
              {u"-e"_s, u"trace=fsync,fdatasync"_s, u"-e"_s, u"inject=fsync,fdatasync:delay_enter=1500000"_s});
    ASSERT_TRUE(save.waitForStarted());
    // The name is in the page cache as soon as it is written: then the game writes its preset, both pieces.
    const QDeadlineTimer deadline(60000);
    while (!readFile(slot()).mid(40, 4).startsWith("Mine") && !deadline.hasExpired() &&
           save.state() != QProcess::NotRunning)
        QThread::msleep(5);
    ASSERT_TRUE(readFile(slot()).mid(40, 4).startsWith("Mine")) << told().constData();
    gameWritesPiece(0, 72);
    gameWritesPiece(72, fresh.size());
    ASSERT_TRUE(save.waitForFinished(60000));
    EXPECT_EQ(save.exitCode(), 1) << told().constData();
    EXPECT_TRUE(told().contains("Slot 3 changed while the name was being written")) << told().constData();
    EXPECT_FALSE(namesFile().contains("Mine")) << namesFile().constData();
    EXPECT_EQ(readFile(slot()), fresh);
}

} // namespace
