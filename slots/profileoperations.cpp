/*
 * Carries out the user's actions on the open profile: open and reload, saving a name into a slot
 * file or into a copy, import, drop and restore, sharing names, and following changes on disk.
 * Each action returns an Outcome that lists its errors and status and says what the window must
 * show anew. The state lives in the shared ProfileState (folder, slot table, selection) and
 * PresetRegistry. Every write takes both locks, checks the file against the fingerprint the scan
 * saw, writes, notes the write so followChanges can skip it, records the name and rescans. Flags
 * keep each lasting problem from being reported more than once.
 */
#include "slots/profileoperations.h"

#include "base/fileio.h"
#include "base/folderlisting.h"
#include "base/pathshortening.h"
#include "base/sharedlock.h"
#include "base/winpath.h"
#include "formats/slotpresetfile.h"
#include "slots/slotfileops.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

ProfileOperations::ProfileOperations(ProfileState& profile, PresetRegistry& registry, UserDirPaths& dirs)
    : m_profile(profile), m_registry(registry), m_dirs(dirs) {}

// The folder of the names file; the first of the two locks every slot write takes is held on it.
QString ProfileOperations::lockFolder() const {
    return QFileInfo(m_registry.filePath()).absolutePath();
}

// Gives both holds or none; a failure puts the reason into out.errors. The caller keeps the pair
// in a local for the whole write.
std::optional<ProfileOperations::SlotWriteLocks> ProfileOperations::lockForSlotWrite(Outcome& out) {
    // Always in this order, in every copy of the program, so that two never wait for each other.
    SharedLock::Hold files = SharedLock::hold(lockFolder());
    if (!files.ok()) {
        out.errors.append(files.error());
        return std::nullopt;
    }
    SharedLock::Hold profile = SharedLock::hold(presetsFolder(m_profile.openFolderPath));
    if (!profile.ok()) {
        out.errors.append(profile.error());
        return std::nullopt;
    }
    return SlotWriteLocks{std::move(files), std::move(profile)};
}

// Open and reload

ProfileOperations::Outcome ProfileOperations::openFolder(const QString& chosen) {
    if (chosen.isEmpty())
        return {};
    QString folder = chosen;
    Outcome out;
    // When the choice has no "Presets" folder, it may itself be the "Presets" folder of a profile.
    if (!QFileInfo(presetsFolder(folder)).isDir()) {
        // The "Presets" folder itself was chosen: the profile is the folder that holds it.
        const QFileInfo chosenInfo(folder);
        const QString parent = chosenInfo.absolutePath();
        // The name matches "Presets" in any letter case, and the parent must hold a "Presets"
        // folder too. The parent must also differ from the choice, which is not so at a root. For
        // example, a chosen ".../Profile1/Presets" opens ".../Profile1".
        if (chosenInfo.fileName().compare(u"Presets"_s, Qt::CaseInsensitive) == 0 && chosenInfo.isDir() &&
            QFileInfo(presetsFolder(parent)).isDir() && parent != chosenInfo.absoluteFilePath()) {
            folder = winpath::directoryPart(chosen);
            out.status = tr("Opened %1, the profile folder that holds the chosen \"Presets\" folder")
                             .arg(displayPath(folder, kStatusPathThreshold));
        }
    }
    Outcome opened = openSameOrNew(folder);
    // The explanation replaces the status only when the open succeeded; a failed open keeps its
    // own errors.
    if (opened.folderOpened && !out.status.isEmpty())
        opened.status = out.status;
    return opened;
}

ProfileOperations::Outcome ProfileOperations::reloadFolder() {
    if (m_profile.openFolderPath.isEmpty())
        return {};
    return openSameOrNew(m_profile.openFolderPath);
}

ProfileOperations::Outcome ProfileOperations::openSameOrNew(const QString& folder) {
    Outcome out;
    const QString presets = presetsFolder(folder);
    // A failed open leaves the open folder and the table as they were, because openFolderPath is
    // set only below.
    if (!QFileInfo(presets).isDir()) {
        if (pathTooLong(presets))
            out.errors.append(tr("The path of the selected folder is too long for this system, so its \"Presets\" "
                                 "folder cannot be opened:\n%1\n\nPlease select another folder.")
                                  .arg(nativePath(folder)));
        else
            out.errors.append(tr("\"Presets\" folder not found in selected folder, please select another folder."));
        return out;
    }
    m_profile.openFolderPath = folder;
    out.folderOpened = true;
    rememberDirectory(UserDirPaths::kOpenProfileDir, folder, out);
    // Only the first failure to load the names file adds an error here; the flag it sets also
    // silences the same report in followChanges.
    if (Status loaded = m_registry.loadSlotPresetNames(); !loaded && !m_namesFileProblemShown) {
        m_namesFileProblemShown = true;
        out.errors.append(loaded.error() + u"\n\n"_s +
                          tr("Slotmark goes on with the names it already has. Before it next saves a name, it keeps "
                             "this file beside it under another name."));
    }
    // An open or reload tells every slot that cannot be read, also when it was told before.
    m_reportedScanProblems.clear();
    // A reload that finds the folder again lets watchList and followChanges work once more.
    m_folderGoneShown = false;
    rescan(out);
    return out;
}

// Replaces the table, the listed names and the lines even when listing fails. Unreadable slots and
// slots with two spellings are reported only when their list differs from the last one reported.
// Returns false only when the folder cannot be listed.
bool ProfileOperations::rescan(Outcome& out) {
    ScanResult scan = scanPresetsFolder(m_profile.openFolderPath);
    m_profile.presetSlotList = std::move(scan.table);
    m_listedNames = std::move(scan.names);
    m_lines = displayLines(m_profile.presetSlotList, m_registry);
    out.rescanned = true;
    if (!scan.complete()) {
        out.scanFailed = true;
        // After a failed listing, the problems are reported anew once the folder reads again.
        m_reportedScanProblems.clear();
        out.errors.append(scan.error + u"\n\n"_s +
                          tr("No slot can be shown until the folder can be read; Reload folder tries again."));
        return false;
    }
    QStringList problems;
    for (const Slot& slot : m_profile.presetSlotList)
        if (!slot.unreadable.isEmpty())
            problems.append(u"%1: %2"_s.arg(slot.unreadableName, slot.unreadable));
    QStringList spellings = scan.twoSpellings;
    // If the last report was "05.bin: reason" and the scan finds only that again, no error is
    // added. A second unreadable slot shows the whole list again. When nothing is wrong, nothing
    // is shown, and the remembered list becomes empty.
    if ((problems + spellings) != m_reportedScanProblems && !(problems + spellings).isEmpty()) {
        QStringList parts;
        if (!problems.isEmpty())
            parts.append(
                tr("These slot files cannot be read, so their slots cannot be used:\n%1").arg(problems.join(u'\n')));
        if (!spellings.isEmpty())
            parts.append(tr("Some slots have more than one file:\n%1").arg(spellings.join(u'\n')));
        out.errors.append(parts.join(u"\n\n"_s));
    }
    m_reportedScanProblems = problems + spellings;
    return true;
}

// Rebuilds only the lines from the table as it is, for when names changed but the files did not.
void ProfileOperations::relist(Outcome& out) {
    m_lines = displayLines(m_profile.presetSlotList, m_registry);
    out.rescanned = true;
}

// Only the first failure to save the remembered folders adds an error; later ones are silent.
void ProfileOperations::rememberDirectory(const QString& key, const QString& value, Outcome& out) {
    const Status saved = m_dirs.setAndSave(key, value);
    if (saved || m_dirPathsWriteProblemShown)
        return;
    m_dirPathsWriteProblemShown = true;
    out.errors.append(saved.error() + u"\n\n"_s +
                      tr("The last used folders are not remembered; everything else works as usual."));
}

QString ProfileOperations::startFolder(const QString& key) const {
    QString folder = m_dirs.value(key);
    // Walks up to the nearest folder that still exists: if "D:/A/B/C" is remembered and only
    // "D:/A" exists, it gives "D:/A". A root that does not exist gives "".
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = winpath::directoryPart(folder);
        if (parent == folder)
            return {};
        folder = parent;
    }
    return folder;
}

ProfileOperations::Outcome ProfileOperations::reportUnusableDirPathsFile(const QString& reason) {
    Outcome out;
    // Told once; later calls return an empty outcome.
    if (m_dirPathsProblemShown)
        return out;
    m_dirPathsProblemShown = true;
    out.errors.append(reason + u"\n\n"_s +
                      tr("Slotmark starts without the remembered folders. The file will be kept under another name "
                         "the next time they are saved."));
    return out;
}

// Selection

ProfileOperations::EditorLoad ProfileOperations::loadSlot(int row) {
    // The selection is kept even for an empty or unreadable row. The fingerprint stays empty then,
    // so loadedPresetStillThere can tell whether the editor still shows the preset it loaded.
    m_profile.selectedSlot = row;
    const Slot* slot = m_profile.filledSlot(row);
    m_loadedFingerprint = slot ? slot->file->fingerprint : QString();
    if (!slot)
        return {};
    return {true, presetName(*slot->file)};
}

QString ProfileOperations::presetName(const SlotFile& file) const {
    // The fingerprint was taken when the scan read the file.
    return m_registry.lookup(file.fingerprint).value_or(slotfile::readName(file.head));
}

QString ProfileOperations::presetName(QByteArrayView head) const {
    // Takes the fingerprint of the given bytes, for a file read just now rather than by the scan.
    return m_registry.lookup(slotfile::fingerprint(head)).value_or(slotfile::readName(head.toByteArray()));
}

bool ProfileOperations::slotOperationAvailable() const {
    return m_profile.filledSlot(m_profile.selectedSlot) != nullptr;
}

bool ProfileOperations::restoreAvailable() const {
    const Slot* slot = m_profile.slotAt(m_profile.selectedSlot);
    // An unreadable slot is not empty, so it gets no restore even when it has backups.
    return slot && (slot->file || (slot->isEmpty() && slot->hasBackups));
}

QString ProfileOperations::slotFilePath() const {
    const Slot* slot = m_profile.slotAt(m_profile.selectedSlot);
    // "" when no row is selected.
    return slot ? checkExtCasePath(m_profile.openFolderPath, *slot) : QString();
}

// Save slot and Save slot as

QString ProfileOperations::changedOnDiskText(const QString& holdsNow) const {
    return tr("Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now "
              "shows the slot as it is.")
        .arg(QString::number(m_profile.selectedSlot), holdsNow);
}

QString ProfileOperations::describe(const QByteArray& head, const QString& name) const {
    return tr("%1 (%2)").arg(slotfile::readXname(head), name);
}

void ProfileOperations::slotChangedOnDisk(const std::optional<QByteArray>& head, Outcome& out) {
    // The message says what the slot holds now, its XNAME and name, or that it has no file. The
    // rescan and reloadEditor then bring the list and the editor to that state.
    out.errors.append(changedOnDiskText(head ? describe(*head, presetName(*head)) : tr("no preset file")));
    rescan(out);
    out.reloadEditor = true;
}

bool ProfileOperations::recordName(const QString& fingerprint, const QString& name, Outcome& out) {
    const Status recorded = m_registry.recordName(fingerprint, name);
    // On a failure the error goes into out and the call returns false; the caller still rescans.
    if (!recorded)
        out.errors.append(recorded.error() + u"\n\n"_s +
                          tr("The name is kept until Slotmark closes and is written with the next name that can be "
                             "saved."));
    return recorded.ok();
}

std::optional<slotfile::StorableName> ProfileOperations::storableName(const QString& nameText, Outcome& out) const {
    auto name = slotfile::StorableName::from(nameText);
    if (!name)
        out.errors.append(tr("The name cannot be saved. ") + slotfile::notStorableReason());
    return name;
}

std::optional<QByteArray> ProfileOperations::readListedSlot(const QString& fingerprint, Outcome& out) {
    // readSlotChecked compares the file with the listed fingerprint. A different preset rescans
    // through slotChangedOnDisk, while a plain read error only adds the error.
    const SlotRead read = readSlotChecked(slotFilePath(), fingerprint);
    if (read.changed) {
        slotChangedOnDisk(read.changed->head, out);
        return std::nullopt;
    }
    if (!read.bytes) {
        out.errors.append(read.bytes.error());
        return std::nullopt;
    }
    return read.bytes.value();
}

bool ProfileOperations::loadedPresetStillThere(const Slot& slot, Outcome& out) {
    // A rescan since the editor loaded the slot may have put another preset in the row. The table
    // is already current then, so no rescan is needed, only reloadEditor.
    if (slot.file->fingerprint == m_loadedFingerprint)
        return true;
    // The table was read again since the editor loaded the slot: the list already shows what it holds now.
    out.errors.append(changedOnDiskText(describe(slot.file->head, presetName(*slot.file))));
    out.reloadEditor = true;
    return false;
}

bool ProfileOperations::recordAndRescan(const QString& fingerprint, const QString& name, Outcome& out) {
    const bool recorded = recordName(fingerprint, name, out);
    // The rescan runs even when recording failed, so the list shows what was written. The result
    // is true only when both worked.
    const bool scanned = rescan(out);
    out.reloadEditor = true;
    return recorded && scanned;
}

ProfileOperations::Outcome ProfileOperations::saveSlot(const QString& nameText) {
    Outcome out;
    // Checks run cheapest first: name text, then the editor's preset, then the locks, and only
    // then the file on disk.
    const Slot* slot = m_profile.filledSlot(m_profile.selectedSlot);
    if (!slot)
        return out;
    const auto name = storableName(nameText, out);
    if (!name || !loadedPresetStillThere(*slot, out))
        return out;
    const auto locks = lockForSlotWrite(out);
    if (!locks)
        return out;
    // A copy, because the rescan in recordAndRescan replaces the table that slot points into.
    const QString fingerprint = slot->file->fingerprint;
    // The name is written only when the file still holds the listed preset; otherwise
    // written.changed carries what it holds now.
    const NameWrite written = writeNameChecked(slotFilePath(), fingerprint, *name);
    if (written.changed) {
        slotChangedOnDisk(written.changed->head, out);
        return out;
    }
    if (!written.status) {
        out.errors.append(written.status.error());
        return out;
    }
    // Noted before the rescan so that the watch notice for this write is recognized as the
    // program's own.
    noteOwnWrite(slotFilePath());
    if (recordAndRescan(fingerprint, nameText, out))
        out.status = tr("Slot %1 saved").arg(m_profile.selectedSlot);
    return out;
}

// Runs the save-as checks before the target dialog; proceed is set only when all pass. The &&
// chain stops at the first failure, so at most one of these errors is added, and readListedSlot
// finds an unreadable or changed file early.
ProfileOperations::Outcome ProfileOperations::checkSaveSlotAs(const QString& nameText) {
    Outcome out;
    out.proceed = false;
    const Slot* slot = m_profile.filledSlot(m_profile.selectedSlot);
    // A slot file that cannot be read ends it before anything is asked.
    if (slot && storableName(nameText, out) && loadedPresetStillThere(*slot, out) &&
        readListedSlot(slot->file->fingerprint, out))
        out.proceed = true;
    return out;
}

ProfileOperations::Outcome ProfileOperations::saveSlotAs(const QString& nameText, const QString& target) {
    Outcome out;
    const Slot* slot = m_profile.filledSlot(m_profile.selectedSlot);
    const auto name = slotfile::StorableName::from(nameText);
    // Unlike saveSlot, an unstorable name or an empty target returns without an error here.
    if (!slot || !name || target.isEmpty() || !loadedPresetStillThere(*slot, out))
        return out;
    const auto locks = lockForSlotWrite(out);
    if (!locks)
        return out;
    // Copied before the rescan replaces the table; see saveSlot.
    const QString fingerprint = slot->file->fingerprint;
    // Read again: the slot may have changed while the dialog was open.
    const auto bytes = readListedSlot(fingerprint, out);
    if (!bytes)
        return out;
    // Only the copy gets the new name; the slot file stays as it is.
    if (Status written = writeFileAtomically(target, slotfile::withName(*bytes, *name)); !written) {
        out.errors.append(written.error());
        return out;
    }
    noteOwnWrite(target);
    // The name field (bytes 40..71) lies outside the fingerprint region, so the copy has the
    // slot's fingerprint. The recorded name therefore names the slot's preset too.
    if (!recordAndRescan(fingerprint, nameText, out))
        return out;
    out.status = tr("Slot %1 saved to %2")
                     .arg(QString::number(m_profile.selectedSlot), displayPath(target, kStatusPathThreshold));
    // The export folder is remembered only after the write, the record and the rescan all worked.
    rememberDirectory(UserDirPaths::kExportSlotDir, winpath::directoryPart(target), out);
    return out;
}

// Import, drop and restore

ProfileOperations::Outcome ProfileOperations::importSlot(const QString& chosen, const BackupStamp& started) {
    return importInto(chosen, started, ImportKind::Import);
}

Status ProfileOperations::checkDrop(const QString& path, int row) const {
    // Checked in this order: a folder, a drop off any line, then an empty slot, so each gives its
    // own message.
    if (kindOf(path) == EntryKind::Directory)
        return Status::failure(tr("%1 is a folder. Drop one preset file on the slot it is for.").arg(nativePath(path)));
    if (row < 0)
        return Status::failure(tr("Drop the preset file on the line of the slot it is for."));
    if (!m_profile.filledSlot(row))
        return Status::failure(tr("Slot %1 is empty. A preset can only be imported into a slot that holds one, with "
                                  "the same XNAME.")
                                   .arg(row));
    return Status::success();
}

ProfileOperations::Outcome ProfileOperations::importDropped(const QString& path, const BackupStamp& started) {
    return importInto(path, started, ImportKind::Drop);
}

Result<std::vector<ProfileOperations::BackupChoice>> ProfileOperations::slotBackups() const {
    using R = Result<std::vector<BackupChoice>>;
    const Slot* slot = m_profile.slotAt(m_profile.selectedSlot);
    // With no selected row, the list is empty rather than a failure.
    if (!slot)
        return R::success({});
    auto backups = listSlotBackups(m_profile.openFolderPath, slot->label);
    if (!backups)
        return R::failure(backups.error());
    // A backup of another XNAME than the slot's would be refused like such an import.
    const std::optional<QByteArray> slotXname =
        slot->file ? std::optional(slotfile::rawField(slot->file->head, slotfile::kXnameOffset)) : std::nullopt;
    std::vector<BackupChoice> choices;
    choices.reserve(backups->size());
    for (SlotBackup& backup : backups.value()) {
        BackupChoice choice{std::move(backup), {}};
        if (!choice.backup.head)
            choice.notRestorable = tr("unreadable: %1").arg(choice.backup.unreadable);
        else if (slotXname && slotfile::rawField(*choice.backup.head, slotfile::kXnameOffset) != *slotXname)
            choice.notRestorable =
                tr("XNAME %1, not the slot's %2")
                    .arg(slotfile::readXname(*choice.backup.head), slotfile::readXname(slot->file->head));
        choices.push_back(std::move(choice));
    }
    return R::success(std::move(choices));
}

ProfileOperations::Outcome ProfileOperations::restoreBackup(const QString& backupPath, const BackupStamp& started) {
    return importInto(backupPath, started, ImportKind::Restore);
}

ProfileOperations::Outcome ProfileOperations::importInto(const QString& chosen, const BackupStamp& started,
                                                         ImportKind kind) {
    Outcome out;
    const int number = m_profile.selectedSlot;
    const Slot* slot = m_profile.slotAt(number);
    // Restore needs a slot with a file, or an empty one with backups. Import and drop need a slot
    // with a file.
    if (!slot || (kind == ImportKind::Restore ? !restoreAvailable() : !slot->file) || chosen.isEmpty())
        return out;
    const auto locks = lockForSlotWrite(out);
    if (!locks)
        return out;
    const auto bytes = readRegularFile(chosen);
    if (!bytes) {
        out.errors.append(bytes.error());
        return out;
    }
    const QString presets = presetsFolder(m_profile.openFolderPath);
    const QString current = slotFilePath();
    QString backup;
    QByteArray currentBytes;
    // The slot was listed empty but an entry now has its name: it changed on disk.
    if (!slot->file && kindOf(current) != EntryKind::Unknown) {
        // The slot had no file when it was listed, and has one now.
        slotChangedOnDisk(changeAt(current).head, out);
        return out;
    }
    if (slot->file) {
        const EntryKind currentKind = kindOf(current);
        if (currentKind == EntryKind::Unknown) {
            // Gone since the scan: nothing to compare with, so nothing is imported.
            out.errors.append(tr("Slot %1 has no preset file any more: %2 is gone since the list was read. Nothing "
                                 "was imported; the list now shows the slot as it is.")
                                  .arg(QString::number(number), nativePath(current)));
            rescan(out);
            out.reloadEditor = true;
            return out;
        }
        // A link, folder or other entry where the scan saw a file counts as a change.
        if (currentKind != EntryKind::Regular) {
            slotChangedOnDisk(changeAt(current).head, out);
            return out;
        }
        // Importing the slot's own file, also through another path to it, is refused.
        if (QFileInfo(current).canonicalFilePath() == QFileInfo(chosen).canonicalFilePath()) {
            out.errors.append(tr("The chosen file %1 is this slot's own file. Choose another preset to import.")
                                  .arg(nativePath(chosen)));
            return out;
        }
        const auto now = readRegularFile(current);
        if (!now) {
            out.errors.append(now.error());
            return out;
        }
        // The XNAME is compared with the file as it is now, not as listed.
        if (slotfile::rawField(*bytes, slotfile::kXnameOffset) != slotfile::rawField(*now, slotfile::kXnameOffset)) {
            out.errors.append(differentXnameMessage());
            return out;
        }
        currentBytes = now.value();
        // The current file is kept as a backup named from the label and the stamp the action
        // started with.
        backup = presets + u'/' + backupFileName(slot->label, started);
    }
    // A slot without a file (restored from its backups) gets "<label>.bin".
    const QString target = backup.isEmpty() ? presets + u'/' + slot->label + u".bin"_s : current;
    // The source's permission bits go to the new file. The backup path and the bytes just read are
    // both empty for a slot without a file.
    if (Status replaced = replaceSlotFile(target, *bytes, permissionBits(chosen), backup, currentBytes); !replaced) {
        out.errors.append(replaced.error());
        return out;
    }
    noteOwnWrite(target);
    // The imported file's own name, under the fingerprint of its bytes 72..655.
    const bool recorded =
        recordName(slotfile::md5Hex(slotfile::fingerprintRegionOf(*bytes)), slotfile::readName(*bytes), out);
    if (recorded) {
        const QString shown = displayPath(chosen, kStatusPathThreshold);
        out.status = kind == ImportKind::Restore ? tr("%1 restored to slot %2").arg(shown, QString::number(number))
                                                 : tr("%1 imported to slot %2").arg(shown, QString::number(number));
    }
    // Runs whether or not the name was recorded, so the list shows the slot's new file.
    rescan(out);
    out.reloadEditor = true;
    // A restore leaves the remembered import folder alone: the "Presets" folder is not where imports come from.
    if (recorded && kind != ImportKind::Restore)
        rememberDirectory(UserDirPaths::kImportSlotDir, winpath::directoryPart(chosen), out);
    return out;
}

// Names to share

ProfileOperations::Outcome ProfileOperations::mergeNamesFrom(const QString& path) {
    Outcome out;
    if (path.isEmpty())
        return out;
    const auto report = m_registry.mergeNamesFrom(path);
    if (!report) {
        out.errors.append(report.error());
        return out;
    }
    out.notice = tr("Names added: %1\nKept, because you already had a name for the preset: %2\nNot usable: %3")
                     .arg(report->added)
                     .arg(report->kept)
                     .arg(report->unusable);
    // The first unusable entry is named only when there is one.
    if (report->unusable > 0)
        out.notice += u"\n"_s + tr("The first one not usable: %1.").arg(report->firstUnusable);
    // Only added names can change a line; kept and unusable ones leave the list as it is.
    if (report->added > 0)
        relist(out);
    return out;
}

ProfileOperations::Outcome ProfileOperations::exportNames(const QString& target) {
    Outcome out;
    if (target.isEmpty())
        return out;
    if (Status written = m_registry.exportNames(target); !written) {
        out.errors.append(written.error());
        return out;
    }
    out.status = tr("Names exported to %1").arg(displayPath(target, kStatusPathThreshold));
    return out;
}

// Following the files

void ProfileOperations::noteOwnWrite(const QString& path) {
    // Keyed by absolute path, the form watchList builds, with the file's stamp right after the
    // write. followChanges skips the file while the stamp still matches.
    m_ownWrites.insert(QFileInfo(path).absoluteFilePath(), FileStamp::of(path));
}

ProfileOperations::WatchList ProfileOperations::watchList() const {
    WatchList list;
    // Nothing is watched with no profile open, or once the folder was found gone until a reload.
    if (m_profile.openFolderPath.isEmpty() || m_folderGoneShown)
        return list;
    const QString presets = QFileInfo(presetsFolder(m_profile.openFolderPath)).absoluteFilePath();
    list.folders = {presets, QFileInfo(m_registry.filePath()).absolutePath()};
    list.files.append(m_registry.filePath());
    for (const Slot& slot : m_profile.presetSlotList) {
        // The check comes before each append, and the list starts with the names file. It
        // therefore holds the names file and at most kWatchedSlotFiles slot files.
        if (list.files.size() > kWatchedSlotFiles)
            break;
        if (slot.file)
            list.files.append(presets + u'/' + slot.file->fileName);
    }
    return list;
}

ProfileOperations::Outcome ProfileOperations::followChanges(const QStringList& files, const QStringList& folders) {
    Outcome out;
    // Once the folder was found gone, changes are ignored until openSameOrNew clears the flag.
    if (m_profile.openFolderPath.isEmpty() || m_folderGoneShown)
        return out;
    const QString presets = QFileInfo(presetsFolder(m_profile.openFolderPath)).absoluteFilePath();
    // The folder's names: only a slot file or a backup that came or went counts.
    bool slotsChanged = false;
    if (folders.contains(presets)) {
        const auto names = slotAndBackupNames(m_profile.openFolderPath);
        // A folder that cannot be listed stops the watch; the table stays as last read.
        if (!names) {
            m_folderGoneShown = true;
            out.stopWatching = true;
            out.errors.append(tr("The folder %1 cannot be read any more (was its drive removed?). The list shows the "
                                 "slots as they were; Reload folder reads them again once the folder is back.")
                                  .arg(nativePath(presets)));
            return out;
        }
        slotsChanged = *names != m_listedNames;
    }
    bool namesChanged = false;
    for (const QString& file : files) {
        if (file == m_registry.filePath()) {
            // The registry decides whether the names file really changed.
            namesChanged = m_registry.namesFileChanged();
            continue;
        }
        // A slot file written in place, or replaced: unless this program's own write left it so.
        const auto own = m_ownWrites.constFind(file);
        // A file not written by this program, or written again since, is read again. After an own
        // write with stamp S1, a later write by the game gives S2 != S1 and a rescan.
        if (own == m_ownWrites.cend() || *own != FileStamp::of(file))
            slotsChanged = true;
    }
    // A change in the names file's folder also checks the names file, unless that file's own entry
    // already found a change.
    if (!namesChanged && folders.contains(QFileInfo(m_registry.filePath()).absolutePath()))
        namesChanged = m_registry.namesFileChanged();
    if (namesChanged) {
        // Shares the once-only flag with openSameOrNew, so a broken names file is reported once.
        if (Status loaded = m_registry.loadSlotPresetNames(); !loaded && !m_namesFileProblemShown) {
            m_namesFileProblemShown = true;
            out.errors.append(loaded.error());
        }
        relist(out);
    }
    if (slotsChanged) {
        const Slot* before = m_profile.filledSlot(m_profile.selectedSlot);
        // Taken before the rescan, because the rescan replaces the table that before points into;
        // afterwards before is only compared with null.
        const QString fingerprint = before ? before->file->fingerprint : QString();
        rescan(out);
        const Slot* after = m_profile.filledSlot(m_profile.selectedSlot);
        // True when the selected slot's fingerprint differs, or it became filled or empty. Empty
        // before and after gives "" == "" and no change.
        out.selectedSlotChanged =
            (after ? after->file->fingerprint : QString()) != fingerprint || (before == nullptr) != (after == nullptr);
    }
    return out;
}
