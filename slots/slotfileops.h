#pragma once

#include "formats/result.h"
#include "formats/slotpresetfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes the name into the name field of an existing slot file in place (nothing else changes; a file
// shorter than 72 bytes grows to 72). Counts only when the bytes reached the disk.
Status writeNameInPlace(const QString& path, const slotfile::StorableName& name);

// Local date and time with microseconds.
struct LocalTimestamp {
    QDateTime dateTime;
    int microseconds = 0;
};
LocalTimestamp localNow();

// "<label>_YYYY-MM-DD HH-MM-SS.ffffff.bak"; the point and the microseconds are left out when they are zero.
QString backupFileName(const QString& label, const LocalTimestamp& when);

// Replaces a slot file with a chosen preset of the same XNAME:
//  - `slotFile` is the slot's file as it is now (".bin", or ".BIN" where only that exists); when it exists, its
//    XNAME field must equal the chosen file's byte for byte, and it is renamed to `backupPath`;
//  - the chosen file is then copied to `targetPath` (the slot's ".bin" path), permission bits included.
// Gives the chosen file's bytes. Refuses the slot's own file, which would otherwise be moved away first.
Result<QByteArray> importPreset(const QString& slotFile, const QString& chosenPath, const QString& backupPath,
                                const QString& targetPath);

// The exact message for a chosen preset whose XNAME field differs from the slot's.
QString differentXnameMessage();
