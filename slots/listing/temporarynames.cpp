/*
 * Recognizes the names of temporary files left by slot file and backup replacements in a "Presets"
 * folder, and passes these tests to removeLeftovers. A marked name counts when the name it stands
 * for is a slot or backup name. An older-form name is left to removeLeftovers with a byte test
 * that accepts only an empty file.
 */
#include "slots/listing/temporarynames.h"

#include "base/temporaryname.h"
#include "slots/listing/backupname.h"
#include "slots/listing/slottable.h"

#include <algorithm>

namespace {

constexpr QStringView kOlderSuffix = u".tmp";
// The largest 64-bit number has 13 digits in base 36.
constexpr qsizetype kOlderMaxDigits = 13;

// Lowercase letters and digits only, at least one and at most kOlderMaxDigits of them.
bool isBase36(QStringView digits) {
    return !digits.isEmpty() && digits.size() <= kOlderMaxDigits &&
           std::all_of(digits.cbegin(), digits.cend(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

bool isSlotOrBackupName(QStringView name) {
    return slotNumberOf(name).has_value() || parseBackupName(name.toString()).has_value();
}

} // namespace

bool isSlotTemporaryName(QStringView name) {
    const auto target = temporaryTargetOf(name);
    return target && isSlotOrBackupName(*target);
}

bool isOlderSlotTemporaryName(QStringView name) {
    // ".03.bin.k2j9x0a1b3c.tmp"
    if (name.startsWith(u'.') && name.endsWith(kOlderSuffix)) {
        // ".03.bin.k2j9x0a1b3c.tmp" gives middle "03.bin.k2j9x0a1b3c", which is split at its last
        // point into "03.bin" and the digits.
        const QStringView middle = name.sliced(1, name.size() - 1 - kOlderSuffix.size());
        const qsizetype point = middle.lastIndexOf(u'.');
        if (point > 0 && slotNumberOf(middle.first(point)) && isBase36(middle.sliced(point + 1)))
            return true;
    }
    // "<backup name>.aBcDeF"
    const qsizetype point = name.lastIndexOf(u'.');
    // No point, or only a leading one, leaves no backup name before the suffix.
    if (point <= 0)
        return false;
    const QString backup = name.first(point).toString();
    return parseBackupName(backup).has_value() && isSaveFileTemporaryOf(name, backup);
}

LeftoverSweep removeSlotFileLeftovers(const QString& presetsFolder) {
    return removeLeftovers(presetsFolder,
                           {
                               .marked = isSlotOrBackupName,
                               .unmarked = isOlderSlotTemporaryName,
                               .provenByBytes = [](QStringView, const QByteArray& bytes) { return bytes.isEmpty(); },
                           });
}
