/*
 * Bounds-checked lookups into the scanned slot table, where a slot's index is its number.
 */
#include "slots/listing/profilestate.h"

const Slot* ProfileState::slotAt(int number) const {
    if (number < 0 || static_cast<size_t>(number) >= presetSlotList.size())
        return nullptr;
    return &presetSlotList[static_cast<size_t>(number)];
}

const Slot* ProfileState::filledSlot(int number) const {
    const Slot* slot = slotAt(number);
    return slot && slot->file ? slot : nullptr;
}
