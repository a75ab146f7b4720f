// Opening and scanning a profile folder, and the operations on the selected slot.
#include "ui/mainwindow.h"

#include "formats/slotpresetfile.h"
#include "slots/profilestate.h"
#include "slots/slotfileops.h"
#include "slots/slottable.h"
#include "store/fileio.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "store/windowspath.h"
#include "ui/dialogs.h"
#include "ui/nameentryrule.h"
#include "ui/pathshortening.h"
#include "ui/slotlinesmodel.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The current folder is kept in openFolderPathPrev first, so a cancel or failure below can put it
// back and the window stays on the profile it had.
void MainWindow::openFilesFolder() {
    ProfileState& p = m_profile;
    if (!p.openFolderPath.isEmpty())
        p.openFolderPathPrev = p.openFolderPath;
    // reloadFlag, set only by reloadFilesFolder, skips the chooser and reopens the current folder.
    if (!p.reloadFlag)
        p.openFolderPath = m_dialogs.chooseDirectory(this, u"Choose profile folder"_s);
    // An empty path means the chooser was cancelled, or no folder was open to reload.
    if (p.openFolderPath.isEmpty()) {
        p.openFolderPath = p.openFolderPathPrev;
        return;
    }
    // A folder is taken only if it holds a Presets folder; an overlong path gets its own message
    // because the directory check fails for it as well.
    if (!QFileInfo(presetsFolder(p.openFolderPath)).isDir()) {
        if (pathTooLong(presetsFolder(p.openFolderPath)))
            showError(u"The path of the selected folder is too long for this system, so its \"Presets\" folder "
                      u"cannot be opened:\n%1\n\nPlease select another folder."_s.arg(nativePath(p.openFolderPath)));
        else
            showError(u"\"Presets\" folder not found in selected folder, please select another folder."_s);
        p.openFolderPath = p.openFolderPathPrev;
        return;
    }
    // Remembered only after the checks pass, so a rejected folder never becomes the next start
    // folder.
    rememberDirectory(UserDirPaths::kOpenProfileDir, p.openFolderPath);
    openFilesFolderLabel();
    m_presetList->setEnabled(true);
    m_reloadBtn->setEnabled(true);
    // The old slot table is cleared before the names file is loaded and the new folder scanned.
    p.clearPresetSlots();
    // A problem with the names file is shown once per run; later opens stay silent, and the scan
    // goes on either way.
    if (Status loaded = m_registry.loadSlotPresetNames(); !loaded && !m_namesFileProblemShown) {
        m_namesFileProblemShown = true;
        showError(loaded.error() + u"\n\nSlotmark goes on with the names it already has. Before it next saves a "
                                   u"name, it keeps this file beside it under another name."_s);
    }
    presetSlotsPopulate();
}

void MainWindow::reloadFilesFolder() {
    // The flag holds only for this call, so later Open clicks show the chooser again.
    m_profile.reloadFlag = true;
    openFilesFolder();
    m_profile.reloadFlag = false;
}

bool MainWindow::presetSlotsPopulate() {
    ProfileState& p = m_profile;
    // Whatever was read is shown even when the scan stops early; presetCount and the display lines
    // follow the table just read.
    ScanResult scan = scanPresetsFolder(p.openFolderPath);
    p.presetSlotList = std::move(scan.table);
    p.presetCount = static_cast<int>(p.presetSlotList.size());
    p.presetSlotListFe = displayLines(p.presetSlotList, m_registry);
    replaceSlotLines(p.presetSlotListFe);
    // Returns false on an incomplete scan, so callers stop before loading a slot or reporting
    // success.
    if (scan.complete())
        return true;
    // The list shows the slots that were read and nothing is loaded, so no operation can act on a file its
    // line does not describe.
    {
        // Blocked so that clearing the selection does not reach loadSlot and load a slot from a
        // partial table.
        const QSignalBlocker blocker(m_presetList->selectionModel());
        m_presetList->selectionModel()->clear();
    }
    setNameEditorEnabled(false);
    setEntryTextUnchecked(m_nameEntry, QString());
    showError(scan.error + u"\n\nThe slot list shows only the slots read before this failure."_s);
    return false;
}

void MainWindow::replaceSlotLines(const QStringList& lines) {
    // Rows that stay keep their place, so the selected position and the scroll position stay, and no selection
    // event reaches loadSlot.
    QItemSelectionModel* selection = m_presetList->selectionModel();
    const QSignalBlocker blocker(selection);
    // Read before the lines are replaced, while it still names a row of the old list.
    const int row = selectedRow();
    m_presetLines->replaceLines(lines);
    // Removing the selected line would make Qt select a neighbour; a position past the end selects nothing.
    if (row >= 0 && row < lines.size())
        selection->setCurrentIndex(m_presetLines->index(row), QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

int MainWindow::selectedRow() const {
    // Single selection is relied on: the first selected index is the row, -1 when none is.
    const QModelIndexList selected = m_presetList->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void MainWindow::setNameEditorEnabled(bool enabled) {
    // The slot operations' buttons go on and off with the name editor, so they act only while a
    // filled slot is loaded.
    for (QWidget* control :
         {static_cast<QWidget*>(m_nameLbl), static_cast<QWidget*>(m_nameEntry), static_cast<QWidget*>(m_saveBtn),
          static_cast<QWidget*>(m_saveAsBtn), static_cast<QWidget*>(m_importBtn), static_cast<QWidget*>(m_restoreBtn)})
        control->setEnabled(enabled);
}

void MainWindow::loadSlot() {
    const int row = selectedRow();
    // Without a selection the editor is left as it is.
    if (row < 0)
        return;
    m_profile.selectedSlot = row;
    const Slot* slot = m_profile.filledSlot(m_profile.selectedSlot);
    // An empty slot disables the editor and clears the name, which also makes
    // slotOperationAvailable false.
    if (!slot) {
        setNameEditorEnabled(false);
        setEntryTextUnchecked(m_nameEntry, QString());
        return;
    }
    setNameEditorEnabled(true);
    // The fingerprint was taken when the scan read the file.
    const SlotFile& file = *slot->file;
    // The registered name for the file's fingerprint first, else the name stored in the file's
    // head.
    setEntryTextUnchecked(m_nameEntry, m_registry.lookup(file.fingerprint).value_or(slotfile::readName(file.head)));
}

QString MainWindow::slotFilePath() const {
    const QString path = checkExtCasePath(m_profile.openFolderPath, m_profile.selectedSlot);
    // The path built by checkExtCasePath is used when a file is there.
    if (QFileInfo::exists(path))
        return path;
    // Gone since the scan: name the file the scan read, not the ".BIN" spelling it never saw.
    const Slot* slot = m_profile.filledSlot(m_profile.selectedSlot);
    // With no filled slot the built path is returned although no file is there.
    return slot ? presetsFolder(m_profile.openFolderPath) + u'/' + slot->label + slot->file->extension : path;
}

bool MainWindow::slotOperationAvailable() const {
    // Both checks are needed: a failed scan disables the editor while selectedSlot may still name
    // a filled slot.
    return m_nameEntry->isEnabled() && m_profile.filledSlot(m_profile.selectedSlot);
}

bool MainWindow::recordName(const QString& fingerprint, const QString& name) {
    return nameRecorded(m_registry.recordName(fingerprint, name));
}

// Shows a registry write failure and returns whether the name was recorded; callers stop on false.
bool MainWindow::nameRecorded(const Status& recorded) {
    if (!recorded)
        showError(recorded.error() + u"\n\nThe name is kept until Slotmark closes and is written with the next "
                                     u"name that can be saved."_s);
    return recorded.ok();
}

void MainWindow::rememberDirectory(const QString& key, const QString& value) {
    const Status saved = m_dirs.setAndSave(key, value);
    // A failure to save the remembered folders is shown once per run; later failures pass
    // silently.
    if (saved || m_dirPathsWriteProblemShown)
        return;
    m_dirPathsWriteProblemShown = true;
    showError(saved.error() + u"\n\nThe last used folders are not remembered; everything else works as usual."_s);
}

void MainWindow::saveSlot() {
    if (!slotOperationAvailable())
        return;
    const QString text = m_nameEntry->text();
    // A name that cannot be stored in the file is refused before anything is written.
    const auto name = slotfile::StorableName::from(text);
    if (!name) {
        showError(u"The name cannot be saved. "_s + slotfile::notStorableReason());
        return;
    }
    // Read from the scanned table before the write and the rescan that replaces it.
    const QString fingerprint = m_profile.filledSlot(m_profile.selectedSlot)->file->fingerprint;
    if (Status written = writeNameInPlace(slotFilePath(), *name); !written) {
        showError(written.error());
        return;
    }
    // Stops on a failed record or an incomplete rescan; otherwise the slot is loaded again so the
    // editor shows the name as now stored.
    if (!recordName(fingerprint, text) || !presetSlotsPopulate())
        return;
    loadSlot();
    showStatus(u"Slot %1 saved"_s.arg(m_profile.selectedSlot));
}

void MainWindow::saveSlotAs() {
    if (!slotOperationAvailable())
        return;
    const QString text = m_nameEntry->text();
    const auto name = slotfile::StorableName::from(text);
    if (!name) {
        showError(u"The name cannot be saved. "_s + slotfile::notStorableReason());
        return;
    }
    const QString fingerprint = m_profile.filledSlot(m_profile.selectedSlot)->file->fingerprint;
    // Read before the dialog: a slot file that cannot be read ends it before anything is asked.
    const auto current = readWholeFile(slotFilePath());
    if (!current) {
        showError(current.error());
        return;
    }
    // The typed name is proposed as the file name, and the bin suffix is added when the user types
    // none.
    const QString target =
        m_dialogs.saveFile(this, u"Save NFSMW preset as..."_s, u"NFSMW Binary preset (*.bin)"_s, text, u"bin"_s);
    if (target.isEmpty())
        return;
    // The new file is the slot file's bytes with the name replaced; the slot file itself is not
    // rewritten.
    if (Status written = writeFileAtomically(target, slotfile::withName(*current, *name)); !written) {
        showError(written.error());
        return;
    }
    if (!recordName(fingerprint, text) || !presetSlotsPopulate())
        return;
    loadSlot();
    showStatus(u"Slot %1 saved to %2"_s.arg(QString::number(m_profile.selectedSlot),
                                            shortenPath(target, kStatusPathThreshold)));
    // The save folder is remembered only after the whole save succeeded.
    rememberDirectory(UserDirPaths::kExportSlotDir, winpath::directoryPart(target));
}

void MainWindow::importSlot() {
    // The backup's timestamp tells when the import was started.
    const LocalTimestamp started = localNow();
    if (!slotOperationAvailable())
        return;
    const QString chosen = m_dialogs.openFile(this, u"Import preset"_s, u"NFSMW Binary Preset (*.bin *.BIN)"_s);
    if (chosen.isEmpty())
        return;
    const ImportResult result = importIntoSelectedSlot(chosen, started);
    if (result == ImportResult::Complete)
        showStatus(u"%1 imported to slot %2"_s.arg(shortenPath(chosen, kStatusPathThreshold),
                                                   QString::number(m_profile.selectedSlot)));
    finishImport(result, chosen, true);
}

MainWindow::ImportResult MainWindow::importIntoSelectedSlot(const QString& chosen, const LocalTimestamp& started) {
    const int number = m_profile.selectedSlot;
    const QString label = slotLabel(number);
    const QString presets = presetsFolder(m_profile.openFolderPath);
    // The backup lies in the Presets folder, named from the slot label and the start time.
    const QString backup = presets + u'/' + backupFileName(label, started);
    // The last argument is where the slot file ends up: the label with a .bin extension.
    const ImportOutcome imported = importPreset(slotFilePath(), chosen, backup, presets + u'/' + label + u".bin"_s);
    // A failure before the slot file was moved to the backup leaves the slot Unchanged; a failure
    // after the move leaves the slot without a file, which is SlotChanged.
    if (!imported.ok() && !imported.movedToBackup) {
        showError(imported.error);
        return ImportResult::Unchanged;
    }
    if (!imported.ok()) {
        showError(
            imported.error +
            u"\n\nSlot %1 has no preset file now. Its previous preset is safe in the backup file %2; rename "
            u"that file to %3 to put it back."_s.arg(QString::number(number), nativePath(backup), label + u".bin"_s));
        return ImportResult::SlotChanged;
    }
    // The imported file's own name, under the fingerprint of its bytes 72..655.
    const auto recorded = m_registry.slotPresetNameHash(slotfile::fingerprintRegion(imported.chosenBytes),
                                                        slotfile::readName(imported.chosenBytes), false);
    // The result is turned into a Status so nameRecorded shows its usual message; a failed record
    // still counts as SlotChanged, since the file was replaced.
    if (!nameRecorded(recorded ? Status::success() : Status::failure(recorded.error())))
        return ImportResult::SlotChanged;
    return ImportResult::Complete;
}

void MainWindow::finishImport(ImportResult result, const QString& chosen, bool rememberImportDir) {
    // Whenever the slot file changed the list is scanned again, so it shows the slot as it now is, also after a
    // failure; the folder is remembered only for a complete import.
    if (result == ImportResult::Unchanged || !presetSlotsPopulate())
        return;
    loadSlot();
    if (result == ImportResult::Complete && rememberImportDir)
        rememberDirectory(UserDirPaths::kImportSlotDir, winpath::directoryPart(chosen));
}
