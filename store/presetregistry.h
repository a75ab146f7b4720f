#pragma once

#include "formats/result.h"
#include "store/jsonmapfile.h"
#include "store/orderedstringmap.h"
#include "store/stockpresets.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// Names presets by fingerprint: the stock table first, then the user's own names, which live in
// "Slotmark_userPresets.txt" in the working directory.
class PresetRegistry {
  public:
    static inline const QString kFileName = QStringLiteral("Slotmark_userPresets.txt");

    // `stock` is the game's table; tests give one made from their own fixture presets.
    explicit PresetRegistry(QString filePath = kFileName, QHash<QString, QString> stock = vanillaPresets())
        : m_file(std::move(filePath)), m_stock(std::move(stock)) {}

    // The stock name, else the user's name (an empty one counts), else none.
    std::optional<QString> lookup(const QString& fingerprint) const;

    // Fingerprint of `presetData` (a fingerprint region). Unless `checkOnly`, records `presetName` under it
    // and writes the file; stock fingerprints are never recorded. Fails only when the file cannot be written,
    // and then the name stands in memory only.
    Result<QString> slotPresetNameHash(const QByteArray& presetData, const QString& presetName, bool checkOnly);

    // The recording half of slotPresetNameHash, for a fingerprint already known.
    Status recordName(const QString& fingerprint, const QString& presetName);

    Status saveSlotPresetNames();

    // Replaces the user table with the file's content. No file: nothing changes. An unusable file: nothing
    // changes either, and the reason is given.
    Status loadSlotPresetNames();

    const OrderedStringMap& userPresets() const { return m_userPresets; }

  private:
    JsonMapFile m_file;
    QHash<QString, QString> m_stock;
    OrderedStringMap m_userPresets;
};
