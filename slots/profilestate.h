#pragma once

#include "slots/slottable.h"

#include <QString>
#include <QStringList>

#include <vector>

// The open profile folder and what the last scan found in it.
struct ProfileState {
    QString openFolderPath;     // as the directory chooser returned it; "" while none is open
    QString openFolderPathPrev; // put back when an attempt to open another folder is cancelled or refused
    bool reloadFlag = false;    // set only while a reload runs
    int presetCount = 0;
    std::vector<Slot> presetSlotList; // index = slot number
    QStringList presetSlotListFe;     // display lines, one per slot
    int selectedSlot = 0;             // slot loaded in the name editor

    // presetCount slots, each with its label and no file.
    void clearPresetSlots();

    // The slot at `number` when the table has one and it holds a file.
    const Slot* filledSlot(int number) const;
};
