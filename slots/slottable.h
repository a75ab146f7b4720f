#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class PresetRegistry;

// One numbered slot of a profile's "Presets" folder. No bytes means no slot file (an empty slot); a slot
// file of zero bytes is not empty.
struct Slot {
    QString label;
    std::optional<QByteArray> bytes;
    QString extension; // ".bin" or ".BIN": the file the scan read
};

// "00".."09", then "10", "11", ..., "100", ...
QString slotLabel(int number);

// Slot numbers above this are not taken as slot files, so one stray name cannot make millions of slots.
inline constexpr int kMaxSlotNumber = 9999;

// The slot number of a slot file name (a slot label, then ".bin" or ".BIN"), or none.
std::optional<int> slotNumberOf(const QString& fileName);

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
