/*
 * Builds the restore dialog's choices and its lines. list takes the slot's backups from the folder
 * listing and records the slot's XNAME. readMore judges backups in row order by reading their
 * heads, and lineText formats a line, describing its preset on first request and caching that
 * description.
 */
#include "slots/writing/restorechoices.h"

#include "formats/slotpresetfile.h"
#include "slots/listing/headreader.h"
#include "slots/listing/profilestate.h"
#include "slots/listing/slottable.h"

using namespace Qt::StringLiterals;

namespace {

// Gives the dialog's texts under the RestoreChoices translation context.
class RestoreChoicesText {
    Q_DECLARE_TR_FUNCTIONS(RestoreChoices)
  public:
    static QString unreadable(const QString& why) { return tr("unreadable: %1").arg(why); }
    static QString otherXname(const QString& xname, const QString& slotXname) {
        return tr("XNAME %1, not the slot's %2").arg(xname, slotXname);
    }
    static QString beingRead(const QString& when) { return tr("%1   being read...").arg(when); }
    static QString unreadableLine(const QString& when, const QString& why) {
        return tr("%1   unreadable: %2").arg(when, why);
    }
    static QString line(const QString& when, const QString& xname, const QString& name, const QString& size) {
        return tr("%1   %2 (%3)   %4 bytes").arg(when, xname, name, size);
    }
    static QString notRestorable(const QString& why) { return tr("cannot be restored: %1").arg(why); }
    static QString noneYet(int slot) {
        return tr("Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot "
                  "file; those backups are listed here.")
            .arg(slot);
    }
};

} // namespace

RestoreChoices::RestoreChoices(RestoreChoices&&) noexcept = default;
RestoreChoices& RestoreChoices::operator=(RestoreChoices&&) noexcept = default;
RestoreChoices::~RestoreChoices() = default;

Result<RestoreChoices> RestoreChoices::list(const ProfileState& profile, const PresetRegistry& registry, int number) {
    using R = Result<RestoreChoices>;
    RestoreChoices choices;
    choices.m_slot = number;
    choices.m_registry = &registry;
    const Slot* slot = profile.slotAt(number);
    // A row with no slot gives choices with no backups, so noneYet answers for it.
    if (!slot)
        return R::success(std::move(choices));
    auto backups = listSlotBackups(profile.openFolderPath, slot->label);
    if (!backups)
        return R::failure(backups.error());
    // Without a slot file m_slotXname stays empty, and readMore then refuses no backup for its
    // XNAME.
    if (slot->file) {
        choices.m_slotXname = slotfile::rawField(slot->file->head, slotfile::kXnameOffset);
        choices.m_slotXnameText = slotfile::readXname(slot->file->head);
    }
    choices.m_backups = std::move(backups.value());
    choices.m_read.reserve(choices.m_backups.size());
    choices.m_folder = presetsFolder(profile.openFolderPath);
    choices.m_reader = std::make_unique<HeadReader>(choices.m_folder, slotfile::kHeadSize);
    return R::success(std::move(choices));
}

// Results are appended to m_read in row order, so its size is the count judged. Example: with 10
// backups and 4 read, readMore(5) judges rows 4 to 8 and returns 4; the next readMore(5) judges
// only row 9 and returns 9.
int RestoreChoices::readMore(int count) {
    const int first = readSoFar();
    for (int row = first; row < size() && row < first + count; ++row) {
        Read& judged = m_read.emplace_back();
        const auto head = m_reader->read(backup(row).fileName, backup(row).kind, true);
        if (!head) {
            // An unreadable backup keeps size -1 and is never restorable.
            judged.unreadable = head.error();
            judged.notRestorable = RestoreChoicesText::unreadable(head.error());
            continue;
        }
        judged.readable = true;
        judged.size = head->fileSize;
        // Judged in the reader's buffer: nothing of a backup is kept but its size and the verdict.
        const QByteArray bytes = QByteArray::fromRawData(head->bytes.data(), head->bytes.size());
        if (m_slotXname && slotfile::rawField(bytes, slotfile::kXnameOffset) != *m_slotXname)
            judged.notRestorable = RestoreChoicesText::otherXname(slotfile::readXname(bytes), m_slotXnameText);
    }
    return first;
}

QString RestoreChoices::notRestorable(int row) const {
    return row < readSoFar() ? read(row).notRestorable : QString();
}

// Results are cached by row in a mutable hash, so a const line request reads a backup at most
// once.
const RestoreChoices::Described& RestoreChoices::described(int row) const {
    auto it = m_described.constFind(row);
    if (it != m_described.cend())
        return *it;
    // Read again to be described: Slotmark never rewrites a backup, and the restore reads and checks it again anyway.
    Described described;
    // A backup readable when judged may fail here; that case is kept in Described and shown by
    // lineText.
    const auto head = m_reader->read(backup(row).fileName, backup(row).kind);
    if (head) {
        described.readable = true;
        described.xname = slotfile::readXname(head->bytes.toByteArray());
        described.name = presetName(*m_registry, head->bytes);
    } else {
        described.unreadable = head.error();
    }
    return *m_described.insert(row, described);
}

// Checks run in this order: not read yet, unreadable when judged, unreadable when described, then
// the full line with any refusal.
QString RestoreChoices::lineText(int row, const QString& when, const QString& size) const {
    if (row >= readSoFar())
        return RestoreChoicesText::beingRead(when);
    const Read& backup = read(row);
    if (!backup.readable)
        return RestoreChoicesText::unreadableLine(when, QString(backup.unreadable).replace(u'\n', u' '));
    const Described& preset = described(row);
    if (!preset.readable)
        return RestoreChoicesText::unreadableLine(when, QString(preset.unreadable).replace(u'\n', u' '));
    QString text = RestoreChoicesText::line(when, preset.xname, preset.name, size);
    if (!backup.notRestorable.isEmpty())
        text += u"   "_s + RestoreChoicesText::notRestorable(backup.notRestorable);
    return text;
}

// An empty optional means the dialog offers its backups.
std::optional<QString> RestoreChoices::noneYet() const {
    if (!empty())
        return std::nullopt;
    return RestoreChoicesText::noneYet(m_slot);
}
