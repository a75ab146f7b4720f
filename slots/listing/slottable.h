#pragma once

#include "formats/slotpresetfile.h"
#include "slots/listing/presetsindex.h"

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
    QString fileName;    // as it is spelled on disk: "03.bin", "03.BIN", "03.Bin"
    qint64 size = 0;     // of the whole file
    QString linkOut{};   // the entry is a link to this file outside the profile; "" for a file (or a link) in it

    // What Save slot may write its name into: a preset (its XNAME field is text) in the profile itself.
    bool writable() const { return linkOut.isEmpty() && slotfile::xnameIsText(head); }
};

// The same preset: everything but the name field is the same (bytes 0..39, the fingerprint region and the size).
// Another name written into a preset leaves it the same preset.
bool samePreset(const SlotFile& a, const SlotFile& b);
// The same bytes as far as a slot keeps them: bytes 0..71, the fingerprint of 72..655, and the size.
bool sameBytes(const SlotFile& a, const SlotFile& b);

// One numbered slot of a profile's "Presets" folder: a slot file, none (an empty slot), or an entry named like a
// slot file that cannot be read. A slot file of zero bytes is not empty.
struct Slot {
    QString label;
    std::optional<SlotFile> file;
    QString unreadable{};     // why the entry named like this slot's file cannot be read; empty otherwise
    QString unreadableName{}; // that entry's name
    bool hasBackups = false;  // backup files of this slot lie beside it

    bool isEmpty() const { return !file && unreadable.isEmpty(); }
};

// What a slot keeps of a slot file's first bytes (at least the first 656, where the file has them) and its size.
SlotFile slotFileOf(QByteArrayView bytes, const QString& fileName, qint64 size);

// "00".."09", then "10", "11", ..., "100", ...
QString slotLabel(int number);

// A slot file that no one wrote for this long is taken as whole: the game writes a preset in more than one piece.
inline constexpr int kStillMilliseconds = 300;

// Slot numbers above this are not taken as slot files, so one stray name cannot make millions of slots.
inline constexpr int kMaxSlotNumber = 9999;

// The slot number of a slot file name (a slot label, then ".bin" in any letter case), or none.
std::optional<int> slotNumberOf(QStringView fileName);

// Everything read from "<folder>/Presets". A slot that cannot be read is kept with the reason and the scan goes
// on; only a "Presets" folder that cannot be listed stops it (`error` then says why, and there are no slots).
struct ScanResult {
    std::vector<Slot> table;
    PresetsIndex index; // what the folder held, for updates that re-read only what changed
    QString error;
    bool complete() const { return error.isEmpty(); }
};
ScanResult scanPresetsFolder(const QString& folder);

// The entries of "<folder>/Presets" named `names` changed (came, went, or were written): `index` and `table` are
// brought up to date, reading only those slots' files again. Gives the slot numbers whose slot changed; the table
// grows or shrinks with the highest slot.
std::vector<int> updateSlots(const QString& folder, const QStringList& names, PresetsIndex& index,
                             std::vector<Slot>& table);

// "Slot 5 has 05.BIN and 05.bin; 05.bin is used." for every slot with more than one spelling of its file.
QStringList twoSpellingsText(const PresetsIndex& index);

// "03 - XNAME (name)", "03 - XNAME" when the preset has no name, "02 - (empty)" for an empty slot,
// "05 - (unreadable: reason)".
QString displayLine(const Slot& slot, const PresetRegistry& registry);
QStringList displayLines(const std::vector<Slot>& table, const PresetRegistry& registry);

// The path of a slot's file in the profile `folder`: the file the scan read, as spelled on disk; for a slot the
// scan found no file for, "<label>.bin" when that exists, otherwise "<label>.BIN". Every write, the watch and the
// messages name a slot's file by this path.
QString checkExtCasePath(const QString& folder, const Slot& slot);

// The file the slot file entry at `slotPath` ("<profile>/Presets/NN.bin") links to, when it is a link and that
// file is not inside its profile; "" for a file, or a link that stays inside the profile. Costs one lstat for
// anything but a link.
QString linkOutOfProfile(const QString& slotPath);
// Why Save slot does not write into slot `number`'s file `file` ("" when it may): a link out of the profile, or a
// file that does not read as a preset.
QString notWritableText(int number, const SlotFile& file);

// "<folder>/Presets": where a profile keeps its slot files.
QString presetsFolder(const QString& folder);
// A profile is a folder that holds a "Presets" folder.
bool isProfileFolder(const QString& folder);

// The name a preset is shown with: its stock or user name, else its name field.
QString presetName(const PresetRegistry& registry, const SlotFile& file);
QString presetName(const PresetRegistry& registry, QByteArrayView head);
// "XNAME (name)", or "XNAME" when the preset has no name.
QString describePreset(const PresetRegistry& registry, const SlotFile& file);
