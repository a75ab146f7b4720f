/*
 * Drives the main window through the WindowTest fixture and checks the slot list lines, the
 * selection, the name editor and the dialogs after opening, reloading and saving. Each line reads
 * "NN - preset name", followed by the user's own name in parentheses when one is recorded for that
 * preset. Missing slot numbers below the highest one appear as "(empty)". A separate test checks
 * that SlotLinesModel reports only the rows whose text changed. A second fixture covers what
 * opening a profile does besides listing: clearing old temporary files, reading a large names file
 * after the list is shown, and telling about duplicate names.
 */
#include "base/pathshortening.h"
#include "base/temporaryname.h"
#include "slots/listing/slottable.h"
#include "support/windowfixture.h"
#include "ui/slotlinesmodel.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class SlotList : public WindowTest {
  protected:
    // The expected lines show that 5.bin and backup.bin do not become slots, and that 05.Bin does,
    // whatever the case of its extension.
    QString profileA() {
        return makeProfile(u"profileA"_s, {{u"00.bin"_s, stockPreset()},
                                           {u"01.bin"_s, presetBytes("SUPRA", "field one", 1)},
                                           {u"03.bin"_s, presetBytes("GTI", "field three", 3)},
                                           {u"05.Bin"_s, presetBytes("CAMARO", "", 5)},
                                           {u"5.bin"_s, "ignored"},
                                           {u"backup.bin"_s, "ignored"}});
    }
};

// Replacing the lines tells the view about the rows whose text changed, and no others: a reload of an unchanged
// folder draws nothing again, and one slot written at 10,000 redraws one row.
TEST(SlotLinesReplaced, onlyTheRowsWhoseTextChangedAreReported) {
    struct Case {
        const char* what;
        QStringList after;
        std::vector<std::pair<int, int>> changed; // first and last row of each report
    };
    const QStringList before{u"00 - A"_s, u"01 - B"_s, u"02 - C"_s, u"03 - D"_s};
    // Two changed rows are reported as one span covering the rows between them, e.g. rows 0 and 3
    // give (0, 3). Added or removed rows are not reported as changed text.
    const std::vector<Case> cases{
        {"the same lines", before, {}},
        {"one line", {u"00 - A"_s, u"01 - B"_s, u"02 - X"_s, u"03 - D"_s}, {{2, 2}}},
        {"two lines apart", {u"00 - X"_s, u"01 - B"_s, u"02 - C"_s, u"03 - Y"_s}, {{0, 3}}},
        {"a line added", {u"00 - A"_s, u"01 - B"_s, u"02 - C"_s, u"03 - D"_s, u"04 - E"_s}, {}},
        {"a line gone and one changed", {u"00 - A"_s, u"01 - X"_s, u"02 - C"_s}, {{1, 1}}},
    };
    for (const Case& c : cases) {
        SlotLinesModel model;
        // The first lines are set before the spy exists, so only the second replace is counted.
        model.replaceLines(before);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.replaceLines(c.after);
        std::vector<std::pair<int, int>> reported;
        for (const QList<QVariant>& signal : changed)
            reported.emplace_back(signal[0].toModelIndex().row(), signal[1].toModelIndex().row());
        EXPECT_EQ(reported, c.changed) << c.what;
        ASSERT_EQ(model.rowCount(), c.after.size()) << c.what;
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.index(row).data().toString(), c.after[row]) << c.what;
    }
}

TEST_F(SlotList, openingListsEverySlotWithStockAndOwnNames) {
    // The name is recorded for a preset named X, yet it shows on slot 03 (GTI), so the fingerprint
    // region does not cover the preset name or field text shown.
    ASSERT_TRUE(registry->slotPresetNameHash(slotfile::fingerprintRegion(presetBytes("X", "", 3)), u"My GTI"_s));
    const QString folder = profileA();
    openFolder(folder);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
    EXPECT_EQ(lines(), (QStringList{u"00 - M3GTRCAREERSTART (BL15)"_s, u"01 - SUPRA"_s, u"02 - (empty)"_s,
                                    u"03 - GTI (My GTI)"_s, u"04 - (empty)"_s, u"05 - CAMARO"_s}));
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_TRUE(child<QToolButton>("reloadFilesFolderBtn")->isEnabled());
    // The folder label shows the path shortened to 32 characters.
    EXPECT_EQ(child<QLabel>("folderLabel")->text(), shortenPath(folder, 32));
    EXPECT_EQ(dirs.userDirPaths().value(u"openProfileDir"_s), folder);
    // The opened folder is also written to the user directory file on disk.
    EXPECT_TRUE(readFile(UserDirPaths::kFileName).contains("\"openProfileDir\""));
    EXPECT_FALSE(editorEnabled()); // opening loads no slot
}

TEST_F(SlotList, namesFileIsReadAtEveryOpen) {
    const QString folder = profileA();
    openFolder(folder);
    EXPECT_EQ(lines().at(1), u"01 - SUPRA"_s);
    // A hand-written names file, keyed by the fingerprint of preset 1, replaces the file the
    // registry read at the first open.
    writeFile(PresetRegistry::kFileName,
              "{\"" + slotfile::fingerprint(presetBytes("", "", 1)).toLatin1() + "\": \"edited by hand\"}");
    // Ctrl+R reloads the folder, and the names file is read again with it.
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lines().at(1), u"01 - SUPRA (edited by hand)"_s);
}

TEST_F(SlotList, folderPathTooLongForTheSystemIsNamedAsSuch) {
    const QString folder = profileA();
    openFolder(folder);
    // A single 300-character name exceeds what file systems accept, so the error must say the path
    // is too long rather than that it was not found.
    const QString tooLong = cwd.file(QString(300, u'a')); // one name longer than any file system takes
    openFolder(tooLong);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().at(0).contains(u"too long"_s)) << dialogs.errors().at(0).toStdString();
    EXPECT_FALSE(dialogs.errors().at(0).contains(u"not found"_s));
    EXPECT_EQ(profile.openFolderPath, folder);
}

TEST_F(SlotList, cancelOrFolderWithoutPresetsKeepsTheOpenFolder) {
    const QString folder = profileA();
    openFolder(folder);
    const QStringList before = lines();
    const QString label = child<QLabel>("folderLabel")->text();

    // No answer is queued for the folder dialog, so it is taken as cancelled and nothing changes.
    press(Qt::Key_O, Qt::ControlModifier); // no answer: cancelled
    // This profile has no Presets folder, as the error shows, so the open is refused and the
    // earlier folder stays open.
    openFolder(makeProfile(u"noPresets"_s, {}, false));
    ASSERT_EQ(dialogs.errors(),
              QStringList{u"\"Presets\" folder not found in selected folder, please select another folder."_s});
    EXPECT_EQ(dialogs.last().title, u"Error"_s);
    EXPECT_EQ(profile.openFolderPath, folder);
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(child<QLabel>("folderLabel")->text(), label);
    EXPECT_EQ(dirs.userDirPaths().value(u"openProfileDir"_s), folder);

    press(Qt::Key_R, Qt::ControlModifier); // reload still works on the kept folder
    EXPECT_EQ(lines(), before);
    // The reload shows no new error, so the count stays at the one error from the refused open.
    EXPECT_EQ(dialogs.errors().size(), 1);
}

TEST_F(SlotList, reloadBeforeAnyFolderDoesNothing) {
    window->reloadFilesFolder();
    // With no folder opened, reload asks nothing and lists nothing.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(lineCount(), 0);
}

TEST_F(SlotList, rescanKeepsTheSelectedLineWithoutReloadingTheEditor) {
    const QString folder = profileA();
    openFolder(folder);
    select(3);
    ASSERT_TRUE(editorEnabled());
    EXPECT_EQ(entry()->text(), u"field three"_s);
    // Text typed but not saved must survive the rescan.
    typeName(u"unsaved"_s);
    writeFile(slotPath(folder, u"03.bin"_s), presetBytes("GOLF", "changed", 3));
    // Ctrl+R is pressed with focus in the name field and still reloads; the line text updates
    // while the editor keeps the typed text.
    press(Qt::Key_R, Qt::ControlModifier, entry());
    EXPECT_EQ(lines().at(3), u"03 - GOLF"_s);
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(entry()->text(), u"unsaved"_s);
}

TEST_F(SlotList, rescanOfALongListKeepsItsScrollPosition) {
    QMap<QString, QByteArray> files;
    // Slots 0, 3, ..., 297 give 100 files and 298 lines, 000 to 297.
    for (int n = 0; n < 300; n += 3)
        files.insert(slotLabel(n) + u".bin"_s, presetBytes("CAR", "", n));
    const QString folder = makeProfile(u"long"_s, files);
    openFolder(folder);
    select(250);
    QScrollBar* bar = list()->verticalScrollBar();
    ASSERT_GT(bar->value(), 0);
    const int position = bar->value();
    QFile::remove(slotPath(folder, u"297.bin"_s)); // one line fewer at the end
    press(Qt::Key_R, Qt::ControlModifier);
    // Without 297.bin, the highest slot is 294, so 295 lines remain.
    EXPECT_EQ(lineCount(), 295);
    EXPECT_EQ(bar->value(), position);
    EXPECT_EQ(selectedRow(), 250);
}

TEST_F(SlotList, openingAnotherFolderKeepsSelectionAndEditor) {
    openFolder(profileA());
    select(3);
    // Profile B has only slot 04, so it lists 00 to 04, and row 3 still exists but is empty.
    const QString other = makeProfile(u"profileB"_s, {{u"04.BIN"_s, presetBytes("OTHER", "b", 7)}});
    openFolder(other);
    EXPECT_EQ(lines(), (QStringList{u"00 - (empty)"_s, u"01 - (empty)"_s, u"02 - (empty)"_s, u"03 - (empty)"_s,
                                    u"04 - OTHER"_s}));
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(window->state().selectedRow(), 3);
    EXPECT_EQ(entry()->text(), u"field three"_s);
    // Slot 03 is empty now: the editor keeps its text, greyed, and nothing can act on the slot.
    EXPECT_FALSE(editorEnabled());
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_I, Qt::ControlModifier);
    // Only the two folder dialogs were asked, so Save and Import did nothing on the empty slot.
    EXPECT_EQ(dialogs.kinds(), (QStringList{u"directory"_s, u"directory"_s}));
}

TEST_F(SlotList, folderWithFewerSlotsLeavesNoLineSelected) {
    openFolder(profileA());
    select(3);
    openFolder(makeProfile(u"small"_s, {{u"00.bin"_s, presetBytes("ONE", "", 5)}}));
    EXPECT_EQ(lines(), QStringList{u"00 - ONE"_s});
    // Row 3 no longer exists in a one-line list, so the selection is cleared.
    EXPECT_EQ(selectedRow(), -1);
    // One selection: the window's state selects no slot either, so nothing reports on slot 3 any more.
    EXPECT_EQ(window->state().selectedRow(), -1);
    EXPECT_EQ(entry()->text(), u"field three"_s);
    press(Qt::Key_S, Qt::ControlModifier); // slot 3 no longer exists: nothing happens
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(status(), u"Ready"_s);
}

TEST_F(SlotList, emptyAndZeroByteSlotsAndNoSlotFiles) {
    // A zero-byte file is a slot with an empty name and can be edited, unlike a number with no
    // file at all.
    openFolder(makeProfile(u"zero"_s, {{u"01.bin"_s, QByteArray()}}));
    EXPECT_EQ(lines(), (QStringList{u"00 - (empty)"_s, u"01 - "_s}));
    select(1);
    EXPECT_TRUE(editorEnabled());
    select(0);
    EXPECT_FALSE(editorEnabled());
    EXPECT_EQ(entry()->text(), QString());

    // A Presets folder with no slot files lists nothing and is not an error, unlike a missing
    // Presets folder.
    openFolder(makeProfile(u"none"_s, {}));
    EXPECT_EQ(lineCount(), 0);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(SlotList, slotThatCannotBeReadIsShownAndTheOthersStayUsable) {
    const QString folder = profileA();
    openFolder(folder);
    select(3);
    QFile::remove(slotPath(folder, u"01.bin"_s));
    // A directory at the slot's path makes reading it fail, and the system's error text is shown
    // in the line and the dialog.
    QDir().mkdir(slotPath(folder, u"01.bin"_s)); // a folder where a slot file is expected
    press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(dialogs.errors().at(0), u"These slot files cannot be read, so their slots cannot be used:\n"
                                      u"01.bin: Is a directory"_s);
    EXPECT_EQ(lines().at(1), u"01 - (unreadable: Is a directory)"_s);
    EXPECT_EQ(lines().at(3), u"03 - GTI"_s);
    EXPECT_EQ(selectedRow(), 3);
    select(1);
    // The unreadable slot cannot be edited.
    EXPECT_FALSE(editorEnabled());
    select(3);
    typeName(u"Still"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(status(), u"Slot 3 saved"_s);
    EXPECT_EQ(dialogs.errors().size(), 1) << "the same unreadable slot is told once, not after every save";
}

TEST_F(SlotList, presetsFolderThatCannotBeListedEmptiesTheListAndTheEditor) {
    const QString folder = profileA();
    openFolder(folder);
    select(3);
    // Replaced by a file between the check for the folder and the listing: here, by a folder the scan cannot
    // list because it is gone by the time of the save's rescan.
    QDir(folder + u"/Presets"_s).removeRecursively();
    typeName(u"Gone"_s);
    press(Qt::Key_S, Qt::ControlModifier);
    // The slot file is gone (told), and the scan after it cannot list the folder (told).
    ASSERT_EQ(dialogs.errors().size(), 2) << dialogs.errors().join(u"\n---\n"_s);
    EXPECT_TRUE(dialogs.errors().at(0).startsWith(u"Slot 3 changed on disk"_s)) << dialogs.errors().at(0);
    EXPECT_TRUE(dialogs.errors().at(1).contains(u"Presets"_s)) << dialogs.errors().at(1);
    // Once the folder cannot be listed, the list is emptied and nothing stays selected.
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_FALSE(editorEnabled());
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.errors().size(), 2) << "no line is selected, so Save slot has nothing to act on";
}

TEST_F(SlotList, unusableNamesFileIsReportedOnceAndTheOpenCompletes) {
    // The name is recorded while the names file is still valid; after the file is cut short, that
    // name still shows.
    ASSERT_TRUE(registry->slotPresetNameHash(slotfile::fingerprintRegion(presetBytes("", "", 1)), u"kept"_s));
    writeFile(PresetRegistry::kFileName, "{\"cut off");
    openFolder(profileA());
    press(Qt::Key_R, Qt::ControlModifier);
    // The broken file is reported once, across the open and the reload.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().at(0).contains(PresetRegistry::kFileName)) << dialogs.errors().at(0).toStdString();
    EXPECT_EQ(lines().at(1), u"01 - SUPRA (kept)"_s);
}

} // namespace

namespace {

// What opening a profile does besides listing it: it clears what a killed write left, reads a large names file
// without keeping the window from the user, and tells what a hand edit of the names file made it do.
class OpeningAProfile : public WindowTest {
  protected:
    QString folder;
    const QByteArray gti = presetBytes("GTI", "field", 3);
    void SetUp() override {
        WindowTest::SetUp();
        folder = makeProfile(u"profile"_s, {{u"03.bin"_s, gti}});
    }
    // The file's modification time is moved the given number of seconds into the past.
    // ExistingOnly keeps the open from creating the file.
    static void aged(const QString& path, int seconds) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
    }
};

TEST_F(OpeningAProfile, clearsWhatAKilledImportLeftAndNothingElse) {
    // The two calls give different paths, since one file must be removed and the other kept.
    const QString old = temporaryPathFor(slotPath(folder, u"03.bin"_s));
    const QString young = temporaryPathFor(slotPath(folder, u"03.bin"_s));
    const QString mine = slotPath(folder, u".03.bin.notes"_s);
    // The name older versions gave: whose file it is, its bytes do not tell.
    const QString older = slotPath(folder, u".03.bin.k2j9x0a1b3c.tmp"_s);
    for (const QString& path : {old, young, mine, older})
        writeFile(path, "half an import");
    // Only a file that has a temporary name from temporaryPathFor and is two minutes old is
    // cleared; young keeps its fresh time.
    aged(old, 120);
    // These two are just as old but do not have that kind of name, so they must stay.
    aged(mine, 120);
    aged(older, 120);
    openFolder(folder);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(young)); // a write that may still be running
    EXPECT_TRUE(QFileInfo::exists(mine));
    EXPECT_TRUE(QFileInfo::exists(older));
    EXPECT_EQ(lines(), (QStringList{u"00 - (empty)"_s, u"01 - (empty)"_s, u"02 - (empty)"_s, u"03 - GTI"_s}));
}

TEST_F(OpeningAProfile, largeNamesFileIsReadWhileTheListIsAlreadyShown) {
    // A names file beyond what is read at once, naming the slot's preset last.
    QByteArray text = "{\n";
    // Entries are added until the text is larger than what is read at once, so the slot's name,
    // added last, needs the later read.
    for (int i = 0; text.size() <= NamesFreshness::kNamesReadAtOnce; ++i)
        text += "    \"" + QByteArray::number(i).rightJustified(32, '0') + "\": \"a name of a preset " +
                QByteArray::number(i) + "\",\n";
    text += "    \"" + slotfile::fingerprint(gti).toLatin1() + "\": \"My GTI\"\n}";
    writeFile(PresetRegistry::kFileName, text);
    openFolder(folder);
    EXPECT_EQ(lines().at(3), u"03 - GTI"_s);
    // The list already shows the slot without its name while the rest of the file is read.
    EXPECT_EQ(status(), u"Reading your preset names..."_s);
    // The test waits up to 30 seconds for the name to arrive.
    waitUntil([&] { return lines().at(3) == u"03 - GTI (My GTI)"_s; }, 30000);
    EXPECT_EQ(lines().at(3), u"03 - GTI (My GTI)"_s);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(OpeningAProfile, namesFileGivingAPresetTwoNamesIsTold) {
    const QByteArray key = slotfile::fingerprint(gti).toLatin1();
    // The same key appears twice; the later value, "second", is the one shown.
    writeFile(PresetRegistry::kFileName, "{\n    \"" + key + "\": \"first\",\n    \"" + key + "\": \"second\"\n}");
    openFolder(folder);
    EXPECT_EQ(lines().at(3), u"03 - GTI (second)"_s);
    // After the folder dialog, an information dialog tells about the duplicate and names its key.
    ASSERT_EQ(dialogs.kinds(), (QStringList{u"directory"_s, u"information"_s}));
    EXPECT_EQ(dialogs.last().title, u"Your preset names"_s);
    EXPECT_TRUE(dialogs.last().text.contains(QString::fromLatin1(key))) << dialogs.last().text;
}

} // namespace
