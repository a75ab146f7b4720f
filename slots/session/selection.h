#pragma once

#include "slots/listing/backupname.h"
#include "slots/listing/profilestate.h"
#include "slots/session/editorbinding.h"

#include <optional>

// A slot as the list shows it, taken before a dialog opens, with the moment the operation started (the backup it
// makes is named after it): Import, Restore and a drop replace only that file.
struct ListedSlot {
    int slot = -1;
    std::optional<SlotFile> file;
    BackupStamp started{};
};

// What the slot operations may act on, in one place: Save slot, Save slot as and Import act on a slot that holds
// a file; Restore backup on one that holds a file or, empty, has backups.
bool canActOn(const Slot* slot);
bool canRestore(const Slot* slot);
// Slot `number` of `profile` as listed now, when an operation can act on it (Restore: `forRestore`).
std::optional<ListedSlot> listedSlot(const ProfileState& profile, int number, bool forRestore = false);

// The line the user selected: its slot, loaded into the name editor, and what the editor's text is for.
class Selection {
  public:
    // -1 while no line is selected.
    int slot() const { return m_slot; }
    void select(int slot) {
        m_slot = slot;
        m_editor.load(slot, std::nullopt);
    }
    void clear() { select(-1); }
    // The selected line is gone (past the end of the list): no line is selected, and what the user typed stays.
    void lose() { m_slot = -1; }
    EditorBinding& editor() { return m_editor; }
    const EditorBinding& editor() const { return m_editor; }

    const Slot* selectedSlot(const ProfileState& profile) const { return profile.slotAt(m_slot); }
    bool canActOn(const ProfileState& profile) const { return ::canActOn(selectedSlot(profile)); }
    bool canRestore(const ProfileState& profile) const { return ::canRestore(selectedSlot(profile)); }
    std::optional<ListedSlot> listed(const ProfileState& profile, bool forRestore = false) const {
        return listedSlot(profile, m_slot, forRestore);
    }
    // The preset the editor's text is for, when the editor shows the selected slot and it holds a file.
    std::optional<EditorBinding::Bound> bound(const ProfileState& profile) const {
        const auto& bound = m_editor.bound();
        if (!bound || bound->slot != m_slot || !canActOn(profile))
            return std::nullopt;
        return bound;
    }

  private:
    int m_slot = -1;
    EditorBinding m_editor;
};
