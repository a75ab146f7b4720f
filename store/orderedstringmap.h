#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

// Text keys to text values in insertion order. Setting a new key appends it; setting an existing key
// replaces its value in place.
//
// The texts are kept as UTF-8 in a few large buffers, never as a string per member, and the index is one array:
// a map read from a file refers to the file's own bytes for every text written there without escapes. So a names
// file of millions of names is taken in, and freed, with a handful of allocations.
class OrderedStringMap {
  public:
    using Entry = QPair<QString, QString>;

    // Gives true when the key was new.
    bool set(const QString& key, const QString& value);
    void reserve(qsizetype entries);
    std::optional<QString> value(const QString& key) const;
    // The place of the key in insertion order.
    std::optional<qsizetype> indexOf(const QString& key) const;
    qsizetype size() const { return static_cast<qsizetype>(m_members.size()); }

    // The member at `index` (0 <= index < size()).
    QString key(qsizetype index) const;
    QString valueAt(qsizetype index) const;
    Entry entry(qsizetype index) const { return {key(index), valueAt(index)}; }
    // The same texts as UTF-8, valid while the map is not changed.
    QByteArrayView keyUtf8(qsizetype index) const { return textOf(m_members[static_cast<size_t>(index)].key()); }
    QByteArrayView valueUtf8(qsizetype index) const { return textOf(m_members[static_cast<size_t>(index)].value()); }
    // Every member as strings: a copy, for small maps (the last-folders file, a table in a test).
    QList<Entry> entries() const;

    bool operator==(const OrderedStringMap& other) const;

    // Where a text of the map is: `at` >= 0 in the text the map was read from, else in the map's own bytes at ~at.
    struct Text {
        qint64 at = 0;
        quint32 size = 0;
    };
    // Makes a map out of the members of a text as a reader finds them, in order. A key given again keeps its
    // first place and takes the later value.
    class Reading;

  private:
    // Packed: a table of millions of members is this array.
    struct Member {
        qint64 keyAt;
        qint64 valueAt;
        quint32 keySize;
        quint32 valueSize;
        Text key() const { return {keyAt, keySize}; }
        Text value() const { return {valueAt, valueSize}; }
        void setValue(Text text) {
            valueAt = text.at;
            valueSize = text.size;
        }
    };
    // One place of the open-addressing index: `member` + 1 (0: free) and bits of its key's hash not used for the
    // place, so that most probes compare no text.
    struct Slot {
        quint32 tag = 0;
        quint32 member = 0;
    };

    QByteArrayView textOf(Text text) const {
        const char* base = text.at >= 0 ? m_source.constData() + text.at : m_own.constData() + ~text.at;
        return QByteArrayView(base, text.size);
    }
    Text ownText(QByteArrayView utf8);
    static size_t hashOf(QByteArrayView utf8) { return qHash(utf8, QHashSeed::globalSeed()); }
    std::optional<qsizetype> find(QByteArrayView key, size_t hash) const;
    // The low half of the hash scaled to the index, which need not be a power of two.
    size_t firstPlace(size_t hash) const {
        return static_cast<size_t>((static_cast<quint64>(static_cast<quint32>(hash)) * m_index.size()) >> 32);
    }
    size_t nextPlace(size_t at) const { return at + 1 == m_index.size() ? 0 : at + 1; }
    // Places member `member` in the index, whose size must leave room for it.
    void place(quint32 member, size_t hash);
    void growIndex(qsizetype members);

    QByteArray m_source;           // the text the map was read from, if any
    QByteArray m_own;              // texts decoded or set since
    std::vector<Member> m_members; // in order
    std::vector<Slot> m_index;     // at most 5/8 full
};

class OrderedStringMap::Reading {
  public:
    // `source` is kept (shared, not copied); about `expected` members.
    Reading(const QByteArray& source, qsizetype expected);

    // A text that stands in the source as it is: bytes [at, at + size).
    Text sourceText(qsizetype at, qsizetype size) const {
        Q_ASSERT(size <= std::numeric_limits<quint32>::max());
        return {at, static_cast<quint32>(size)};
    }
    // A text decoded from the source (it holds escapes): its UTF-8 is kept in the map.
    Text decodedText(QByteArrayView utf8) { return m_map.ownText(utf8); }
    void add(Text key, Text value) { m_map.m_members.push_back({key.at, value.at, key.size, value.size}); }
    QByteArrayView textOf(Text text) const { return m_map.textOf(text); }

    // The map, indexed. Each key given more than once goes into `doubled` (when given) once, in the order of
    // their second appearance; `anyDoubled` (when given) tells whether there was one.
    OrderedStringMap finish(QStringList* doubled, bool* anyDoubled);

  private:
    OrderedStringMap m_map;
};
