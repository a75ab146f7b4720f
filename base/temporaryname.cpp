/*
 * Builds and parses the hidden temporary name: the random part is a 64-bit number zero-padded to
 * 13 base-36 digits, and parsing checks the same layout from the end of the name.
 */
#include "base/temporaryname.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kMarker = u".slotmark-";
constexpr QStringView kSuffix = u".tmp";
// A 64-bit number in base 36, with leading zeros.
constexpr qsizetype kDigits = 13;

bool isBase36(QStringView digits) {
    return std::all_of(digits.cbegin(), digits.cend(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

} // namespace

QString temporaryPathFor(const QString& target) {
    const QFileInfo info(target);
    // Base 36 gives lowercase letters, matching isBase36; any 64-bit value fits in 13 such digits,
    // so padding makes every name the same length.
    const QString random = QString::number(QRandomGenerator::global()->generate64(), 36);
    return u"%1/.%2%3%4%5"_s.arg(info.absolutePath(), info.fileName(), kMarker, random.rightJustified(kDigits, u'0'),
                                 kSuffix);
}

std::optional<QStringView> temporaryTargetOf(QStringView name) {
    const qsizetype digitsAt = name.size() - kSuffix.size() - kDigits;
    const qsizetype markerAt = digitsAt - kMarker.size();
    // Positions are counted from the end, since the target name may hold anything: ".a.slotmark-"
    // + 13 digits + ".tmp" is 29 long, so digitsAt is 12, markerAt is 2 and "a" comes back; below
    // 2, no target name would remain.
    if (markerAt < 2 || !name.startsWith(u'.') || !name.endsWith(kSuffix) ||
        name.sliced(markerAt, kMarker.size()) != kMarker || !isBase36(name.sliced(digitsAt, kDigits)))
        return std::nullopt;
    return name.sliced(1, markerAt - 1);
}
