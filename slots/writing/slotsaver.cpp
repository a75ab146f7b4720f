#include "slots/writing/slotsaver.h"

#include "base/fileio.h"
#include "base/pathshortening.h"
#include "base/winpath.h"
#include "formats/slotpresetfile.h"
#include "slots/session/openprofile.h"
#include "slots/writing/slotfileops.h"
#include "slots/writing/slotwriterules.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

SlotSaver::SaveCheck SlotSaver::checkSave(const EditorBinding::Bound& bound, const QString& nameText) const {
    SaveCheck check;
    const Slot* slot = m_rules.profile().state().slotAt(bound.slot);
    if (!slot || !slot->file)
        return check; // nothing to save into: the editor is not enabled
    if (!slotfile::StorableName::from(nameText)) {
        check.refused.errors.append(tr("The name cannot be saved. ") + slotfile::notStorableReason());
        return check;
    }
    const SlotFile& listed = *slot->file;
    // A link out of the profile, or a file that is not a preset: no name goes into it, and nothing is asked.
    if (const QString why = notWritableText(bound.slot, listed); !why.isEmpty()) {
        check.refused.errors.append(why);
        return check;
    }
    SaveTarget target{bound.slot, listed, nameText, {}};
    if (!samePreset(listed, bound.preset)) {
        // The game replaced the preset, or another profile was opened since the name was typed. Each is named as
        // the list names it; two presets that read the same (the same car, no names) are told apart in words.
        const QString now = m_rules.profile().describe(listed);
        const QString was = m_rules.profile().describe(bound.preset);
        target.question =
            now != was ? tr("Slot %1 now holds %2, not the preset this name was typed for (%3). Save \"%4\" into it?")
                             .arg(QString::number(bound.slot), now, was, nameText)
                       : tr("Slot %1 now holds another preset of the same car, %2, written since this name was typed. "
                            "Save \"%3\" into it?")
                             .arg(QString::number(bound.slot), now, nameText);
    }
    check.target = std::move(target);
    return check;
}

OperationResult SlotSaver::saveSlot(const SaveTarget& target) {
    OperationResult out;
    const auto name = slotfile::StorableName::from(target.name);
    if (!name || target.slot < 0)
        return out;
    const auto locks = m_rules.lock(out);
    if (!locks)
        return out;
    const QString path = m_rules.profile().slotFilePath(target.slot);
    // Made a link out of the profile since it was listed: nothing is written through it.
    if (SlotFile now; !(now.linkOut = linkOutOfProfile(path)).isEmpty()) {
        out.errors.append(notWritableText(target.slot, now));
        m_rules.readSlotAgain(target.slot, out, false);
        return out;
    }
    const NameWrite written = writeNameChecked(path, target.expected, *name);
    if (written.changed) {
        m_rules.slotChangedOnDisk(target.slot, written.changed->now, written.changed->beingWritten, out);
        return out;
    }
    if (!written.status) {
        out.errors.append(written.status.error());
        return out;
    }
    if (written.changedWhileWriting) {
        // The game wrote the file in pieces while the name went in: whose preset it holds now is not known.
        out.errors.append(tr("Slot %1 changed while the name was being written: another program (the game?) wrote "
                             "it at the same moment. The name was not recorded; the list now shows the slot as it "
                             "is.")
                              .arg(target.slot));
        m_rules.readSlotAgain(target.slot, out, false);
        return out;
    }
    const bool recorded = m_rules.recordName(target.expected.fingerprint, target.name, out);
    // The file as read back after the write is the slot's now; every slot holding this preset shows its name.
    m_rules.profile().updateWritten(target.slot, *written.now, out);
    m_rules.profile().relistPreset(target.expected.fingerprint);
    out.editorReload = true;
    if (recorded)
        out.status = tr("Slot %1 saved").arg(target.slot);
    return out;
}

OperationResult SlotSaver::saveSlotAs(const SaveTarget& target, const QString& path) {
    OperationResult out;
    const auto name = slotfile::StorableName::from(target.name);
    if (!name || target.slot < 0 || path.isEmpty())
        return out;
    const auto locks = m_rules.lock(out);
    if (!locks)
        return out;
    // Read again: the slot may have changed while the dialog was open.
    const SlotRead read = readSlotChecked(m_rules.profile().slotFilePath(target.slot), target.expected);
    if (read.changed) {
        m_rules.slotChangedOnDisk(target.slot, read.changed->now, read.changed->beingWritten, out);
        return out;
    }
    if (!read.bytes) {
        out.errors.append(read.bytes.error());
        return out;
    }
    if (Status written = writeFileAtomically(path, slotfile::withName(*read.bytes, *name)); !written) {
        out.errors.append(written.error());
        return out;
    }
    const bool recorded = m_rules.recordName(target.expected.fingerprint, target.name, out);
    // The copy may have been written into the open profile's "Presets" folder: its entry is read again too.
    const QFileInfo copy(path);
    const bool inPresets =
        copy.absolutePath() == QFileInfo(presetsFolder(m_rules.profile().state().openFolderPath)).absoluteFilePath();
    m_rules.readSlotAgain(target.slot, out, true, inPresets ? QStringList{copy.fileName()} : QStringList{});
    m_rules.profile().relistPreset(target.expected.fingerprint);
    if (!recorded)
        return out;
    out.status = tr("Slot %1 saved to %2").arg(QString::number(target.slot), displayPath(path, kStatusPathThreshold));
    if (const QString problem = m_folders.remember(UserDirPaths::kExportSlotDir, winpath::directoryPart(path));
        !problem.isEmpty())
        out.errors.append(problem);
    return out;
}
