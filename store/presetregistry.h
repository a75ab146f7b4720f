#pragma once

#include "base/backgroundwork.h"
#include "base/result.h"
#include "store/jsonmapfile.h"
#include "store/orderedstringmap.h"
#include "store/stockpresets.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Names presets by fingerprint: the stock table first, then the user's own names, which live in
// "Slotmark_userPresets.txt" (in the working directory unless the program chose another folder at start-up).
// The file is shared with every other window: recording a name reads it again first and adds this one name to
// what it holds, so no window ever drops another window's names.
//
// A names file can hold millions of names (a load then takes seconds): loadInBackground() reads it on a thread of
// its own while the window goes on with the names it has; the table read is taken in only when the window asks
// (finishLoad), and everything that writes the file takes it in first, waiting for it as for a lock (BusyWait).
class PresetRegistry {
  public:
    static inline const QString kFileName = QStringLiteral("Slotmark_userPresets.txt");

    // `stock` is the game's table; tests give one made from their own fixture presets.
    explicit PresetRegistry(const QString& filePath = kFileName, QHash<QString, QString> stock = vanillaPresets());
    ~PresetRegistry();
    PresetRegistry(const PresetRegistry&) = delete;
    PresetRegistry& operator=(const PresetRegistry&) = delete;

    // The stock name, else the user's name (an empty one counts), else none.
    std::optional<QString> lookup(const QString& fingerprint) const;
    bool isStock(const QString& fingerprint) const { return m_stock.contains(fingerprint); }

    // The design's own handlers, slotPresetNameHash and saveSlotPresetNames, and the user table, userPresets: the
    // window records names with recordName; these are read by the tests and benchmarks.
    //
    // Records `presetName` under the fingerprint of `presetData` (a fingerprint region) and writes the file;
    // stock fingerprints are never recorded. Gives the fingerprint; fails only when the file cannot be written,
    // and then the name stands in memory and goes into the next write that succeeds.
    Result<QString> slotPresetNameHash(const QByteArray& presetData, const QString& presetName);

    // The recording half of slotPresetNameHash, for a fingerprint already known.
    Status recordName(const QString& fingerprint, const QString& presetName);

    // Writes the table (merged with the file as another window left it).
    Status saveSlotPresetNames();

    // Replaces the user table with the file's content; names not yet written stay. No file: nothing changes.
    // An unusable file: nothing changes either, and the reason is given, with what becomes of the file. A file
    // unchanged since it was last read or written is not read again. Waits for a load in the background first.
    Status loadSlotPresetNames();

    // Starts reading the names file on another thread when it changed since it was last read or written (nothing
    // to do: `ready` runs at once, before this returns). `ready` runs on the calling thread's event loop once the
    // file is read; the table it read is taken in by finishLoad() (or by a write, which needs it), so lookups see
    // the table as it was until then. Called during a load, nothing more happens: the load under way tells.
    void loadInBackground(std::function<void()> ready);
    // True while a load in the background has not been taken in.
    bool loading() const;
    // Takes the load in the background in, waiting for its read (as a lock is waited for) when it is not done; gives
    // its status (success when there is none). Everything here that writes the file calls it first.
    Status waitForLoad();
    // The load whose `ready` ran is taken in (if a write has not done so already): its status, as
    // loadSlotPresetNames gives it, told once.
    Status finishLoad();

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

    // What the user should be told about the names file since the last call, once: a hand edit that gives a
    // preset two names (which one is used), the file kept aside under another name before a write. Empty when
    // there is nothing to tell.
    QString takeNotice() { return m_file.takeNotice(); }

    // True when another program changed or removed the file since this one last read or wrote it.
    bool namesFileChanged() const { return m_file.changedOnDisk(); }

    const OrderedStringMap& userPresets() const { return m_file.table(); }
    const QString& filePath() const { return m_file.path(); }

  private:
    // The status of a load as the user reads it: what becomes of a file that cannot be used.
    Status told(Status loaded) const;

    JsonMapFile m_file; // holds the user table
    QHash<QString, QString> m_stock;
    // The load in the background: reading (m_reading), then read and not taken in, then taken in until finishLoad.
    enum class Load { None, Reading, TakenIn };
    Load m_load = Load::None;
    std::shared_ptr<JsonMapFile::Content> m_read; // what the thread read
    Status m_loaded = Status::success();          // the status of the load taken in
    BackgroundWork m_reading;
    BackgroundWork m_freeing; // frees the table the last load replaced
};
