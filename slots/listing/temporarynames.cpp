#include "slots/listing/temporarynames.h"

#include "slots/listing/backupname.h"
#include "slots/listing/slottable.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kSuffix = u".tmp";
// The largest 64-bit number has 13 digits in base 36.
constexpr qsizetype kMaxDigits = 13;

bool isBase36(QStringView digits) {
    return !digits.isEmpty() && digits.size() <= kMaxDigits && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
    });
}

} // namespace

QString temporaryPathFor(const QString& target) {
    const QFileInfo info(target);
    return u"%1/.%2.%3%4"_s.arg(info.absolutePath(), info.fileName(),
                                QString::number(QRandomGenerator::global()->generate64(), 36), kSuffix);
}

bool isSlotTemporaryName(QStringView name) {
    if (!name.startsWith(u'.') || !name.endsWith(kSuffix))
        return false;
    const QStringView middle = name.sliced(1, name.size() - 1 - kSuffix.size()); // "03.bin.k2j9x0a1b3c"
    const qsizetype point = middle.lastIndexOf(u'.');
    return point > 0 && slotNumberOf(middle.first(point)) && isBase36(middle.sliced(point + 1));
}

LeftoverSweep removeSlotFileLeftovers(const QString& presetsFolder) {
    return removeLeftovers(presetsFolder, [](QStringView name) {
        if (isSlotTemporaryName(name))
            return true;
        // A backup's own temporary file: "<backup name>.XXXXXX".
        const qsizetype point = name.lastIndexOf(u'.');
        if (point <= 0)
            return false;
        const QString backup = name.first(point).toString();
        return parseBackupName(backup).has_value() && isSaveFileTemporaryOf(name, backup);
    });
}
