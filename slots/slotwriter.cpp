/*
 * Carries out every write to a slot of the open profile. checkSave settles a SaveTarget before any
 * dialog opens; saveSlot then patches the name into the slot file in place, and saveSlotAs writes
 * a renamed copy elsewhere. importInto replaces the slot file with a chosen, dropped or backup
 * file. Each write first takes both shared locks, reads the slot again and compares it with what
 * was checked or listed; any difference goes to slotChangedOnDisk, which reports it and rescans.
 * After a write, the name is recorded under the preset's fingerprint and rescanAfterWrite lists
 * the folder again.
 */
#include "slots/slotwriter.h"

#include "base/fileio.h"
#include "base/folderlisting.h"
#include "base/pathshortening.h"
#include "base/winpath.h"
#include "formats/slotpresetfile.h"
#include "slots/profilesession.h"
#include "slots/slotfileops.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The part of a slot file that importInto compares with the listed SlotFile: everything up to the
// end of the fingerprint region.
constexpr qsizetype kHeadSize = slotfile::kRegionOffset + slotfile::kRegionSize;

} // namespace

// Shared by checkSave, which refuses before any dialog, and slotChangedOnDisk, which refuses after
// the locks are taken.
QString SlotWriter::beingWrittenText(int slot) {
    return tr("Slot %1 is being written by another program at this moment (the game?). Nothing was written; please "
              "try again in a moment.")
        .arg(slot);
}

SlotWriter::SlotWriter(ProfileSession& session, PresetRegistry& registry, StartFolders& folders)
    : m_session(session), m_registry(registry), m_folders(folders) {}

// Errors go into out and no Locks are returned, so every caller stops at once; on success the
// caller keeps the Locks in a local for its whole run.
std::optional<SlotWriter::Locks> SlotWriter::lockForSlotWrite(OperationResult& out) const {
    // Always in this order, in every copy of the program, so that two never wait for each other.
    SharedLock::Hold files = SharedLock::hold(QFileInfo(m_registry.filePath()).absolutePath());
    if (!files.ok()) {
        out.errors.append(files.error());
        return std::nullopt;
    }
    SharedLock::Hold profile = SharedLock::hold(presetsFolder(m_session.profile().openFolderPath));
    if (!profile.ok()) {
        out.errors.append(profile.error());
        return std::nullopt;
    }
    return Locks{std::move(files), std::move(profile)};
}

// A failure here does not undo a write already done on disk; the return only tells the caller
// whether to show its success status.
bool SlotWriter::recordName(const QString& fingerprint, const QString& name, OperationResult& out) {
    const Status recorded = m_registry.recordName(fingerprint, name);
    if (!recorded)
        out.errors.append(recorded.error() + u"\n\n"_s +
                          tr("The name is kept until Slotmark closes and is written with the next name that can be "
                             "saved."));
    return recorded.ok();
}

bool SlotWriter::rescanAfterWrite(OperationResult& out, bool wrote) {
    const bool scanned = m_session.rescan(out);
    // After a save the editor shows what was saved; after a refusal it keeps what the user typed.
    out.editorReload = wrote || !m_session.editor().typed();
    return scanned;
}

void SlotWriter::slotChangedOnDisk(int slot, const std::optional<SlotFile>& now, bool beingWritten,
                                   OperationResult& out) {
    // A file another program is writing at this moment may be half written: it is not described.
    if (beingWritten)
        out.errors.append(beingWrittenText(slot));
    else
        out.errors.append(tr("Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the "
                             "list now shows the slot as it is.")
                              .arg(QString::number(slot), now ? m_session.describe(*now) : tr("no preset file")));
    // The list is rescanned although nothing was written, so a retry starts from the slot as it is
    // now.
    rescanAfterWrite(out, false);
}

// Save slot and Save slot as

SlotWriter::SaveCheck SlotWriter::checkSave(const QString& nameText) {
    // A SaveCheck with neither a target nor errors means there is nothing to save, and the caller
    // does nothing.
    SaveCheck check;
    const int number = m_session.profile().selectedSlot;
    const auto& bound = m_session.editor().bound();
    if (!bound || bound->slot != number || !m_session.filledSelectedSlot())
        return check; // nothing loaded to save: the editor is not enabled
    if (!slotfile::StorableName::from(nameText)) {
        check.refused.errors.append(tr("The name cannot be saved. ") + slotfile::notStorableReason());
        return check;
    }
    const QString path = m_session.slotFilePath(number);
    // changeAt gives no file when the path is not a regular file or cannot be read.
    const SlotChange disk = changeAt(path);
    if (!disk.now) {
        // Tells apart a regular file that cannot be read (its read error is shown) from an entry
        // that is gone or not a regular file (reported as a change, which rescans).
        const auto read = kindOf(path) == EntryKind::Regular ? readRegularFile(path) : Result<QByteArray>::success({});
        if (!read)
            check.refused.errors.append(read.error()); // there, but it cannot be read now
        else
            slotChangedOnDisk(number, std::nullopt, false, check.refused);
        return check;
    }
    // The target expects exactly the file just read, so saveSlot and saveSlotAs refuse if it
    // differs again by the time they run.
    SaveTarget target{number, *disk.now, nameText, {}};
    // If the same preset is there, no question is asked. If another preset is being written at
    // this moment, the save is refused outright rather than asked about.
    if (!samePreset(*disk.now, bound->preset)) {
        if (disk.beingWritten) {
            check.refused.errors.append(beingWrittenText(number));
            return check;
        }
        // The game replaced the preset, or another profile was opened since the name was typed.
        target.question = tr("Slot %1 now holds %2, not the preset this name was typed for (%3). Save \"%4\" into it?")
                              .arg(QString::number(number), m_session.describe(*disk.now),
                                   slotfile::readXname(bound->preset.head), nameText);
    }
    check.target = std::move(target);
    return check;
}

// The name and slot are checked again because the target comes back from the caller. A result with
// neither errors nor status means nothing happened.
OperationResult SlotWriter::saveSlot(const SaveTarget& target) {
    OperationResult out;
    const auto name = slotfile::StorableName::from(target.name);
    if (!name || target.slot < 0)
        return out;
    const auto locks = lockForSlotWrite(out);
    if (!locks)
        return out;
    const QString path = m_session.slotFilePath(target.slot);
    // The slot is read, compared with target.expected and patched through one open file, while
    // both locks are held.
    const NameWrite written = writeNameChecked(path, target.expected, *name);
    if (written.changed) {
        slotChangedOnDisk(target.slot, written.changed->now, written.changed->beingWritten, out);
        return out;
    }
    // A plain open or write failure is reported without a rescan.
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
        rescanAfterWrite(out, false);
        return out;
    }
    // The name goes under the fingerprint of the file as it was checked before the write.
    const bool recorded = recordName(target.expected.fingerprint, target.name, out);
    // The rescan runs even when recording failed; the status is set only when both the rescan and
    // the recording succeeded.
    if (rescanAfterWrite(out, true) && recorded)
        out.status = tr("Slot %1 saved").arg(target.slot);
    return out;
}

OperationResult SlotWriter::saveSlotAs(const SaveTarget& target, const QString& path) {
    OperationResult out;
    const auto name = slotfile::StorableName::from(target.name);
    // An empty path gives an empty result, with nothing locked or written.
    if (!name || target.slot < 0 || path.isEmpty())
        return out;
    const auto locks = lockForSlotWrite(out);
    if (!locks)
        return out;
    // Read again: the slot may have changed while the dialog was open.
    const SlotRead read = readSlotChecked(m_session.slotFilePath(target.slot), target.expected);
    if (read.changed) {
        slotChangedOnDisk(target.slot, read.changed->now, read.changed->beingWritten, out);
        return out;
    }
    if (!read.bytes) {
        out.errors.append(read.bytes.error());
        return out;
    }
    // The copy is the slot's bytes with the name replaced, written atomically to the chosen path;
    // the slot file itself is not changed.
    if (Status written = writeFileAtomically(path, slotfile::withName(*read.bytes, *name)); !written) {
        out.errors.append(written.error());
        return out;
    }
    const bool recorded = recordName(target.expected.fingerprint, target.name, out);
    // Any errors are already in out; the status and the remembered folder are kept for a run where
    // every step succeeded.
    if (!rescanAfterWrite(out, true) || !recorded)
        return out;
    out.status = tr("Slot %1 saved to %2").arg(QString::number(target.slot), displayPath(path, kStatusPathThreshold));
    // A failure to remember the export folder is added as an error, but the status stays set.
    if (const QString problem = m_folders.remember(UserDirPaths::kExportSlotDir, winpath::directoryPart(path));
        !problem.isEmpty())
        out.errors.append(problem);
    return out;
}

// Import, drop and restore

std::optional<ListedSlot> SlotWriter::listedSlot(bool forRestore) const {
    const int number = m_session.profile().selectedSlot;
    const Slot* slot = m_session.profile().slotAt(number);
    // For Restore only restoreAvailable decides, so a slot without a file can be listed; for
    // Import the slot must hold a file.
    if (!slot || (forRestore ? !m_session.restoreAvailable() : !slot->file))
        return std::nullopt;
    return ListedSlot{number, slot->file};
}

OperationResult SlotWriter::importSlot(const ListedSlot& listed, const QString& chosen, const BackupStamp& started) {
    return importInto(listed, chosen, started, ImportKind::Import);
}

// The checks run in this order: a folder, a drop outside any line, an unreadable slot, then an
// empty slot. A row with no Slot passes the unreadable check and is refused as empty.
Status SlotWriter::checkDrop(const QString& path, int row) const {
    if (kindOf(path) == EntryKind::Directory)
        return Status::failure(tr("%1 is a folder. Drop one preset file on the slot it is for.").arg(nativePath(path)));
    if (row < 0)
        return Status::failure(tr("Drop the preset file on the line of the slot it is for."));
    const Slot* slot = m_session.profile().slotAt(row);
    if (slot && !slot->unreadable.isEmpty())
        return Status::failure(tr("Slot %1 cannot be read (%2: %3), so nothing can be imported into it.")
                                   .arg(QString::number(row), slot->unreadableName, slot->unreadable));
    if (!m_session.profile().filledSlot(row))
        return Status::failure(tr("Slot %1 is empty. A preset can only be imported into a slot that holds one, with "
                                  "the same XNAME.")
                                   .arg(row));
    return Status::success();
}

OperationResult SlotWriter::importDropped(const ListedSlot& listed, const QString& path, const BackupStamp& started) {
    return importInto(listed, path, started, ImportKind::Drop);
}

OperationResult SlotWriter::restoreBackup(const ListedSlot& listed, const QString& backupPath,
                                          const BackupStamp& started) {
    return importInto(listed, backupPath, started, ImportKind::Restore);
}

OperationResult SlotWriter::importInto(const ListedSlot& listed, const QString& chosen, const BackupStamp& started,
                                       ImportKind kind) {
    OperationResult out;
    const int number = listed.slot;
    const Slot* slot = m_session.profile().slotAt(number);
    // Restore may act on a slot listed without a file; Import and Drop need the file the list
    // showed.
    if (!slot || chosen.isEmpty() || (kind != ImportKind::Restore && !listed.file))
        return out;
    // The label names the backup file and, for a slot without a file, the new slot file.
    const QString label = slot->label;
    const auto locks = lockForSlotWrite(out);
    if (!locks)
        return out;
    // The chosen file is read whole before anything at the slot is touched.
    const auto bytes = readRegularFile(chosen);
    if (!bytes) {
        out.errors.append(bytes.error());
        return out;
    }
    const QString presets = presetsFolder(m_session.profile().openFolderPath);
    const QString current = m_session.slotFilePath(number);
    QString backup;
    QByteArray currentBytes;
    if (!listed.file) {
        // Unknown means nothing is at the path. Any entry there now was not seen when the slot was
        // listed.
        if (kindOf(current) != EntryKind::Unknown) {
            // The slot had no file when it was listed, and has one now.
            const SlotChange now = changeAt(current);
            slotChangedOnDisk(number, now.now, now.beingWritten, out);
            return out;
        }
    } else {
        const EntryKind currentKind = kindOf(current);
        if (currentKind == EntryKind::Unknown) {
            // Gone since the scan: nothing to compare with, so nothing is imported.
            out.errors.append(tr("Slot %1 has no preset file any more: %2 is gone since the list was read. Nothing "
                                 "was imported; the list now shows the slot as it is.")
                                  .arg(QString::number(number), nativePath(current)));
            rescanAfterWrite(out, false);
            return out;
        }
        // Importing the slot's own file would back it up and replace it with itself.
        if (QFileInfo(current).canonicalFilePath() == QFileInfo(chosen).canonicalFilePath()) {
            out.errors.append(tr("The chosen file %1 is this slot's own file. Choose another preset to import.")
                                  .arg(nativePath(chosen)));
            return out;
        }
        // A current entry that is not a regular file becomes a failure with an empty message, so
        // it goes the changed-on-disk way below.
        const auto now =
            currentKind == EntryKind::Regular ? readRegularFile(current) : Result<QByteArray>::failure(QString());
        // The current head and size must match the listed file byte for byte, so that what is
        // replaced is what the user saw.
        if (!now || !sameBytes(slotFileOf(now->left(kHeadSize), listed.file->fileName, now->size()), *listed.file)) {
            // Another preset (or no preset file) than the list showed: it is not replaced unseen.
            if (now || currentKind != EntryKind::Regular) {
                const SlotChange change = changeAt(current);
                slotChangedOnDisk(number, change.now, change.beingWritten, out);
            } else {
                out.errors.append(now.error());
            }
            return out;
        }
        // The XNAME fields of the chosen bytes and the current bytes must be equal, or nothing is
        // written.
        if (slotfile::rawField(*bytes, slotfile::kXnameOffset) != slotfile::rawField(*now, slotfile::kXnameOffset)) {
            out.errors.append(differentXnameMessage());
            return out;
        }
        currentBytes = now.value();
        // The backup goes into the same presets folder, named from the label and the time the
        // operation started.
        backup = presets + u'/' + backupFileName(label, started);
    }
    // A slot without a file (restored from its backups) gets "<label>.bin".
    const QString target = backup.isEmpty() ? presets + u'/' + label + u".bin"_s : current;
    // replaceSlotFile writes a temporary file with the chosen file's permissions, keeps the
    // current file under the backup name, then swaps the files in one step. A failure leaves the
    // slot as it was.
    if (Status replaced = replaceSlotFile(target, *bytes, permissionBits(chosen), backup, currentBytes); !replaced) {
        out.errors.append(replaced.error());
        return out;
    }
    // The imported file's own name, under the fingerprint of its bytes 72..655.
    const bool recorded =
        recordName(slotfile::md5Hex(slotfile::fingerprintRegionOf(*bytes)), slotfile::readName(*bytes), out);
    if (recorded) {
        const QString shown = displayPath(chosen, kStatusPathThreshold);
        out.status = kind == ImportKind::Restore ? tr("%1 restored to slot %2").arg(shown, QString::number(number))
                                                 : tr("%1 imported to slot %2").arg(shown, QString::number(number));
    }
    // The rescan runs whether or not the name was recorded, since the slot file has already been
    // replaced.
    rescanAfterWrite(out, true);
    // A restore leaves the remembered import folder alone: the "Presets" folder is not where imports come from.
    if (recorded && kind != ImportKind::Restore)
        if (const QString problem = m_folders.remember(UserDirPaths::kImportSlotDir, winpath::directoryPart(chosen));
            !problem.isEmpty())
            out.errors.append(problem);
    return out;
}
