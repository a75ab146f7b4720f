#include "slots/slottable.h"

#include "formats/slotpresetfile.h"
#include "store/fileio.h"
#include "store/presetregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

QString slotLabel(int number) {
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

std::optional<int> slotNumberOf(const QString& fileName) {
    static const QRegularExpression pattern(u"^(0[0-9]|[1-9][0-9]+)\\.(bin|BIN)$"_s);
    const auto match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    if (!ok || number > kMaxSlotNumber)
        return std::nullopt;
    return number;
}

QString presetsFolder(const QString& folder) {
    return folder + u"/Presets"_s;
}

ScanResult scanPresetsFolder(const QString& folder) {
    ScanResult result;
    const QString presets = presetsFolder(folder);
    const QFileInfo info(presets);
    if (!info.isDir() || !info.isReadable()) {
        result.error = u"Cannot list folder %1:\n%2."_s.arg(
            QDir::toNativeSeparators(presets), info.exists() ? u"Permission denied"_s : u"It no longer exists"_s);
        return result;
    }
    // Every kind of entry counts: a folder or a dangling link with a slot file name is reported, not skipped.
    const QStringList names =
        QDir(presets).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    const QSet<QString> present(names.cbegin(), names.cend());
    int count = 0;
    for (const QString& name : names) {
        if (const auto number = slotNumberOf(name))
            count = std::max(count, *number + 1);
    }
    result.table.reserve(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        Slot slot{slotLabel(n), std::nullopt, {}};
        for (const QString& extension : {u".bin"_s, u".BIN"_s}) {
            if (!present.contains(slot.label + extension))
                continue;
            auto bytes = readWholeFile(presets + u'/' + slot.label + extension);
            if (!bytes) {
                result.error = bytes.error();
                return result;
            }
            slot.bytes = bytes.value();
            slot.extension = extension;
            break;
        }
        result.table.push_back(std::move(slot));
    }
    return result;
}

QString displayLine(const Slot& slot, const PresetRegistry& registry) {
    if (!slot.bytes)
        return slot.label + u" - (empty)"_s;
    QString line = slot.label + u" - "_s + slotfile::readXname(*slot.bytes);
    if (const auto name = registry.lookup(slotfile::fingerprint(*slot.bytes)))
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
#ifdef Q_OS_WIN
    const std::filesystem::path native(path.toStdWString());
#else
    const std::filesystem::path native(QFile::encodeName(path).toStdString());
#endif
    std::error_code error;
    [[maybe_unused]] const auto status = std::filesystem::status(native, error);
    return error == std::errc::filename_too_long;
}

QString checkExtCasePath(const QString& folder, int slotNumber) {
    const QString stem = presetsFolder(folder) + u'/' + slotLabel(slotNumber);
    if (QFileInfo::exists(stem + u".bin"_s))
        return stem + u".bin"_s;
    return stem + u".BIN"_s;
}
