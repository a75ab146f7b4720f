#pragma once

#include "base/sharedlock.h"
#include "slots/listing/slottable.h"
#include "slots/session/outcomes.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class OpenProfile;
class PresetRegistry;

// The rules every operation that writes a slot keeps, written once for Save slot, Save slot as, Import, Restore
// and a dropped file:
//  - it holds the shared locks for its whole run, so two windows never write one slot at once;
//  - a slot file found other than the list showed is told in one wording (never described while another program
//    is writing it) and nothing is written into it;
//  - after any write to a slot, that slot is read again (never the whole folder), so the list shows the file as it
//    is, also when a later step (recording the name) failed.
class SlotWriteRules {
    Q_DECLARE_TR_FUNCTIONS(SlotWriteRules)
  public:
    SlotWriteRules(OpenProfile& profile, PresetRegistry& registry) : m_profile(profile), m_registry(registry) {}

    OpenProfile& profile() const { return m_profile; }

    struct Locks {
        SharedLock::Hold files;
        SharedLock::Hold profile;
    };
    // The lock of the program's own files, then the profile's: copies of the program started from different
    // folders (with their files in different places) still never write one slot at once.
    std::optional<Locks> lock(OperationResult& out) const;
    // Records `name` under `fingerprint`; a failure is told, and the name goes out with the next write.
    bool recordName(const QString& fingerprint, const QString& name, OperationResult& out) const;
    // The slot's file is not what the list showed: the user is told what it holds now and its line is made true.
    void slotChangedOnDisk(int slot, const std::optional<SlotFile>& now, bool beingWritten, OperationResult& out) const;
    // After an operation on slot `slot`: its entries (and `alsoWritten`, such as a backup made beside it) read
    // again. `wrote`: what the user typed went into the file, so the editor shows the slot's line again.
    void readSlotAgain(int slot, OperationResult& out, bool wrote, const QStringList& alsoWritten = {}) const;
    static QString beingWrittenText(int slot);

  private:
    OpenProfile& m_profile;
    PresetRegistry& m_registry;
};
