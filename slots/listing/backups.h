#pragma once

#include "base/result.h"
#include "slots/listing/backupname.h"
#include "slots/listing/slottable.h"

#include <QString>

#include <optional>
#include <vector>

// A backup file that an import left beside a slot file, in the "Presets" folder, as the folder's listing gives it.
struct SlotBackup {
    QString fileName;
    EntryKind kind = EntryKind::Unknown; // as the listing gave it
    BackupStamp when;                    // from the file name
};

// Every backup of the slot labelled `label` in "<folder>/Presets", newest first, from the folder's listing alone:
// nothing of them is read yet. On a failure to list the folder, the reason is given instead.
Result<std::vector<SlotBackup>> listSlotBackups(const QString& folder, const QString& label);
