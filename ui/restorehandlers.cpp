// Restoring a slot from one of its backups, and importing a file dropped on a line of the slot list. Both end
// in the same import as Import slot.
#include "ui/mainwindow.h"

#include "formats/slotpresetfile.h"
#include "slots/backups.h"
#include "slots/profilestate.h"
#include "slots/slotfileops.h"
#include "store/fileio.h"
#include "store/presetregistry.h"
#include "ui/dialogs.h"
#include "ui/pathshortening.h"
#include "ui/restoredialog.h"
#include "ui/slotlinesmodel.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QListView>
#include <QMimeData>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The seconds get six zero-padded digits of microseconds when there are any, e.g. 250 microseconds
// appends .000250; with 0 nothing is appended.
QString backupTimeText(const SlotBackup& backup) {
    QString text = backup.when.toString(u"yyyy-MM-dd HH:mm:ss"_s);
    if (backup.microseconds != 0)
        text += u".%1"_s.arg(backup.microseconds, 6, 10, QLatin1Char('0'));
    return text;
}

} // namespace

void MainWindow::restoreBackup() {
    // The new backup's timestamp tells when the restore was started, as for an import.
    const LocalTimestamp started = localNow();
    if (!slotOperationAvailable())
        return;
    const int number = m_profile.selectedSlot;
    const auto backups = listSlotBackups(m_profile.openFolderPath, slotLabel(number));
    // A failure to list the backups is shown and the restore ends.
    if (!backups) {
        showError(backups.error());
        return;
    }
    if (backups->empty()) {
        m_dialogs.information(this, u"Restore slot %1 from a backup"_s.arg(number),
                              u"Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup "
                              u"beside the slot file; those backups are listed here."_s.arg(number));
        return;
    }
    QList<RestoreDialog::Line> lines;
    // Each backup becomes a line with its path and whether it can be restored; an unreadable one
    // shows its error, with newlines turned into spaces so the line stays one line.
    for (const SlotBackup& backup : *backups) {
        if (!backup.file) {
            lines.append(
                {u"%1   unreadable: %2"_s.arg(backupTimeText(backup), QString(backup.error).replace(u'\n', u' ')),
                 backup.path, false});
            continue;
        }
        const SlotFile& file = *backup.file;
        // The name recorded for the file's fingerprint wins; the name in the file's head is the
        // fallback.
        const QString name = m_registry.lookup(file.fingerprint).value_or(slotfile::readName(file.head));
        lines.append({u"%1   %2 (%3)   %4 bytes"_s.arg(backupTimeText(backup), slotfile::readXname(file.head), name,
                                                       QString::number(backup.size)),
                      backup.path, true});
    }
    RestoreDialog dialog(number, lines, this);
    m_dialogs.runModal(dialog);
    const QString chosen = dialog.chosenPath();
    // A cancel, or an accept without a path, leaves the slot untouched.
    if (dialog.result() != QDialog::Accepted || chosen.isEmpty())
        return;
    const ImportResult result = importIntoSelectedSlot(chosen, started);
    if (result == ImportResult::Complete)
        showStatus(u"%1 restored to slot %2"_s.arg(shortenPath(chosen, kStatusPathThreshold), QString::number(number)));
    // finishImport rescans whenever the slot changed; false keeps the backup's folder out of the
    // remembered import folder.
    finishImport(result, chosen, false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the slot list's viewport is handled here; every other watched object goes to the base
    // filter.
    if (watched != m_presetList->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // A drag without URLs is not accepted, yet the event is still consumed so the view's own
        // drag handling does not run.
        if (drag->mimeData()->hasUrls())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // A drop below or between lines gives an invalid index, passed on as row -1 so
        // importDroppedFiles can say the drop missed a line.
        const QModelIndex index = m_presetList->indexAt(drop->position().toPoint());
        drop->acceptProposedAction();
        importDroppedFiles(drop->mimeData()->urls(), index.isValid() ? index.row() : -1);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void MainWindow::importDroppedFiles(const QList<QUrl>& urls, int row) {
    // The checks run in order (one file, a local file, not a folder, on a line, a filled slot);
    // the first to fail shows its message and stops the import.
    const LocalTimestamp started = localNow();
    if (urls.size() != 1) {
        showError(u"%1 files were dropped. Drop one preset file at a time on the slot it is for."_s.arg(urls.size()));
        return;
    }
    const QString path = urls.constFirst().toLocalFile();
    if (path.isEmpty()) {
        showError(
            u"Only a file on this computer can be imported; %1 is not one."_s.arg(urls.constFirst().toDisplayString()));
        return;
    }
    if (QFileInfo(path).isDir()) {
        showError(u"%1 is a folder. Drop one preset file on the slot it is for."_s.arg(nativePath(path)));
        return;
    }
    if (row < 0) {
        showError(u"Drop the preset file on the line of the slot it is for."_s);
        return;
    }
    if (!m_profile.filledSlot(row)) {
        showError(u"Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same "
                  u"XNAME."_s.arg(row));
        return;
    }
    // As a click on the line would: the slot is loaded into the name editor.
    m_presetList->selectionModel()->setCurrentIndex(m_presetLines->index(row), QItemSelectionModel::ClearAndSelect);
    if (!slotOperationAvailable())
        return;
    const ImportResult result = importIntoSelectedSlot(path, started);
    if (result == ImportResult::Complete)
        showStatus(u"%1 imported to slot %2"_s.arg(shortenPath(path, kStatusPathThreshold), QString::number(row)));
    finishImport(result, path, true);
}
