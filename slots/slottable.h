#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class PresetRegistry;

// What the program keeps of a slot file as the last scan read it: the bytes before the fingerprint region (the
// XNAME and name fields, fewer for a shorter file) and the fingerprint. Every operation that writes reads its
// file again, so nothing more is kept.
struct SlotFile {
    QByteArray head;     // bytes 0..71
    QString fingerprint; // of bytes 72..655
    QString extension;   // ".bin" or ".BIN": the file the scan read
};

// One numbered slot of a profile's "Presets" folder. No file means an empty slot; a slot file of zero bytes is
// not empty.
struct Slot {
    QString label;
    std::optional<SlotFile> file;
};

// What a slot keeps of a slot file's bytes.
SlotFile slotFileOf(QByteArrayView bytes, const QString& extension);

// "00".."09", then "10", "11", ..., "100", ...
QString slotLabel(int number);

// Slot numbers above this are not taken as slot files, so one stray name cannot make millions of slots.
inline constexpr int kMaxSlotNumber = 9999;

// The slot number of a slot file name (a slot label, then ".bin" or ".BIN"), or none.
std::optional<int> slotNumberOf(QStringView fileName);

// Everything read from "<folder>/Presets". On failure the slots read before it are kept and `error`
// names the file or folder and the reason.
struct ScanResult {
    std::vector<Slot> table;
    QString error;
    bool complete() const { return error.isEmpty(); }
};
ScanResult scanPresetsFolder(const QString& folder);

// "03 - XNAME (name)", "03 - XNAME" when the preset has no name, "02 - (empty)" for an empty slot.
QString displayLine(const Slot& slot, const PresetRegistry& registry);
QStringList displayLines(const std::vector<Slot>& table, const PresetRegistry& registry);

// "<folder>/Presets/<label>.bin" when that file exists, otherwise the ".BIN" path (not tested for existence).
QString checkExtCasePath(const QString& folder, int slotNumber);

QString presetsFolder(const QString& folder);

// True when the system refuses the path itself as too long (the whole path, or one of its names).
bool pathTooLong(const QString& path);
