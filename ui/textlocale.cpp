#include "ui/textlocale.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A date or time format with `pattern` replaced where it is a field, not in quoted text ("HH 'h' mm").
QString outsideQuotes(const QString& format, const QRegularExpression& pattern, const QString& replacement) {
    QStringList parts = format.split(u'\'');
    for (qsizetype i = 0; i < parts.size(); i += 2)
        parts[i].replace(pattern, replacement);
    return parts.join(u'\'');
}

} // namespace

std::optional<QLocale> TextLocale::current() {
    const QString name = tr("en", "The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are "
                                  "written as it writes them.");
    if (name == u"en"_s)
        return std::nullopt;
    const QLocale named(name);
    const QLocale system = QLocale::system();
    return system.language() == named.language() ? system : named;
}

QString TextLocale::dateTime(const QLocale& locale, const QDate& date, const QTime& time, int microseconds) {
    // The short date with the year in four digits: backups span years ("16.12.26" could be any century).
    static const QRegularExpression shortYear(u"(?<!y)yy(?!y)"_s);
    const QString dateFormat = outsideQuotes(locale.dateFormat(QLocale::ShortFormat), shortYear, u"yyyy"_s);
    // The hour in two digits, so that the times of a list stand in line ("09:41" above "21:46").
    static const QRegularExpression shortHour(u"(?<![hH])([hH])(?![hH])"_s);
    QString timeFormat = outsideQuotes(locale.timeFormat(QLocale::ShortFormat), shortHour, u"\\1\\1"_s);
    // The short time format has no seconds: they go after the minutes, behind the separator before the minutes.
    if (!timeFormat.contains(u"ss"_s)) {
        const qsizetype minutes = timeFormat.indexOf(u"mm"_s);
        if (minutes > 0)
            timeFormat.insert(minutes + 2, timeFormat.mid(minutes - 1, 1) + u"ss"_s);
    }
    if (microseconds != 0) {
        const qsizetype seconds = timeFormat.indexOf(u"ss"_s);
        if (seconds >= 0)
            timeFormat.insert(seconds + 2,
                              u'\'' + locale.decimalPoint() + u"%1"_s.arg(microseconds, 6, 10, QChar(u'0')) + u'\'');
    }
    return locale.toString(date, dateFormat) + u' ' + locale.toString(time, timeFormat);
}
