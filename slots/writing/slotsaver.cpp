#include "slots/writing/slotsaver.h"

#include "base/fileio.h"
#include "base/folderlisting.h"
#include "base/pathshortening.h"
#include "base/winpath.h"
#include "formats/slotpresetfile.h"
#include "slots/session/profilesession.h"
#include "slots/writing/slotfileops.h"
#include "slots/writing/slotwriterules.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"

using namespace Qt::StringLiterals;

SlotSaver::SaveCheck SlotSaver::checkSave(const QString& nameText) {
    SaveCheck check;
    const int number = m_rules.session().profile().selectedSlot;
    const auto& bound = m_rules.session().editor().bound();
    if (!bound || bound->slot != number || !m_rules.session().filledSelectedSlot())
        return check; // nothing loaded to save: the editor is not enabled
    if (!slotfile::StorableName::from(nameText)) {
        check.refused.errors.append(tr("The name cannot be saved. ") + slotfile::notStorableReason());
        return check;
    }
    const QString path = m_rules.session().slotFilePath(number);
    const SlotChange disk = changeAt(path);
    if (!disk.now) {
        const auto read = kindOf(path) == EntryKind::Regular ? readRegularFile(path) : Result<QByteArray>::success({});
        if (!read)
            check.refused.errors.append(read.error()); // there, but it cannot be read now
        else
            m_rules.slotChangedOnDisk(number, std::nullopt, false, check.refused);
        return check;
    }
    SaveTarget target{number, *disk.now, nameText, {}};
    if (!samePreset(*disk.now, bound->preset)) {
        if (disk.beingWritten) {
            check.refused.errors.append(SlotWriteRules::beingWrittenText(number));
            return check;
        }
        // The game replaced the preset, or another profile was opened since the name was typed.
        target.question = tr("Slot %1 now holds %2, not the preset this name was typed for (%3). Save \"%4\" into it?")
                              .arg(QString::number(number), m_rules.session().describe(*disk.now),
                                   slotfile::readXname(bound->preset.head), nameText);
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
    const QString path = m_rules.session().slotFilePath(target.slot);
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
        m_rules.rescanAfterWrite(out, false);
        return out;
    }
    const bool recorded = m_rules.recordName(target.expected.fingerprint, target.name, out);
    if (m_rules.rescanAfterWrite(out, true) && recorded)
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
    const SlotRead read = readSlotChecked(m_rules.session().slotFilePath(target.slot), target.expected);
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
    if (!m_rules.rescanAfterWrite(out, true) || !recorded)
        return out;
    out.status = tr("Slot %1 saved to %2").arg(QString::number(target.slot), displayPath(path, kStatusPathThreshold));
    if (const QString problem = m_folders.remember(UserDirPaths::kExportSlotDir, winpath::directoryPart(path));
        !problem.isEmpty())
        out.errors.append(problem);
    return out;
}
