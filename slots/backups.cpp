#include "slots/backups.h"

#include "slots/slotfilereader.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<std::pair<QDateTime, int>> backupTimeOf(const QString& fileName, const QString& label) {
    // label, "_", "YYYY-MM-DD HH-MM-SS" (19 characters), optionally "." and six digits, ".bak"
    const QString prefix = label + u'_';
    if (!fileName.startsWith(prefix) || !fileName.endsWith(u".bak"_s))
        return std::nullopt;
    const QStringView stamp = QStringView(fileName).sliced(prefix.size()).chopped(4);
    if (stamp.size() != 19 && stamp.size() != 26)
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(stamp.first(19).toString(), u"yyyy-MM-dd HH-mm-ss"_s);
    if (!when.isValid())
        return std::nullopt;
    int microseconds = 0;
    if (stamp.size() == 26) {
        const QStringView digits = stamp.sliced(20);
        if (stamp[19] != u'.' ||
            !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        microseconds = digits.toInt();
    }
    return std::pair{when, microseconds};
}

Result<std::vector<SlotBackup>> listSlotBackups(const QString& folder, const QString& label) {
    using R = Result<std::vector<SlotBackup>>;
    const QString presets = presetsFolder(folder);
    const auto names = listFolder(presets);
    if (!names)
        return R::failure(names.error());
    std::vector<SlotBackup> backups;
    SlotFileReader reader;
    for (const QString& name : *names) {
        const auto time = backupTimeOf(name, label);
        if (!time)
            continue;
        SlotBackup backup;
        backup.path = presets + u'/' + name;
        backup.when = time->first;
        backup.microseconds = time->second;
        const auto bytes = reader.read(backup.path);
        if (bytes) {
            backup.size = bytes->size();
            backup.file = slotFileOf(*bytes, u".bak"_s);
        } else {
            backup.error = bytes.error();
        }
        backups.push_back(std::move(backup));
    }
    std::sort(backups.begin(), backups.end(), [](const SlotBackup& a, const SlotBackup& b) {
        return std::tie(a.when, a.microseconds) > std::tie(b.when, b.microseconds);
    });
    return R::success(std::move(backups));
}
