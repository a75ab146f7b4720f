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
    HeadReader reader(presets, slotfile::kRegionOffset + slotfile::kRegionSize);
    for (const FolderEntry& entry : *entries) {
        const auto when = backupStampOf(entry.name, label);
        if (!when)
            continue;
        SlotBackup backup;
        backup.path = presets + u'/' + entry.name;
        backup.when = *when;
        const auto head = reader.read(entry.name, entry.kind, true);
        if (head) {
            backup.size = head->fileSize;
            backup.head = head->bytes.toByteArray();
        } else {
            backup.unreadable = head.error();
        }
        backups.push_back(std::move(backup));
    }
    std::sort(backups.begin(), backups.end(), [](const SlotBackup& a, const SlotBackup& b) { return b.when < a.when; });
    return R::success(std::move(backups));
}
