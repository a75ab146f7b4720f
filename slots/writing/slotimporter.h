#pragma once

#include "base/result.h"
#include "slots/listing/backupname.h"
#include "slots/listing/slottable.h"
#include "slots/session/outcomes.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class SlotWriteRules;
class StartFolders;

// The selected slot as the list shows it, taken before a dialog opens: Import, Restore and a drop replace only
// that file.
struct ListedSlot {
    int slot = -1;
    std::optional<SlotFile> file;
};

// Import slot, Restore backup and a file dropped on a slot's line: the chosen file takes the slot file's place,
// the replaced file kept as a backup, when both carry the same XNAME.
class SlotImporter {
    Q_DECLARE_TR_FUNCTIONS(SlotImporter)
  public:
    SlotImporter(SlotWriteRules& rules, StartFolders& folders) : m_rules(rules), m_folders(folders) {}

    // The selected slot as listed, or none when Import cannot act on it (Restore: `forRestore`).
    std::optional<ListedSlot> listedSlot(bool forRestore = false) const;
    OperationResult importSlot(const ListedSlot& listed, const QString& chosen, const BackupStamp& started);
    // A file dropped on line `row`: why it cannot be imported there, if it cannot.
    Status checkDrop(const QString& path, int row) const;
    OperationResult importDropped(const ListedSlot& listed, const QString& path, const BackupStamp& started);
    OperationResult restoreBackup(const ListedSlot& listed, const QString& backupPath, const BackupStamp& started);

  private:
    enum class ImportKind { Import, Drop, Restore };
    OperationResult importInto(const ListedSlot& listed, const QString& chosen, const BackupStamp& started,
                               ImportKind kind);

    SlotWriteRules& m_rules;
    StartFolders& m_folders;
};
