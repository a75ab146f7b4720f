/*
 * Keeps, for each slot number, the listing entries spelled like that slot's file, a count of its
 * backups, and the slot count they imply. reset builds it from a whole listing, and update then
 * applies one changed name at a time. m_backupNames stops a backup from being counted twice.
 * m_multiSpelled mirrors which slots hold two or more spellings. Each slot's spellings stay sorted
 * by preferred, so the first one is the one the scan reads.
 */
#include "slots/listing/presetsindex.h"

#include "slots/listing/backupname.h"
#include "slots/listing/slottable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Which spelling of a slot's file the scan reads when there are several: ".bin", then ".BIN", then the others,
// and among those the first by name.
int spellingRank(QStringView name) {
    const QStringView extension = name.right(4);
    if (extension == u".bin")
        return 0;
    if (extension == u".BIN")
        return 1;
    return 2;
}

bool preferred(const FolderEntry& a, const FolderEntry& b) {
    const int rankA = spellingRank(a.name), rankB = spellingRank(b.name);
    // Within one rank, QString order compares UTF-16 code units: "03.Bin" comes before "03.bIn"
    // because 'B' sorts below 'b'.
    return rankA != rankB ? rankA < rankB : a.name < b.name;
}

std::optional<int> backupSlotOf(const QString& name) {
    if (!name.endsWith(u".bak"_s))
        return std::nullopt;
    const auto parsed = parseBackupName(name);
    if (!parsed)
        return std::nullopt;
    // Turning the label back into a slot file name reuses slotNumberOf's rules, so a backup counts
    // only when a slot file could have its label. "100_…" belongs to slot 100, while "003_…"
    // belongs to none.
    return slotNumberOf(QString(parsed->label + u".bin"_s));
}

} // namespace

void PresetsIndex::reset(const std::vector<FolderEntry>& entries) {
    m_files.clear();
    m_backups.clear();
    m_backupNames.clear();
    m_multiSpelled.clear();
    m_count = 0;
    for (const FolderEntry& entry : entries) {
        if (const auto number = slotNumberOf(entry.name)) {
            addFile(*number, entry);
            m_count = std::max(m_count, *number + 1);
        } else if (const auto owner = backupSlotOf(entry.name)) {
            m_backupNames.insert(entry.name);
            ++m_backups[*owner];
            m_count = std::max(m_count, *owner + 1);
        }
    }
}

void PresetsIndex::addFile(int number, const FolderEntry& entry) {
    std::vector<FolderEntry>& spellings = m_files[number];
    // upper_bound places the entry after others that rank equal to it, so the vector stays sorted
    // and front() remains the preferred spelling.
    spellings.insert(std::upper_bound(spellings.begin(), spellings.end(), entry, preferred), entry);
    if (spellings.size() > 1)
        m_multiSpelled.insert(number);
}

void PresetsIndex::removeFile(int number, const QString& name) {
    auto it = m_files.find(number);
    if (it == m_files.end())
        return;
    // Every entry with this name is dropped, so update's remove-then-add never leaves the same
    // name twice.
    std::erase_if(*it, [&name](const FolderEntry& entry) { return entry.name == name; });
    if (it->size() < 2)
        m_multiSpelled.remove(number);
    if (it->empty())
        m_files.erase(it);
}

std::optional<int> PresetsIndex::update(const QString& name, std::optional<EntryKind> kind) {
    if (const auto number = slotNumberOf(name)) {
        removeFile(*number, name);
        if (kind)
            addFile(*number, {name, *kind});
    } else if (const auto owner = backupSlotOf(name)) {
        // A repeated notice for the same name changes nothing: a backup is counted once when it
        // appears and uncounted once when it goes.
        const bool known = m_backupNames.contains(name);
        if (kind && !known) {
            m_backupNames.insert(name);
            ++m_backups[*owner];
        } else if (!kind && known) {
            m_backupNames.remove(name);
            if (--m_backups[*owner] <= 0)
                m_backups.remove(*owner);
        }
    } else {
        return std::nullopt;
    }
    // Exactly one branch above found a number, so the dereference holds.
    const int number = *(slotNumberOf(name) ? slotNumberOf(name) : backupSlotOf(name));
    // The count grows only for an entry that exists. Removing from the top slot trims every
    // trailing slot left with neither a file nor a backup: with files for 0 and 5 and a count of
    // 6, removing 5 leaves a count of 1.
    if (number >= m_count) {
        if (kind)
            m_count = number + 1;
    } else if (!kind && number == m_count - 1) {
        while (m_count > 0 && !m_files.contains(m_count - 1) && !m_backups.contains(m_count - 1))
            --m_count;
    }
    return number;
}

int PresetsIndex::slotCount() const {
    return m_count;
}

std::optional<FolderEntry> PresetsIndex::fileOf(int number) const {
    const auto it = m_files.constFind(number);
    if (it == m_files.cend() || it->empty())
        return std::nullopt;
    return it->front();
}

QStringList PresetsIndex::spellingsOf(int number) const {
    QStringList names;
    const auto it = m_files.constFind(number);
    if (it == m_files.cend() || it->size() < 2)
        return names;
    for (const FolderEntry& entry : *it)
        names.append(entry.name);
    names.sort();
    return names;
}

std::vector<int> PresetsIndex::multiSpelled() const {
    std::vector<int> numbers(m_multiSpelled.cbegin(), m_multiSpelled.cend());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
