// Restoring a slot from its backups, and importing a file dropped on a line of the slot list.
#include "base/pathshortening.h"
#include "support/windowfixture.h"
#include "ui/restoredialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QListView>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Line `row` of the restore dialog's list.
QModelIndex line(QListView* list, int row) {
    // Column 0 of the given row. data() with its default display role gives the text the line
    // shows.
    return list->model()->index(row, 0);
}

// Slot 3 has a current file and two real backups. The 13_ file belongs to another slot, and
// 03_backup.bak carries no timestamp, so neither may be listed for slot 3.
class Backups : public WindowTest {
  protected:
    QString folder;
    const QByteArray current = presetBytes("GTI", "current", 3);
    const QByteArray older = presetBytes("GTI", "older", 4);
    // The extra argument gives this preset a different size: it is listed as 100 bytes, against
    // 700 for the others.
    const QByteArray oldest = presetBytes("GTI", "oldest", 5, 100);
    void SetUp() override {
        WindowTest::SetUp();
        folder = makeProfile(u"profile"_s, {{u"01.bin"_s, presetBytes("VAN", "", 1)},
                                            {u"03.bin"_s, current},
                                            {u"03_2024-11-05 09-03-27.081500.bak"_s, older},
                                            {u"03_2024-11-05 09-03-27.bak"_s, oldest},
                                            {u"13_2030-01-01 00-00-00.bak"_s, "another slot's"},
                                            {u"03_backup.bak"_s, "not a backup name"}});
        openFolder(folder);
        select(3);
        // Clears what the setup asked, so that kinds() and errors() count only what each test
        // itself causes.
        dialogs.asked.clear();
    }
    QStringList shownLines;
    // Opens the restore dialog, notes its lines, and picks `row` (none: cancel).
    void restore(int row = -1) {
        // The script runs while the dialog is shown. row is captured by value because the script
        // runs later, during press().
        dialogs.modalScript = [this, row](QDialog& d) {
            auto* list = d.findChild<QListView*>(u"backupListbox"_s);
            shownLines.clear();
            for (int i = 0; i < list->model()->rowCount(); ++i)
                shownLines.append(line(list, i).data().toString());
            // Leaves without choosing anything, which the first test treats as a cancel.
            if (row < 0)
                return;
            list->selectionModel()->setCurrentIndex(line(list, row), QItemSelectionModel::ClearAndSelect);
            d.findChild<QPushButton*>(u"restoreBtn"_s)->click();
        };
        // Ctrl+B opens the restore dialog for the selected slot.
        press(Qt::Key_B, Qt::ControlModifier);
    }
    QStringList backupNames() const {
        // "03_2*.bak" matches only slot 3's timestamped backups, not 03_backup.bak or 13_. Dirs is
        // included so that a folder named like a backup is counted too.
        return QDir(folder + u"/Presets"_s).entryList({u"03_2*.bak"_s}, QDir::Files | QDir::Dirs, QDir::Name);
    }
};

TEST_F(Backups, listsOnlyThisSlotsBackupsNewestFirstWithTheirPresets) {
    restore();
    ASSERT_EQ(dialogs.kinds(), QStringList{u"modal"_s});
    EXPECT_EQ(dialogs.last().title, u"Restore slot 3 from a backup"_s);
    // Both stamps share the same second; the one with the .081500 fraction is newer and comes
    // first.
    EXPECT_EQ(shownLines, (QStringList{u"2024-11-05 09:03:27.081500   GTI (older)   700 bytes"_s,
                                       u"2024-11-05 09:03:27   GTI (oldest)   100 bytes"_s}));
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), current); // cancelled: nothing changed
    EXPECT_EQ(backupNames().size(), 2);
}

// Calls `seen` with each restore dialog as it is shown, before any event of its own is handled.
class AtShow final : public QObject {
  public:
    // The filter is installed on the application, so it sees the Show event of any object. The
    // destructor removes it.
    explicit AtShow(std::function<void(QDialog&)> seen) : m_seen(std::move(seen)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~AtShow() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Acts only on the Show event of a RestoreDialog. Returning false lets the event go on to
        // be handled as usual.
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<RestoreDialog*>(watched))
                m_seen(*dialog);
        return false;
    }

  private:
    std::function<void(QDialog&)> m_seen;
};

// Hundreds of backups: the dialog opens with the newest read and usable, and reads the others while it is open.
TEST_F(Backups, manyBackupsAreReadWhileTheDialogIsAlreadyUsable) {
    // Three batches, so that reading is still unfinished when the dialog first appears.
    const int count = 3 * RestoreDialog::kBatch;
    for (int i = 0; i < count; ++i)
        writeFile(slotPath(folder, backupFileName(u"03"_s, BackupStamp{2020, 1, 1, 0, i / 60, i % 60, 0})), older);
    bool usableAtOnce = false, lastWaited = false, lastReadLater = false;
    // What the dialog shows at the moment it is shown (the test's dialogs then let the event loop run).
    const AtShow atShow([&](QDialog& d) {
        auto* list = d.findChild<QListView*>(u"backupListbox"_s);
        const QModelIndex last = line(list, list->model()->rowCount() - 1);
        usableAtOnce = list->currentIndex().row() == 0 && d.findChild<QPushButton*>(u"restoreBtn"_s)->isEnabled();
        // The last line starts out disabled, with placeholder text, until its file has been read.
        lastWaited = !(last.flags() & Qt::ItemIsEnabled) && last.data().toString().endsWith(u"being read..."_s);
    });
    dialogs.modalScript = [&](QDialog& d) {
        auto* dialog = static_cast<RestoreDialog*>(&d);
        auto* list = d.findChild<QListView*>(u"backupListbox"_s);
        const QModelIndex last = line(list, list->model()->rowCount() - 1);
        // Lets the event loop run until every batch has been read, then checks the last line
        // again.
        waitUntil([dialog] { return dialog->allRead(); });
        lastReadLater = (last.flags() & Qt::ItemIsEnabled) &&
                        last.data().toString() == u"2020-01-01 00:00:00   GTI (older)   700 bytes"_s;
    };
    press(Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(dialogs.kinds(), QStringList{u"modal"_s});
    EXPECT_TRUE(usableAtOnce);
    EXPECT_TRUE(lastWaited);
    EXPECT_TRUE(lastReadLater);
}

// The dialog reads no backup once it is done, however it ended, although its object lives on and the event loop
// runs (as it may in the window before the dialog is destroyed: a lock wait, a box).
TEST_F(Backups, noBackupIsReadOnceTheDialogIsDone) {
    // Enough that they are not all read by the time the dialog has the focus and is done.
    const int count = 40 * RestoreDialog::kBatch;
    for (int i = 0; i < count; ++i)
        writeFile(slotPath(folder, backupFileName(u"03"_s, BackupStamp{2020, 1, 1, 0, i / 60, i % 60, 0})), older);
    const struct {
        const char* how;
        std::function<void(QDialog&)> end;
    } cases[] = {
        {"cancelled", [](QDialog& d) { QTest::keyClick(d.findChild<QListView*>(u"backupListbox"_s), Qt::Key_Escape); }},
        {"closed", [](QDialog& d) { d.close(); }},
        {"chosen", [](QDialog& d) { QTest::keyClick(d.findChild<QListView*>(u"backupListbox"_s), Qt::Key_Return); }},
    };
    for (const auto& c : cases) {
        int readWhenDone = -1, readLater = -1;
        dialogs.modalScript = [&](QDialog& d) {
            auto& dialog = static_cast<RestoreDialog&>(d);
            // ASSERT_FALSE here leaves only the lambda, not the test.
            c.end(d);
            ASSERT_FALSE(d.isVisible());
            readWhenDone = dialog.readSoFar();
            // More rounds of the event loop than there are batches left to read.
            for (int round = 0; round < 2 * count / RestoreDialog::kBatch; ++round)
                QCoreApplication::processEvents();
            readLater = dialog.readSoFar();
        };
        child<QPushButton>("nameRestoreBackupBtn")->click();
        // If everything had already been read, the test below would prove nothing.
        EXPECT_LT(readWhenDone, count) << c.how << ": every backup was read before the dialog was done";
        EXPECT_EQ(readLater, readWhenDone) << c.how;
    }
    // Only the "chosen" case restores: Return took the current line, the newest backup, which
    // holds older's bytes.
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), older) << "the chosen backup was restored";
}

TEST_F(Backups, restoringKeepsTheCurrentFileAsANewBackupAndTheChosenOneInPlace) {
    // Row 1 is the oldest backup.
    restore(1);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), oldest);
    // Restoring copies the chosen backup into the slot and leaves the backup file itself in place.
    EXPECT_EQ(readFile(slotPath(folder, u"03_2024-11-05 09-03-27.bak"_s)), oldest); // stays where it is
    const QStringList names = backupNames();
    // Three: the two old backups plus a new one holding what the slot held before the restore.
    ASSERT_EQ(names.size(), 3);
    // Sorted by name, the stamps sort by time, so the backup made just now is last.
    const QString& newest = names.last(); // today's date sorts after 2024
    EXPECT_EQ(readFile(slotPath(folder, newest)), current);
    EXPECT_EQ(lines().at(3), u"03 - GTI (oldest)"_s); // its name recorded, as an import records it
    EXPECT_EQ(entry()->text(), u"oldest"_s);
    const QString restored =
        shortenPath(slotPath(folder, u"03_2024-11-05 09-03-27.bak"_s), 72) + u" restored to slot 3"_s;
    EXPECT_TRUE(told(restored)) << status().toStdString();
    // A restore leaves the import folder setting empty.
    EXPECT_TRUE(dirs.userDirPaths().value(u"importSlotDir"_s)->isEmpty());
}

TEST_F(Backups, unreadableBackupIsListedAndCannotBeChosen) {
    // A folder named like a backup, with the newest stamp, so it becomes row 0. restore(0) then
    // tries to restore that row, and nothing must change.
    QDir().mkdir(slotPath(folder, u"03_2025-01-01 10-00-00.bak"_s)); // a folder with a backup's name
    restore(0);
    ASSERT_EQ(shownLines.size(), 3);
    EXPECT_TRUE(shownLines[0].startsWith(u"2025-01-01 10:00:00   unreadable: "_s)) << shownLines[0].toStdString();
    // The reason shown on the line is the system's error text for reading a folder.
    EXPECT_TRUE(shownLines[0].contains(u"Is a directory"_s));
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), current);
    EXPECT_EQ(status(), u"Ready"_s);
}

TEST_F(Backups, backupOfAnotherXnameIsShownAsNotRestorable) {
    // Replaces the oldest backup with a preset of another XNAME. Row 1 is listed with the reason
    // it cannot be restored, and choosing it changes nothing.
    writeFile(slotPath(folder, u"03_2024-11-05 09-03-27.bak"_s), presetBytes("OTHER", "x", 6));
    restore(1);
    EXPECT_EQ(shownLines[1], u"2024-11-05 09:03:27   OTHER (x)   700 bytes   cannot be restored: XNAME OTHER, not the "
                             u"slot's GTI"_s);
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), current);
    EXPECT_EQ(backupNames().size(), 2);
}

// The list has the keyboard with the newest restorable backup current; the arrows move, Return restores.
TEST_F(Backups, keyboardAloneChoosesAndRestores) {
    // Because the newest backup cannot be restored, the current line starts at row 1. Down moves
    // to row 2, the oldest, and Return restores it.
    writeFile(slotPath(folder, u"03_2025-06-01 10-00-00.bak"_s), presetBytes("OTHER", "", 7)); // newest, not restorable
    dialogs.modalScript = [](QDialog& d) {
        auto* list = d.findChild<QListView*>(u"backupListbox"_s);
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->currentIndex().row(), 1) << "the newest backup that can be restored";
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentIndex().row(), 2);
        QTest::keyClick(list, Qt::Key_Return);
    };
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), oldest);
}

TEST_F(Backups, escapeCancels) {
    dialogs.modalScript = [](QDialog& d) {
        QTest::keyClick(d.findChild<QListView*>(u"backupListbox"_s), Qt::Key_Escape);
        // Escape closes the dialog at once.
        EXPECT_FALSE(d.isVisible());
    };
    press(Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(dialogs.kinds(), QStringList{u"modal"_s});
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), current);
}

// Assistive tools hear a line that cannot be chosen as disabled, and the others as they are.
TEST_F(Backups, linesThatCannotBeChosenAreAnnouncedAsDisabled) {
    QDir().mkdir(slotPath(folder, u"03_2025-01-01 10-00-00.bak"_s));
    dialogs.modalScript = [](QDialog& d) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(d.findChild<QListView*>(u"backupListbox"_s));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->childCount(), 3);
        EXPECT_EQ(list->role(), QAccessible::List);
        QAccessibleInterface* unreadable = list->child(0);
        EXPECT_TRUE(unreadable->state().disabled);
        EXPECT_TRUE(unreadable->text(QAccessible::Name).contains(u"unreadable"_s));
        EXPECT_EQ(unreadable->role(), QAccessible::ListItem);
        EXPECT_FALSE(list->child(1)->state().disabled);
        // Row 1 is the first restorable line, so it is the one that holds the focus.
        EXPECT_TRUE(list->child(1)->state().focused);
        EXPECT_EQ(list->indexOfChild(list->child(2)), 2);
    };
    press(Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(dialogs.kinds(), QStringList{u"modal"_s});
}

TEST_F(Backups, slotWithoutBackupsGetsAShortMessage) {
    // Slot 1 holds only 01.bin and has no backups at all.
    select(1);
    dialogs.asked.clear();
    child<QPushButton>("nameRestoreBackupBtn")->click();
    ASSERT_EQ(dialogs.kinds(), QStringList{u"information"_s});
    EXPECT_TRUE(dialogs.last().text.startsWith(u"Slot 1 has no backups yet."_s));
}

TEST_F(Backups, buttonAndShortcutFollowTheNameEditor) {
    EXPECT_TRUE(child<QPushButton>("nameRestoreBackupBtn")->isEnabled());
    // Slot 2 is empty: the button is disabled, and the shortcut opens no dialog.
    select(2); // empty
    EXPECT_FALSE(child<QPushButton>("nameRestoreBackupBtn")->isEnabled());
    dialogs.asked.clear();
    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.asked.empty());
}

class Drops : public Backups {
  protected:
    // Writes the file into the working folder and returns it as the local file URL that a drop
    // carries.
    QUrl file(const QString& name, const QByteArray& bytes) {
        writeFile(cwd.file(name), bytes);
        return QUrl::fromLocalFile(cwd.file(name));
    }
};

TEST_F(Drops, oneFileOnALineSelectsThatSlotAndImportsIt) {
    select(1);
    const QByteArray dropped = presetBytes("GTI", "dropped", 9);
    // The file is dropped on row 3 while row 1 is selected; the drop itself selects row 3.
    drop({file(u"new.bin"_s, dropped)}, 3);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u"\n"_s).toStdString();
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), dropped);
    // The import keeps what slot 3 held as a third backup.
    EXPECT_EQ(backupNames().size(), 3);
    EXPECT_EQ(entry()->text(), u"dropped"_s);
    EXPECT_EQ(status(), shortenPath(cwd.file(u"new.bin"_s), 72) + u" imported to slot 3"_s);
    // The import folder becomes the folder of the dropped file.
    EXPECT_EQ(dirs.userDirPaths().value(u"importSlotDir"_s), cwd.path());
}

TEST_F(Drops, refusedDropsSayWhyAndChangeNothing) {
    const QUrl one = file(u"a.bin"_s, presetBytes("GTI", "a", 10));
    const QUrl two = file(u"b.bin"_s, presetBytes("GTI", "b", 11));
    QDir().mkdir(cwd.file(u"folder.bin"_s));
    // Refused cases: two files at once, a folder, an empty slot, a drop on no line (row -1), and a
    // URL that is not a local file.
    const struct {
        QList<QUrl> urls;
        int row;
        QString reason;
    } cases[] = {
        {{one, two}, 3, u"2 files were dropped"_s},
        {{QUrl::fromLocalFile(cwd.file(u"folder.bin"_s))}, 3, u"is a folder"_s},
        {{one}, 2, u"Slot 2 is empty"_s},
        {{one}, -1, u"on the line of the slot"_s},
        {{QUrl(u"https://example.org/preset.bin"_s)}, 3, u"Only a file on this computer"_s},
    };
    select(1);
    for (const auto& c : cases) {
        dialogs.asked.clear();
        drop(c.urls, c.row);
        ASSERT_EQ(dialogs.errors().size(), 1) << c.reason.toStdString();
        EXPECT_TRUE(dialogs.errors().at(0).contains(c.reason)) << dialogs.errors().at(0).toStdString();
        // A refused drop leaves the selection on row 1.
        EXPECT_EQ(selectedRow(), 1) << "a refused drop selects nothing";
    }
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), current);
    EXPECT_EQ(backupNames().size(), 2);
    EXPECT_EQ(status(), u"Ready"_s);
}

TEST_F(Drops, dropOfAnotherXnameGetsTheImportMessage) {
    // A dropped preset of another XNAME gets the same message a regular import gives.
    drop({file(u"other.bin"_s, presetBytes("OTHER", "", 12))}, 3);
    EXPECT_EQ(dialogs.errors(), QStringList{u"Preset has different XNAME from slot, please select a preset with the "
                                            u"same XNAME as the slot."_s});
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), current);
}

} // namespace
