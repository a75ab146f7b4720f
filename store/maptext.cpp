/*
 * Keeps a map's text in jsonmap::encode()'s layout together with where each member's line starts
 * and where the closing brace's line starts. encoded() and read() build those offsets from a whole
 * text. set() then rewrites or appends one member line and shifts the later offsets, so they keep
 * matching the bytes.
 */
#include "store/maptext.h"

#include "store/jsonstringmap.h"

namespace {

// Each position just past a line end counts as a line start. encode() writes the opening brace
// line, one line per member, then the brace with no line end after it. So two members give three
// line ends, and their starts are member 0, member 1 and the closing brace. An empty map ("{}")
// has no line end against the one wanted, so it gets no offsets.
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

std::optional<MapText> MapText::read(QByteArray text) {
    std::vector<qsizetype> lines;
    // decode() fills `lines` only for text exactly in encode()'s layout, with at least one member
    // and no key given twice.
    if (!jsonmap::decode(text, nullptr, &lines) || lines.empty())
        return std::nullopt;
    return MapText(std::move(text), std::move(lines));
}

bool MapText::set(qsizetype index, const QString& key, const QString& value) {
    const qsizetype count = members();
    if (count < 1 || index < 0 || index > count)
        return false;
    const QByteArrayView end = jsonmap::lineEnd();
    QByteArray line = "    " + jsonmap::encodeText(key) + ": " + jsonmap::encodeText(value);
    const auto at = static_cast<size_t>(index);
    // m_starts[at] is the closing brace's line start. The comma goes just before the line end that
    // precedes it, which moves that start on by one: that moved start becomes the new member's
    // line, and the brace's new start is inserted after it.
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
    // A longer or shorter line moves every later line start by the same amount, the brace's line
    // included.
    const qsizetype delta = line.size() - (to - from);
    for (size_t i = at + 1; i < m_starts.size(); ++i)
        m_starts[i] += delta;
    return true;
}
