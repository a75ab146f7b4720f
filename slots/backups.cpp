/*
 * Lists a slot's backups from the profile's Presets folder and reads each one's head on demand.
 * listSlotBackups keeps only the names that backupStampOf accepts for the label, and sorts them.
 * readBackupHead is called later for each entry and records either the size and head bytes or the
 * reason the read failed.
 */
#include "slots/backups.h"

#include "base/folderlisting.h"
#include "formats/slotpresetfile.h"
#include "slots/headreader.h"

#include <algorithm>

Result<std::vector<SlotBackup>> listSlotBackups(const QString& folder, const QString& label) {
    using R = Result<std::vector<SlotBackup>>;
    const QString presets = presetsFolder(folder);
    const auto entries = listFolder(presets);
    if (!entries)
        return R::failure(entries.error());
    std::vector<SlotBackup> backups;
    for (const FolderEntry& entry : *entries) {
        const auto when = backupStampOf(entry.name, label);
        if (!when)
            continue;
        SlotBackup backup;
        backup.path = presets + u'/' + entry.name;
        backup.fileName = entry.name;
        backup.kind = entry.kind;
        backup.when = *when;
        backups.push_back(std::move(backup));
    }
    // Comparing b before a puts the newest stamp first.
    std::sort(backups.begin(), backups.end(), [](const SlotBackup& a, const SlotBackup& b) { return b.when < a.when; });
    return R::success(std::move(backups));
}

void readBackupHead(HeadReader& reader, SlotBackup& backup) {
    // Marked read whether the read succeeds or not.
    backup.read = true;
    const auto head = reader.read(backup.fileName, backup.kind, true);
    if (head) {
        backup.size = head->fileSize;
        backup.head = head->bytes.toByteArray();
    } else {
        backup.unreadable = head.error();
    }
}
