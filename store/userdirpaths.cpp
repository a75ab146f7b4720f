#include "store/userdirpaths.h"

namespace {

OrderedStringMap defaults() {
    OrderedStringMap map;
    map.set(UserDirPaths::kOpenProfileDir, {});
    map.set(UserDirPaths::kImportSlotDir, {});
    map.set(UserDirPaths::kExportSlotDir, {});
    return map;
}

} // namespace

UserDirPaths::UserDirPaths(QString filePath) : m_file(std::move(filePath), defaults()) {}

Status UserDirPaths::loadUserDirPaths() {
    return m_file.load();
}

Status UserDirPaths::setAndSave(const QString& key, const QString& value) {
    return m_file.set(key, value);
}
