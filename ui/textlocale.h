#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <optional>

// Dates and numbers written as the language of the window's texts writes them. Each translation names its locale
// (its translation of "en" below); where the system's locale speaks that language, its region's formats are kept
// (fr_CA, de_AT). English keeps the forms its texts were written with: ISO dates and plain numbers.
class TextLocale {
    Q_DECLARE_TR_FUNCTIONS(TextLocale)
  public:
    // The locale of the translation in use; none for English.
    static std::optional<QLocale> current();

    // A local date and time with seconds, in `locale`'s short date and time format with the year in four digits
    // and the hour in two: "05.11.2024 09:03:27" (de), "5/11/2024 09:03:27" (es); microseconds, when there are any,
    // after the seconds with the locale's decimal sign.
    static QString dateTime(const QLocale& locale, const QDate& date, const QTime& time, int microseconds);
};
