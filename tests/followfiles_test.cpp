// The list follows the files while the game or another window writes them; the program's own writes change
// nothing more; a folder that vanishes is told once.
#include "slots/folderwatch.h"
#include "support/windowfixture.h"
#include "ui/slotlinesmodel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWait = 5000; // the watch tells within about half a second; this is the most a test waits

class FollowFiles : public WindowTest {
  protected:
    QString folder;
    const QByteArray gti = presetBytes("GTI", "old name", 3);
    void SetUp() override {
        WindowTest::SetUp();
        folder = makeProfile(u"profile"_s, {{u"00.bin"_s, presetBytes("VAN", "van", 1)}, {u"03.bin"_s, gti}});
        openFolder(folder);
        select(3);
        dialogs.asked.clear();
    }
    FolderWatch* watch() const { return window->findChild<FolderWatch*>(u"folderWatch"_s); }
    // What the game does when it saves a preset: the file written anew.
    void gameWrites(const QString& name, const QByteArray& bytes) { writeFile(slotPath(folder, name), bytes); }
};

TEST_F(FollowFiles, presetTheGameSavesShowsAndLoadsIntoTheUntouchedEditor) {
    gameWrites(u"03.bin"_s, presetBytes("GTX", "from the game", 30));
    waitUntil([&] { return lines()[3] == u"03 - GTX"_s; }, kWait);
    ASSERT_EQ(lines()[3], u"03 - GTX"_s);
    EXPECT_EQ(entry()->text(), u"from the game"_s);
    EXPECT_EQ(selectedRow(), 3);
    gameWrites(u"05.bin"_s, presetBytes("NEW", "", 31));
    waitUntil([&] { return lineCount() == 6; }, kWait);
    ASSERT_EQ(lineCount(), 6);
    EXPECT_EQ(lines()[5], u"05 - NEW"_s);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(FollowFiles, whatTheUserTypedIsKeptAndTheStatusSaysTheSlotChanged) {
    typeName(u"Mine"_s);
    gameWrites(u"03.bin"_s, presetBytes("GTI", "from the game", 30));
    waitUntil([&] { return status() == u"Slot 3 changed on disk; the name you typed is kept"_s; }, kWait);
    ASSERT_EQ(status(), u"Slot 3 changed on disk; the name you typed is kept"_s);
    EXPECT_EQ(entry()->text(), u"Mine"_s);
    // Another slot changing leaves the editor alone.
    gameWrites(u"00.bin"_s, presetBytes("BUS", "new van", 32));
    waitUntil([&] { return lines()[0] == u"00 - BUS"_s; }, kWait);
    ASSERT_EQ(lines()[0], u"00 - BUS"_s);
    typeName(u"StillMine"_s);
    gameWrites(u"00.bin"_s, presetBytes("TRUCK", "", 33));
    waitUntil([&] { return lines()[0] == u"00 - TRUCK"_s; }, kWait);
    ASSERT_EQ(lines()[0], u"00 - TRUCK"_s);
    EXPECT_EQ(entry()->text(), u"StillMine"_s);
}

// A name typed for the preset the slot held is not saved into the preset the game put there meanwhile.
TEST_F(FollowFiles, typedNameIsNotSavedIntoThePresetTheGameWroteMeanwhile) {
    typeName(u"ForTheOld"_s);
    const QByteArray fresh = presetBytes("GTI", "from the game", 30);
    gameWrites(u"03.bin"_s, fresh);
    waitUntil([&] { return status().startsWith(u"Slot 3 changed on disk"_s); }, kWait);
    ASSERT_EQ(entry()->text(), u"ForTheOld"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].startsWith(u"Slot 3 changed on disk since it was listed"_s)) << dialogs.errors()[0];
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), fresh);
    EXPECT_EQ(entry()->text(), u"from the game"_s);
}

// An import replaces the slot file (the old one lives on as the backup): the game's next write to the new file
// still shows.
TEST_F(FollowFiles, slotImportedIntoIsStillFollowed) {
    writeFile(cwd.file(u"pick.bin"_s), presetBytes("GTI", "imported", 40));
    dialogs.answers.push_back(cwd.file(u"pick.bin"_s));
    press(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(lines()[3], u"03 - GTI (imported)"_s);
    QSignalSpy settled(watch(), &FolderWatch::settled);
    ASSERT_TRUE(settled.wait(kWait)); // the import's own changes, told and found to be the program's own
    // The game writes the slot in place, as it does when it saves a preset.
    QFile file(slotPath(folder, u"03.bin"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(presetBytes("GTX", "game", 41));
    file.close();
    waitUntil([&] { return lines()[3] == u"03 - GTX"_s; }, kWait);
    ASSERT_EQ(lines()[3], u"03 - GTX"_s);
}

TEST_F(FollowFiles, ownWritesCauseNoSecondScan) {
    QSignalSpy settled(watch(), &FolderWatch::settled);
    typeName(u"Zed"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(status(), u"Slot 3 saved"_s);
    auto* model = list()->model();
    QSignalSpy changedLines(model, &QAbstractItemModel::dataChanged);
    QSignalSpy addedLines(model, &QAbstractItemModel::rowsInserted);
    // The watch sees the save's own changes and tells of them once they settle; they must change nothing.
    ASSERT_TRUE(settled.wait(kWait));
    waitUntil([&] { return !watch()->findChild<QTimer*>(u"folderWatchTimer"_s)->isActive(); }, kWait);
    ASSERT_TRUE(!watch()->findChild<QTimer*>(u"folderWatchTimer"_s)->isActive());
    EXPECT_EQ(changedLines.count(), 0);
    EXPECT_EQ(addedLines.count(), 0);
    EXPECT_EQ(entry()->text(), u"Zed"_s);
}

TEST_F(FollowFiles, namesAnotherWindowRecordsShowUp) {
    PresetRegistry otherWindow;
    ASSERT_TRUE(otherWindow.recordName(slotfile::fingerprint(presetBytes("VAN", "", 1)), u"Named elsewhere"_s));
    waitUntil([&] { return lines()[0] == u"00 - VAN (Named elsewhere)"_s; }, kWait);
    ASSERT_EQ(lines()[0], u"00 - VAN (Named elsewhere)"_s);
}

TEST_F(FollowFiles, folderThatVanishesIsToldOnce) {
    QDir(folder + u"/Presets"_s).removeRecursively();
    waitUntil([&] { return dialogs.errors().size() == 1; }, kWait);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].contains(u"cannot be read any more"_s)) << dialogs.errors()[0];
    // Nothing is watched until the folder is opened again, so the drive coming and going brings no storm of
    // messages.
    EXPECT_FALSE(watch()->watching());
    EXPECT_EQ(lines()[3], u"03 - GTI"_s); // the slots as they were
    QDir().mkpath(folder + u"/Presets"_s);
    writeFile(slotPath(folder, u"03.bin"_s), gti);
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(watch()->watching());
    EXPECT_EQ(dialogs.errors().size(), 1);
}

} // namespace
