// The operations on an open profile, without a window: what each does to the files and what it tells.
#include "slots/session/windowstate.h"
#include "slots/writing/namestools.h"
#include "slots/writing/restorechoices.h"
#include "slots/writing/slotimporter.h"
#include "slots/writing/slotsaver.h"
#include "slots/writing/slotwriterules.h"
#include "support/session.h"

#include "base/sharedlock.h"
#include "formats/slotpresetfile.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"
#include "support/fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One window's state and operations.
struct Window {
    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
    StartFolders folders{dirs};
    WindowState state{profile, registry, folders};
    SlotWriteRules rules{state.profile(), registry};
    SlotSaver saver{rules, folders};
    SlotImporter importer{rules, folders};
    NamesTools names{state.profile(), registry};

    std::optional<SaveTarget> target(const QString& name) { return checkSave(saver, state, name).target; }
    static OperationResult failed(const QString& why) {
        OperationResult out;
        out.errors.append(why);
        return out;
    }
    // Save slot and Save slot as as the window runs them, the user answering any question with `yes`.
    OperationResult save(const QString& name, bool yes = false) { return saveAs(name, {}, yes); }
    OperationResult saveAs(const QString& name, const QString& path, bool yes = false) {
        const auto check = checkSave(saver, state, name);
        if (!check.target)
            return check.refused;
        const SaveTarget& target = *check.target;
        if (!target.question.isEmpty() && !yes)
            return failed(u"asked: "_s + target.question);
        return path.isEmpty() ? saver.saveSlot(target) : saver.saveSlotAs(target, path);
    }
    OperationResult import(const QString& chosen, const BackupStamp& started) {
        const auto listed = listedAt(state, started);
        return listed ? importer.importSlot(*listed, chosen) : OperationResult{};
    }
    OperationResult restore(const QString& backup) {
        const auto listed = state.listedSlot(true);
        return listed ? importer.restoreBackup(*listed, backup) : OperationResult{};
    }
};

class Operations : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    QString folder = cwd.file(u"profile"_s);
    const QByteArray gti = presetBytes("GTI", "old name", 3);
    Window a;

    void SetUp() override {
        QDir().mkpath(folder + u"/Presets"_s);
        put(u"00.bin"_s, presetBytes("VAN", "", 1));
        put(u"03.bin"_s, gti);
    }
    // A test that shortens the lock wait gets the program's own back.
    const std::chrono::milliseconds programsWait = SharedLock::waitTime();
    void TearDown() override { SharedLock::setWaitTime(programsWait); }
    QString slot(const QString& name) const { return folder + u"/Presets/"_s + name; }
    static void setModified(const QString& path, const QDateTime& when) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    void put(const QString& name, const QByteArray& bytes) { writeFile(slot(name), bytes); }
    QStringList backups(const QString& label = u"03"_s) const {
        return QDir(folder + u"/Presets"_s).entryList({label + u"_*.bak"_s}, QDir::Files, QDir::Name);
    }
    static void expectNoErrors(const OperationResult& out) {
        EXPECT_TRUE(out.errors.isEmpty()) << out.errors.join(u"\n---\n"_s);
    }
    // Opens the profile in `window` and selects line `row`.
    static void openAndSelect(Window& window, const QString& folder, int row) {
        expectNoErrors(openProfile(window.state, folder));
        window.state.select(row);
    }
};

TEST_F(Operations, openListsTheSlotsAndRemembersTheFolder) {
    const auto out = openProfile(a.state, folder);
    expectNoErrors(out);
    EXPECT_TRUE(out.folderOpened && out.listChanged);
    EXPECT_EQ(a.state.lines(), (QStringList{u"00 - VAN"_s, u"01 - (empty)"_s, u"02 - (empty)"_s, u"03 - GTI"_s}));
    EXPECT_EQ(a.dirs.value(UserDirPaths::kOpenProfileDir), folder);
    EXPECT_EQ(openProfile(a.state, QString()).listChanged, false); // a cancelled chooser
}

TEST_F(Operations, choosingThePresetsFolderItselfOpensItsProfile) {
    const auto out = openProfile(a.state, folder + u"/Presets"_s);
    expectNoErrors(out);
    EXPECT_EQ(a.profile.openFolderPath, folder);
    EXPECT_TRUE(out.status.contains(u"the profile folder that holds the chosen \"Presets\" folder"_s)) << out.status;
    EXPECT_EQ(a.state.lines().size(), 4);
}

TEST_F(Operations, saveSlotWritesTheNameRecordsItAndShowsIt) {
    openAndSelect(a, folder, 3);
    const auto out = a.save(u"Zed"_s);
    expectNoErrors(out);
    EXPECT_EQ(readFile(slot(u"03.bin"_s)), withNameField(gti, "Zed"));
    EXPECT_EQ(a.state.lines()[3], u"03 - GTI (Zed)"_s);
    EXPECT_TRUE(out.listChanged && out.editorReload);
    EXPECT_EQ(out.status, u"Slot 3 saved"_s);
}

TEST_F(Operations, nameThatCannotBeRecordedStillLeavesTheListTrueToTheFiles) {
    openAndSelect(a, folder, 3);
    QDir().mkdir(PresetRegistry::kFileName); // the names file cannot be written
    for (const bool saveAs : {false, true}) {
        const QString name = saveAs ? u"Copy"_s : u"Zed"_s;
        const auto out = saveAs ? a.saveAs(name, cwd.file(u"copy.bin"_s)) : a.save(name);
        ASSERT_EQ(out.errors.size(), 1);
        EXPECT_TRUE(out.errors[0].contains(PresetRegistry::kFileName)) << out.errors[0];
        EXPECT_TRUE(out.listChanged && out.editorReload);
        EXPECT_TRUE(out.status.isEmpty());
        // The list shows the slot as its file and the names in memory now have it.
        EXPECT_EQ(a.state.lines()[3], u"03 - GTI (%1)"_s.arg(name));
    }
    EXPECT_EQ(readFile(slot(u"03.bin"_s)), withNameField(gti, "Zed"));
}

// The game (or another window) replaced a slot's preset after the name was typed for the old one: the user is
// asked before anything is written, and the name goes to the preset the user agreed to.
TEST_F(Operations, saveIntoASlotHoldingAnotherPresetAsksFirst) {
    ASSERT_TRUE(a.registry.recordName(slotfile::fingerprint(gti), u"My old tune"_s));
    const QByteArray fresh = presetBytes("GTX", "from the game", 30);
    for (const bool saveAs : {false, true}) {
        put(u"03.bin"_s, gti);
        openAndSelect(a, folder, 3);
        a.state.userTyped(u"Fresh"_s);
        put(u"03.bin"_s, fresh);
        setModified(slot(u"03.bin"_s), QDateTime::currentDateTime().addSecs(-5)); // whole: written a while ago
        // The list follows the game's write, as the watch tells it.
        FolderChanges changes;
        changes.presetsNames = {u"03.bin"_s};
        a.state.follow(changes);
        const auto target = a.target(u"Fresh"_s);
        ASSERT_TRUE(target);
        // The second time round the game's preset has the name the first gave it.
        EXPECT_EQ(target->question,
                  u"Slot 3 now holds GTX (%1), not the preset this name was typed for (GTI (My old tune)). "
                  u"Save \"Fresh\" into it?"_s.arg(saveAs ? u"Fresh"_s : u"from the game"_s));
        EXPECT_EQ(readFile(slot(u"03.bin"_s)), fresh);
        const auto out = saveAs ? a.saveAs(u"Fresh"_s, cwd.file(u"copy.bin"_s), true) : a.save(u"Fresh"_s, true);
        expectNoErrors(out);
        EXPECT_EQ(readFile(saveAs ? cwd.file(u"copy.bin"_s) : slot(u"03.bin"_s)), withNameField(fresh, "Fresh"));
        EXPECT_EQ(a.registry.lookup(slotfile::fingerprint(gti)), u"My old tune"_s);
        EXPECT_EQ(a.registry.lookup(slotfile::fingerprint(fresh)), u"Fresh"_s);
    }
}

// Between the check (before the dialogs) and the write, the file changed: nothing is written into it.
TEST_F(Operations, saveIntoASlotThatChangedSinceTheCheckWritesNothingAndSaysWhatItHolds) {
    ASSERT_TRUE(a.registry.recordName(slotfile::fingerprint(gti), u"My old tune"_s));
    const QByteArray fresh = presetBytes("GTI", "from the game", 30);
    for (const bool saveAs : {false, true}) {
        put(u"03.bin"_s, gti);
        openAndSelect(a, folder, 3);
        const auto target = a.target(u"Fresh"_s);
        ASSERT_TRUE(target && target->question.isEmpty());
        put(u"03.bin"_s, fresh);
        setModified(slot(u"03.bin"_s), QDateTime::currentDateTime().addSecs(-5)); // a while ago, not this moment
        const auto out = saveAs ? a.saver.saveSlotAs(*target, cwd.file(u"copy.bin"_s)) : a.saver.saveSlot(*target);
        ASSERT_EQ(out.errors.size(), 1);
        EXPECT_EQ(out.errors[0], u"Slot 3 changed on disk since it was listed: it now holds GTI (from the game). "
                                 u"Nothing was written; the list now shows the slot as it is."_s);
        EXPECT_TRUE(out.listChanged);
        // Nothing was typed: once the result is in, the editor shows the slot as it is now.
        a.state.apply(out);
        EXPECT_EQ(a.state.editorText(), u"from the game"_s);
        EXPECT_EQ(readFile(slot(u"03.bin"_s)), fresh);
        EXPECT_FALSE(QFileInfo::exists(cwd.file(u"copy.bin"_s)));
        EXPECT_EQ(a.registry.lookup(slotfile::fingerprint(gti)), u"My old tune"_s);
        EXPECT_EQ(a.registry.lookup(slotfile::fingerprint(fresh)), std::nullopt);
        EXPECT_EQ(loadSlot(a.state, 3), u"from the game"_s); // the table was read again
    }
}

// A file the game wrote a moment ago may be half written: it is not described as a preset.
TEST_F(Operations, slotBeingWrittenThisMomentIsNotDescribed) {
    openAndSelect(a, folder, 3);
    const auto target = a.target(u"Fresh"_s);
    ASSERT_TRUE(target);
    put(u"03.bin"_s, presetBytes("GT", "half", 30).left(72)); // the first piece of the game's write
    const auto out = a.saver.saveSlot(*target);
    ASSERT_EQ(out.errors.size(), 1);
    EXPECT_EQ(out.errors[0], u"Slot 3 is being written by another program at this moment (the game?). Nothing was "
                             u"written; please try again in a moment."_s);
    EXPECT_EQ(readFile(slot(u"03.bin"_s)), presetBytes("GT", "half", 30).left(72));
}

// Window A saves slot 3 while window B imports into it: A's name must not land in B's backup.
TEST_F(Operations, twoWindowsOnOneSlotNeverWriteIntoEachOthersFiles) {
    Window b;
    openAndSelect(a, folder, 3);
    openAndSelect(b, folder, 3);
    const auto target = a.target(u"A's name"_s);
    ASSERT_TRUE(target && target->question.isEmpty());
    const QByteArray imported = presetBytes("GTI", "imported by B", 40);
    writeFile(cwd.file(u"pick.bin"_s), imported);
    expectNoErrors(b.import(cwd.file(u"pick.bin"_s), localNow()));
    const auto out = a.saver.saveSlot(*target);
    ASSERT_EQ(out.errors.size(), 1);
    EXPECT_TRUE(out.errors[0].startsWith(u"Slot 3 "_s)) << out.errors[0];
    EXPECT_TRUE(out.errors[0].contains(u"Nothing was written"_s)) << out.errors[0];
    EXPECT_EQ(readFile(slot(u"03.bin"_s)), imported);
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(readFile(slot(backups().at(0))), gti);
}

TEST_F(Operations, importKeepsTheReplacedFileAndTheSlotsSpelling) {
    put(u"03.bin"_s, QByteArray());
    QFile::remove(slot(u"03.bin"_s));
    put(u"03.BIN"_s, gti);
    openAndSelect(a, folder, 3);
    const QByteArray chosen = presetBytes("GTI", "new", 4);
    writeFile(cwd.file(u"pick.bin"_s), chosen);
    const BackupStamp started{2024, 11, 5, 9, 3, 27, 81500};
    const auto out = a.import(cwd.file(u"pick.bin"_s), started);
    expectNoErrors(out);
    EXPECT_EQ(readFile(slot(u"03.BIN"_s)), chosen);
    EXPECT_EQ(readFile(slot(u"03_2024-11-05 09-03-27.081500.bak"_s)), gti);
    EXPECT_EQ(QDir(folder + u"/Presets"_s).entryList({u"03.*"_s}), QStringList{u"03.BIN"_s});
    EXPECT_EQ(a.state.lines()[3], u"03 - GTI (new)"_s);
    EXPECT_EQ(a.dirs.value(UserDirPaths::kImportSlotDir), cwd.path());
}

TEST_F(Operations, importIntoASlotWhoseFileVanishedIsRefused) {
    put(u"04.bin"_s, presetBytes("VAN", "", 9));
    openAndSelect(a, folder, 3);
    QFile::remove(slot(u"03.bin"_s));
    writeFile(cwd.file(u"pick.bin"_s), presetBytes("OTHER", "", 4));
    const auto out = a.import(cwd.file(u"pick.bin"_s), localNow());
    ASSERT_EQ(out.errors.size(), 1);
    EXPECT_TRUE(out.errors[0].startsWith(u"Slot 3 changed on disk since it was listed: it now holds no preset file."_s))
        << out.errors[0];
    EXPECT_FALSE(QFileInfo::exists(slot(u"03.bin"_s)));
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(a.state.lines()[3], u"03 - (empty)"_s);
}

TEST_F(Operations, slotThatLostItsFileCanBeRestoredFromItsBackups) {
    put(u"05_2024-01-01 10-00-00.bak"_s, presetBytes("GTI", "kept", 5));
    openAndSelect(a, folder, 5);
    EXPECT_EQ(a.state.lines()[5], u"05 - (empty)"_s);
    EXPECT_FALSE(a.state.editorEnabled());
    ASSERT_TRUE(a.state.restoreEnabled());
    auto choices = RestoreChoices::list(a.profile, a.registry, 5);
    ASSERT_TRUE(choices && choices->size() == 1);
    choices.value().readMore(10);
    EXPECT_TRUE(choices->notRestorable(0).isEmpty());
    const auto out = a.restore(choices->pathOf(0));
    expectNoErrors(out);
    EXPECT_EQ(readFile(slot(u"05.bin"_s)), presetBytes("GTI", "kept", 5));
    EXPECT_EQ(backups(u"05"_s).size(), 1); // nothing to keep: no new backup
    EXPECT_EQ(a.state.lines()[5], u"05 - GTI (kept)"_s);
    EXPECT_TRUE(out.status.endsWith(u" restored to slot 5"_s));
}

TEST_F(Operations, backupOfAnotherXnameIsNotOfferedForRestore) {
    put(u"03_2024-01-01 10-00-00.bak"_s, presetBytes("OTHER", "x", 6));
    put(u"03_2024-01-02 10-00-00.bak"_s, presetBytes("GTI", "y", 7));
    openAndSelect(a, folder, 3);
    auto choices = RestoreChoices::list(a.profile, a.registry, 3);
    ASSERT_TRUE(choices && choices->size() == 2);
    EXPECT_EQ(choices.value().readMore(10), 0);
    EXPECT_EQ(choices->readSoFar(), 2);
    EXPECT_TRUE(choices->notRestorable(0).isEmpty()); // the newest
    EXPECT_EQ(choices->notRestorable(1), u"XNAME OTHER, not the slot's GTI"_s);
}

TEST_F(Operations, slotOperationWaitsForTheLockAndWritesNothingWithout) {
    openAndSelect(a, folder, 3);
    QLockFile other(SharedLock::kFileName);
    ASSERT_TRUE(other.tryLock(0));
    SharedLock::setWaitTime(std::chrono::milliseconds(100));
    writeFile(cwd.file(u"pick.bin"_s), presetBytes("GTI", "new", 4));
    for (const auto& out : {a.save(u"Zed"_s), a.import(cwd.file(u"pick.bin"_s), localNow()),
                            a.saveAs(u"Zed"_s, cwd.file(u"copy.bin"_s))}) {
        ASSERT_EQ(out.errors.size(), 1);
        EXPECT_TRUE(out.errors[0].contains(u"Nothing was written"_s)) << out.errors[0];
    }
    EXPECT_EQ(readFile(slot(u"03.bin"_s)), gti);
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(cwd.file(u"copy.bin"_s)));
}

// A copy of the program started from another folder keeps its own files elsewhere, but works on the same profile:
// the profile's own lock keeps the two from writing one slot at once.
TEST_F(Operations, copyStartedElsewhereHoldingTheProfileStopsASlotWrite) {
    openAndSelect(a, folder, 3);
    QLockFile otherCopy(folder + u"/Presets/"_s + SharedLock::kFileName);
    ASSERT_TRUE(otherCopy.tryLock(0));
    SharedLock::setWaitTime(std::chrono::milliseconds(100));
    const auto out = a.save(u"Zed"_s);
    ASSERT_EQ(out.errors.size(), 1);
    EXPECT_TRUE(out.errors[0].contains(u"Nothing was written"_s)) << out.errors[0];
    EXPECT_EQ(readFile(slot(u"03.bin"_s)), gti);
    otherCopy.unlock();
    expectNoErrors(a.save(u"Zed"_s));
    EXPECT_FALSE(QFileInfo::exists(folder + u"/Presets/"_s + SharedLock::kFileName)); // released
}

TEST_F(Operations, dropChecksSayWhyAndChangeNothing) {
    QDir().mkdir(slot(u"05.bin"_s));                          // a folder named like slot 5's file
    ASSERT_EQ(openProfile(a.state, folder).errors.size(), 1); // the box naming the unreadable entry
    QDir().mkdir(cwd.file(u"afolder"_s));
    writeFile(cwd.file(u"pick.bin"_s), presetBytes("GTI", "new", 4));
    EXPECT_TRUE(
        a.importer.checkDrop({QUrl::fromLocalFile(cwd.file(u"afolder"_s))}, 3).error().contains(u"is a folder"_s));
    EXPECT_EQ(a.importer.checkDrop({QUrl::fromLocalFile(cwd.file(u"pick.bin"_s))}, -1).error(),
              u"Drop the preset file on the line of the slot it is for."_s);
    EXPECT_TRUE(a.importer.checkDrop({QUrl::fromLocalFile(cwd.file(u"pick.bin"_s))}, 1)
                    .error()
                    .startsWith(u"Slot 1 is empty."_s));
    // A line that cannot be read says so, not that the slot is empty.
    EXPECT_EQ(a.importer.checkDrop({QUrl::fromLocalFile(cwd.file(u"pick.bin"_s))}, 5).error(),
              u"Slot 5 cannot be read (05.bin: Is a directory), so nothing can be imported into it."_s);
    EXPECT_TRUE(a.importer.checkDrop({QUrl::fromLocalFile(cwd.file(u"pick.bin"_s))}, 3));
}

} // namespace

namespace {

// Names from a friend's file: added where the user has none, never replacing one the user (or the game) has.
TEST_F(Operations, mergedNamesAddWhatIsMissingAndKeepEveryNameTheUserHas) {
    const QString stock = u"fae6f5587feb39f55be72ad7db315acd"_s; // M3GTRCAREERSTART
    const QString mine = slotfile::fingerprint(gti), fresh = QString(32, u'f');
    ASSERT_TRUE(a.registry.recordName(mine, u"My GTI"_s));
    expectNoErrors(openProfile(a.state, folder));
    writeFile(cwd.file(u"friend.txt"_s), "{\n    \"" + mine.toLatin1() + "\": \"Friend's GTI\",\n    \"" +
                                             fresh.toLatin1() + "\": \"Friend's new one\",\n    \"" + stock.toLatin1() +
                                             "\": \"renamed stock\",\n    \"not a key\": \"x\",\n"
                                             "    \"" +
                                             QByteArray(32, 'e') + "\": \"" + QByteArray(40, 'L') + "\"\n}");
    const auto out = a.names.mergeNamesFrom(cwd.file(u"friend.txt"_s));
    expectNoErrors(out);
    EXPECT_EQ(out.notice, u"Names added: 1\nKept, because you already had a name for the preset: 2\nNot usable: 2\n"
                          u"The first one not usable: \"not a key\" is not a preset's fingerprint."_s);
    PresetRegistry reader;
    ASSERT_TRUE(reader.loadSlotPresetNames());
    EXPECT_EQ(reader.lookup(mine), u"My GTI"_s);
    EXPECT_EQ(reader.lookup(fresh), u"Friend's new one"_s);
    EXPECT_EQ(reader.userPresets().size(), 2);

    // A file that is not a names file is refused with the reason, and nothing is written.
    const QByteArray before = readFile(PresetRegistry::kFileName);
    writeFile(cwd.file(u"notes.txt"_s), "shopping list");
    const auto refused = a.names.mergeNamesFrom(cwd.file(u"notes.txt"_s));
    ASSERT_EQ(refused.errors.size(), 1);
    EXPECT_TRUE(refused.errors[0].startsWith(u"The file "_s) && refused.errors[0].contains(u"is not a names file"_s))
        << refused.errors[0];
    EXPECT_TRUE(refused.notice.isEmpty());
    EXPECT_EQ(readFile(PresetRegistry::kFileName), before);
}

TEST_F(Operations, exportedNamesAreTheNamesFileAsItIsNow) {
    ASSERT_TRUE(a.registry.recordName(QString(32, u'a'), u"mine"_s));
    Window b;
    ASSERT_TRUE(b.registry.recordName(QString(32, u'b'), u"another window's"_s));
    const auto out = a.names.exportNames(cwd.file(u"shared.txt"_s));
    expectNoErrors(out);
    EXPECT_EQ(readFile(cwd.file(u"shared.txt"_s)), readFile(PresetRegistry::kFileName));
    EXPECT_TRUE(out.status.startsWith(u"Names exported to "_s));
}

} // namespace

namespace {

// A slot file replaced by a link to a file outside the profile (a file manager's mistake, a script): described as
// what it is, Save writes nothing through it, and Import replaces the link itself, never its target.
TEST_F(Operations, linkOutOfTheProfileIsToldAndNeverWrittenThrough) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut file on Windows, not a link the system follows";
#endif
    const QString notes = cwd.file(u"notes.txt"_s);
    QByteArray text;
    for (int i = 0; i < 100; ++i)
        text += "My tuning notes, line " + QByteArray::number(i) + ": ride height, springs, gearing.\n";
    writeFile(notes, text);
    QFile::remove(slot(u"03.bin"_s));
    ASSERT_TRUE(QFile::link(notes, slot(u"03.bin"_s)));
    openAndSelect(a, folder, 3);
    for (const bool saveAs : {false, true}) {
        const auto out = saveAs ? a.saveAs(u"Mine"_s, cwd.file(u"copy.bin"_s)) : a.save(u"Mine"_s);
        ASSERT_EQ(out.errors.size(), 1);
        EXPECT_EQ(out.errors[0], u"Slot 3 is a link to %1, outside the profile. Slotmark writes no name through it; "
                                 u"Import slot puts a preset file in the link's place."_s.arg(notes));
    }
    EXPECT_EQ(readFile(notes), text);
    EXPECT_FALSE(QFileInfo::exists(cwd.file(u"copy.bin"_s)));

    // Imported: a preset of the XNAME the link showed takes the link's place; the text file is untouched, and the
    // backup holds the bytes the link showed, as a file of its own.
    const QByteArray preset = withNameField(text, "imported");
    writeFile(cwd.file(u"pick.bin"_s), preset);
    expectNoErrors(a.import(cwd.file(u"pick.bin"_s), localNow()));
    EXPECT_FALSE(QFileInfo(slot(u"03.bin"_s)).isSymLink());
    EXPECT_EQ(readFile(slot(u"03.bin"_s)), preset);
    EXPECT_EQ(readFile(notes), text);
    ASSERT_EQ(backups().size(), 1);
    EXPECT_FALSE(QFileInfo(slot(backups().at(0))).isSymLink());
    EXPECT_EQ(readFile(slot(backups().at(0))), text);
}

// A link that stays inside the profile is followed as before: the file it points to gets the name.
TEST_F(Operations, linkInsideTheProfileIsFollowed) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut file on Windows, not a link the system follows";
#endif
    QDir().mkpath(folder + u"/Kept"_s);
    writeFile(folder + u"/Kept/gti.bin"_s, gti);
    QFile::remove(slot(u"03.bin"_s));
    ASSERT_TRUE(QFile::link(folder + u"/Kept/gti.bin"_s, slot(u"03.bin"_s)));
    openAndSelect(a, folder, 3);
    expectNoErrors(a.save(u"Zed"_s));
    EXPECT_TRUE(QFileInfo(slot(u"03.bin"_s)).isSymLink());
    EXPECT_EQ(readFile(folder + u"/Kept/gti.bin"_s), withNameField(gti, "Zed"));
}

// A file named like a slot's that does not read as a preset (its XNAME field is not text) is said to be none, and
// no name goes into it.
TEST_F(Operations, fileThatIsNotAPresetIsToldAndNothingIsWritten) {
    QByteArray garbage = presetBytes("GTI", "", 3);
    garbage.replace(8, 4, "\x89PNG");
    put(u"03.bin"_s, garbage);
    openAndSelect(a, folder, 3);
    const auto out = a.save(u"Mine"_s);
    ASSERT_EQ(out.errors.size(), 1);
    EXPECT_EQ(out.errors[0],
              u"Slot 3's file is not a preset: its XNAME field holds no text. Slotmark writes no name into it."_s);
    EXPECT_EQ(readFile(slot(u"03.bin"_s)), garbage);
}

// Two presets of one car, both without a name: the question says in words that the slot holds another one.
TEST_F(Operations, questionTellsTwoPresetsOfTheSameCarApart) {
    openAndSelect(a, folder, 3);
    a.state.userTyped(u"Mine"_s);
    put(u"03.bin"_s, presetBytes("GTI", "old name", 44));
    FolderChanges changes;
    changes.presetsNames = {u"03.bin"_s};
    a.state.follow(changes);
    const auto target = a.target(u"Mine"_s);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->question, u"Slot 3 now holds another preset of the same car, GTI (old name), written since this "
                                u"name was typed. Save \"Mine\" into it?"_s);
}

} // namespace
