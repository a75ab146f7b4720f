#pragma once

#include "base/sharedlock.h"
#include "slots/listing/slottable.h"
#include "slots/session/outcomes.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class PresetRegistry;
class ProfileSession;

// The rules every operation that writes a slot keeps, written once for Save slot, Save slot as, Import, Restore
// and a dropped file:
//  - it holds the shared locks for its whole run, so two windows never write one slot at once;
//  - a slot file found other than expected is told (never described while another program is writing it) and
//    nothing is written into it;
//  - after any write to a slot the folder is scanned again, so the list shows the files as they are, also when a
//    later step (recording the name) failed.
class SlotWriteRules {
    Q_DECLARE_TR_FUNCTIONS(SlotWriteRules)
  public:
    SlotWriteRules(ProfileSession& session, PresetRegistry& registry) : m_session(session), m_registry(registry) {}

    ProfileSession& session() const { return m_session; }

    struct Locks {
        SharedLock::Hold files;
        SharedLock::Hold profile;
    };
    // The lock of the program's own files, then the profile's: copies of the program started from different
    // folders (with their files in different places) still never write one slot at once.
    std::optional<Locks> lock(OperationResult& out) const;
    // Records `name` under `fingerprint`; a failure is told, and the name goes out with the next write.
    bool recordName(const QString& fingerprint, const QString& name, OperationResult& out) const;
    // The slot's file is not what was expected: the user is told what it holds now and the list is made true.
    void slotChangedOnDisk(int slot, const std::optional<SlotFile>& now, bool beingWritten, OperationResult& out) const;
    // After a write: the folder scanned again, and the editor shown the slot as it is unless the user typed.
    bool rescanAfterWrite(OperationResult& out, bool wrote) const;
    static QString beingWrittenText(int slot);

  private:
    ProfileSession& m_session;
    PresetRegistry& m_registry;
};
