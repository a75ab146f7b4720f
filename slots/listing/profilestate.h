#pragma once

#include "slots/listing/slottable.h"

#include <QString>

#include <vector>

// The open profile folder and what the last scan found in it.
struct ProfileState {
    QString openFolderPath;           // as the directory chooser returned it; "" while none is open
    std::vector<Slot> presetSlotList; // index = slot number

    // The slot at `number`, when the table has one.
    const Slot* slotAt(int number) const;
    // The slot at `number` when the table has one and it holds a file.
    const Slot* filledSlot(int number) const;
};
