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

// What a backup file's name says: whose backup it is and when it was made.
struct BackupName {
    QString label; // of the slot: "03", "100"
    BackupStamp when;

    friend bool operator==(const BackupName&, const BackupName&) = default;
};
// The one reading of a backup file's name, used by the scan, the list of a slot's backups and the restore dialog:
// a slot label, "_", a real local date and time, ".bak". None for any other name.
std::optional<BackupName> parseBackupName(const QString& fileName);

// The time stamp of a backup of the slot labelled `label`, or none for any other name.
std::optional<BackupStamp> backupStampOf(const QString& fileName, const QString& label);

// "2024-11-05 09:03:27.081500", the way a user reads the time stamp.
QString backupTimeText(const BackupStamp& when);
