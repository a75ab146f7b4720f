#pragma once

#include "base/leftovers.h"

#include <QString>

// Removes what killed writes left beside the program's two JSON files in `folder` (the folder of
// "Slotmark_userPresets.txt" and "Slotmark_userDirPaths.txt"): the new file of a write, under the temporary name
// QSaveFile gave it ("Slotmark_userPresets.txt.aBcDeF"), when older than a minute. See removeLeftovers. Called at
// start.
LeftoverSweep removeJsonFileLeftovers(const QString& folder);
