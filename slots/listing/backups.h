#pragma once

#include "base/result.h"
#include "slots/listing/backupname.h"
#include "slots/listing/slottable.h"

#include <QString>

#include <optional>
#include <vector>

class HeadReader;

// A backup file that an import left beside a slot file, in the "Presets" folder.
struct SlotBackup {
    QString fileName;
    EntryKind kind = EntryKind::Unknown; // as the listing gave it
    BackupStamp when;                    // from the file name
    bool read = false;                   // its head was read (or tried)
    qint64 size = -1;                    // in bytes
    std::optional<QByteArray> head;      // its first 656 bytes (up to the end of the fingerprint region); none when
                                         // it could not be read
    QString unreadable;                  // why it could not be read
};

// Every backup of the slot labelled `label` in "<folder>/Presets", newest first, from the folder's listing alone:
// nothing of them is read yet. On a failure to list the folder, the reason is given instead.
Result<std::vector<SlotBackup>> listSlotBackups(const QString& folder, const QString& label);

// Reads a listed backup as far as a slot is read (its first 656 bytes and its size), or why it cannot be.
void readBackupHead(HeadReader& reader, SlotBackup& backup);
