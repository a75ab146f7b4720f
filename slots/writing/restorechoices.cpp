#include "slots/writing/restorechoices.h"

#include "formats/slotpresetfile.h"
#include "slots/listing/headreader.h"
#include "slots/listing/profilestate.h"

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

RestoreChoices::RestoreChoices(RestoreChoices&&) noexcept = default;
RestoreChoices& RestoreChoices::operator=(RestoreChoices&&) noexcept = default;
RestoreChoices::~RestoreChoices() = default;

Result<RestoreChoices> RestoreChoices::list(const ProfileState& profile, int number) {
    using R = Result<RestoreChoices>;
    RestoreChoices choices;
    const Slot* slot = profile.slotAt(number);
    if (!slot)
        return R::success(std::move(choices));
    auto backups = listSlotBackups(profile.openFolderPath, slot->label);
    if (!backups)
        return R::failure(backups.error());
    if (slot->file) {
        choices.m_slotXname = slotfile::rawField(slot->file->head, slotfile::kXnameOffset);
        choices.m_slotXnameText = slotfile::readXname(slot->file->head);
    }
    choices.m_choices.reserve(backups->size());
    for (SlotBackup& backup : backups.value())
        choices.m_choices.push_back({std::move(backup), {}});
    choices.m_folder = presetsFolder(profile.openFolderPath);
    choices.m_reader = std::make_unique<HeadReader>(choices.m_folder, slotfile::kHeadSize);
    return R::success(std::move(choices));
}

int RestoreChoices::readMore(int count) {
    const int first = m_read;
    for (; m_read < size() && m_read < first + count; ++m_read) {
        BackupChoice& choice = m_choices[static_cast<size_t>(m_read)];
        readBackupHead(*m_reader, choice.backup);
        if (!choice.backup.head)
            choice.notRestorable = RestoreChoicesText::unreadable(choice.backup.unreadable);
        else if (m_slotXname && slotfile::rawField(*choice.backup.head, slotfile::kXnameOffset) != *m_slotXname)
            choice.notRestorable =
                RestoreChoicesText::otherXname(slotfile::readXname(*choice.backup.head), m_slotXnameText);
    }
    return first;
}
