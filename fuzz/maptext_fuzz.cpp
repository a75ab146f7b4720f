// The line-by-line text of a names file: whenever a file's text is taken as one member per line, setting a member
// (one already there, or a new one) gives a text that reads back as the table with that member set.
#include "fuzzcheck.h"
#include "store/jsonstringmap.h"
#include "store/maptext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The input's first line is the member to set ("key\tvalue"), the rest the file.
    const qsizetype newline = input.indexOf('\n');
    if (newline < 0)
        return 0;
    const QList<QByteArray> member = input.left(newline).split('\t');
    const QByteArray text = input.mid(newline + 1);
    std::vector<qsizetype> memberLines;
    auto map = jsonmap::decode(text, nullptr, &memberLines);
    if (!map || memberLines.empty())
        return 0;
    MapText lines = MapText::laidOut(text, memberLines);
    check(lines.members() == map->size());
    const QString key = QString::fromUtf8(member.value(0)), value = QString::fromUtf8(member.value(1));
    map.value().set(key, value);
    if (!lines.set(*map->indexOf(key), key, value))
        return 0;
    const auto back = jsonmap::decode(lines.bytes());
    check(back.ok() && *back == *map);
    return 0;
}
