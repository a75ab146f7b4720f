#pragma once

#include <QString>

#include <compare>
#include <optional>

// The name of a backup file that an import leaves beside a slot file:
//   "<label>_YYYY-MM-DD HH-MM-SS.ffffff.bak", the point and the microseconds left out when they are zero,
// from the local date and time at which the import started. This is the one place that writes, reads and shows
// that time stamp.

// A local date and time with microseconds, as a backup's name holds it.
struct BackupStamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, microseconds = 0;

    friend auto operator<=>(const BackupStamp&, const BackupStamp&) = default;
};
BackupStamp localNow();

QString backupFileName(const QString& label, const BackupStamp& when);

// The time stamp of a backup of the slot labelled `label`, or none for any other name.
std::optional<BackupStamp> backupStampOf(const QString& fileName, const QString& label);

// The label of the slot a name that looks like a backup file belongs to ("03" for "03_2024-11-05 09-03-27.bak"),
// or none. Only the shape is checked; backupStampOf tells whether the time stamp is a real one.
std::optional<QString> backupLabelOf(const QString& fileName);

// "2024-11-05 09:03:27.081500", the way a user reads the time stamp.
QString backupTimeText(const BackupStamp& when);
