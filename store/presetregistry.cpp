#include "store/presetregistry.h"

#include "formats/slotpresetfile.h"

std::optional<QString> PresetRegistry::lookup(const QString& fingerprint) const {
    const auto stock = m_stock.constFind(fingerprint);
    if (stock != m_stock.cend())
        return *stock;
    return m_file.table().value(fingerprint);
}

Result<QString> PresetRegistry::slotPresetNameHash(const QByteArray& presetData, const QString& presetName) {
    const QString fingerprint = slotfile::md5Hex(presetData);
    if (Status recorded = recordName(fingerprint, presetName); !recorded)
        return Result<QString>::failure(recorded.error());
    return Result<QString>::success(fingerprint);
}

Status PresetRegistry::recordName(const QString& fingerprint, const QString& presetName) {
    if (isStock(fingerprint))
        return Status::success();
    return m_file.set(fingerprint, presetName);
}

Status PresetRegistry::saveSlotPresetNames() {
    return m_file.write();
}

Status PresetRegistry::loadSlotPresetNames() {
    return m_file.load();
}
