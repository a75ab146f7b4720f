#pragma once

#include "base/result.h"
#include "slots/listing/slottable.h"
#include "slots/session/outcomes.h"
#include "slots/session/selection.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class SlotWriteRules;
class StartFolders;

// Import slot, Restore backup and a file dropped on a slot's line: the chosen file takes the slot file's place,
// the replaced file kept as a backup, when both carry the same XNAME.
class SlotImporter {
    Q_DECLARE_TR_FUNCTIONS(SlotImporter)
  public:
    SlotImporter(SlotWriteRules& rules, StartFolders& folders) : m_rules(rules), m_folders(folders) {}

    OperationResult importSlot(const ListedSlot& listed, const QString& chosen);
    // Files dropped (`urls`) on line `row` (-1: below the last line): the file and the slot as listed, taken at the
    // moment of the drop, or why they cannot be imported there.
    struct Drop {
        QString path;
        ListedSlot listed;
    };
    Result<Drop> checkDrop(const QList<QUrl>& urls, int row) const;
    // Imports a drop checkDrop gave; the slot is then selected, as a click on its line would.
    OperationResult importDropped(const Drop& drop);
    OperationResult restoreBackup(const ListedSlot& listed, const QString& backupPath);

  private:
    enum class ImportKind { Import, Drop, Restore };
    OperationResult importInto(const ListedSlot& listed, const QString& chosen, ImportKind kind);

    SlotWriteRules& m_rules;
    StartFolders& m_folders;
};
