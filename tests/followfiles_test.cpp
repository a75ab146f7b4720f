// The list follows the files while the game or another window writes them, and the name always goes to the preset
// it was typed for: nothing that happens while a dialog is open changes what an operation acts on, a slot that now
// holds another preset is saved into only with the user's word, and problems nobody asked about go to the message
// bar, never into a box.
#include "slots/following/changefollower.h"
#include "slots/following/folderwatch.h"
#include "support/windowfixture.h"
#include "ui/messagebar.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWait = 5000; // the follower tells within about half a second; this is the most a test waits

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
    ChangeFollower* follower() const { return window->findChild<ChangeFollower*>(u"changeFollower"_s); }
    FolderWatch* watch() const { return window->findChild<FolderWatch*>(u"folderWatch"_s); }
    QStringList barTexts() const { return window->findChild<MessageBar*>(u"messageBar"_s)->texts(); }
    // What the game does when it saves a preset: the file written anew; a moment later it is whole.
    void gameWrites(const QString& name, const QByteArray& bytes) { writeFile(slotPath(folder, name), bytes); }
    // The file was written some seconds ago: it is whole, nobody is writing it now.
    static void writtenAWhileAgo(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    }
    // Waits until the follower has nothing left to follow.
    void settle() {
        waitUntil([&] { return !follower()->waiting(); }, kWait);
        ASSERT_FALSE(follower()->waiting());
    }
    // Inside a dialog: waits until what the game wrote is ripe and held back for the dialog to close.
    void waitWhileHeld() {
        QSignalSpy heldBack(follower(), &ChangeFollower::heldBack);
        ASSERT_TRUE(heldBack.wait(kWait)) << "the change was never held back";
    }
};

TEST_F(FollowFiles, presetTheGameSavesShowsAndLoadsIntoTheUntouchedEditor) {
    gameWrites(u"03.bin"_s, presetBytes("GTX", "from the game", 30));
    waitUntil([&] { return lines().at(3) == u"03 - GTX"_s; }, kWait);
    ASSERT_EQ(lines().at(3), u"03 - GTX"_s);
    EXPECT_EQ(entry()->text(), u"from the game"_s);
    EXPECT_EQ(selectedRow(), 3);
    gameWrites(u"05.bin"_s, presetBytes("NEW", "", 31));
    waitUntil([&] { return lineCount() == 6; }, kWait);
    ASSERT_EQ(lineCount(), 6);
    EXPECT_EQ(lines().at(5), u"05 - NEW"_s);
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
    waitUntil([&] { return lines().at(0) == u"00 - BUS"_s; }, kWait);
    ASSERT_EQ(lines().at(0), u"00 - BUS"_s);
    typeName(u"StillMine"_s);
    gameWrites(u"00.bin"_s, presetBytes("TRUCK", "", 33));
    waitUntil([&] { return lines().at(0) == u"00 - TRUCK"_s; }, kWait);
    ASSERT_EQ(lines().at(0), u"00 - TRUCK"_s);
    EXPECT_EQ(entry()->text(), u"StillMine"_s);
}

// A name typed for the preset the slot held goes into the preset the game put there meanwhile only when the user
// says so; either way the typed text stays.
TEST_F(FollowFiles, typedNameGoesIntoThePresetTheGameWroteOnlyWithTheUsersWord) {
    typeName(u"ForTheOld"_s);
    const QByteArray fresh = presetBytes("GTX", "from the game", 30);
    gameWrites(u"03.bin"_s, fresh);
    waitUntil([&] { return lines().at(3) == u"03 - GTX"_s; }, kWait);
    ASSERT_EQ(entry()->text(), u"ForTheOld"_s);
    press(Qt::Key_S, Qt::ControlModifier); // answered with Cancel
    ASSERT_EQ(dialogs.kinds(), QStringList{u"question"_s});
    EXPECT_EQ(dialogs.last().text, u"Slot 3 now holds GTX (from the game), not the preset this name was typed for "
                                   u"(GTI (old name)). Save \"ForTheOld\" into it?"_s);
    EXPECT_EQ(QString(dialogs.last().acceptLabel).remove(u'&'), u"Save"_s);
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), fresh);
    EXPECT_EQ(entry()->text(), u"ForTheOld"_s);
    dialogs.questionAnswers.push_back(true);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.errors(), QStringList());
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), withNameField(fresh, "ForTheOld"));
    EXPECT_EQ(registry->lookup(slotfile::fingerprint(fresh)), u"ForTheOld"_s);
    EXPECT_EQ(registry->lookup(slotfile::fingerprint(gti)), std::nullopt);
    EXPECT_EQ(status(), u"Slot 3 saved"_s);
}

// The game replaces slot 3 while Save slot as's file dialog is open. The change waits for the dialog; the copy is
// not made of the game's preset under the old preset's name, and no name goes to the game's preset.
TEST_F(FollowFiles, presetTheGameWritesWhileTheSaveDialogIsOpenGetsNoName) {
    const QByteArray fresh = presetBytes("GTX", "from the game", 30);
    dialogs.answers.push_back(cwd.file(u"copy.bin"_s));
    dialogs.whileOpen = [&](const FakeDialogs::Asked& asked) {
        if (asked.kind != u"save"_s)
            return;
        gameWrites(u"03.bin"_s, fresh);
        waitWhileHeld();
        EXPECT_EQ(lines().at(3), u"03 - GTI"_s) << "the list changed while the dialog was open";
    };
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    dialogs.whileOpen = nullptr;
    EXPECT_FALSE(QFileInfo::exists(cwd.file(u"copy.bin"_s)));
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().at(0).startsWith(u"Slot 3 "_s)) << dialogs.errors().at(0);
    EXPECT_EQ(registry->lookup(slotfile::fingerprint(fresh)), std::nullopt);
    EXPECT_FALSE(status().startsWith(u"Slot 3 saved"_s));
    settle();
    EXPECT_EQ(lines().at(3), u"03 - GTX"_s);
}

// The same around the Import dialog: the slot the user chose to import into is not swapped for the game's.
TEST_F(FollowFiles, presetTheGameWritesWhileTheImportDialogIsOpenIsNotReplaced) {
    const QByteArray fresh = presetBytes("GTI", "from the game", 30);
    writeFile(cwd.file(u"pick.bin"_s), presetBytes("GTI", "picked", 40));
    dialogs.answers.push_back(cwd.file(u"pick.bin"_s));
    dialogs.whileOpen = [&](const FakeDialogs::Asked& asked) {
        if (asked.kind == u"open"_s) {
            gameWrites(u"03.bin"_s, fresh);
            waitWhileHeld();
        }
    };
    press(Qt::Key_I, Qt::ControlModifier);
    dialogs.whileOpen = nullptr;
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().at(0).startsWith(u"Slot 3 "_s)) << dialogs.errors().at(0);
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), fresh);
    EXPECT_TRUE(QDir(folder + u"/Presets"_s).entryList({u"*.bak"_s}).isEmpty());
}

// Slot 3 of profile A is selected with KEEP typed; profile B is opened (the selection and the text stay). Save
// asks about B's preset: nothing changed on disk, and nothing the user typed is thrown away.
TEST_F(FollowFiles, savingATextTypedInAnotherProfileAsksAndNeverSaysTheSlotChanged) {
    typeName(u"KEEP"_s);
    const QByteArray b3 = presetBytes("XB3", "B3", 50);
    const QString other = makeProfile(u"other"_s, {{u"03.bin"_s, b3}});
    writtenAWhileAgo(slotPath(other, u"03.bin"_s));
    openFolder(other);
    ASSERT_EQ(selectedRow(), 3);
    ASSERT_EQ(entry()->text(), u"KEEP"_s);
    dialogs.asked.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.kinds(), QStringList{u"question"_s});
    EXPECT_EQ(dialogs.last().text,
              u"Slot 3 now holds XB3 (B3), not the preset this name was typed for (GTI (old name)). "
              u"Save \"KEEP\" into it?"_s);
    EXPECT_EQ(entry()->text(), u"KEEP"_s);
    EXPECT_EQ(readFile(slotPath(other, u"03.bin"_s)), b3);
    dialogs.questionAnswers.push_back(true);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(slotPath(other, u"03.bin"_s)), withNameField(b3, "KEEP"));
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), gti);
    EXPECT_EQ(dialogs.errors(), QStringList());
}

// The game removes the file of the selected highest slot: its line goes, and the editor goes quiet with it.
TEST_F(FollowFiles, selectionThatVanishesDisablesTheEditorAndKeepsTheText) {
    typeName(u"Typed"_s);
    QFile::remove(slotPath(folder, u"03.bin"_s));
    waitUntil([&] { return lineCount() == 1; }, kWait);
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_FALSE(editorEnabled());
    for (const char* name : {"nameSaveBtn", "nameSaveAsBtn", "nameImportPresetBtn", "nameRestoreBackupBtn"})
        EXPECT_FALSE(child<QPushButton>(name)->isEnabled()) << name;
    EXPECT_EQ(entry()->text(), u"Typed"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.asked.empty());
}

// Problems found while following the files go to the message bar, one per problem, never into a box; a box the
// user's own action opened is never joined by another while it is open.
TEST_F(FollowFiles, problemsFoundByTheWatchGoToTheBarAndNoBoxOpensInsideABox) {
    int openDialogs = 0, mostOpen = 0;
    dialogs.whileOpen = [&](const FakeDialogs::Asked& asked) {
        if (asked.kind != u"error"_s)
            return;
        mostOpen = std::max(mostOpen, ++openDialogs);
        QDir().mkdir(slotPath(folder, u"05.bin"_s)); // the watch finds an entry it cannot read
        waitWhileHeld();
        --openDialogs;
    };
    // A box for the user's own action: a name that cannot be saved.
    typeName(u"é"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    dialogs.whileOpen = nullptr;
    EXPECT_EQ(mostOpen, 1);
    ASSERT_EQ(dialogs.kinds(), QStringList{u"error"_s});
    waitUntil([&] { return lineCount() == 6; }, kWait);
    ASSERT_EQ(lines().at(5), u"05 - (unreadable: Is a directory)"_s);
    EXPECT_EQ(dialogs.kinds(), QStringList{u"error"_s}); // no box of its own
    ASSERT_EQ(barTexts().size(), 1);
    EXPECT_TRUE(barTexts().at(0).contains(u"05.bin: Is a directory"_s)) << barTexts().at(0);
    // Told once: another change elsewhere does not tell it again; once the entry is gone, so is the message.
    gameWrites(u"00.bin"_s, presetBytes("BUS", "", 33));
    waitUntil([&] { return lines().at(0) == u"00 - BUS"_s; }, kWait);
    EXPECT_EQ(barTexts().size(), 1);
    QDir().rmdir(slotPath(folder, u"05.bin"_s));
    waitUntil([&] { return barTexts().isEmpty(); }, kWait);
    EXPECT_TRUE(barTexts().isEmpty());
}

// The game writes the slot with the same size within the same second as Slotmark's own save (FAT keeps times to
// two seconds): what is there is compared with what Slotmark wrote, so the game's preset still shows.
TEST_F(FollowFiles, gameWriteThatLooksLikeSlotmarksOwnStillShows) {
    typeName(u"Zed"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(status(), u"Slot 3 saved"_s);
    const QString path = slotPath(folder, u"03.bin"_s);
    struct stat saved {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
    const QByteArray fresh = presetBytes("GTX", "game", 41);
    ASSERT_EQ(fresh.size(), readFile(path).size());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(fresh);
    }
    // Size, time to the nanosecond and file identity exactly as Slotmark's own write left them.
    const struct timespec times[2] = {saved.st_atim, saved.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    waitUntil([&] { return lines().at(3) == u"03 - GTX"_s; }, kWait);
    EXPECT_EQ(lines().at(3), u"03 - GTX"_s);
}

// An import replaces the slot file (the old one lives on as the backup): the game's next write to the new file
// still shows.
TEST_F(FollowFiles, slotImportedIntoIsStillFollowed) {
    writeFile(cwd.file(u"pick.bin"_s), presetBytes("GTI", "imported", 40));
    dialogs.answers.push_back(cwd.file(u"pick.bin"_s));
    press(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(lines().at(3), u"03 - GTI (imported)"_s);
    settle(); // the import's own changes, found to be what the list shows
    // The game writes the slot in place, as it does when it saves a preset.
    QFile file(slotPath(folder, u"03.bin"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(presetBytes("GTX", "game", 41));
    file.close();
    waitUntil([&] { return lines().at(3) == u"03 - GTX"_s; }, kWait);
    ASSERT_EQ(lines().at(3), u"03 - GTX"_s);
}

TEST_F(FollowFiles, ownWritesChangeNoLine) {
    typeName(u"Zed"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(status(), u"Slot 3 saved"_s);
    auto* model = list()->model();
    QSignalSpy changedLines(model, &QAbstractItemModel::dataChanged);
    QSignalSpy addedLines(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy followed(follower(), &ChangeFollower::ripe);
    // The watch sees the save's own changes and tells of them once they settle; they must change nothing.
    ASSERT_TRUE(followed.wait(kWait));
    settle();
    EXPECT_EQ(changedLines.count(), 0);
    EXPECT_EQ(addedLines.count(), 0);
    EXPECT_EQ(entry()->text(), u"Zed"_s);
}

TEST_F(FollowFiles, namesAnotherWindowRecordsShowUp) {
    PresetRegistry otherWindow;
    ASSERT_TRUE(otherWindow.recordName(slotfile::fingerprint(presetBytes("VAN", "", 1)), u"Named elsewhere"_s));
    waitUntil([&] { return lines().at(0) == u"00 - VAN (Named elsewhere)"_s; }, kWait);
    ASSERT_EQ(lines().at(0), u"00 - VAN (Named elsewhere)"_s);
}

TEST_F(FollowFiles, folderThatVanishesIsToldOnceInTheBar) {
    QDir(folder + u"/Presets"_s).removeRecursively();
    waitUntil([&] { return barTexts().size() == 1; }, kWait);
    ASSERT_EQ(barTexts().size(), 1);
    EXPECT_TRUE(barTexts().at(0).contains(u"cannot be read any more"_s)) << barTexts().at(0);
    EXPECT_TRUE(dialogs.asked.empty());
    // Nothing is watched until the folder is opened again, so the drive coming and going brings no storm of
    // messages.
    EXPECT_TRUE(watch()->folders().isEmpty());
    EXPECT_EQ(lines().at(3), u"03 - GTI"_s); // the slots as they were
    QDir().mkpath(folder + u"/Presets"_s);
    writeFile(slotPath(folder, u"03.bin"_s), gti);
    // The message's own button reloads the folder.
    auto* reload = window->findChild<MessageBar*>(u"messageBar"_s)->findChild<QPushButton*>(u"messageAction"_s);
    ASSERT_NE(reload, nullptr);
    ASSERT_TRUE(reload->isVisible());
    EXPECT_EQ(reload->text(), u"Reload folder"_s);
    QTest::mouseClick(reload, Qt::LeftButton);
    EXPECT_FALSE(watch()->folders().isEmpty());
    EXPECT_TRUE(barTexts().isEmpty());
    EXPECT_TRUE(dialogs.asked.empty());
}

// A slot past the thousandth, written by a rename into place and in place, shows: one watch on the folder
// follows every slot file.
TEST_F(FollowFiles, slotPastTheThousandthIsFollowed) {
    for (int n = 4; n < 1200; ++n)
        gameWrites(slotLabel(n) + u".bin"_s, presetBytes("CAR", "", n));
    press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(lineCount(), 1200);
    settle();
    const QString last = slotPath(folder, u"1199.bin"_s);
    writeFile(last + u".new"_s, presetBytes("RENAMED", "", 1));
    ASSERT_TRUE(QFile::remove(last));
    ASSERT_TRUE(QFile::rename(last + u".new"_s, last));
    waitUntil([&] { return lines().at(1199) == u"1199 - RENAMED"_s; }, kWait);
    ASSERT_EQ(lines().at(1199), u"1199 - RENAMED"_s);
    QFile file(last);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(presetBytes("INPLACE", "", 2));
    file.close();
    waitUntil([&] { return lines().at(1199) == u"1199 - INPLACE"_s; }, kWait);
    ASSERT_EQ(lines().at(1199), u"1199 - INPLACE"_s);
}

// The game writes a burst: slots rewritten in place, others renamed into place, some removed, new ones past the
// end. Once the list has followed, it is what a fresh scan gives.
TEST_F(FollowFiles, burstOfWritesLeavesTheListAsAFreshScanMakesIt) {
    for (int n = 4; n < 350; ++n)
        gameWrites(slotLabel(n) + u".bin"_s, presetBytes("CAR", "", n));
    press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(lineCount(), 350);
    settle();
    for (int n = 4; n < 104; ++n) {
        QFile file(slotPath(folder, slotLabel(n) + u".bin"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = presetBytes("INPLACE", "", 1000 + n);
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    for (int n = 104; n < 154; ++n) {
        const QString path = slotPath(folder, slotLabel(n) + u".bin"_s);
        writeFile(path + u".new"_s, presetBytes("RENAMED", "", 2000 + n));
        ASSERT_EQ(::rename(QFile::encodeName(path + u".new"_s).constData(), QFile::encodeName(path).constData()), 0);
    }
    for (int n = 300; n < 350; ++n)
        ASSERT_TRUE(QFile::remove(slotPath(folder, slotLabel(n) + u".bin"_s)));
    for (int n = 400; n < 450; ++n)
        gameWrites(slotLabel(n) + u".bin"_s, presetBytes("NEW", "", 3000 + n));
    gameWrites(u"00.bin"_s, presetBytes("LAST", "", 4000));
    waitUntil([&] { return lines().value(0) == u"00 - LAST"_s; }, kWait);
    settle();
    const QStringList followed = lines();
    ASSERT_EQ(followed.size(), 450);
    EXPECT_EQ(followed[4], u"04 - INPLACE"_s);
    EXPECT_EQ(followed[104], u"104 - RENAMED"_s);
    EXPECT_EQ(followed[300], u"300 - (empty)"_s);
    EXPECT_EQ(followed[449], u"449 - NEW"_s);
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lines(), followed);
    EXPECT_TRUE(dialogs.asked.empty());
}

} // namespace
