#include "store/userdirpaths.h"

UserDirPaths::UserDirPaths(QString filePath) : m_file(std::move(filePath)) {
    m_map.set(kOpenProfileDir, {});
    m_map.set(kImportSlotDir, {});
    m_map.set(kExportSlotDir, {});
}

Status UserDirPaths::loadUserDirPaths() {
    JsonMapFile::Loaded loaded = m_file.load();
    if (loaded.state == JsonMapFile::State::Unusable)
        return Status::failure(loaded.reason);
    if (loaded.state == JsonMapFile::State::Loaded)
        m_map = std::move(loaded.map);
    return Status::success();
}

Status UserDirPaths::saveUserDirPaths() {
    return m_file.save(m_map);
}

Status UserDirPaths::setAndSave(const QString& key, const QString& value) {
    m_map.set(key, value);
    return saveUserDirPaths();
}
