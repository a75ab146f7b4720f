#pragma once

#include "slots/listing/slottable.h"
#include "slots/session/editorbinding.h"
#include "slots/session/outcomes.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class SlotWriteRules;
class StartFolders;

// What Save slot and Save slot as write into, settled before any dialog opens: the slot's file as the list shows
// it, and the question to ask first when it holds another preset than the one the name was typed for.
struct SaveTarget {
    int slot = -1;
    SlotFile expected; // the file as listed: the write refuses a file that holds anything else
    QString name;      // the typed name, storable
    QString question;  // none when the slot holds the preset the name was typed for
};

// Save slot and Save slot as: the name typed for a preset goes into that preset only (or into the one the user
// agreed to), into the slot file itself or into a copy. Save reads the slot file twice, under the lock: once to
// check it before the name goes in, once after; and then only its own slot's line is made again.
class SlotSaver {
    Q_DECLARE_TR_FUNCTIONS(SlotSaver)
  public:
    SlotSaver(SlotWriteRules& rules, StartFolders& folders) : m_rules(rules), m_folders(folders) {}

    // Before anything is asked: the typed name for the preset `bound` (the slot and preset the editor's text is
    // for), against that slot as the list shows it now. Either what to write into, or what the refusal showed.
    struct SaveCheck {
        std::optional<SaveTarget> target;
        OperationResult refused;
    };
    SaveCheck checkSave(const EditorBinding::Bound& bound, const QString& nameText) const;
    OperationResult saveSlot(const SaveTarget& target);
    OperationResult saveSlotAs(const SaveTarget& target, const QString& path);

  private:
    SlotWriteRules& m_rules;
    StartFolders& m_folders;
};
