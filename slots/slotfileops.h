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

// What an import did. `movedToBackup` is true once the slot file was renamed to the backup path, also when the
// copy failed afterwards: the slot's previous preset is then only in the backup file.
struct ImportOutcome {
    QByteArray chosenBytes; // the imported preset, when the import completed
    QString error;          // empty when it completed
    bool movedToBackup = false;
    bool ok() const { return error.isEmpty(); }
};

// Replaces a slot file with a chosen preset of the same XNAME:
//  - `slotFile` is the slot's file as it is now (".bin", or ".BIN" where only that exists); when it exists, its
//    XNAME field must equal the chosen file's byte for byte, and it is renamed to `backupPath`;
//  - the chosen file's bytes are then written to `targetPath` (the slot's ".bin" path) with the chosen file's
//    permission bits. A failed write leaves no file at `targetPath`.
// Refuses the slot's own file, which would otherwise be moved away first.
ImportOutcome importPreset(const QString& slotFile, const QString& chosenPath, const QString& backupPath,
                           const QString& targetPath);

// The exact message for a chosen preset whose XNAME field differs from the slot's.
QString differentXnameMessage();
