/*
 * Drives the main window through shortcuts, buttons and actions, and checks what each slot
 * operation leaves on disk and on screen. The operations covered are saving a typed name into a
 * slot file, Save As to another file, importing a preset with backups, merging and exporting
 * names, and remembered chooser folders. Every test starts from the fixture's profile, where slots
 * 03 and 04 share a fingerprint, so a name recorded for one shows on both lines. Dialogs are
 * scripted: each queued answer goes to the next chooser, an empty queue cancels, and dialogs.asked
 * records every dialog so tests can check kinds, titles and errors.
 */
#include "base/pathshortening.h"
#include "slots/listing/slottable.h"
#include "support/windowfixture.h"

#include "base/sharedlock.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Opens a profile with filled slots 00, 03 and 04; slots 01 and 02 are left as gaps, so they list
// as empty.
class SlotOperations : public WindowTest {
  protected:
    // Profile folder returned by makeProfile; slotPath builds slot file paths from it.
    QString folder;
    // Slot 03's bytes before any test touches them; comparing the slot file with them proves that
    // nothing was written.
    const QByteArray gti = presetBytes("GTI", "old name", 3);
    void SetUp() override {
        WindowTest::SetUp();
        folder = makeProfile(u"profile"_s, {{u"00.bin"_s, stockPreset()},
                                            {u"03.bin"_s, gti},
                                            {u"04.bin"_s, presetBytes("GTI", "twin", 3)}}); // same fingerprint
        openFolder(folder);
        // Dialogs shown while the profile opens are forgotten, so tests can assert that an
        // operation asked nothing.
        dialogs.asked.clear();
    }
    QString fp(const QByteArray& bytes) const { return slotfile::fingerprint(bytes); }
};

TEST_F(SlotOperations, tagAndSaveWritesNameFieldAndRecordsIt) {
    select(3);
    EXPECT_EQ(entry()->text(), u"old name"_s);
    typeName(u"Zed"_s);
    press(Qt::Key_S, Qt::ControlModifier, entry()); // works while the entry has the focus
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), withNameField(gti, "Zed"));
    // The names file is compared byte for byte: indented JSON with the fingerprint as key, so any
    // change to its layout fails here.
    EXPECT_EQ(readFile(PresetRegistry::kFileName), "{\n    \"" + fp(gti).toLatin1() + "\": \"Zed\"\n}");
    // The twin in slot 04 shares the fingerprint, so it is named too.
    EXPECT_EQ(lines().mid(3), (QStringList{u"03 - GTI (Zed)"_s, u"04 - GTI (Zed)"_s}));
    EXPECT_EQ(entry()->text(), u"Zed"_s);
    EXPECT_EQ(status(), u"Slot 3 saved"_s);
}

// An empty name is stored in the field and also recorded as a name of its own.
TEST_F(SlotOperations, emptyNameClearsTheFieldAndIsRecorded) {
    select(3);
    typeName(QString());
    child<QPushButton>("nameSaveBtn")->click();
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), withNameField(gti, ""));
    // Empty parentheses show a recorded empty name, unlike a slot whose fingerprint has no
    // recorded name at all.
    EXPECT_EQ(lines().at(3), u"03 - GTI ()"_s);
    // Slot 04's field still says "twin", but the entry shows the name recorded for the shared
    // fingerprint.
    select(4); // the user's empty name wins over the twin's name field
    EXPECT_EQ(entry()->text(), QString());
}

// For the stock preset, Save still writes the typed name into the field, but nothing is recorded.
// The entry and the list go on showing the stock name, which therefore comes neither from the
// field nor from the names file.
TEST_F(SlotOperations, stockPresetKeepsItsStockNameAndRecordsNothing) {
    select(0);
    EXPECT_EQ(entry()->text(), u"BL15"_s);
    typeName(u"Mine"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(slotPath(folder, u"00.bin"_s)), withNameField(stockPreset(), "Mine"));
    EXPECT_FALSE(QFileInfo::exists(PresetRegistry::kFileName));
    EXPECT_EQ(entry()->text(), u"BL15"_s);
    EXPECT_EQ(lines().at(0), u"00 - M3GTRCAREERSTART (BL15)"_s);
    EXPECT_EQ(status(), u"Slot 0 saved"_s);
}

// A name that StorableName refuses stops both Save and Save As before any chooser opens, so only
// two error dialogs appear.
TEST_F(SlotOperations, nameThatDoesNotFitIsRefusedByBothSaves) {
    select(3);
    typeName(u"Caf\u00e9"_s); // the entry admits letters of any script
    ASSERT_EQ(entry()->text(), u"Caf\u00e9"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.kinds(), (QStringList{u"error"_s, u"error"_s}));
    EXPECT_TRUE(dialogs.errors().at(0).contains(u"32 characters"_s));
    EXPECT_TRUE(dialogs.errors().at(0).contains(u"ASCII"_s));
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), gti);
    EXPECT_FALSE(QFileInfo::exists(PresetRegistry::kFileName));
}

// Names read from the names file are not bound by the field's limit, so a 40-character name can be
// shown but not saved.
TEST_F(SlotOperations, longNameFromTheNamesFileIsShownButNotWritten) {
    const QString longName = QString(40, u'L');
    writeFile(PresetRegistry::kFileName, "{\"" + fp(gti).toLatin1() + "\": \"" + longName.toLatin1() + "\"}");
    // Ctrl+R is pressed so that the window picks up the names file written just above.
    press(Qt::Key_R, Qt::ControlModifier);
    select(3);
    EXPECT_EQ(entry()->text(), longName);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.kinds(), QStringList{u"error"_s});
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), gti);
}

TEST_F(SlotOperations, capsLockMakesNoDifferenceAndShiftMeansSaveAs) {
    select(3);
    // Sends an upper-case 'S' character rather than Qt::Key_S, as a key typed with Caps Lock would
    // arrive.
    QTest::keyClick(window.get(), 'S', Qt::ControlModifier); // upper-case letter
    EXPECT_EQ(status(), u"Slot 3 saved"_s);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // No answer is queued, so the save chooser is cancelled and nothing else is asked.
    ASSERT_EQ(dialogs.kinds(), QStringList{u"save"_s}); // cancelled
}

TEST_F(SlotOperations, saveAsWritesANamedCopyAndLeavesTheSlotFile) {
    select(3);
    typeName(u"Copy"_s);
    const QString target = cwd.file(u"exports/copy.bin"_s);
    // The target's folder must exist, because Save As only writes the file.
    QDir().mkpath(cwd.file(u"exports"_s));
    dialogs.answers.push_back(target);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.kinds(), QStringList{u"save"_s});
    EXPECT_EQ(dialogs.last().title, u"Save NFSMW preset as..."_s);
    EXPECT_EQ(dialogs.last().filter, u"NFSMW Binary preset (*.bin)"_s);
    // The chooser proposes the typed name as the file name.
    EXPECT_EQ(dialogs.last().proposedName, u"Copy"_s);
    EXPECT_EQ(dialogs.last().defaultSuffix, u"bin"_s);
    EXPECT_EQ(readFile(target), withNameField(gti, "Copy"));
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), gti);
    // The list changes although the slot file did not: the name is recorded against the
    // fingerprint, which the copy shares with the slot.
    EXPECT_EQ(lines().at(3), u"03 - GTI (Copy)"_s); // shared fingerprint
    EXPECT_TRUE(told(u"Slot 3 saved to "_s + shortenPath(target, 72))) << status().toStdString();
    // The folder of the chosen file is remembered as the start folder for the next Save As.
    EXPECT_EQ(dirs.userDirPaths().value(u"exportSlotDir"_s), cwd.file(u"exports"_s));
}

// Choosing the slot's own file through Save As writes the name into the slot file.
TEST_F(SlotOperations, saveAsOntoTheSlotFileActsLikeSave) {
    select(3);
    typeName(u"Self"_s);
    dialogs.answers.push_back(slotPath(folder, u"03.bin"_s));
    child<QPushButton>("nameSaveAsBtn")->click();
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), withNameField(gti, "Self"));
}

TEST_F(SlotOperations, failedCopyIsReportedAndNothingIsRecorded) {
    select(3);
    writeFile(cwd.file(u"plainfile"_s), "x");
    // No folder can be made below a regular file, so writing the copy fails.
    const QString target = cwd.file(u"plainfile/copy.bin"_s); // below a regular file
    dialogs.answers.push_back(target);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.errors().size(), 1);
    // The error names the target in native separators, and the status line stays at "Ready".
    EXPECT_TRUE(dialogs.errors().at(0).contains(QDir::toNativeSeparators(target)));
    EXPECT_FALSE(QFileInfo::exists(PresetRegistry::kFileName));
    EXPECT_EQ(status(), u"Ready"_s);
}

// Each import replaces the slot file, keeping the replaced bytes as a backup; two imports leave
// two backups.
TEST_F(SlotOperations, importKeepsEachReplacedFileAsATimestampedBackup) {
    select(3);
    // The two presets differ in their last argument and are both treated as separate fingerprints;
    // the second has an empty name field.
    const QByteArray first = presetBytes("GTI", "imported one", 21), second = presetBytes("GTI", "", 22);
    writeFile(cwd.file(u"first.bin"_s), first);
    // The upper-case extension must pass the chooser's filter, which lists both spellings.
    writeFile(cwd.file(u"second.BIN"_s), second);
    dialogs.answers = {cwd.file(u"first.bin"_s), cwd.file(u"second.BIN"_s)};
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(dialogs.last().title, u"Import preset"_s);
    EXPECT_EQ(dialogs.last().filter, u"NFSMW Binary Preset (*.bin *.BIN)"_s);
    // After import, the entry and the list show the imported file's name field.
    EXPECT_EQ(entry()->text(), u"imported one"_s);
    EXPECT_EQ(lines().at(3), u"03 - GTI (imported one)"_s);
    EXPECT_TRUE(told(shortenPath(cwd.file(u"first.bin"_s), 72) + u" imported to slot 3"_s)) << status().toStdString();
    child<QPushButton>("nameImportPresetBtn")->click();

    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), second);
    // Sorting the backups by name also puts them in time order, because the timestamp follows the
    // slot label.
    const QStringList backups = QDir(folder + u"/Presets"_s).entryList({u"03_*.bak"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(backups.size(), 2);
    // The older backup holds the original slot bytes and the newer one holds the first import.
    EXPECT_EQ(readFile(slotPath(folder, backups[0])), gti);
    EXPECT_EQ(readFile(slotPath(folder, backups[1])), first);
    // Backup names are the label, an underscore, a date and a time with dashes, and an optional
    // six-digit fraction.
    const QRegularExpression pattern(u"^03_\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d(\\.\\d{6})?\\.bak$"_s);
    EXPECT_TRUE(pattern.match(backups[0]).hasMatch()) << backups[0].toStdString();
    EXPECT_EQ(lines().size(), 5); // backups are not slots
    // The second import's empty name field is recorded as an empty name, so the line shows "()".
    EXPECT_EQ(lines().at(3), u"03 - GTI ()"_s);
    EXPECT_EQ(entry()->text(), QString());
    // The first import's name stays recorded under its own fingerprint after the slot moves on.
    EXPECT_EQ(registry->lookup(fp(first)), u"imported one"_s);
    EXPECT_EQ(dirs.userDirPaths().value(u"importSlotDir"_s), cwd.path());
}

// The XNAME of the chosen file must match the slot's; on a mismatch the slot is left untouched, no
// backup is made and the import folder is not remembered.
TEST_F(SlotOperations, importOfAnotherXnameChangesNothing) {
    select(3);
    writeFile(cwd.file(u"other.bin"_s), presetBytes("GOLF", "x", 30));
    dialogs.answers.push_back(cwd.file(u"other.bin"_s));
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(dialogs.errors(), QStringList{u"Preset has different XNAME from slot, please select a preset with the "
                                            u"same XNAME as the slot."_s});
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), gti);
    EXPECT_EQ(QDir(folder + u"/Presets"_s).entryList({u"*.bak"_s}).size(), 0);
    EXPECT_EQ(status(), u"Ready"_s);
    EXPECT_TRUE(dirs.userDirPaths().value(u"importSlotDir"_s)->isEmpty());
}

// Importing into a slot whose file is spelled "02.BIN" writes through that spelling, so no second
// file "02.bin" appears beside it.
TEST_F(SlotOperations, importIntoUpperCaseSlotKeepsItsSpelling) {
    const QString upper = makeProfile(u"upper"_s, {{u"02.BIN"_s, gti}});
    openFolder(upper);
    select(2);
    writeFile(cwd.file(u"pick.bin"_s), presetBytes("GTI", "new", 40));
    dialogs.answers.push_back(cwd.file(u"pick.bin"_s));
    press(Qt::Key_I, Qt::ControlModifier);
    const QStringList files = QDir(upper + u"/Presets"_s).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << files.join(u',').toStdString();
    EXPECT_EQ(files[0], u"02.BIN"_s);
    EXPECT_TRUE(files[1].endsWith(u".bak"_s));
    EXPECT_EQ(readFile(slotPath(upper, files[1])), gti);
}

// Each chooser opens where the user last was: the profile chooser at the last profile, Import slot in the last
// import folder, Save slot as in the last export folder; a folder that is gone gives way to its nearest parent.
TEST_F(SlotOperations, choosersStartWhereTheUserLastWas) {
    ASSERT_EQ(dirs.userDirPaths().value(UserDirPaths::kImportSlotDir), QString()); // nothing remembered yet
    select(3);
    press(Qt::Key_I, Qt::ControlModifier);
    // With nothing remembered, the import chooser gets no start folder.
    EXPECT_EQ(dialogs.last().startFolder, QString());

    QDir().mkpath(cwd.file(u"imports/deep"_s));
    QDir().mkpath(cwd.file(u"exports/deep"_s));
    writeFile(cwd.file(u"imports/deep/pick.bin"_s), presetBytes("GTI", "picked", 50));
    // Answers for one import and then one Save As; they set the import and export folders, and the
    // dialog log is then cleared.
    dialogs.answers = {cwd.file(u"imports/deep/pick.bin"_s), cwd.file(u"exports/deep/copy.bin"_s)};
    press(Qt::Key_I, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    dialogs.asked.clear();

    // Ctrl+O opens the profile chooser, which starts at the open profile.
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.last().startFolder, folder);
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(dialogs.last().startFolder, cwd.file(u"imports/deep"_s));
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.last().startFolder, cwd.file(u"exports/deep"_s));
    // The proposed name is the field of the preset imported above.
    EXPECT_EQ(dialogs.last().proposedName, u"picked"_s);

    QDir(cwd.file(u"imports/deep"_s)).removeRecursively();
    press(Qt::Key_I, Qt::ControlModifier);
    // The remembered folder is gone, so the chooser starts in its parent.
    EXPECT_EQ(dialogs.last().startFolder, cwd.file(u"imports"_s));
}

// Merging reads another names file, shows the counts in an information dialog, and renames both
// twin slots at once.
TEST_F(SlotOperations, mergedNamesShowAtOnceAndTheCountsAreTold) {
    writeFile(cwd.file(u"friend.txt"_s), "{\"" + fp(gti).toLatin1() + "\": \"Friend's GTI\"}");
    dialogs.answers.push_back(cwd.file(u"friend.txt"_s));
    window->findChild<QAction*>(u"mergeNamesAction"_s)->trigger();
    ASSERT_EQ(dialogs.kinds(), (QStringList{u"open"_s, u"information"_s}));
    EXPECT_EQ(dialogs.asked[0].title, u"Merge names from file"_s);
    EXPECT_EQ(dialogs.last().title, u"Merge names from file"_s);
    EXPECT_TRUE(dialogs.last().text.startsWith(u"Names added: 1\n"_s)) << dialogs.last().text;
    EXPECT_EQ(lines().mid(3), (QStringList{u"03 - GTI (Friend's GTI)"_s, u"04 - GTI (Friend's GTI)"_s}));

    dialogs.answers.push_back(cwd.file(u"exported.txt"_s));
    window->findChild<QAction*>(u"exportNamesAction"_s)->trigger();
    EXPECT_EQ(dialogs.last().proposedName, u"Slotmark_userPresets.txt"_s);
    // The exported file equals the program's names file byte for byte, and its proposed file name
    // is fixed.
    EXPECT_EQ(readFile(cwd.file(u"exported.txt"_s)), readFile(PresetRegistry::kFileName));
    EXPECT_TRUE(status().startsWith(u"Names exported to "_s));
}

TEST_F(SlotOperations, cancelledDialogsChangeNothing) {
    select(3);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(dialogs.kinds(), (QStringList{u"save"_s, u"open"_s}));
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), gti);
    // The count includes "." and "..", so five entries means no file was added.
    EXPECT_EQ(QDir(folder + u"/Presets"_s).count(), 5u); // ".", "..", three slot files
    EXPECT_EQ(status(), u"Ready"_s);
}

// Shortcuts do nothing until a filled slot is selected; selecting the empty slot 01 keeps the
// editor and its label disabled.
TEST_F(SlotOperations, nothingActsBeforeAFilledSlotIsLoaded) {
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_I, Qt::ControlModifier);
    select(1); // "(empty)"
    EXPECT_FALSE(editorEnabled());
    for (const char* name : {"nameLbl"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled());
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.asked.empty());
}

// After the listing, slot 03's file is replaced by a folder. Save sees that the slot changed,
// refuses to write and lists the folder again.
TEST_F(SlotOperations, slotFileGoneAfterTheScanIsReportedAndTheWindowStaysUsable) {
    select(3);
    QFile::remove(slotPath(folder, u"03.bin"_s));
    QDir().mkdir(slotPath(folder, u"03.bin"_s)); // a folder where the slot file was
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Nothing written; the list read again shows the slot as unreadable, and the editor follows it.
    ASSERT_EQ(dialogs.kinds(), (QStringList{u"error"_s, u"error"_s}));
    EXPECT_EQ(dialogs.errors().at(0), u"Slot 3 changed on disk since it was listed: it now holds no preset file. "
                                      u"Nothing was written; the list now shows the slot as it is."_s);
    // Save As then fails to read the slot, and its error gives the file name with the system's
    // reason.
    EXPECT_TRUE(dialogs.errors().at(1).contains(u"03.bin: Is a directory"_s)) << dialogs.errors().at(1);
    EXPECT_EQ(lines().at(3), u"03 - (unreadable: Is a directory)"_s);
    EXPECT_FALSE(editorEnabled());
    // With the file back in place, saving another slot works, so neither error left the window
    // stuck.
    QDir().rmdir(slotPath(folder, u"03.bin"_s));
    writeFile(slotPath(folder, u"03.bin"_s), gti);
    select(4);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(status(), u"Slot 4 saved"_s);
}

// A folder where the names file belongs makes that write fail, but only after the slot file was
// written.
TEST_F(SlotOperations, namesFileThatCannotBeWrittenStopsAfterTheSlotWrite) {
    QDir().mkdir(PresetRegistry::kFileName); // a folder where the names file belongs
    select(3);
    typeName(u"Kept"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), withNameField(gti, "Kept"));
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().at(0).contains(PresetRegistry::kFileName));
    EXPECT_EQ(status(), u"Ready"_s);
    // Once the file can be written, the name kept in memory goes out with the next one.
    QDir().rmdir(PresetRegistry::kFileName);
    // Selecting another slot and then slot 03 refills the entry, and the next Save writes the
    // names file with "Kept" in it.
    select(0);
    select(3);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(readFile(PresetRegistry::kFileName).contains("\"Kept\""));
}

// Another window holds the lock: while Save slot waits for it, the window says so, shows a busy pointer and is
// drawn; after the wait, the pointer and the status line are as they were.
TEST_F(SlotOperations, waitingForAnotherWindowsLockIsShown) {
    select(3);
    // This process holds the lock through its own QLockFile on the shared lock file, so the window
    // has to wait for it.
    QLockFile otherWindow(cwd.file(SharedLock::kFileName)); // an older Slotmark's lock, never taken over
    ASSERT_TRUE(otherWindow.tryLock(0));
    // The wait is shortened to 600 ms and put back after the press, so other tests keep the
    // program's wait time.
    const auto programsWait = SharedLock::waitTime();
    SharedLock::setWaitTime(std::chrono::milliseconds(600));
    QString statusWhileWaiting;
    bool busyWhileWaiting = false;
    const QObject thisTest; // the timer goes with it, so it cannot fire once this test's values are gone
    // Fires 200 ms into the wait, which only happens if the window keeps processing events while
    // it waits.
    QTimer::singleShot(200, &thisTest, [&] {
        statusWhileWaiting = status();
        busyWhileWaiting = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    });
    // Returns only once the wait has ended without the lock.
    press(Qt::Key_S, Qt::ControlModifier);
    SharedLock::setWaitTime(programsWait);
    EXPECT_EQ(statusWhileWaiting, u"Waiting for another Slotmark window..."_s);
    EXPECT_TRUE(busyWhileWaiting);
    // The busy pointer is removed after the wait, and the timed-out save reports one error and
    // leaves the slot file as it was.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), gti);
}

// A folder blocks the file that remembers directories. Both Save As operations still write their
// files, but the failure is reported only once.
TEST_F(SlotOperations, directoriesFileThatCannotBeWrittenIsToldOnceAndNeverStopsAnOperation) {
    QFile::remove(UserDirPaths::kFileName);
    QDir().mkdir(UserDirPaths::kFileName);
    select(3);
    QDir().mkpath(cwd.file(u"out"_s));
    dialogs.answers = {cwd.file(u"out/a.bin"_s), cwd.file(u"out/b.bin"_s)};
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QFileInfo::exists(cwd.file(u"out/b.bin"_s)));
    EXPECT_TRUE(told(u"Slot 3 saved to "_s + shortenPath(cwd.file(u"out/b.bin"_s), 72))) << status().toStdString();
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().at(0).contains(UserDirPaths::kFileName));
}

} // namespace
