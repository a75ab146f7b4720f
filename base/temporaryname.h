#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The name under which every write that replaces a file writes the new file, beside the file it replaces, before
// one rename puts it in place: "." + the file's name + ".slotmark-" + 13 random base-36 digits + ".tmp", for
// example ".03.bin.slotmark-0k2j9x0a1b3c4.tmp" or ".Slotmark_userPresets.txt.slotmark-1ab0c9d8e7f6g.tmp". A kill
// before the rename leaves it behind; the marker tells it from anything a player names a file, so that a sweep
// removes it and nothing of the player's. This is the one place that makes and recognises that name.

// A new temporary path for replacing `target`, in the folder of `target`.
QString temporaryPathFor(const QString& target);

// The name of the file whose temporary file `name` is; none when `name` is not such a temporary name.
std::optional<QStringView> temporaryTargetOf(QStringView name);
