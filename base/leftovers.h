#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <chrono>
#include <functional>

// Files that a write killed half-way leaves behind: the new file, written whole under a temporary name beside the
// file it was to replace, which the kill kept from being renamed into place. Each is Slotmark's own and of no use
// once the write is over (the old file is still in place); a later run removes them.

// A write that has left its temporary file alone this long is over (a write takes seconds at most).
inline constexpr std::chrono::seconds kLeftoverAge{60};

struct LeftoverSweep {
    QStringList removed;  // the paths removed
    QStringList problems; // why the folder or a leftover in it could not be cleaned up (the lock, a refused removal)
};

// Removes, under the folder's shared lock, each regular file directly in `folder` whose name `isLeftover` takes
// and that nobody has written for `minAge`. Nothing else is touched: no other name, no folder, no link, nothing
// younger, and nothing at all when the lock cannot be had.
LeftoverSweep removeLeftovers(const QString& folder, const std::function<bool(QStringView)>& isLeftover,
                              std::chrono::seconds minAge = kLeftoverAge);

// True when `name` is a temporary name that writeFileAtomically (QSaveFile) gives a new file for the file named
// `targetName` in the same folder: the target's name, a point and six letters or digits.
bool isSaveFileTemporaryOf(QStringView name, QStringView targetName);
