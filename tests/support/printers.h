#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// GoogleTest shows these as text in a failure, not as dumps of their bytes. Every test file includes this
// (directly or through fixtures.h): the printer GoogleTest makes for a type is one for the whole program, so a
// single file without it would bring the byte dumps back for all.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i ? ", " : "");
        PrintTo(texts[i], out);
    }
    *out << '}';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.size() << " bytes \"" << bytes.toPercentEncoding(" {}\":,\n").toStdString() << '"';
}

// So that a message can name a text: EXPECT_TRUE(...) << error.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
