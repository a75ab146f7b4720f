#pragma once

#include "base/result.h"
#include "slots/listing/backups.h"

#include <QCoreApplication>
#include <QHash>

#include <memory>
#include <optional>
#include <vector>

class HeadReader;
class PresetRegistry;
struct ProfileState;

// The backups of one slot of the open profile, newest first, as the restore dialog offers them, and what the
// dialog says of them. The list comes from the folder's listing at once; each backup is read (and judged) only by
// readMore, so that thousands of them are offered without a wait, the dialog reading them in batches while it is
// already open. A backup of another XNAME than the slot's would be refused as such an import would be, and one
// that cannot be read cannot be restored. What a line says of its preset (the XNAME and the name, for which the
// preset's fingerprint is taken) is made when the line is first asked for: the dialog asks only for the lines it
// shows, so a hundred thousand backups are read at nearly the cost of reading their first bytes.
class RestoreChoices {
  public:
    // The presets are named as `registry` names them when a line is asked for (it must outlive the choices).
    static Result<RestoreChoices> list(const ProfileState& profile, const PresetRegistry& registry, int slot);
    RestoreChoices(RestoreChoices&&) noexcept;
    RestoreChoices& operator=(RestoreChoices&&) noexcept;
    ~RestoreChoices();

    int size() const { return static_cast<int>(m_backups.size()); }
    bool empty() const { return m_backups.empty(); }
    const SlotBackup& backup(int row) const { return m_backups[static_cast<size_t>(row)]; }
    QString pathOf(int row) const { return m_folder + u'/' + backup(row).fileName; }
    // Backups 0 .. readSoFar() - 1 are read.
    int readSoFar() const { return static_cast<int>(m_read.size()); }
    // Reads the next `count` backups not read yet; gives the first row it read.
    int readMore(int count);
    // The size of backup `row` in bytes; -1 while it is not read or when it could not be.
    qint64 sizeOf(int row) const { return row < readSoFar() ? read(row).size : -1; }
    // Why backup `row` cannot be restored; empty when it can, or while it is not read.
    QString notRestorable(int row) const;
    // Backup `row` is read and can be restored.
    bool canRestore(int row) const { return row < readSoFar() && read(row).notRestorable.isEmpty(); }

    // What the line of backup `row` says: "when   XNAME (name)   N bytes", with why it cannot be restored when it
    // cannot, or that it is still being read, or why it cannot be read. The time and the size are given as the
    // caller writes them (in the forms of the user's language). The first time a read backup's line is asked for,
    // its first bytes are read again to describe its preset.
    QString lineText(int row, const QString& when, const QString& size) const;
    // When the slot has no backups: what to tell the user instead of offering none.
    std::optional<QString> noneYet() const;

  private:
    struct Read {
        bool readable = false;
        qint64 size = -1;
        QString unreadable; // why it could not be read
        QString notRestorable;
    };
    const Read& read(int row) const { return m_read[static_cast<size_t>(row)]; }
    // What the line of a read backup says of its preset: "XNAME (name)", or why it can no longer be read.
    struct Described {
        bool readable = false;
        QString xname;
        QString name;
        QString unreadable; // why it could not be read again
    };
    const Described& described(int row) const;

    RestoreChoices() = default;
    int m_slot = -1;
    const PresetRegistry* m_registry = nullptr;
    QString m_folder; // the "Presets" folder
    std::vector<SlotBackup> m_backups;
    std::vector<Read> m_read;              // of backups 0 .. readSoFar() - 1
    std::optional<QByteArray> m_slotXname; // the slot's XNAME field; none when the slot has no file
    QString m_slotXnameText;
    std::unique_ptr<HeadReader> m_reader;
    mutable QHash<int, Described> m_described; // of the lines asked for
};
