#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// Slotmark speaks the user's language where it has a translation (German, French, Spanish, Brazilian Portuguese,
// Russian, Polish, Italian, Czech, Hungarian, Turkish), English otherwise. The translations are in the program
// itself, with Qt's own for its standard dialogs and buttons.

// The languages Slotmark has, as locale names: "de", "fr", "es", "pt_BR", "ru", "pl", "it", "cs", "hu", "tr".
QStringList translatedLanguages();

// Installs the translations for `locale`'s languages in order of preference (the first one Slotmark has wins);
// none for English or a language it does not have. Gives the language installed, or "" for English.
// Default: the system's UI language (Windows: the user's display language; elsewhere LANGUAGE, LC_MESSAGES and
// LANG).
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
