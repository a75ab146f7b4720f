#pragma once

#include "base/result.h"
#include "base/sharedlock.h"
#include "slots/backupname.h"
#include "slots/outcomes.h"
#include "slots/slottable.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class PresetRegistry;
class ProfileSession;
class StartFolders;

// What Save slot and Save slot as write into, settled before any dialog opens: the slot's file as it is now, and
// the question to ask first when it holds another preset than the one the name was typed for.
struct SaveTarget {
    int slot = -1;
    SlotFile expected; // the file as read for the check: the write refuses a file that holds anything else
    QString name;      // the typed name, storable
    QString question;  // none when the slot holds the preset the name was typed for
};

// The selected slot as the list shows it, taken before a dialog opens: Import, Restore and a drop replace only
// that file.
struct ListedSlot {
    int slot = -1;
    std::optional<SlotFile> file;
};

// The operations that write a slot: Save slot, Save slot as, Import, Restore and a dropped file. The rules each
// keeps are here, once:
//  - a slot operation holds the shared locks for its whole run, so two windows never write one slot at once;
//  - a slot file is read again before it is written, and nothing is written into other bytes than expected;
//  - after any write to a slot the folder is scanned again, so the list shows the files as they are, also when a
//    later step (recording the name) failed.
class SlotWriter {
    Q_DECLARE_TR_FUNCTIONS(SlotWriter)
  public:
    SlotWriter(ProfileSession& session, PresetRegistry& registry, StartFolders& folders);

    // Save slot and Save slot as, before anything is asked: the typed name, and the slot the editor is bound to
    // as it is on disk now. Either what to write into, or what the refusal showed (a slot whose file went is
    // listed again).
    struct SaveCheck {
        std::optional<SaveTarget> target;
        OperationResult refused;
    };
    SaveCheck checkSave(const QString& nameText);
    OperationResult saveSlot(const SaveTarget& target);
    OperationResult saveSlotAs(const SaveTarget& target, const QString& path);

    // The selected slot as listed, or none when Import cannot act on it (Restore: `forRestore`).
    std::optional<ListedSlot> listedSlot(bool forRestore = false) const;
    OperationResult importSlot(const ListedSlot& listed, const QString& chosen, const BackupStamp& started);
    // A file dropped on line `row`: why it cannot be imported there, if it cannot.
    Status checkDrop(const QString& path, int row) const;
    OperationResult importDropped(const ListedSlot& listed, const QString& path, const BackupStamp& started);
    OperationResult restoreBackup(const ListedSlot& listed, const QString& backupPath, const BackupStamp& started);

  private:
    enum class ImportKind { Import, Drop, Restore };
    OperationResult importInto(const ListedSlot& listed, const QString& chosen, const BackupStamp& started,
                               ImportKind kind);
    struct Locks {
        SharedLock::Hold files;
        SharedLock::Hold profile;
    };
    std::optional<Locks> lockForSlotWrite(OperationResult& out) const;
    bool recordName(const QString& fingerprint, const QString& name, OperationResult& out);
    // The slot's file is not what was expected: the user is told what it holds now (unless it is being written
    // at this moment) and the list is made true again.
    void slotChangedOnDisk(int slot, const std::optional<SlotFile>& now, bool beingWritten, OperationResult& out);
    static QString beingWrittenText(int slot);
    // After a write: the folder scanned again, and the editor shown the slot as it is unless the user typed.
    bool rescanAfterWrite(OperationResult& out, bool wrote);

    ProfileSession& m_session;
    PresetRegistry& m_registry;
    StartFolders& m_folders;
};
