#include "ui/textlocale.h"

using namespace Qt::StringLiterals;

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
    // The short time format has no seconds: they go after the minutes, behind the separator before the minutes.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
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
    return locale.toString(date, QLocale::ShortFormat) + u' ' + locale.toString(time, timeFormat);
}
