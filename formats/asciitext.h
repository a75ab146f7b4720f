#pragma once

#include <QStringView>

#include <algorithm>

// True when every character is ASCII (below 0x80), the only text the preset files' fields and strings take.
inline bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}
