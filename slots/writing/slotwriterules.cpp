#include "slots/writing/slotwriterules.h"

#include "slots/session/openprofile.h"
#include "store/presetregistry.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString SlotWriteRules::beingWrittenText(int slot) {
    return tr("Slot %1 is being written by another program at this moment (the game?). Nothing was written; please "
              "try again in a moment.")
        .arg(slot);
}

std::optional<SlotWriteRules::Locks> SlotWriteRules::lock(OperationResult& out) const {
    // Always in this order, in every copy of the program, so that two never wait for each other.
    SharedLock::Hold files = SharedLock::hold(QFileInfo(m_registry.filePath()).absolutePath());
    if (!files.ok()) {
        out.errors.append(files.error());
        return std::nullopt;
    }
    SharedLock::Hold profile = SharedLock::hold(presetsFolder(m_profile.state().openFolderPath));
    if (!profile.ok()) {
        out.errors.append(profile.error());
        return std::nullopt;
    }
    return Locks{std::move(files), std::move(profile)};
}

bool SlotWriteRules::recordName(const QString& fingerprint, const QString& name, OperationResult& out) const {
    const Status recorded = m_registry.recordName(fingerprint, name);
    if (!recorded)
        out.errors.append(recorded.error() + u"\n\n"_s +
                          tr("The name is kept until Slotmark closes and is written with the next name that can be "
                             "saved."));
    // A hand-edited file kept aside before the write: the user is told where it is.
    if (const QString notice = m_registry.takeNotice(); !notice.isEmpty()) {
        out.noticeTitle = tr("Your preset names");
        out.notice = notice;
    }
    return recorded.ok();
}

void SlotWriteRules::readSlotAgain(int slot, OperationResult& out, bool wrote, const QStringList& alsoWritten) const {
    // Every spelling the slot's file may have now: the one listed and the two the program writes.
    QStringList names = alsoWritten;
    if (const Slot* listed = m_profile.state().slotAt(slot)) {
        names << listed->label + u".bin"_s << listed->label + u".BIN"_s;
        if (listed->file)
            names << listed->file->fileName;
        if (!listed->unreadableName.isEmpty())
            names << listed->unreadableName;
    }
    names.removeAll(QString());
    names.removeDuplicates();
    m_profile.update(names, out);
    // After a save the editor shows what was saved; after a refusal it keeps what the user typed.
    out.editorReload = wrote;
}

void SlotWriteRules::slotChangedOnDisk(int slot, const std::optional<SlotFile>& now, bool beingWritten,
                                       OperationResult& out) const {
    // A file another program is writing at this moment may be half written: it is not described.
    if (beingWritten)
        out.errors.append(beingWrittenText(slot));
    else
        out.errors.append(tr("Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the "
                             "list now shows the slot as it is.")
                              .arg(QString::number(slot), now ? m_profile.describe(*now) : tr("no preset file")));
    readSlotAgain(slot, out, false);
}
