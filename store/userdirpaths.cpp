#include "store/userdirpaths.h"

#include "base/samefolder.h"
#include "base/sharedlock.h"

using namespace Qt::StringLiterals;

namespace {

OrderedStringMap defaults() {
    OrderedStringMap map;
    map.set(UserDirPaths::kOpenProfileDir, {});
    map.set(UserDirPaths::kImportSlotDir, {});
    map.set(UserDirPaths::kExportSlotDir, {});
    return map;
}

// The paths of the recent list are joined by this; a path that holds one is not kept in the list.
constexpr char16_t kRecentSeparator = u'\n';

} // namespace

UserDirPaths::UserDirPaths(const QString& filePath) : m_file(filePath, defaults()) {}

Status UserDirPaths::loadUserDirPaths() {
    return m_file.load();
}

Status UserDirPaths::setAndSave(const QString& key, const QString& value) {
    if (key == kOpenProfileDir)
        return rememberOpenedProfile(value);
    return m_file.set(key, value);
}

QStringList UserDirPaths::recentProfileDirs() const {
    QStringList recent = value(kRecentProfileDirs).split(kRecentSeparator, Qt::SkipEmptyParts);
    if (recent.size() > kRecentProfiles)
        recent.resize(kRecentProfiles);
    return recent;
}

Status UserDirPaths::rememberOpenedProfile(const QString& folder) {
    // A reload of the folder opened last, with the file as this program left it: nothing to write or lock.
    const QStringList lastOpened = recentProfileDirs();
    if (value(kOpenProfileDir) == folder && !m_file.changedOnDisk() && !lastOpened.isEmpty() &&
        lastOpened.front() == folder && !m_file.hasUnwrittenChanges())
        return Status::success();
    // Under one hold of the lock: the list as the other windows left it, this folder put first, both keys written.
    const SharedLock::Hold hold = SharedLock::hold(m_file.folder());
    if (!hold.ok())
        return Status::failure(hold.error());
    if (m_file.changedOnDisk()) {
        // An unusable or unreadable file is dealt with (and told) by the write below.
        [[maybe_unused]] const Status reread = m_file.load();
    }
    QStringList recent = recentProfileDirs();
    if (!folder.isEmpty() && !folder.contains(kRecentSeparator)) {
        const QString identity = folderIdentity(folder);
        recent.removeIf([&](const QString& path) { return folderIdentity(path) == identity; });
        recent.prepend(folder);
        if (recent.size() > kRecentProfiles)
            recent.resize(kRecentProfiles);
    }
    Status opened = m_file.set(kOpenProfileDir, folder);
    const QString joined = recent.join(kRecentSeparator);
    if (m_file.table().value(kRecentProfileDirs).value_or(QString()) == joined)
        return opened;
    const Status listed = m_file.set(kRecentProfileDirs, joined);
    return opened ? listed : opened;
}
