#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <chrono>
#include <functional>

// Files that a write killed half-way leaves behind: the new file, written under a temporary name beside the file it
// was to replace, which the kill kept from being renamed into place. Each is Slotmark's own and of no use once the
// write is over (the old file is still in place); a later run removes them. Only Slotmark's own: a file is removed
// when its name carries Slotmark's marker (temporaryPathFor), or, under the names older versions gave such files
// ("Slotmark_userPresets.txt.aBcDeF", which a player may give a copy of the file too: ".backup"), only when its
// bytes prove it the remains of a killed write. When in doubt, a file stays and nothing is said.

// A write that has left its temporary file alone this long is over (a write takes seconds at most).
inline constexpr std::chrono::seconds kLeftoverAge{60};

// What a sweep of one folder removes.
struct LeftoverRule {
    // The files whose marked temporary files are removed, by their names ("03.bin", "Slotmark_userPresets.txt").
    std::function<bool(QStringView targetName)> marked;
    // Names that older versions gave their temporary files, without a marker: such a file is removed only when
    // `provenByBytes` takes its bytes for what a killed write left (read only for names `unmarked` takes, and
    // never beyond kMaxFileSize: a larger file stays). None when the folder has no such names.
    std::function<bool(QStringView name)> unmarked;
    std::function<bool(QStringView name, const QByteArray& bytes)> provenByBytes;
};

struct LeftoverSweep {
    QStringList removed;  // the paths removed
    QStringList problems; // why the folder or a leftover in it could not be cleaned up (the lock, a refused removal)
};

// Removes, under the folder's shared lock, each regular file directly in `folder` that `rule` takes for a leftover
// and that nobody has written for `minAge`. Nothing else is touched: no other name, no folder, no link, nothing
// younger, and nothing at all when the lock cannot be had. A folder without such a file is only listed (and the
// few files of an older name read): its lock is neither taken nor waited for.
LeftoverSweep removeLeftovers(const QString& folder, const LeftoverRule& rule,
                              std::chrono::seconds minAge = kLeftoverAge);

// True when `name` is a temporary name that QSaveFile gave a new file for the file named `targetName` in the same
// folder, as versions of Slotmark before the marker wrote through it: the target's name, a point and six letters
// or digits. A player's copy may have such a name too ("Slotmark_userPresets.txt.backup").
bool isSaveFileTemporaryOf(QStringView name, QStringView targetName);
