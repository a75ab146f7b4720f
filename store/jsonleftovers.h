#pragma once

#include "base/leftovers.h"

#include <QByteArray>
#include <QString>

// Removes what killed writes left beside the program's two JSON files in `folder` (the folder of
// "Slotmark_userPresets.txt" and "Slotmark_userDirPaths.txt") once it is a minute old: the new file of a write,
// under its marked temporary name (".Slotmark_userPresets.txt.slotmark-1ab0c9d8e7f6g.tmp"). Under the name older
// versions gave it ("Slotmark_userPresets.txt.aBcDeF") only when its bytes prove it a cut write (isCutJsonFile):
// a player's own copy, say "Slotmark_userPresets.txt.backup", holds a whole file and stays. See removeLeftovers.
// Called at start.
LeftoverSweep removeJsonFileLeftovers(const QString& folder);

// True for what a write of one of the two files leaves when it is killed before its end: nothing, or the start of
// a text in the layout both are written in (jsonmap::encode), cut off. A whole file, or anything else, is not.
bool isCutJsonFile(const QByteArray& bytes);
