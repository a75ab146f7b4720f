#include "translations/language.h"

#include <QCoreApplication>
#include <QTranslator>

using namespace Qt::StringLiterals;

QStringList translatedLanguages() {
    return {u"de"_s, u"fr"_s, u"es"_s, u"pt_BR"_s, u"ru"_s, u"pl"_s, u"it"_s, u"cs"_s, u"hu"_s, u"tr"_s};
}

QString installTranslations(QCoreApplication& app, const QLocale& locale) {
    auto* own = new QTranslator(&app);
    // QTranslator walks the locale's UI languages in order and takes the first one it has ("pt-BR", then "pt").
    if (!own->load(locale, u"slotmark"_s, u"_"_s, u":/i18n"_s)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    // Qt's own words for its dialogs, then Slotmark's few words for them: the translator installed last wins.
    for (const QString& name : {u"qtbase"_s, u"qtwords"_s}) {
        auto* qt = new QTranslator(&app);
        if (qt->load(locale, name, u"_"_s, u":/i18n"_s))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    for (const QString& language : translatedLanguages())
        if (own->filePath().endsWith(u"/slotmark_"_s + language + u".qm"_s))
            return language;
    return own->language();
}
