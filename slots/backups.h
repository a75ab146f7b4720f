#pragma once

#include "formats/result.h"
#include "slots/slottable.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// A backup file that Import slot left beside a slot: "<label>_YYYY-MM-DD HH-MM-SS[.ffffff].bak".
struct SlotBackup {
    QString path;
    QDateTime when;       // from the file name
    int microseconds = 0; // from the file name
    qint64 size = 0;
    std::optional<SlotFile> file; // what a slot keeps of it; none when it could not be read
    QString error;                // why it could not be read
};

// The time stamp in a backup file name of the slot labelled `label`, or none for any other name.
std::optional<std::pair<QDateTime, int>> backupTimeOf(const QString& fileName, const QString& label);

// Every backup of the slot labelled `label` in "<folder>/Presets", newest first. A backup that cannot be read is
// listed with the reason. On a failure to list the folder, the reason is given instead.
Result<std::vector<SlotBackup>> listSlotBackups(const QString& folder, const QString& label);
