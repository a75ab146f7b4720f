// The real handlers against real file-system faults. Every row compares the files before and after: what the
// operation may change is listed, everything else must keep every byte.
#include "app/datafolder.h"
#include "support/faultfs.h"
#include "support/windowfixture.h"
#include "ui/xnamedialog.h"

#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

using Files = QMap<QString, QByteArray>;

// A names file of about 25 KB: bigger than what a full disk still takes.
QByteArray manyNames() {
    // About 25 KB from 500 lines of roughly 50 bytes each. Every key is the index zero-padded to
    // 32 digits, for example "000…0042": "name 42". The final key of 32 'f's has no trailing
    // comma, so the text stays valid JSON.
    QByteArray text = "{\n";
    for (int i = 0; i < 500; ++i)
        text +=
            "    \"" + QByteArray::number(i).rightJustified(32, '0') + "\": \"name " + QByteArray::number(i) + "\",\n";
    return text + "    \"" + QByteArray(32, 'f') + "\": \"last\"\n}";
}

// Holds the disk in a base class. FullDisk lists DiskHolder before WindowTest, and bases are built
// in declaration order, so `disk` already exists when WindowTest's constructor asks it for its
// root.
class DiskHolder {
  protected:
    explicit DiskHolder(SmallDisk::Kind kind) : disk(kind) {}
    SmallDisk disk;
};

// The working directory and the profile lie on a small disk that each test fills before acting.
class FullDisk : public ::testing::WithParamInterface<SmallDisk::Kind>, protected DiskHolder, public WindowTest {
  protected:
    // When the disk could not be set up, WindowTest still gets a usable folder, the temp path.
    // SetUp then skips the test before anything is written.
    FullDisk() : DiskHolder(GetParam()), WindowTest(disk.ok() ? disk.root() : QDir::tempPath()) {}

    const QByteArray car = presetBytes("CAR", "old name", 1, 20000);
    QString folder;

    // The skip comes before WindowTest::SetUp, so a skipped row creates no files. The names file,
    // the profile and the selection of slot 1 are all in place before any test fills the disk.
    void SetUp() override {
        if (!disk.ok())
            GTEST_SKIP() << "a tmpfs of its own cannot be mounted here (needs root and a mount namespace); the "
                            "file-size-limit rows cover the same writes";
        WindowTest::SetUp();
        // The names file is large enough that rewriting it needs more room than the filled disk
        // leaves.
        writeFile(PresetRegistry::kFileName, manyNames());
        folder = makeProfile(u"profile"_s, {{u"01.bin"_s, car}, {u"02.bin"_s, presetBytes("VAN", "", 2)}});
        openFolder(folder);
        select(1);
        // Clears what opening and selecting asked, so failOnFullDisk counts only the errors of the
        // action under test.
        dialogs.asked.clear();
    }
    void TearDown() override {
        // Releases the disk here too, in case a test stopped between fill() and release().
        disk.release();
        WindowTest::TearDown();
    }

    // Runs `action` on the full disk and gives the one error shown.
    QString failOnFullDisk(const std::function<void()>& action) {
        // The snapshot is taken before the disk is filled and compared after it is released, so
        // whatever does the filling never shows as a changed file.
        before = snapshot(cwd.path());
        disk.fill();
        action();
        disk.release();
        const QStringList errors = dialogs.errors();
        EXPECT_EQ(errors.size(), 1) << errors.join(u"\n---\n"_s).toStdString();
        QString error = errors.value(0);
        // The error must carry the disk's own reason, not a generic text.
        EXPECT_TRUE(error.contains(disk.fullReason())) << error.toStdString();
        EXPECT_FALSE(error.contains(u"Unknown error"_s));
        // A status other than Ready would mean the window reported success despite the error.
        EXPECT_EQ(status(), u"Ready"_s) << "no success may be reported";
        return error;
    }
    // Everything as before, apart from `changed` (a missing value: the file must not exist).
    void expectOnlyChanged(const Files& changed = {}) {
        // A null QByteArray, from `{}` or a missing map value, removes the file from what is
        // expected. A non-null empty value would instead require an empty file to exist.
        Files expected = before;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
            if (it.value().isNull())
                expected.remove(it.key());
            else
                expected.insert(it.key(), it.value());
        }
        const Files after = snapshot(cwd.path());
        // Comparing the key lists first catches files that appeared or vanished, such as a cut
        // copy or a temporary file left behind. Byte changes are caught by the loop below.
        EXPECT_EQ(after.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_TRUE(after.value(it.key()) == it.value()) << "bytes changed in " << it.key().toStdString();
    }
    Files before;
};

TEST_P(FullDisk, saveSlotKeepsTheNamesFileWhole) {
    typeName(u"Zed"_s);
    const QString error = failOnFullDisk([&] { press(Qt::Key_S, Qt::ControlModifier); });
    // The error names the names file by its absolute path.
    EXPECT_TRUE(error.contains(QFileInfo(PresetRegistry::kFileName).absoluteFilePath())) << error.toStdString();
    // The name field was written in place before the names file; that write needs no new space.
    expectOnlyChanged({{u"profile/Presets/01.bin"_s, withNameField(car, "Zed")}});
}

TEST_P(FullDisk, saveSlotAsLeavesNoCutCopy) {
    dialogs.answers.push_back(cwd.file(u"copy.bin"_s));
    failOnFullDisk([&] { press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
    expectOnlyChanged();
}

TEST_P(FullDisk, saveSlotAsOntoTheSlotsOwnFileKeepsIt) {
    // Save slot as is answered with the slot's own file, so the copy would replace 01.bin.
    dialogs.answers.push_back(slotPath(folder, u"01.bin"_s));
    failOnFullDisk([&] { press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
    expectOnlyChanged();
}

TEST_P(FullDisk, reloadKeepsTheRememberedFoldersFile) {
    // A folders file carrying a long key of someone else's, so it is bigger than what still fits.
    const QByteArray dirsFile =
        "{\n    \"openProfileDir\": \"" + folder.toUtf8() + "\",\n    \"other\": \"" + QByteArray(20000, 'x') + "\"\n}";
    writeFile(UserDirPaths::kFileName, dirsFile);
    // Loading first puts the long key in memory, so a reload must write it back and so needs the
    // space.
    ASSERT_TRUE(dirs.loadUserDirPaths()); // as at start-up
    const QString error = failOnFullDisk([&] { press(Qt::Key_R, Qt::ControlModifier); });
    EXPECT_TRUE(error.contains(u"Slotmark_userDirPaths.txt"_s));
    expectOnlyChanged();
    // The failed write of the folders file does not stop the reload: the list still shows all
    // three slots.
    EXPECT_EQ(lines(), (QStringList{u"00 - (empty)"_s, u"01 - CAR"_s, u"02 - VAN"_s})); // the reload went on
}

TEST_P(FullDisk, xnameToolSavingOntoItsSourceKeepsIt) {
    // A 36-byte header of "gMp" and zeros, with the 16-bit little-endian value 500 at offset 28.
    // Then a 20-byte block of NUL-separated strings, then 20000 filler bytes, so a rewrite does
    // not fit.
    QByteArray source = QByteArray("gMp") + QByteArray(33, '\0');
    qToLittleEndian<qint16>(500, source.data() + 28);
    source += QByteArray("lead\0ABC\0front\0pveh\0", 20) + QByteArray(20000, '\x07');
    const QString path = cwd.file(u"serialized.bin"_s);
    writeFile(path, source);
    bool stillOpen = false;
    // Two dialog answers, the source to open and the target to save to, are the same path, so the
    // tool saves onto its source.
    dialogs.answers = {path, path};
    dialogs.modalScript = [&](QDialog& d) {
        auto* xname = d.findChild<QLineEdit*>(u"newXnameEntry"_s);
        xname->setFocus();
        typeText(xname, u"ABCD"_s);
        d.findChild<QPushButton*>(u"okBtn"_s)->click();
        // Read after the click: the dialog must still be open when saving failed.
        stillOpen = d.isVisible();
    };
    failOnFullDisk([&] { press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); });
    EXPECT_TRUE(stillOpen);
    expectOnlyChanged();
}

TEST_P(FullDisk, importThatCannotWriteLeavesTheProfileUnchanged) {
    const QByteArray chosen = presetBytes("CAR", "new", 5, 20000);
    writeFile(cwd.file(u"chosen.bin"_s), chosen);
    dialogs.answers.push_back(cwd.file(u"chosen.bin"_s));
    const QString error = failOnFullDisk([&] { press(Qt::Key_I, Qt::ControlModifier); });
    // The import error names the slot file in native separators.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(slotPath(folder, u"01.bin"_s)))) << error;
    expectOnlyChanged();
    EXPECT_EQ(lines().at(1), u"01 - CAR"_s);
}

TEST_P(FullDisk, dropThatCannotWriteLeavesTheProfileUnchanged) {
    const QByteArray dropped = presetBytes("CAR", "dropped", 6, 20000);
    writeFile(cwd.file(u"dropped.bin"_s), dropped);
    const QString error = failOnFullDisk([&] { drop({QUrl::fromLocalFile(cwd.file(u"dropped.bin"_s))}, 1); });
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(slotPath(folder, u"01.bin"_s)))) << error;
    expectOnlyChanged();
}

TEST_P(FullDisk, restoreThatCannotWriteLeavesTheProfileUnchanged) {
    const QByteArray backup = presetBytes("CAR", "kept", 7, 20000);
    // The backup is named like a slot backup, slot number, underscore, then a date, so the restore
    // dialog lists it for slot 1.
    writeFile(slotPath(folder, u"01_2024-01-01 10-00-00.bak"_s), backup);
    dialogs.modalScript = [](QDialog& d) {
        auto* list = d.findChild<QListView*>(u"backupListbox"_s);
        // Makes the only backup current and restores it, inside the modal dialog that Ctrl+B
        // opens.
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        d.findChild<QPushButton*>(u"restoreBtn"_s)->click();
    };
    const QString error = failOnFullDisk([&] { press(Qt::Key_B, Qt::ControlModifier); });
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(slotPath(folder, u"01.bin"_s)))) << error;
    expectOnlyChanged();
}

// Each FullDisk test runs twice: on a small tmpfs, and with a file-size limit. The rows are named
// "tmpfs" and "fileSizeLimit" in the test list.
INSTANTIATE_TEST_SUITE_P(Kinds, FullDisk, ::testing::Values(SmallDisk::Kind::Tmpfs, SmallDisk::Kind::FileSizeLimit),
                         [](const auto& info) {
                             return info.param == SmallDisk::Kind::Tmpfs ? "tmpfs" : "fileSizeLimit";
                         });

// Faults of permissions and of files that changed behind the program's back.
class FileFaults : public WindowTest {
  protected:
    const QByteArray gti = presetBytes("GTI", "old", 3);
    QString folder;
    Files before;

    void SetUp() override {
        WindowTest::SetUp();
        // A names file with one entry, which must survive every fault below.
        writeFile(PresetRegistry::kFileName, "{\n    \"" + QByteArray(32, 'a') + "\": \"kept\"\n}");
        folder = makeProfile(u"profile"_s, {{u"03.bin"_s, gti}});
        openFolder(folder);
        select(3);
        typeName(u"Zed"_s);
        dialogs.asked.clear();
        // The snapshot follows typing "Zed", so the typed name is part of the state that a refused
        // save must leave as it was.
        before = snapshot(cwd.path());
    }
    QString onlyError() const {
        // Each fault must show exactly one error and no success.
        EXPECT_EQ(dialogs.errors().size(), 1) << dialogs.errors().join(u"\n---\n"_s).toStdString();
        EXPECT_EQ(status(), u"Ready"_s);
        return dialogs.errors().value(0);
    }
    void expectUnchangedBut(const Files& changed = {}) {
        Files expected = before;
        // Only adds or replaces expected contents, unlike expectOnlyChanged. The whole map, keys
        // included, must then equal the new snapshot.
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            expected.insert(it.key(), it.value());
        EXPECT_EQ(snapshot(cwd.path()), expected);
    }
};

TEST_F(FileFaults, readOnlySlotFileIsNotChanged) {
    QFile::setPermissions(slotPath(folder, u"03.bin"_s), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Root ignores permission bits, so the tree goes to the unprivileged user, whose write would
    // then be refused only by the mode bits.
    giveTreeToUnprivilegedUser(cwd.path());
    {
        // The user switch lasts only for this block, so the checks after it run as the test's own
        // user.
        AsUnprivilegedUser user;
        if (!user.ok())
            GTEST_SKIP() << "cannot switch to the user nobody, and root ignores permission bits";
        press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_TRUE(onlyError().contains(u"Permission denied"_s));
    expectUnchangedBut();
}

TEST_F(FileFaults, readOnlyPresetsFolderRefusesImportAndKeepsTheSlot) {
    writeFile(cwd.file(u"pick.bin"_s), presetBytes("GTI", "new", 4));
    // Taken again after pick.bin is written, so the chosen file does not count as a change.
    before = snapshot(cwd.path());
    // Without the write bit the Presets folder refuses new entries, while its files stay readable.
    QFile::setPermissions(folder + u"/Presets"_s,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    giveTreeToUnprivilegedUser(cwd.path());
    dialogs.answers.push_back(cwd.file(u"pick.bin"_s));
    {
        AsUnprivilegedUser user;
        if (!user.ok())
            GTEST_SKIP() << "cannot switch to the user nobody, and root ignores permission bits";
        press(Qt::Key_I, Qt::ControlModifier);
    }
    const QString error = onlyError();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(slotPath(folder, u"03.bin"_s))) &&
                error.contains(u"Permission denied"_s))
        << error;
    expectUnchangedBut();
}

TEST_F(FileFaults, unwritableWorkingDirectoryKeepsTheNamesFile) {
    giveTreeToUnprivilegedUser(cwd.path());
    // The working folder loses its write bit. The names file cannot be replaced, yet the slot file
    // in the profile below still gets its name field, as the expectation at the end shows.
    QFile::setPermissions(cwd.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
        AsUnprivilegedUser user;
        if (!user.ok())
            GTEST_SKIP() << "cannot switch to the user nobody, and root ignores permission bits";
        press(Qt::Key_S, Qt::ControlModifier);
    }
    QFile::setPermissions(cwd.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString error = onlyError();
    EXPECT_TRUE(error.contains(u"Slotmark_userPresets.txt"_s) && error.contains(u"Permission denied"_s))
        << error.toStdString();
    expectUnchangedBut({{u"profile/Presets/03.bin"_s, withNameField(gti, "Zed")}});
}

TEST_F(FileFaults, vanishedSlotFileIsToldAndNothingIsCreated) {
    // Slot 3's file is removed after the list was read, so the window still lists it.
    QFile::remove(slotPath(folder, u"03.bin"_s));
    before = snapshot(cwd.path());
    press(Qt::Key_S, Qt::ControlModifier);
    // Save slot as comes second, after Save slot has read the folder again.
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Save slot tells it and reads the folder again: slot 3 is gone from the list, so Save slot as has nothing
    // left to act on.
    EXPECT_EQ(dialogs.errors(), QStringList{u"Slot 3 changed on disk since it was listed: it now holds no preset "
                                            u"file. Nothing was written; the list now shows the slot as it is."_s});
    // Slot 3 was the profile's only slot file, so the list is empty.
    EXPECT_TRUE(lines().isEmpty());
    expectUnchangedBut();
}

TEST_F(FileFaults, slotFileReplacedByAFolderIsLeftAlone) {
    QFile::remove(slotPath(folder, u"03.bin"_s));
    // A folder takes the slot file's name, with content inside it.
    QDir().mkpath(slotPath(folder, u"03.bin/inside"_s));
    before = snapshot(cwd.path());
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Unlike a vanished file, a folder leaves slot 3 in the list. Save slot as therefore still
    // acts and gives a second error, "Is a directory".
    ASSERT_EQ(dialogs.kinds(), (QStringList{u"error"_s, u"error"_s}));
    EXPECT_TRUE(dialogs.errors().at(0).startsWith(u"Slot 3 changed on disk"_s)) << dialogs.errors().at(0);
    EXPECT_TRUE(dialogs.errors().at(1).contains(u"03.bin: Is a directory"_s)) << dialogs.errors().at(1);
    expectUnchangedBut();
}

TEST_F(FileFaults, danglingLinkNamedLikeASlotFileIsReported) {
    // A symbolic link named like slot 5 points at a file that does not exist; the reload reports
    // it.
    QFile::link(folder + u"/Presets/gone.bin"_s, slotPath(folder, u"05.bin"_s));
    before = snapshot(cwd.path());
    press(Qt::Key_R, Qt::ControlModifier);
    const QString error = onlyError();
    EXPECT_TRUE(error.contains(u"05.bin"_s) && error.contains(u"No such file or directory"_s)) << error.toStdString();
    expectUnchangedBut();
}

// Another program rewrote the names file and this one cannot read it now (no permission): nothing is written over
// it and nothing is moved aside.
TEST_F(FileFaults, namesFileThatCannotBeReadIsNeitherReplacedNorMovedAside) {
    const QByteArray others = "{\n    \"" + QByteArray(32, 'b') + "\": \"another window's\"\n}";
    writeFile(PresetRegistry::kFileName, others);
    // Write-only for the owner, so the program cannot read the names file.
    QFile::setPermissions(PresetRegistry::kFileName, QFile::WriteOwner);
    giveTreeToUnprivilegedUser(cwd.path());
    before = snapshot(cwd.path());
    {
        AsUnprivilegedUser user;
        if (!user.ok())
            GTEST_SKIP() << "cannot switch to the user nobody, and root ignores permission bits";
        press(Qt::Key_S, Qt::ControlModifier);
    }
    QFile::setPermissions(PresetRegistry::kFileName, QFile::ReadOwner | QFile::WriteOwner);
    const QString error = onlyError();
    EXPECT_TRUE(error.contains(u"Slotmark_userPresets.txt"_s) && error.contains(u"Permission denied"_s)) << error;
    EXPECT_EQ(readFile(PresetRegistry::kFileName), others);
    // No file was moved aside under a name matching "*.unusable-*".
    EXPECT_TRUE(QDir().entryList({u"*.unusable-*"_s}).isEmpty());
    expectUnchangedBut({{u"profile/Presets/03.bin"_s, withNameField(gti, "Zed")}});
}

TEST_F(FileFaults, namesFileThatIsAFolderIsLeftAlone) {
    QFile::remove(PresetRegistry::kFileName);
    // A folder, with content inside, stands where the names file belongs.
    QDir().mkpath(u"Slotmark_userPresets.txt/inside"_s);
    before = snapshot(cwd.path());
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(onlyError().contains(u"Slotmark_userPresets.txt"_s));
    expectUnchangedBut({{u"profile/Presets/03.bin"_s, withNameField(gti, "Zed")}});
}

TEST_F(FileFaults, importWhoseNameCannotBeRecordedStillShowsTheNewPreset) {
    QFile::remove(PresetRegistry::kFileName);
    QDir().mkpath(u"Slotmark_userPresets.txt/inside"_s);
    const QByteArray chosen = presetBytes("GTI", "new one", 8);
    writeFile(cwd.file(u"pick.bin"_s), chosen);
    dialogs.answers.push_back(cwd.file(u"pick.bin"_s));
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(onlyError().contains(u"Slotmark_userPresets.txt"_s));
    // The import itself went through: the slot file holds the chosen bytes.
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), chosen);
    // The slot file was replaced, so the list is scanned again: the line and the editor show the new preset (its
    // name stands in memory until a names file can be written), and a Save slot now records under its fingerprint.
    EXPECT_EQ(lines().at(3), u"03 - GTI (new one)"_s);
    EXPECT_EQ(entry()->text(), u"new one"_s);
}

// XDG_DATA_HOME set to `folder` while it lives, then as it was.
class DataHome {
  public:
    // Records whether the variable was set at all, since unset and set-to-empty differ; the
    // destructor restores exactly that state.
    explicit DataHome(const QString& folder)
        : m_had(qEnvironmentVariableIsSet("XDG_DATA_HOME")), m_old(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
    }
    ~DataHome() {
        if (m_had)
            qputenv("XDG_DATA_HOME", m_old);
        else
            qunsetenv("XDG_DATA_HOME");
    }

  private:
    bool m_had;
    QByteArray m_old;
};

// Started from a folder the user cannot write (a program folder), the names go to the user's data folder.
TEST(DataFolder, startFolderThatCannotBeWrittenGivesTheUsersDataFolder) {
    QTemporaryDir start, home, program;
    // The start folder is writable here, so it is used as is and is not a fallback.
    EXPECT_EQ(chooseDataFolder(start.path(), program.path()).path, start.path()); // portable use, as always
    EXPECT_FALSE(chooseDataFolder(start.path(), program.path()).fallback);

    // The start folder loses its write bit for everyone, and home goes to the unprivileged user,
    // who is the one checked.
    QFile::setPermissions(start.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    giveTreeToUnprivilegedUser(home.path());
    const DataHome dataHome(home.path());
    // Declared outside the user's block, so both results survive the switch back.
    DataFolder first, again;
    {
        AsUnprivilegedUser user;
        if (!user.ok())
            GTEST_SKIP() << "cannot switch to the user nobody, and root ignores permission bits";
        first = chooseDataFolder(start.path(), program.path());
        // Writing the names file means the second call no longer finds a first use.
        writeFile(first.path + u"/Slotmark_userPresets.txt"_s, "{}");
        again = chooseDataFolder(start.path(), program.path());
    }
    EXPECT_EQ(first.path, home.path() + u"/slotmark"_s);
    EXPECT_TRUE(first.fallback && first.firstUse);
    EXPECT_TRUE(QFileInfo(first.path).isDir());
    EXPECT_EQ(again.path, first.path);
    EXPECT_FALSE(again.firstUse) << "told once, not at every start";
}

// An installed program (the Windows installer leaves its marker beside it) keeps the files in the user's data
// folder even when started in a folder it can write, its own among them: an uninstall removes that folder.
TEST(DataFolder, installedProgramAlwaysGivesTheUsersDataFolderWithoutABox) {
    QTemporaryDir program, home;
    // The marker file beside the program marks it as installed.
    writeFile(program.filePath(kInstalledMarker), "installed\n");
    const DataHome dataHome(home.path());

    // Both the program's own folder and another writable folder give the same data folder.
    for (const QString& start : {program.path(), home.path()}) {
        const DataFolder data = chooseDataFolder(start, program.path());
        EXPECT_EQ(data.path, home.path() + u"/slotmark"_s) << start.toStdString();
        EXPECT_FALSE(data.fallback) << "the data folder is where an installed program belongs, not a fallback";
        EXPECT_TRUE(QFileInfo(data.path).isDir());
    }
    // Nothing was written into the program's folder.
    EXPECT_FALSE(QFileInfo::exists(program.filePath(PresetRegistry::kFileName)));
    // Without the marker the same folders give portable use again.
    QFile::remove(program.filePath(kInstalledMarker));
    EXPECT_EQ(chooseDataFolder(program.path(), program.path()).path, program.path());
}

} // namespace
