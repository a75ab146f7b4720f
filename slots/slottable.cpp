/*
 * Builds the slot table of a Presets folder and the lines the list shows. scanPresetsFolder lists
 * the folder once and maps each slot file name and each backup name to a slot number. It picks one
 * spelling per number, then reads the head of each chosen file through HeadReader. Every number
 * from 0 up to the highest found gets a slot, so gaps show as empty lines. displayLine renders a
 * slot from the kept head and the registry's name for its fingerprint, and checkExtCasePath gives
 * the path an operation should use.
 */
#include "slots/slottable.h"

#include "base/folderlisting.h"
#include "formats/slotpresetfile.h"
#include "slots/backupname.h"
#include "slots/headreader.h"
#include "store/presetregistry.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class SlotTableText {
    Q_DECLARE_TR_FUNCTIONS(SlotTable)
  public:
    static QString empty(const QString& label) { return tr("%1 - (empty)").arg(label); }
    static QString unreadable(const QString& label, const QString& why) {
        return tr("%1 - (unreadable: %2)").arg(label, why);
    }
    static QString twoSpellings(int number, const QStringList& names, const QString& used) {
        return tr("Slot %1 has %2; %3 is used.").arg(QString::number(number), names.join(tr(" and ")), used);
    }
};

// Which spelling of a slot's file the scan reads when there are several: ".bin", then ".BIN", then the others.
int spellingRank(QStringView name) {
    // Only the last four characters count: "03.Bin" ranks 2.
    const QStringView extension = name.right(4);
    if (extension == u".bin")
        return 0;
    if (extension == u".BIN")
        return 1;
    return 2;
}

} // namespace

QString slotLabel(int number) {
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

std::optional<int> slotNumberOf(QStringView fileName) {
    // A label ("00".."09", or two or more digits without a leading zero), then ".bin" in any letter case: the game
    // and Windows take "01.Bin" for slot 1.
    if (!fileName.endsWith(u".bin", Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView label = fileName.chopped(4);
    // "3.bin" is refused for being too short, and "007.bin" for its leading zero; "00.bin" and
    // "10.bin" pass.
    if (label.size() < 2 || (label.size() > 2 && label.front() == u'0'))
        return std::nullopt;
    int number = 0;
    for (QChar c : label) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
        // Checked after each digit, so a long run of digits stops before the int can overflow.
        if (number > kMaxSlotNumber)
            return std::nullopt;
    }
    return number;
}

QString presetsFolder(const QString& folder) {
    return folder + u"/Presets"_s;
}

SlotFile slotFileOf(QByteArrayView bytes, const QString& fileName) {
    // The head keeps at most the bytes before the fingerprint region, but the fingerprint is taken
    // from all the bytes read.
    return {bytes.first(std::min(bytes.size(), slotfile::kRegionOffset)).toByteArray(), slotfile::fingerprint(bytes),
            fileName};
}

ScanResult scanPresetsFolder(const QString& folder) {
    ScanResult result;
    const QString presets = presetsFolder(folder);
    const auto entries = listFolder(presets);
    if (!entries) {
        result.error = entries.error();
        return result;
    }
    // For each slot number, the entry of its file (the preferred spelling), and which slots have backups.
    struct Found {
        const FolderEntry* entry = nullptr;
        bool hasBackups = false;
        QStringList spellings; // only when there is more than one
    };
    std::vector<Found> found;
    // Grows the vector so the number is a valid index. A first entry "12.bin" makes 13 entries, 0
    // to 12.
    auto at = [&found](int number) -> Found& {
        if (found.size() <= static_cast<size_t>(number))
            found.resize(static_cast<size_t>(number) + 1);
        return found[static_cast<size_t>(number)];
    };
    for (const FolderEntry& entry : *entries) {
        if (const auto number = slotNumberOf(entry.name)) {
            // Slot and backup names go into names and are sorted after the loop.
            result.names.append(entry.name);
            Found& slot = at(*number);
            if (slot.entry) {
                if (slot.spellings.isEmpty())
                    slot.spellings.append(slot.entry->name);
                slot.spellings.append(entry.name);
                const int rank = spellingRank(entry.name), current = spellingRank(slot.entry->name);
                // The lower rank wins, and on equal rank the smaller name wins. For "05.Bin" and
                // "05.bIN", both rank 2, and "05.Bin" is kept because 'B' sorts before 'b'.
                if (rank > current || (rank == current && entry.name > slot.entry->name))
                    continue;
            }
            slot.entry = &entry;
        } else if (entry.name.endsWith(u".bak"_s)) {
            // A slot that lost its file keeps a line while it has backups, so it can be restored.
            if (const auto label = backupLabelOf(entry.name)) {
                result.names.append(entry.name);
                // Reusing slotNumberOf means a backup marks a slot only when its label is a valid
                // slot label.
                if (const auto number = slotNumberOf(QString(*label + u".bin"_s)))
                    at(*number).hasBackups = true;
            }
        }
    }
    result.names.sort();

    // Only the head and the fingerprint region of each file are read.
    HeadReader reader(presets, slotfile::kRegionOffset + slotfile::kRegionSize);
    result.table.reserve(found.size());
    for (size_t n = 0; n < found.size(); ++n) {
        const Found& slotFound = found[n];
        // A slot with backups but no file still gets a line, so it can be restored.
        Slot slot{slotLabel(static_cast<int>(n)), std::nullopt, {}, {}, slotFound.hasBackups};
        if (slotFound.entry) {
            const FolderEntry& entry = *slotFound.entry;
            const auto head = reader.read(entry.name, entry.kind);
            if (head) {
                slot.file = slotFileOf(head->bytes, entry.name);
            } else {
                slot.unreadable = head.error();
                // The unreadable file's name is kept so checkExtCasePath can still point at it.
                slot.unreadableName = entry.name;
            }
            if (!slotFound.spellings.isEmpty()) {
                QStringList names = slotFound.spellings;
                names.sort();
                // The message lists every spelling, sorted, and the one the scan read.
                result.twoSpellings.append(SlotTableText::twoSpellings(static_cast<int>(n), names, entry.name));
            }
        }
        result.table.push_back(std::move(slot));
    }
    return result;
}

// Applies the scan's name filter without reading any file. It gives nullopt when the folder cannot
// be listed.
std::optional<QStringList> slotAndBackupNames(const QString& folder) {
    const auto entries = listFolder(presetsFolder(folder));
    if (!entries)
        return std::nullopt;
    QStringList names;
    for (const FolderEntry& entry : *entries)
        if (slotNumberOf(entry.name) || (entry.name.endsWith(u".bak"_s) && backupLabelOf(entry.name)))
            names.append(entry.name);
    names.sort();
    return names;
}

QString displayLine(const Slot& slot, const PresetRegistry& registry) {
    // An unreadable file is reported before the empty case, so it never shows as "(empty)".
    if (!slot.unreadable.isEmpty())
        return SlotTableText::unreadable(slot.label, slot.unreadable);
    if (!slot.file)
        return SlotTableText::empty(slot.label);
    QString line = slot.label + u" - "_s + slotfile::readXname(slot.file->head);
    // The name in parentheses appears only when the registry knows the fingerprint.
    if (const auto name = registry.lookup(slot.file->fingerprint))
        line += u" ("_s + *name + u')';
    return line;
}

QStringList displayLines(const std::vector<Slot>& table, const PresetRegistry& registry) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(table.size()));
    for (const Slot& slot : table)
        lines.append(displayLine(slot, registry));
    return lines;
}

QString checkExtCasePath(const QString& folder, const Slot& slot) {
    const QString stem = presetsFolder(folder) + u'/';
    // The file the scan read comes first, then an unreadable one, then ".bin" if it exists, and
    // ".BIN" last.
    if (slot.file)
        return stem + slot.file->fileName;
    if (!slot.unreadableName.isEmpty())
        return stem + slot.unreadableName;
    if (QFileInfo::exists(stem + slot.label + u".bin"_s))
        return stem + slot.label + u".bin"_s;
    return stem + slot.label + u".BIN"_s;
}
