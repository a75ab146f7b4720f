/*
 * Builds and reads backup file names made of a label, "_", a local time stamp and ".bak".
 * stampText writes the stamp, and stampAfterLabel checks its layout, digits and calendar values
 * before parsing it. parseBackupName finds the label itself, while backupStampOf takes a known
 * label. backupTimeText gives the same stamp with colons for display.
 */
#include "slots/listing/backupname.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kSecondsStampSize = 19; // "YYYY-MM-DD HH-MM-SS"
constexpr qsizetype kMicroStampSize = 26;   // the same, "." and six digits

bool asciiDigits(QStringView text) {
    // Only '0' to '9' count, not other Unicode digits, and an empty text is not digits.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The number written with ASCII digits, or -1.
int number(QStringView digits) {
    if (!asciiDigits(digits))
        return -1;
    // Every call here passes at most six digits, so the value fits an int.
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

QString twoDigits(int value) {
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
}

// "YYYY-MM-DD HH<sep>MM<sep>SS[.ffffff]"
QString stampText(const BackupStamp& when, QChar timeSeparator) {
    // The year is padded to four digits but never cut; %7 places the time separator twice.
    QString text = u"%1-%2-%3 %4%7%5%7%6"_s.arg(QString::number(when.year).rightJustified(4, u'0'),
                                                twoDigits(when.month), twoDigits(when.day), twoDigits(when.hour),
                                                twoDigits(when.minute), twoDigits(when.second), timeSeparator);
    // A stamp with zero microseconds is written without the fraction, giving the 19-character
    // form; 45 microseconds give ".000045".
    if (when.microseconds != 0)
        text += u".%1"_s.arg(when.microseconds, 6, 10, QLatin1Char('0'));
    return text;
}

} // namespace

BackupStamp localNow() {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // QDateTime keeps only milliseconds, so only whole seconds go through it to get local time,
    // and the microseconds come from the chrono count.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(micros / 1'000'000);
    const QDate date = local.date();
    const QTime time = local.time();
    return {date.year(),
            date.month(),
            date.day(),
            time.hour(),
            time.minute(),
            time.second(),
            static_cast<int>(micros % 1'000'000)};
}

QString backupFileName(const QString& label, const BackupStamp& when) {
    return label + u'_' + stampText(when, u'-') + u".bak"_s;
}

namespace {

// The time stamp of a backup's name after its label and "_": "YYYY-MM-DD HH-MM-SS[.ffffff].bak" with a real date.
std::optional<BackupStamp> stampAfterLabel(QStringView rest) {
    if (!rest.endsWith(u".bak"))
        return std::nullopt;
    const QStringView stamp = rest.chopped(4);
    if (stamp.size() != kSecondsStampSize && stamp.size() != kMicroStampSize)
        return std::nullopt;
    // "YYYY-MM-DD HH-MM-SS", ASCII digits only.
    for (qsizetype at : {4, 7, 13, 16})
        if (stamp[at] != u'-')
            return std::nullopt;
    if (stamp[10] != u' ')
        return std::nullopt;
    BackupStamp when{number(stamp.sliced(0, 4)),  number(stamp.sliced(5, 2)),  number(stamp.sliced(8, 2)),
                     number(stamp.sliced(11, 2)), number(stamp.sliced(14, 2)), number(stamp.sliced(17, 2))};
    // number() gives -1 for anything but digits, which these range checks and QDate::isValid
    // reject; isValid also rejects a day past its month's end.
    if (when.year < 0 || !QDate::isValid(when.year, when.month, when.day) || when.hour < 0 || when.hour > 23 ||
        when.minute < 0 || when.minute > 59 || when.second < 0 || when.second > 59)
        return std::nullopt;
    if (stamp.size() == kMicroStampSize) {
        when.microseconds = number(stamp.sliced(kSecondsStampSize + 1));
        if (stamp[kSecondsStampSize] != u'.' || when.microseconds < 0)
            return std::nullopt;
    }
    return when;
}

bool isLabel(QStringView label) {
    // At least two digits with no leading zero, except that exactly two may start with one: "07"
    // and "100" pass, "007" and "7" do not.
    return label.size() >= 2 && asciiDigits(label) && !(label.size() > 2 && label.front() == u'0');
}

} // namespace

std::optional<BackupName> parseBackupName(const QString& fileName) {
    const qsizetype underscore = fileName.indexOf(u'_');
    // A label holds only digits, so the first underscore is the one that ends it.
    if (underscore < 0 || !isLabel(QStringView(fileName).first(underscore)))
        return std::nullopt;
    const auto when = stampAfterLabel(QStringView(fileName).sliced(underscore + 1));
    if (!when)
        return std::nullopt;
    return BackupName{fileName.first(underscore), *when};
}

// Accepts a name only when '_' follows the label at once: with label "12", "123_..." fails because
// index 2 holds '3'.
std::optional<BackupStamp> backupStampOf(const QString& fileName, const QString& label) {
    // One slot's backups among a folder of others': the label is checked first, without a copy.
    if (fileName.size() <= label.size() || !fileName.startsWith(label) || fileName[label.size()] != u'_' ||
        !isLabel(label))
        return std::nullopt;
    return stampAfterLabel(QStringView(fileName).sliced(label.size() + 1));
}

QString backupTimeText(const BackupStamp& when) {
    return stampText(when, u':');
}
