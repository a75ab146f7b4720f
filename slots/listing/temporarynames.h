#pragma once

#include "base/leftovers.h"

#include <QString>
#include <QStringView>

// The temporary files of slot file replacements (Import, Restore, a drop) and of backups written as copies, in a
// profile's "Presets" folder, as a sweep finds them. They are named as every temporary file is (temporaryPathFor:
// ".03.bin.slotmark-0k2j9x0a1b3c4.tmp"); versions before the marker named them ".03.bin.k2j9x0a1b3c.tmp" and
// "<backup name>.aBcDeF".

// True for a name temporaryPathFor gives to the new file of a slot file ("03.bin", "12.BIN") or of a backup.
bool isSlotTemporaryName(QStringView name);

// True for a name that versions before the marker gave such a file.
bool isOlderSlotTemporaryName(QStringView name);

// Removes what killed replacements left in a profile's "Presets" folder (`presetsFolder`) once it is a minute old:
// the temporary files above, and of the older names only empty ones (a file of a player's may have such a name,
// and a preset's bytes do not tell whose it is). See removeLeftovers. Called when a profile is opened.
LeftoverSweep removeSlotFileLeftovers(const QString& presetsFolder);
