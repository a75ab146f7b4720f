#pragma once

#include "base/result.h"
#include "slots/backupname.h"
#include "slots/slottable.h"

#include <QString>

#include <optional>
#include <vector>

// A backup file that an import left beside a slot file.
struct SlotBackup {
    QString path;
    BackupStamp when;               // from the file name
    qint64 size = -1;               // in bytes
    std::optional<QByteArray> head; // its first 656 bytes (up to the end of the fingerprint region); none when
                                    // it could not be read
    QString unreadable;             // why it could not be read
};

// Every backup of the slot labelled `label` in "<folder>/Presets", newest first, each read only as far as a slot
// is (its first 656 bytes); its fingerprint is taken only when its line is shown. A backup that cannot be read
// is listed with the reason. On a failure to list the folder, the reason is given instead.
Result<std::vector<SlotBackup>> listSlotBackups(const QString& folder, const QString& label);
