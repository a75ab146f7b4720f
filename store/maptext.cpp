#include "store/maptext.h"

#include "store/jsonstringmap.h"

#include <algorithm>
#include <cstring>

namespace {

// A key that encodes as itself between quotes: printable ASCII without quote or backslash (every fingerprint).
bool plainKey(const QString& key) {
    return std::all_of(key.cbegin(), key.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\'; });
}

std::optional<std::vector<qsizetype>> lineStarts(const QByteArray& text, qsizetype members) {
    std::vector<qsizetype> starts;
    starts.reserve(static_cast<size_t>(members) + 1);
    const QByteArrayView end = jsonmap::lineEnd();
    for (qsizetype at = text.indexOf(end); at >= 0; at = text.indexOf(end, at + end.size()))
        starts.push_back(at + end.size());
    if (static_cast<qsizetype>(starts.size()) != members + 1)
        return std::nullopt;
    return starts;
}

} // namespace

MapText MapText::encoded(const OrderedStringMap& map) {
    QByteArray text = jsonmap::encode(map);
    auto starts = lineStarts(text, map.size());
    return MapText(std::move(text), starts ? std::move(*starts) : std::vector<qsizetype>{});
}

std::optional<MapText> MapText::read(QByteArray text, const OrderedStringMap& map) {
    if (map.size() == 0 || !text.startsWith('{') || !text.endsWith('}'))
        return std::nullopt;
    auto starts = lineStarts(text, map.size());
    if (!starts || starts->front() != 1 + jsonmap::lineEnd().size() || starts->back() != text.size() - 1)
        return std::nullopt;
    // Every member line is its own key and one value, in map order: "    \"<key>\": \"<value>\"," (no comma on the
    // last): a line holding more (a member given twice, two members on one line) is not taken.
    const qsizetype end = jsonmap::lineEnd().size();
    for (qsizetype i = 0; i < map.size(); ++i) {
        const QString& key = map.entries()[i].first;
        const qsizetype start = (*starts)[static_cast<size_t>(i)];
        const qsizetype lineEnd = (*starts)[static_cast<size_t>(i) + 1] - end;
        if (!plainKey(key) || start + key.size() + 8 > lineEnd)
            return std::nullopt;
        const char* line = text.constData() + start;
        if (std::memcmp(line, "    \"", 5) != 0 || std::memcmp(line + 5 + key.size(), "\": ", 3) != 0)
            return std::nullopt;
        for (qsizetype c = 0; c < key.size(); ++c)
            if (line[5 + c] != static_cast<char>(key[c].unicode()))
                return std::nullopt;
        // The value: a string from its quote to the next quote that no backslash escapes.
        qsizetype at = start + 5 + key.size() + 3;
        if (text[at] != '"')
            return std::nullopt;
        for (++at; at < lineEnd && text[at] != '"'; ++at)
            if (text[at] == '\\')
                ++at;
        if (at >= lineEnd)
            return std::nullopt;
        const qsizetype rest = lineEnd - (at + 1);
        const bool last = i == map.size() - 1;
        if (last ? rest != 0 : (rest != 1 || text[at + 1] != ','))
            return std::nullopt;
    }
    return MapText(std::move(text), std::move(*starts));
}

bool MapText::set(qsizetype index, const QString& key, const QString& value) {
    const qsizetype count = members();
    if (count < 1 || index < 0 || index > count)
        return false;
    const QByteArrayView end = jsonmap::lineEnd();
    QByteArray line = "    " + jsonmap::encodeText(key) + ": " + jsonmap::encodeText(value);
    const auto at = static_cast<size_t>(index);
    if (index == count) {
        // A new last member, before the closing brace's line; the member before it gets its comma.
        m_text.insert(m_starts[at] - end.size(), ',');
        const qsizetype from = ++m_starts[at];
        line += end;
        m_text.insert(from, line);
        m_starts.insert(m_starts.begin() + static_cast<qsizetype>(at) + 1, from + line.size());
        return true;
    }
    const qsizetype from = m_starts[at];
    const qsizetype to = m_starts[at + 1];
    if (index < count - 1)
        line += ',';
    line += end;
    m_text.replace(from, to - from, line);
    const qsizetype delta = line.size() - (to - from);
    for (size_t i = at + 1; i < m_starts.size(); ++i)
        m_starts[i] += delta;
    return true;
}
