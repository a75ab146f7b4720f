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
    QTRY_COMPARE_WITH_TIMEOUT(lines()[3], u"03 - GTX"_s, kWait);
    EXPECT_EQ(entry()->text(), u"from the game"_s);
    EXPECT_EQ(selectedRow(), 3);
    gameWrites(u"05.bin"_s, presetBytes("NEW", "", 31));
    QTRY_COMPARE_WITH_TIMEOUT(lineCount(), 6, kWait);
    EXPECT_EQ(lines()[5], u"05 - NEW"_s);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(FollowFiles, whatTheUserTypedIsKeptAndTheStatusSaysTheSlotChanged) {
    typeName(u"Mine"_s);
    gameWrites(u"03.bin"_s, presetBytes("GTI", "from the game", 30));
    QTRY_COMPARE_WITH_TIMEOUT(status(), u"Slot 3 changed on disk; the name you typed is kept"_s, kWait);
    EXPECT_EQ(entry()->text(), u"Mine"_s);
    // Another slot changing leaves the editor alone.
    gameWrites(u"00.bin"_s, presetBytes("VAN", "new van", 32));
    QTRY_COMPARE_WITH_TIMEOUT(lines()[0], u"00 - VAN"_s, kWait);
    typeName(u"StillMine"_s);
    gameWrites(u"00.bin"_s, presetBytes("TRUCK", "", 33));
    QTRY_COMPARE_WITH_TIMEOUT(lines()[0], u"00 - TRUCK"_s, kWait);
    EXPECT_EQ(entry()->text(), u"StillMine"_s);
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
    QTRY_VERIFY_WITH_TIMEOUT(!watch()->findChild<QTimer*>(u"folderWatchTimer"_s)->isActive(), kWait);
    EXPECT_EQ(changedLines.count(), 0);
    EXPECT_EQ(addedLines.count(), 0);
    EXPECT_EQ(entry()->text(), u"Zed"_s);
}

TEST_F(FollowFiles, namesAnotherWindowRecordsShowUp) {
    PresetRegistry otherWindow;
    ASSERT_TRUE(otherWindow.recordName(slotfile::fingerprint(presetBytes("VAN", "", 1)), u"Named elsewhere"_s));
    QTRY_COMPARE_WITH_TIMEOUT(lines()[0], u"00 - VAN (Named elsewhere)"_s, kWait);
}

TEST_F(FollowFiles, folderThatVanishesIsToldOnce) {
    QDir(folder + u"/Presets"_s).removeRecursively();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.errors().size(), 1, kWait);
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
