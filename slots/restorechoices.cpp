/*
 * Lists a slot's backups as restore choices, each marked with why it cannot be restored: its head
 * could not be read, or its raw XNAME field differs from that of the file the slot holds. A slot
 * without a file accepts any readable backup. A number with no slot gives an empty list, and a
 * failure to list the backups is passed on as the result's error.
 */
#include "slots/restorechoices.h"

#include "formats/slotpresetfile.h"
#include "slots/profilestate.h"

namespace {

class RestoreChoicesText {
    Q_DECLARE_TR_FUNCTIONS(RestoreChoices)
  public:
    static QString unreadable(const QString& why) { return tr("unreadable: %1").arg(why); }
    static QString otherXname(const QString& xname, const QString& slotXname) {
        return tr("XNAME %1, not the slot's %2").arg(xname, slotXname);
    }
};

} // namespace

Result<std::vector<BackupChoice>> restoreChoices(const ProfileState& profile, int number) {
    using R = Result<std::vector<BackupChoice>>;
    const Slot* slot = profile.slotAt(number);
    if (!slot)
        return R::success({});
    auto backups = listSlotBackups(profile.openFolderPath, slot->label);
    if (!backups)
        return R::failure(backups.error());
    // Compared as raw field bytes, so the check needs no decoding; readable XNAMEs are made only
    // for the message.
    const std::optional<QByteArray> slotXname =
        slot->file ? std::optional(slotfile::rawField(slot->file->head, slotfile::kXnameOffset)) : std::nullopt;
    std::vector<BackupChoice> choices;
    choices.reserve(backups->size());
    for (SlotBackup& backup : backups.value()) {
        // The backup is moved into the choice, so the loop's `backup` is not used after this line.
        BackupChoice choice{std::move(backup), {}};
        if (!choice.backup.head)
            choice.notRestorable = RestoreChoicesText::unreadable(choice.backup.unreadable);
        else if (slotXname && slotfile::rawField(*choice.backup.head, slotfile::kXnameOffset) != *slotXname)
            choice.notRestorable = RestoreChoicesText::otherXname(slotfile::readXname(*choice.backup.head),
                                                                  slotfile::readXname(slot->file->head));
        choices.push_back(std::move(choice));
    }
    return R::success(std::move(choices));
}
