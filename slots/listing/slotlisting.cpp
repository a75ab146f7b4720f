/*
 * Keeps the display lines and problem lists in step with the slot table. scan rebuilds everything,
 * while update and replaceFile touch only the slots named. m_holders and m_heldBy form a two-way
 * index between a preset fingerprint and the slots holding it, so relistPreset redraws just those
 * lines. indexHolder must run whenever a slot's file changes, or the two maps drift apart.
 */
#include "slots/listing/slotlisting.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString SlotListing::scan(const QString& profileFolder, std::vector<Slot>& table) {
    ScanResult scanned = scanPresetsFolder(profileFolder);
    table = std::move(scanned.table);
    m_index = std::move(scanned.index);
    m_unreadable.clear();
    m_holders.clear();
    // indexHolder expects every non-empty m_heldBy entry to be filed in m_holders. Clearing both
    // together keeps it from looking up a fingerprint from the old table.
    m_heldBy.assign(table.size(), QString());
    for (size_t number = 0; number < table.size(); ++number) {
        if (!table[number].unreadable.isEmpty())
            m_unreadable.insert(static_cast<int>(number));
        indexHolder(static_cast<int>(number), table);
    }
    relist(table);
    return scanned.error;
}

std::vector<int> SlotListing::update(const QString& profileFolder, const QStringList& names, std::vector<Slot>& table) {
    std::vector<int> changed = updateSlots(profileFolder, names, m_index, table);
    const qsizetype count = static_cast<qsizetype>(table.size());
    // Lines are trimmed or padded to the table's new size. Slots added by updateSlots are in
    // `changed`, so their empty lines get filled below.
    if (m_lines.size() > count)
        m_lines.resize(count);
    while (m_lines.size() < count)
        m_lines.append(QString());
    for (const int number : changed) {
        indexHolder(number, table);
        // A number past the table's end is a slot that was cut off: indexHolder has just unfiled
        // it, and it has no line to make.
        if (number >= count) {
            m_unreadable.erase(number);
            continue;
        }
        const Slot& slot = table[static_cast<size_t>(number)];
        m_lines[number] = displayLine(slot, m_registry);
        if (slot.unreadable.isEmpty())
            m_unreadable.erase(number);
        else
            m_unreadable.insert(number);
    }
    return changed;
}

void SlotListing::replaceFile(int number, const SlotFile& file, std::vector<Slot>& table) {
    if (number < 0 || static_cast<size_t>(number) >= table.size())
        return;
    Slot& slot = table[static_cast<size_t>(number)];
    slot.file = file;
    indexHolder(number, table);
    // m_lines is indexed without a check; scan and update leave it the same length as the table.
    m_lines[number] = displayLine(slot, m_registry);
}

void SlotListing::relistPreset(const QString& fingerprint, const std::vector<Slot>& table) {
    // An unknown fingerprint gives an empty list, so no line is redrawn.
    for (const int number : m_holders.value(fingerprint)) {
        const auto at = static_cast<size_t>(number);
        if (at < table.size() && table[at].file && table[at].file->fingerprint == fingerprint)
            m_lines[number] = displayLine(table[at], m_registry);
    }
}

void SlotListing::indexHolder(int number, const std::vector<Slot>& table) {
    const auto at = static_cast<size_t>(number);
    if (at >= m_heldBy.size())
        m_heldBy.resize(std::max(at + 1, table.size()));
    QString& filed = m_heldBy[at];
    // The slot is first unfiled from its old fingerprint, so it sits in at most one holder list.
    if (!filed.isEmpty()) {
        const auto holders = m_holders.find(filed);
        holders->removeOne(number);
        if (holders->isEmpty())
            m_holders.erase(holders);
    }
    filed = at < table.size() && table[at].file ? table[at].file->fingerprint : QString();
    if (!filed.isEmpty())
        m_holders[filed].append(number);
}

void SlotListing::relist(const std::vector<Slot>& table) {
    m_lines = displayLines(table, m_registry);
}

QString SlotListing::problems(const std::vector<Slot>& table) const {
    QStringList unreadable;
    for (const int number : m_unreadable) {
        // m_unreadable is ordered, so the unreadable slots are listed by slot number.
        const Slot& slot = table[static_cast<size_t>(number)];
        unreadable.append(u"%1: %2"_s.arg(slot.unreadableName, slot.unreadable));
    }
    const QStringList spellings = twoSpellingsText(m_index);
    QStringList parts;
    if (!unreadable.isEmpty())
        parts.append(
            tr("These slot files cannot be read, so their slots cannot be used:\n%1").arg(unreadable.join(u'\n')));
    if (!spellings.isEmpty())
        parts.append(tr("Some slots have more than one file:\n%1").arg(spellings.join(u'\n')));
    return parts.join(u"\n\n"_s);
}
