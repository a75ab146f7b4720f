#include "store/presetregistry.h"

#include "formats/slotpresetfile.h"

std::optional<QString> PresetRegistry::lookup(const QString& fingerprint) const {
    const auto stock = m_stock.constFind(fingerprint);
    if (stock != m_stock.cend())
        return *stock;
    return m_userPresets.value(fingerprint);
}

Result<QString> PresetRegistry::slotPresetNameHash(const QByteArray& presetData, const QString& presetName,
                                                   bool checkOnly) {
    const QString fingerprint = slotfile::md5Hex(presetData);
    if (checkOnly)
        return Result<QString>::success(fingerprint);
    if (Status recorded = recordName(fingerprint, presetName); !recorded)
        return Result<QString>::failure(recorded.error());
    return Result<QString>::success(fingerprint);
}

Status PresetRegistry::recordName(const QString& fingerprint, const QString& presetName) {
    if (m_stock.contains(fingerprint))
        return Status::success();
    m_userPresets.set(fingerprint, presetName);
    return saveSlotPresetNames();
}

Status PresetRegistry::saveSlotPresetNames() {
    // The file now holds exactly the table, so there is nothing to read back.
    return m_file.save(m_userPresets);
}

Status PresetRegistry::loadSlotPresetNames() {
    JsonMapFile::Loaded loaded = m_file.load();
    switch (loaded.state) {
    case JsonMapFile::State::Absent:
        return Status::success();
    case JsonMapFile::State::Unusable:
        return Status::failure(loaded.reason);
    case JsonMapFile::State::Loaded:
        m_userPresets = std::move(loaded.map);
        return Status::success();
    }
    return Status::success();
}
