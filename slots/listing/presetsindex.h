#pragma once

#include "base/folderlisting.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a profile's "Presets" folder holds by slot number, as the last scan or update saw it: the entries named
// like each slot's file (several spellings of ".bin" may be there) and the backups of each slot. Kept between
// scans, so that a change the watch names re-reads only the files it names.
class PresetsIndex {
  public:
    // Everything a listing of the folder gave.
    void reset(const std::vector<FolderEntry>& entries);
    // One name that changed: its entry now (`kind`), or none when it is gone. Gives the slot number it belongs
    // to, when it is a slot file's or a backup's name.
    std::optional<int> update(const QString& name, std::optional<EntryKind> kind);

    // The highest slot number that has a file entry or a backup, plus one.
    int slotCount() const;
    // The entry the scan reads for slot `number`: ".bin", then ".BIN", then any other letter case.
    std::optional<FolderEntry> fileOf(int number) const;
    // Every spelling of slot `number`'s file, sorted, when there is more than one.
    QStringList spellingsOf(int number) const;
    // Slot numbers with more than one spelling, in order.
    std::vector<int> multiSpelled() const;
    bool hasBackups(int number) const { return m_backups.value(number) > 0; }

  private:
    void addFile(int number, const FolderEntry& entry);
    void removeFile(int number, const QString& name);

    QHash<int, std::vector<FolderEntry>> m_files; // slot number -> entries named like its file
    QHash<int, int> m_backups;                    // slot number -> how many backups
    QSet<QString> m_backupNames;
    QSet<int> m_multiSpelled; // slot numbers with more than one entry
    int m_count = 0;
};
