/*
 * Builds the slot table as empty labelled slots, and looks up a slot only when it holds a file.
 */
#include "slots/profilestate.h"

void ProfileState::clearPresetSlots() {
    presetSlotList.clear();
    presetSlotList.reserve(static_cast<size_t>(presetCount));
    for (int n = 0; n < presetCount; ++n)
        presetSlotList.push_back(Slot{slotLabel(n), std::nullopt});
}

const Slot* ProfileState::filledSlot(int number) const {
    // Negative or past-the-end numbers give null rather than indexing outside the table.
    if (number < 0 || static_cast<size_t>(number) >= presetSlotList.size())
        return nullptr;
    const Slot& slot = presetSlotList[static_cast<size_t>(number)];
    return slot.file ? &slot : nullptr;
}
