#pragma once

#include "base/leftovers.h"

#include <QString>
#include <QStringView>

// The name under which a replacement of a slot file (Import, Restore, a drop) writes the new file, beside the slot
// file, before one rename puts it in place: "." + the slot file's name + "." + a random base-36 number + ".tmp",
// for example ".03.bin.k2j9x0a1b3c.tmp". A kill before the rename leaves it behind. This is the one place that
// makes and recognises that name.

// A new temporary path for replacing `target`, in the folder of `target`.
QString temporaryPathFor(const QString& target);

// True for a name temporaryPathFor gives to the new file of a slot file ("03.bin", "12.BIN").
bool isSlotTemporaryName(QStringView name);

// Removes what killed replacements left in a profile's "Presets" folder (`presetsFolder`): the temporary files
// above, and those of a backup written as a copy where the file system has no links (the backup's name, a point
// and six letters or digits), when older than a minute. See removeLeftovers. Called when a profile is opened.
LeftoverSweep removeSlotFileLeftovers(const QString& presetsFolder);
