#include "store/presetregistry.h"

#include "base/fileio.h"
#include "base/winpath.h"
#include "formats/asciitext.h"
#include "formats/slotpresetfile.h"
#include "store/jsonstringmap.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

class RegistryText {
    Q_DECLARE_TR_FUNCTIONS(PresetRegistry)
};

bool isFingerprint(const QString& key) {
    return key.size() == 32 && std::all_of(key.cbegin(), key.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

} // namespace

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

Result<PresetRegistry::MergeReport> PresetRegistry::mergeNamesFrom(const QString& path) {
    using R = Result<MergeReport>;
    const auto bytes = readRegularFile(path);
    if (!bytes)
        return R::failure(bytes.error());
    const auto names = jsonmap::decode(*bytes);
    if (!names)
        return R::failure(
            RegistryText::tr("The file %1 is not a names file: %2.").arg(nativePath(path), names.error()));
    MergeReport report;
    QList<OrderedStringMap::Entry> candidates;
    for (const auto& [fingerprint, name] : names->entries()) {
        QString unusable;
        if (!isFingerprint(fingerprint))
            unusable = RegistryText::tr("\"%1\" is not a preset's fingerprint").arg(fingerprint);
        else if (name.size() > slotfile::kFieldSize || !isAscii(name))
            unusable = RegistryText::tr("the name \"%1\" is longer than 32 characters or not ASCII").arg(name);
        if (!unusable.isEmpty()) {
            if (report.unusable++ == 0)
                report.firstUnusable = unusable;
        } else if (isStock(fingerprint)) {
            ++report.kept;
        } else {
            candidates.append({fingerprint, name});
        }
    }
    const auto added = m_file.addMissing(candidates);
    if (!added)
        return R::failure(added.error());
    report.added = static_cast<int>(added->size());
    report.kept += static_cast<int>(candidates.size()) - report.added;
    return R::success(report);
}

Status PresetRegistry::exportNames(const QString& target) {
    return m_file.writeCopy(target);
}
