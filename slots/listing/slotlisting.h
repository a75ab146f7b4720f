#pragma once

#include "slots/listing/presetsindex.h"
#include "slots/listing/slottable.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <set>
#include <vector>

class PresetRegistry;

// The open profile's slot table as the list shows it: the table read from the "Presets" folder (whole, or only
// the entries that changed), one display line per slot, and the problems the table holds (entries that cannot be
// read, slots with two spellings of their file).
class SlotListing {
    Q_DECLARE_TR_FUNCTIONS(SlotListing)
  public:
    explicit SlotListing(const PresetRegistry& registry) : m_registry(registry) {}

    const QStringList& lines() const { return m_lines; }

    // Reads the profile's "Presets" folder anew into `table` and makes every line. Gives the scan's error ("" when
    // the folder was read whole).
    QString scan(const QString& profileFolder, std::vector<Slot>& table);
    // The entries of "Presets" named `names` changed: only their slots are read again and their lines made. Gives
    // the slot numbers whose slot changed.
    std::vector<int> update(const QString& profileFolder, const QStringList& names, std::vector<Slot>& table);
    // Slot `number`'s file was written in place and read back as `file` (same entry, new bytes): its slot and line
    // take it.
    void replaceFile(int number, const SlotFile& file, std::vector<Slot>& table);
    // The lines of the slots holding the preset with `fingerprint` again, for its name changed (as many as hold
    // it, however many slots the table has).
    void relistPreset(const QString& fingerprint, const std::vector<Slot>& table);
    // Every line again from the table as it is, for names that changed.
    void relist(const std::vector<Slot>& table);
    // The problems of the table as the last scan or update left it ("" when there are none).
    QString problems(const std::vector<Slot>& table) const;

  private:
    // Files slot `number` under the fingerprint of the file the table now has for it (none past the table's end).
    void indexHolder(int number, const std::vector<Slot>& table);

    const PresetRegistry& m_registry;
    PresetsIndex m_index;
    std::set<int> m_unreadable; // slots whose entry cannot be read, as the table has them
    QStringList m_lines;
    QHash<QString, QList<int>> m_holders; // fingerprint -> the slots holding that preset, as the table has them
    std::vector<QString> m_heldBy;        // slot number -> the fingerprint it is filed under ("" for none)
};
