#pragma once

#include "base/result.h"
#include "store/jsonmapfile.h"
#include "store/orderedstringmap.h"
#include "store/stockpresets.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// Names presets by fingerprint: the stock table first, then the user's own names, which live in
// "Slotmark_userPresets.txt" (in the working directory unless the program chose another folder at start-up).
// The file is shared with every other window: recording a name reads it again first and adds this one name to
// what it holds, so no window ever drops another window's names.
class PresetRegistry {
  public:
    static inline const QString kFileName = QStringLiteral("Slotmark_userPresets.txt");

    // `stock` is the game's table; tests give one made from their own fixture presets.
    explicit PresetRegistry(QString filePath = kFileName, QHash<QString, QString> stock = vanillaPresets())
        : m_file(std::move(filePath)), m_stock(std::move(stock)) {}

    // The stock name, else the user's name (an empty one counts), else none.
    std::optional<QString> lookup(const QString& fingerprint) const;
    bool isStock(const QString& fingerprint) const { return m_stock.contains(fingerprint); }

    // Records `presetName` under the fingerprint of `presetData` (a fingerprint region) and writes the file;
    // stock fingerprints are never recorded. Gives the fingerprint; fails only when the file cannot be written,
    // and then the name stands in memory and goes into the next write that succeeds.
    Result<QString> slotPresetNameHash(const QByteArray& presetData, const QString& presetName);

    // The recording half of slotPresetNameHash, for a fingerprint already known.
    Status recordName(const QString& fingerprint, const QString& presetName);

    // Writes the table (merged with the file as another window left it).
    Status saveSlotPresetNames();

    // Replaces the user table with the file's content; names not yet written stay. No file: nothing changes.
    // An unusable file: nothing changes either, and the reason is given.
    Status loadSlotPresetNames();

    // Names from another names file: each is added when the user has no name for its preset yet; a name the user
    // has (or a stock name) is never changed.
    struct MergeReport {
        int added = 0;
        int kept = 0;     // the user (or the stock table) already had a name for it
        int unusable = 0; // not a fingerprint and a name a preset can carry
        QString firstUnusable;
    };
    Result<MergeReport> mergeNamesFrom(const QString& path);
    // Writes the user's names, as the names file holds them now, to `target` in the same layout.
    Status exportNames(const QString& target);

    // True when another program changed or removed the file since this one last read or wrote it.
    bool namesFileChanged() const { return m_file.changedOnDisk(); }

    const OrderedStringMap& userPresets() const { return m_file.table(); }
    const QString& filePath() const { return m_file.path(); }

  private:
    JsonMapFile m_file; // holds the user table
    QHash<QString, QString> m_stock;
};
