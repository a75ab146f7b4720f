#pragma once

#include "base/result.h"
#include "slots/backups.h"

#include <QCoreApplication>

#include <vector>

struct ProfileState;

// A backup offered by the restore dialog, with why it cannot be restored (empty when it can).
struct BackupChoice {
    SlotBackup backup;
    QString notRestorable;
};

// The backups of slot `slot` of the open profile, newest first. A backup of another XNAME than the slot's would be
// refused as such an import would be, and one that cannot be read cannot be restored.
Result<std::vector<BackupChoice>> restoreChoices(const ProfileState& profile, int slot);
