/*
 * Builds the slot table from the profile's "Presets" folder and turns it into text.
 * scanPresetsFolder lists the folder, indexes it with PresetsIndex, and reads the head of each
 * slot's preferred file through one HeadReader. updateSlots updates the index for the changed
 * names, resizes the table to the index's slot count, and rereads only the slots those names
 * touch, reporting the ones that differ. The other functions map file names to slot numbers and
 * back, compare slot files, and phrase lines, names and problems for the user.
 */
#include "slots/listing/slottable.h"

#include "base/folderlisting.h"
#include "base/winpath.h"
#include "formats/slotpresetfile.h"
#include "slots/listing/backupname.h"
#include "slots/listing/headreader.h"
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

// Slot `number` as the index says it is: its file read (as far as a slot keeps it), or the reason it cannot be.
Slot readSlot(int number, const PresetsIndex& index, HeadReader& reader) {
    // A slot starts labelled but empty, with its backups flag taken from the index. It stays empty
    // when no entry is spelled like its file.
    Slot slot{slotLabel(number), std::nullopt, {}, {}, index.hasBackups(number)};
    const auto entry = index.fileOf(number);
    if (!entry)
        return slot;
    // Asking for the size gets the file's length along with its head, for the SlotFile.
    const auto head = reader.read(entry->name, entry->kind, true);
    if (head) {
        slot.file = slotFileOf(head->bytes, entry->name, head->fileSize);
        // Only an entry that the listing reported as a link is checked for pointing out of the
        // profile.
        if (entry->kind == EntryKind::Symlink)
            slot.file->linkOut = linkOutOfProfile(reader.folder() + u'/' + entry->name);
    } else {
        slot.unreadable = head.error();
        slot.unreadableName = entry->name;
    }
    return slot;
}

// Compares everything readSlot sets except the label, which follows from the number. For files it
// compares the bytes plus the name and link target, so a rename or a new target counts as a change
// even when the bytes are equal.
bool sameSlot(const Slot& a, const Slot& b) {
    if (a.file.has_value() != b.file.has_value() || a.hasBackups != b.hasBackups || a.unreadable != b.unreadable ||
        a.unreadableName != b.unreadableName)
        return false;
    return !a.file ||
           (sameBytes(*a.file, *b.file) && a.file->fileName == b.file->fileName && a.file->linkOut == b.file->linkOut);
}

} // namespace

QString slotLabel(int number) {
    // Pads with zeros to two digits: 3 gives "03" and 100 gives "100", the same labels
    // slotNumberOf accepts.
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

std::optional<int> slotNumberOf(QStringView fileName) {
    // A label ("00".."09", or two or more digits without a leading zero), then ".bin" in any letter case: the game
    // and Windows take "01.Bin" for slot 1.
    if (!fileName.endsWith(u".bin", Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView label = fileName.chopped(4);
    // For example, "7.bin" (one digit) and "007.bin" (a leading zero past two digits) are refused,
    // while "07.bin" and "100.bin" pass.
    if (label.size() < 2 || (label.size() > 2 && label.front() == u'0'))
        return std::nullopt;
    int number = 0;
    for (QChar c : label) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
        // Checking after each digit refuses a long label as soon as it passes kMaxSlotNumber,
        // before the int could overflow.
        if (number > kMaxSlotNumber)
            return std::nullopt;
    }
    return number;
}

QString presetsFolder(const QString& folder) {
    return folder + u"/Presets"_s;
}

bool isProfileFolder(const QString& folder) {
    return QFileInfo(presetsFolder(folder)).isDir();
}

QString linkOutOfProfile(const QString& slotPath) {
    const QFileInfo link(slotPath);
    if (!link.isSymLink())
        return {};
    // Where the link leads, however many links it takes, against where the profile is, however it is spelled.
    const QString target = link.canonicalFilePath();
    // The profile is the parent of the link's folder ("Presets"). It is resolved the same way as
    // the target, so two spellings of one path compare equal.
    const QString profile = QFileInfo(QFileInfo(link.absolutePath()).absolutePath()).canonicalFilePath();
    if (!target.isEmpty() && !profile.isEmpty() && target.startsWith(profile + u'/'))
        return {};
    // A link inside the profile gives "". A broken link has no canonical path, so the target it
    // stores is given instead.
    return target.isEmpty() ? link.symLinkTarget() : target;
}

QString notWritableText(int number, const SlotFile& file) {
    if (!file.linkOut.isEmpty())
        return SlotTableText::tr("Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; "
                                 "Import slot puts a preset file in the link's place.")
            .arg(QString::number(number), nativePath(file.linkOut));
    if (!slotfile::xnameIsText(file.head))
        return SlotTableText::tr("Slot %1's file is not a preset: its XNAME field holds no text. Slotmark writes no "
                                 "name into it.")
            .arg(number);
    return {};
}

QString presetName(const PresetRegistry& registry, const SlotFile& file) {
    // The fingerprint was taken when the file was read.
    return registry.lookup(file.fingerprint).value_or(slotfile::readName(file.head));
}

QString presetName(const PresetRegistry& registry, QByteArrayView head) {
    return registry.lookup(slotfile::fingerprint(head)).value_or(slotfile::readName(head.toByteArray()));
}

QString describePreset(const PresetRegistry& registry, const SlotFile& file) {
    // A file that is not a preset is not described as one.
    if (!file.linkOut.isEmpty())
        return SlotTableText::tr("a link to %1, outside the profile").arg(nativePath(file.linkOut));
    if (!slotfile::xnameIsText(file.head))
        return SlotTableText::tr("a file that is not a preset");
    const QString xname = slotfile::readXname(file.head);
    const QString name = presetName(registry, file);
    return name.isEmpty() ? xname : SlotTableText::tr("%1 (%2)").arg(xname, name);
}

SlotFile slotFileOf(QByteArrayView bytes, const QString& fileName, qint64 size) {
    // The head keeps at most kRegionOffset bytes, while the fingerprint is taken over all the
    // bytes passed in.
    return {bytes.first(std::min(bytes.size(), slotfile::kRegionOffset)).toByteArray(), slotfile::fingerprint(bytes),
            fileName, size};
}

bool samePreset(const SlotFile& a, const SlotFile& b) {
    // Heads are compared only up to kNameOffset, so two files whose heads differ only from that
    // offset on still count as the same preset.
    return a.fingerprint == b.fingerprint && a.size == b.size &&
           a.head.first(std::min(a.head.size(), slotfile::kNameOffset)) ==
               b.head.first(std::min(b.head.size(), slotfile::kNameOffset));
}

bool sameBytes(const SlotFile& a, const SlotFile& b) {
    // Unlike samePreset, the whole kept head must match.
    return a.fingerprint == b.fingerprint && a.size == b.size && a.head == b.head;
}

ScanResult scanPresetsFolder(const QString& folder) {
    ScanResult result;
    const QString presets = presetsFolder(folder);
    const auto entries = listFolder(presets);
    // On a listing failure, the table and index stay empty and only the error is set.
    if (!entries) {
        result.error = entries.error();
        return result;
    }
    result.index.reset(*entries);
    HeadReader reader(presets, slotfile::kHeadSize);
    // The count includes slots that have only backups. Those get empty slots, so the table stays
    // indexed by number.
    const int count = result.index.slotCount();
    result.table.reserve(static_cast<size_t>(count));
    for (int number = 0; number < count; ++number)
        result.table.push_back(readSlot(number, result.index, reader));
    return result;
}

std::vector<int> updateSlots(const QString& folder, const QStringList& names, PresetsIndex& index,
                             std::vector<Slot>& table) {
    const QString presets = presetsFolder(folder);
    std::vector<int> touched;
    // Names that are neither a slot file's nor a backup's give no number and are skipped.
    for (const QString& name : names)
        if (const auto number = index.update(name, entryAt(presets + u'/' + name)))
            touched.push_back(*number);
    // Several names can map to one slot ("03.bin", "03.BIN", a backup), so duplicates are dropped
    // and each slot is read once.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());

    const size_t count = static_cast<size_t>(index.slotCount());
    std::vector<int> changed;
    // Slots added at the end are reported as changed whether or not the read below fills them.
    for (size_t number = table.size(); number < count; ++number) {
        table.push_back(Slot{slotLabel(static_cast<int>(number)), std::nullopt});
        changed.push_back(static_cast<int>(number));
    }
    // Slots past the new count are reported before they are cut off, so a caller can drop their
    // lines and index entries, as SlotListing::update does.
    if (table.size() > count) {
        for (size_t number = count; number < table.size(); ++number)
            changed.push_back(static_cast<int>(number));
        table.resize(count);
    }
    HeadReader reader(presets, slotfile::kHeadSize);
    for (const int number : touched) {
        // A touched number past the shrunk table belongs to a slot already cut off and is not
        // read.
        if (static_cast<size_t>(number) >= table.size())
            continue;
        Slot now = readSlot(number, index, reader);
        // Only a slot that now reads differently is replaced and reported, so unchanged slots keep
        // their lines.
        if (!sameSlot(now, table[static_cast<size_t>(number)])) {
            table[static_cast<size_t>(number)] = std::move(now);
            changed.push_back(number);
        }
    }
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

QStringList twoSpellingsText(const PresetsIndex& index) {
    QStringList texts;
    for (const int number : index.multiSpelled())
        texts.append(SlotTableText::twoSpellings(number, index.spellingsOf(number), index.fileOf(number)->name));
    return texts;
}

QString displayLine(const Slot& slot, const PresetRegistry& registry) {
    // An unreadable slot is shown as such before any check for a file.
    if (!slot.unreadable.isEmpty())
        return SlotTableText::unreadable(slot.label, slot.unreadable);
    if (!slot.file)
        return SlotTableText::empty(slot.label);
    // The registry's name is added in parentheses only when it knows the fingerprint.
    QString line = slot.label + u" - "_s + slotfile::readXname(slot.file->head);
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

// Picks the path whose letter case is checked: the file the slot read, else the entry it could not
// read, else "<label>.bin" when that exists, else "<label>.BIN".
QString checkExtCasePath(const QString& folder, const Slot& slot) {
    const QString stem = presetsFolder(folder) + u'/';
    if (slot.file)
        return stem + slot.file->fileName;
    if (!slot.unreadableName.isEmpty())
        return stem + slot.unreadableName;
    if (QFileInfo::exists(stem + slot.label + u".bin"_s))
        return stem + slot.label + u".bin"_s;
    return stem + slot.label + u".BIN"_s;
}
