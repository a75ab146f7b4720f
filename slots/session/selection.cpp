#include "slots/session/selection.h"

bool canActOn(const Slot* slot) {
    return slot && slot->file;
}

bool canRestore(const Slot* slot) {
    return slot && (slot->file || (slot->isEmpty() && slot->hasBackups));
}

std::optional<ListedSlot> listedSlot(const ProfileState& profile, int number, bool forRestore) {
    const Slot* slot = profile.slotAt(number);
    if (forRestore ? !canRestore(slot) : !canActOn(slot))
        return std::nullopt;
    // The backup's time stamp tells when the operation was started, before any dialog.
    return ListedSlot{number, slot->file, localNow()};
}
