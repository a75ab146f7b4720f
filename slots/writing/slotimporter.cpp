/*
 * Import slot, Restore backup and a dropped file all run through importInto, which takes the
 * shared locks, reads the chosen file and then the slot file again. The import is refused when the
 * slot no longer holds the listed preset or the two files carry different XNAME bytes. Otherwise
 * replaceSlotFile puts the chosen bytes in place, keeping the old file under a backup name built
 * from the slot label and the listing's stamp. Afterwards the name is recorded under the new
 * bytes' fingerprint, the slot and backup entries are read again, and the import folder is
 * remembered.
 */
#include "slots/writing/slotimporter.h"

#include "base/fileio.h"
#include "base/folderlisting.h"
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

OperationResult SlotImporter::importSlot(const ListedSlot& listed, const QString& chosen) {
    return importInto(listed, chosen, ImportKind::Import);
}

// Checks run in a fixed order: file count, local path, folder, row, unreadable slot, empty slot.
// Dropping three files on any row is reported as "3 files were dropped" before the row is looked
// at.
Result<SlotImporter::Drop> SlotImporter::checkDrop(const QList<QUrl>& urls, int row) const {
    using R = Result<Drop>;
    if (urls.size() != 1)
        return R::failure(
            tr("%1 files were dropped. Drop one preset file at a time on the slot it is for.").arg(urls.size()));
    const QString path = urls.constFirst().toLocalFile();
    if (path.isEmpty())
        return R::failure(tr("Only a file on this computer can be imported; %1 is not one.")
                              .arg(urls.constFirst().toDisplayString()));
    if (kindOf(path) == EntryKind::Directory)
        return R::failure(tr("%1 is a folder. Drop one preset file on the slot it is for.").arg(nativePath(path)));
    // The row is checked only after the file checks, so a folder dropped below the last line is
    // reported as a folder.
    if (row < 0)
        return R::failure(tr("Drop the preset file on the line of the slot it is for."));
    const ProfileState& profile = m_rules.profile().state();
    const Slot* slot = profile.slotAt(row);
    // A slot whose file could not be read is refused here with its reason; a row with no slot at
    // all falls through to the empty-slot message.
    if (slot && !slot->unreadable.isEmpty())
        return R::failure(tr("Slot %1 cannot be read (%2: %3), so nothing can be imported into it.")
                              .arg(QString::number(row), slot->unreadableName, slot->unreadable));
    // The listed state is captured at the drop, so the later import compares the disk against what
    // the list showed at that moment.
    const auto listed = listedSlot(profile, row);
    if (!listed)
        return R::failure(tr("Slot %1 is empty. A preset can only be imported into a slot that holds one, with the "
                             "same XNAME.")
                              .arg(row));
    return R::success(Drop{path, *listed});
}

OperationResult SlotImporter::importDropped(const Drop& drop) {
    OperationResult out = importInto(drop.listed, drop.path, ImportKind::Drop);
    // The slot is selected even when the import was refused.
    out.selectSlot = drop.listed.slot;
    return out;
}

OperationResult SlotImporter::restoreBackup(const ListedSlot& listed, const QString& backupPath) {
    return importInto(listed, backupPath, ImportKind::Restore);
}

OperationResult SlotImporter::importInto(const ListedSlot& listed, const QString& chosen, ImportKind kind) {
    OperationResult out;
    const int number = listed.slot;
    const BackupStamp& started = listed.started;
    const Slot* slot = m_rules.profile().state().slotAt(number);
    // Only a restore may target a slot listed without a file; a missing slot or empty path returns
    // an empty result with no error.
    if (!slot || chosen.isEmpty() || (kind != ImportKind::Restore && !listed.file))
        return out;
    const QString label = slot->label;
    // `locks` lives until the function returns, so the read, comparison, replacement and name
    // recording all happen under both locks.
    const auto locks = m_rules.lock(out);
    if (!locks)
        return out;
    // The source is read first: an unreadable chosen file is reported before the slot is examined.
    const auto bytes = readRegularFile(chosen);
    if (!bytes) {
        out.errors.append(bytes.error());
        return out;
    }
    const QString presets = presetsFolder(m_rules.profile().state().openFolderPath);
    const QString current = m_rules.profile().slotFilePath(number);
    QString backup;
    QByteArray currentBytes;
    if (!listed.file) {
        // A file-less slot that now has any entry at its path is reported as changed; with nothing
        // there the restore goes on without a backup.
        if (kindOf(current) != EntryKind::Unknown) {
            // The slot had no file when it was listed, and has one now.
            const SlotChange now = changeAt(current);
            m_rules.slotChangedOnDisk(number, now.now, now.beingWritten, out);
            return out;
        }
    } else {
        const EntryKind currentKind = kindOf(current);
        if (currentKind == EntryKind::Unknown) {
            // Gone since the scan: nothing to compare with, so nothing is imported.
            m_rules.slotChangedOnDisk(number, std::nullopt, false, out);
            return out;
        }
        // Without this check the slot file would be backed up and then replaced by its own bytes.
        if (QFileInfo(current).canonicalFilePath() == QFileInfo(chosen).canonicalFilePath()) {
            out.errors.append(tr("The chosen file %1 is this slot's own file. Choose another preset to import.")
                                  .arg(nativePath(chosen)));
            return out;
        }
        // A non-regular entry gives an empty failure so that it is reported as a changed slot
        // rather than as a read error.
        const auto now =
            currentKind == EntryKind::Regular ? readRegularFile(current) : Result<QByteArray>::failure(QString());
        // The current bytes are turned back into a SlotFile using the listed file name, so only
        // the head bytes and size decide whether it still matches.
        if (!now ||
            !sameBytes(slotFileOf(now->left(slotfile::kHeadSize), listed.file->fileName, now->size()), *listed.file)) {
            // Another preset (or no preset file) than the list showed: it is not replaced unseen.
            if (now || currentKind != EntryKind::Regular) {
                const SlotChange change = changeAt(current);
                m_rules.slotChangedOnDisk(number, change.now, change.beingWritten, out);
            } else {
                // A regular file that could not be read: its read error is shown.
                out.errors.append(now.error());
            }
            return out;
        }
        // The raw XNAME fields are compared byte for byte between the chosen file and the slot's
        // current file.
        if (slotfile::rawField(*bytes, slotfile::kXnameOffset) != slotfile::rawField(*now, slotfile::kXnameOffset)) {
            out.errors.append(differentXnameMessage());
            return out;
        }
        currentBytes = now.value();
        backup = presets + u'/' + backupFileName(label, started);
    }
    // A slot without a file (restored from its backups) gets "<label>.bin".
    const QString target = backup.isEmpty() ? presets + u'/' + label + u".bin"_s : current;
    // The new file takes the chosen file's permission bits.
    if (Status replaced = replaceSlotFile(target, *bytes, permissionBits(chosen), backup, currentBytes); !replaced) {
        out.errors.append(replaced.error());
        return out;
    }
    // The imported file's own name, under the fingerprint of its bytes 72..655.
    const QString fingerprint = slotfile::md5Hex(slotfile::fingerprintRegionOf(*bytes));
    // A failed record still rereads the slot below, so the list shows the replaced file; only the
    // status line is left out.
    const bool recorded = m_rules.recordName(fingerprint, slotfile::readName(*bytes), out);
    if (recorded) {
        const QString shown = displayPath(chosen, kStatusPathThreshold);
        out.status = kind == ImportKind::Restore ? tr("%1 restored to slot %2").arg(shown, QString::number(number))
                                                 : tr("%1 imported to slot %2").arg(shown, QString::number(number));
    }
    // With no backup, the empty backup file name is dropped by readSlotAgain.
    m_rules.readSlotAgain(number, out, true, {QFileInfo(target).fileName(), QFileInfo(backup).fileName()});
    m_rules.profile().relistPreset(fingerprint);
    // A restore leaves the remembered import folder alone: the "Presets" folder is not where imports come from.
    if (recorded && kind != ImportKind::Restore)
        if (const QString problem = m_folders.remember(UserDirPaths::kImportSlotDir, winpath::directoryPart(chosen));
            !problem.isEmpty())
            out.errors.append(problem);
    return out;
}
