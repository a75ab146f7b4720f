#include "slots/slottable.h"

#include "formats/slotpresetfile.h"
#include "slots/slotfilereader.h"
#include "store/presetregistry.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

QString slotLabel(int number) {
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

std::optional<int> slotNumberOf(QStringView fileName) {
    // A label ("00".."09", or two or more digits without a leading zero), then ".bin" or ".BIN".
    if (!fileName.endsWith(u".bin") && !fileName.endsWith(u".BIN"))
        return std::nullopt;
    const QStringView label = fileName.chopped(4);
    if (label.size() < 2 || (label.size() > 2 && label.front() == u'0'))
        return std::nullopt;
    int number = 0;
    for (QChar c : label) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
        if (number > kMaxSlotNumber)
            return std::nullopt;
    }
    return number;
}

QString presetsFolder(const QString& folder) {
    return folder + u"/Presets"_s;
}

SlotFile slotFileOf(QByteArrayView bytes, const QString& extension) {
    return {bytes.first(std::min(bytes.size(), slotfile::kRegionOffset)).toByteArray(), slotfile::fingerprint(bytes),
            extension};
}

ScanResult scanPresetsFolder(const QString& folder) {
    ScanResult result;
    const QString presets = presetsFolder(folder);
    // Every kind of entry counts: a folder or a dangling link with a slot file name is reported, not skipped.
    const auto names = listFolder(presets);
    if (!names) {
        result.error = names.error();
        return result;
    }
    enum : unsigned char { kLower = 1, kUpper = 2 };
    std::vector<unsigned char> present;
    for (const QString& name : *names) {
        const auto number = slotNumberOf(name);
        if (!number)
            continue;
        if (present.size() <= static_cast<size_t>(*number))
            present.resize(static_cast<size_t>(*number) + 1, 0);
        present[static_cast<size_t>(*number)] |= name.endsWith(u".bin") ? kLower : kUpper;
    }

    SlotFileReader reader;
    const QString lower = u".bin"_s, upper = u".BIN"_s;
    result.table.reserve(present.size());
    for (size_t n = 0; n < present.size(); ++n) {
        Slot slot{slotLabel(static_cast<int>(n)), std::nullopt};
        if (present[n]) {
            const QString& extension = (present[n] & kLower) ? lower : upper;
            const auto bytes = reader.read(presets + u'/' + slot.label + extension);
            if (!bytes) {
                result.error = bytes.error();
                return result;
            }
            slot.file = slotFileOf(*bytes, extension);
        }
        result.table.push_back(std::move(slot));
    }
    return result;
}

QString displayLine(const Slot& slot, const PresetRegistry& registry) {
    if (!slot.file)
        return slot.label + u" - (empty)"_s;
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

bool pathTooLong(const QString& path) {
    std::error_code error;
    [[maybe_unused]] const auto status = std::filesystem::status(nativeFsPath(path), error);
    return error == std::errc::filename_too_long;
}

QString checkExtCasePath(const QString& folder, int slotNumber) {
    const QString stem = presetsFolder(folder) + u'/' + slotLabel(slotNumber);
    if (QFileInfo::exists(stem + u".bin"_s))
        return stem + u".bin"_s;
    return stem + u".BIN"_s;
}
