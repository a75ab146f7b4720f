#pragma once

#include "store/orderedstringmap.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The text of a map in the layout jsonmap::encode() writes (one member per line, in map order), with where each
// member's line starts. Setting one member then rewrites one line instead of encoding the whole map again, which
// keeps recording one name in a file of a hundred thousand names about as quick as writing the file.
class MapText {
  public:
    // The text of `map`, encoded whole.
    static MapText encoded(const OrderedStringMap& map);
    // A file's text in that layout, with where its lines start as jsonmap::decode() found them.
    static MapText laidOut(QByteArray text, std::vector<qsizetype> memberLines) {
        return MapText(std::move(text), std::move(memberLines));
    }
    // A file's text, when it holds its members one per line with the platform's line ends; none otherwise (not
    // a table, a hand edit in another layout, a member given twice).
    static std::optional<MapText> read(QByteArray text);

    // Sets member `index`, one already there or the next new one (index == members()), to `key`: `value`.
    // False when the text cannot take it that way (an empty map): encode the map whole then.
    bool set(qsizetype index, const QString& key, const QString& value);

    const QByteArray& bytes() const { return m_text; }
    qsizetype members() const { return static_cast<qsizetype>(m_starts.size()) - 1; }

  private:
    MapText(QByteArray text, std::vector<qsizetype> starts) : m_text(std::move(text)), m_starts(std::move(starts)) {}
    QByteArray m_text;
    std::vector<qsizetype> m_starts; // where each member's line starts, then where the closing brace's line starts
};
