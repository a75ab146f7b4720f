/*
 * Lists a slot's backups from the "Presets" folder listing alone. Each entry whose name parses as
 * a backup of `label` is kept with its time stamp, and the matches are sorted newest first. Only
 * then are their names moved out of the listing into SlotBackup records. A failure to list the
 * folder is passed on unchanged.
 */
#include "slots/listing/backups.h"

#include "base/folderlisting.h"
#include "formats/slotpresetfile.h"

#include <algorithm>

Result<std::vector<SlotBackup>> listSlotBackups(const QString& folder, const QString& label) {
    using R = Result<std::vector<SlotBackup>>;
    const QString presets = presetsFolder(folder);
    auto entries = listFolder(presets);
    if (!entries)
        return R::failure(entries.error());
    // Sorted as small keys, then moved once into their places: a folder may hold a hundred thousand of them.
    struct Found {
        BackupStamp when;
        size_t entry;
    };
    std::vector<Found> found;
    for (size_t i = 0; i < entries->size(); ++i)
        if (const auto when = backupStampOf((*entries)[i].name, label))
            found.push_back({*when, i});
    // Comparing b before a sorts the stamps in descending order, so the newest comes first;
    // backups with equal stamps keep no set order.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return b.when < a.when; });
    std::vector<SlotBackup> backups(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        FolderEntry& entry = entries.value()[found[i].entry];
        backups[i].fileName = std::move(entry.name);
        backups[i].kind = entry.kind;
        backups[i].when = found[i].when;
    }
    return R::success(std::move(backups));
}
