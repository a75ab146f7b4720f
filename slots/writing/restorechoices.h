#pragma once

#include "base/result.h"
#include "slots/listing/backups.h"

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <vector>

class HeadReader;
struct ProfileState;

// A backup offered by the restore dialog, with why it cannot be restored (empty when it can).
struct BackupChoice {
    SlotBackup backup;
    QString notRestorable;
};

// The backups of one slot of the open profile, newest first, as the restore dialog offers them. The list comes
// from the folder's listing at once; each backup is read (and judged) only by readMore, so that thousands of them
// are offered without a wait, the dialog reading them in batches while it is already open. A backup of another
// XNAME than the slot's would be refused as such an import would be, and one that cannot be read cannot be
// restored.
class RestoreChoices {
  public:
    static Result<RestoreChoices> list(const ProfileState& profile, int slot);
    RestoreChoices(RestoreChoices&&) noexcept;
    RestoreChoices& operator=(RestoreChoices&&) noexcept;
    ~RestoreChoices();

    int size() const { return static_cast<int>(m_choices.size()); }
    bool empty() const { return m_choices.empty(); }
    const BackupChoice& at(int row) const { return m_choices[static_cast<size_t>(row)]; }
    QString pathOf(int row) const { return m_folder + u'/' + at(row).backup.fileName; }
    // Backups 0 .. readSoFar() - 1 are read.
    int readSoFar() const { return m_read; }
    // Reads the next `count` backups not read yet; gives the first row it read.
    int readMore(int count);

  private:
    RestoreChoices() = default;
    QString m_folder; // the "Presets" folder
    std::vector<BackupChoice> m_choices;
    std::optional<QByteArray> m_slotXname; // the slot's XNAME field; none when the slot has no file
    QString m_slotXnameText;
    std::unique_ptr<HeadReader> m_reader;
    int m_read = 0;
};
