#pragma once

#include "base/fileio.h"
#include "base/result.h"
#include "base/sharedlock.h"
#include "formats/slotpresetfile.h"
#include "slots/backupname.h"
#include "slots/backups.h"
#include "slots/profilestate.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class PresetRegistry;
class UserDirPaths;

// The operations on the open profile, below the window: open and reload, select, Save slot, Save slot as, Import,
// Restore and the import of a dropped file. The window asks its questions first (folders, files, the backup to
// restore) and calls an operation with the answers; the operation does the file work and says what the window
// must show. The rules every operation keeps are here, once:
//  - a slot operation holds the shared lock for its whole run, so two windows never write one slot at once;
//  - a slot file is read again before it is written, and nothing is written when it changed since the scan;
//  - after any write to a slot the folder is scanned again, so the list shows the files as they are, also when
//    a later step (recording the name) failed.
class ProfileOperations {
    Q_DECLARE_TR_FUNCTIONS(ProfileOperations)
  public:
    // What an operation did, for the window to show.
    struct Outcome {
        bool folderOpened = false; // a folder was opened or reloaded: the folder label and the controls follow
        bool rescanned = false;    // the slot table is new: the slot list shows lines()
        bool reloadEditor = false; // the selected slot goes into the name editor again
        bool scanFailed = false;   // the "Presets" folder could not be listed: no line may stay selected
        QStringList errors;        // one error box each, in this order
        QString notice;            // an information box after the error boxes; none when empty
        QString noticeTitle;
        QString status;                   // for the status line; none when empty
        bool proceed = true;              // for a check made before a dialog: false when the operation ends there
        bool selectedSlotChanged = false; // the selected slot holds another preset than before (followChanges)
        bool stopWatching = false;        // the folder is gone: nothing more to watch until it is opened again
    };
    // What the name editor shows for the selected slot.
    struct EditorLoad {
        bool enabled = false;
        QString text;
    };

    ProfileOperations(ProfileState& profile, PresetRegistry& registry, UserDirPaths& dirs);

    const ProfileState& profile() const { return m_profile; }
    const QStringList& lines() const { return m_lines; }

    // Opens the folder the directory chooser answered ("" when cancelled: nothing happens).
    Outcome openFolder(const QString& chosen);
    // Scans the open folder again (nothing while none is open).
    Outcome reloadFolder();

    // Loads the slot on line `row` into the name editor; it becomes the selected slot.
    EditorLoad loadSlot(int row);
    // The selected slot holds a file, so Save slot, Save slot as and Import slot can act on it.
    bool slotOperationAvailable() const;
    // The selected slot holds a file or has backups, so Restore backup can act on it.
    bool restoreAvailable() const;

    Outcome saveSlot(const QString& nameText);
    // Save slot as, before its dialog: the name and the slot file are checked.
    Outcome checkSaveSlotAs(const QString& nameText);
    Outcome saveSlotAs(const QString& nameText, const QString& target);
    Outcome importSlot(const QString& chosen, const BackupStamp& started);

    // A file dropped on line `row`: why it cannot be imported there, if it cannot.
    Status checkDrop(const QString& path, int row) const;
    // The dropped file, into the selected slot (the window has selected the line).
    Outcome importDropped(const QString& path, const BackupStamp& started);

    // The selected slot's backups, newest first, and why each that cannot be restored cannot.
    struct BackupChoice {
        SlotBackup backup;
        QString notRestorable; // empty when it can be restored
    };
    Result<std::vector<BackupChoice>> slotBackups() const;
    Outcome restoreBackup(const QString& backupPath, const BackupStamp& started);

    // The name a preset is shown with: its stock or user name, else its name field. From what a slot keeps of
    // its file, or from a file's first 656 bytes.
    QString presetName(const SlotFile& file) const;
    QString presetName(QByteArrayView head) const;

    // Following the files while the folder is open: what to watch, and what the changes told by the watch
    // (FolderWatch::settled) mean. Changes this program made itself are recognised and cause nothing; a slot file,
    // a backup or the names file written by another program (the game, another window) gives the list as the
    // files now are. A folder that vanished is told once.
    struct WatchList {
        QStringList folders;
        QStringList files;
    };
    WatchList watchList() const;
    Outcome followChanges(const QStringList& files, const QStringList& folders);
    // At most this many slot files are watched one by one (the system's watches are limited); the folder itself
    // is always watched.
    static constexpr int kWatchedSlotFiles = 1000;

    // Tools: names from another names file added where the user has none, and the user's names written to a file
    // of their choice. Both go through the lock of the names file.
    Outcome mergeNamesFrom(const QString& path);
    Outcome exportNames(const QString& target);

    // Where the chooser for `key` (a remembered folder of UserDirPaths) opens: the remembered folder, or the
    // nearest of its parents that still exists; "" when nothing is remembered or nothing of it is left.
    QString startFolder(const QString& key) const;

    // The remembered-directories file could not be read at start-up: the reason, told once.
    Outcome reportUnusableDirPathsFile(const QString& reason);

  private:
    enum class ImportKind { Import, Drop, Restore };
    Outcome openSameOrNew(const QString& folder);
    Outcome importInto(const QString& chosen, const BackupStamp& started, ImportKind kind);
    // Scans the open folder into the slot table and its lines. False when the folder could not be listed.
    bool rescan(Outcome& out);
    // The lines again from the slot table as it is, for names that changed.
    void relist(Outcome& out);
    void rememberDirectory(const QString& key, const QString& value, Outcome& out);
    bool recordName(const QString& fingerprint, const QString& name, Outcome& out);
    // The steps Save slot and Save slot as share: the name checked; the slot file read again and found as listed;
    // after the write, the name recorded and the folder scanned again (true when both went well).
    std::optional<slotfile::StorableName> storableName(const QString& nameText, Outcome& out) const;
    // The slot holds the preset its name was typed for (the table may have been read again since the editor
    // loaded it); otherwise nothing is written and the user is told.
    bool loadedPresetStillThere(const Slot& slot, Outcome& out);
    std::optional<QByteArray> readListedSlot(const QString& fingerprint, Outcome& out);
    bool recordAndRescan(const QString& fingerprint, const QString& name, Outcome& out);
    // After a slot file was found changed since the scan: the message, and the list made true again.
    void slotChangedOnDisk(const std::optional<QByteArray>& head, Outcome& out);
    // "Slot n changed on disk since it was listed: it now holds <holdsNow>. ...", and "XNAME (name)" for it.
    QString changedOnDiskText(const QString& holdsNow) const;
    QString describe(const QByteArray& head, const QString& name) const;
    QString slotFilePath() const;
    QString lockFolder() const;
    // A slot operation holds the lock of the program's own files and the lock of the profile's "Presets" folder:
    // copies of the program started from different folders (with their files in different places) still never
    // write one slot at once.
    struct SlotWriteLocks {
        SharedLock::Hold files;
        SharedLock::Hold profile;
    };
    std::optional<SlotWriteLocks> lockForSlotWrite(Outcome& out);

    ProfileState& m_profile;
    PresetRegistry& m_registry;
    UserDirPaths& m_dirs;
    QStringList m_lines;
    // This program's own writes to the slot file at a path, as the file was right after them.
    void noteOwnWrite(const QString& path);

    QStringList m_reportedScanProblems; // told after the last open or reload; told again only when they change
    QStringList m_listedNames;          // the slot files and backups the last scan saw
    QHash<QString, FileStamp> m_ownWrites;
    bool m_folderGoneShown = false;
    QString m_loadedFingerprint; // of the preset loaded into the editor by the last loadSlot
    bool m_namesFileProblemShown = false;
    bool m_dirPathsProblemShown = false;
    bool m_dirPathsWriteProblemShown = false;
};
