#include "store/orderedstringmap.h"

#include <QHash>
#include <QStringDecoder>

#include <limits>

namespace {

// The bits of a hash kept beside a member's place in the index (the place comes from the low half).
quint32 tagOf(size_t hash) {
    return static_cast<quint32>(static_cast<quint64>(hash) >> 32);
}

QString stringOf(QByteArrayView utf8) {
    // QString::fromUtf8 would take a U+FEFF at the start of the text for a byte-order mark and drop it.
    if (utf8.startsWith("\xef\xbb\xbf")) {
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(utf8);
    }
    return QString::fromUtf8(utf8);
}

// An index at most this full (5/8) keeps look-ups short: they meet one or two other keys.
bool roomFor(size_t members, size_t places) {
    return members * 8 <= places * 5;
}

void prefetch([[maybe_unused]] const void* address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#endif
}

} // namespace

OrderedStringMap::Text OrderedStringMap::ownText(QByteArrayView utf8) {
    Q_ASSERT(utf8.size() <= std::numeric_limits<quint32>::max());
    const Text text{~static_cast<qint64>(m_own.size()), static_cast<quint32>(utf8.size())};
    m_own.append(utf8);
    return text;
}

std::optional<qsizetype> OrderedStringMap::find(QByteArrayView key, size_t hash) const {
    if (m_index.empty())
        return std::nullopt;
    const quint32 tag = tagOf(hash);
    for (size_t at = firstPlace(hash);; at = nextPlace(at)) {
        const Slot slot = m_index[at];
        if (slot.member == 0)
            return std::nullopt;
        if (slot.tag == tag && textOf(m_members[slot.member - 1].key()) == key)
            return static_cast<qsizetype>(slot.member - 1);
    }
}

void OrderedStringMap::place(quint32 member, size_t hash) {
    size_t at = firstPlace(hash);
    while (m_index[at].member != 0)
        at = nextPlace(at);
    m_index[at] = {tagOf(hash), member + 1};
}

void OrderedStringMap::growIndex(qsizetype members) {
    if (roomFor(static_cast<size_t>(members), m_index.size()))
        return;
    m_index.assign(static_cast<size_t>(members) * 2 + 16, Slot{});
    for (size_t i = 0; i < m_members.size(); ++i)
        place(static_cast<quint32>(i), hashOf(textOf(m_members[i].key())));
}

void OrderedStringMap::reserve(qsizetype entries) {
    m_members.reserve(static_cast<size_t>(entries));
    growIndex(entries);
}

bool OrderedStringMap::set(const QString& key, const QString& value) {
    const QByteArray keyBytes = key.toUtf8();
    const QByteArray valueBytes = value.toUtf8();
    const size_t hash = hashOf(keyBytes);
    if (const auto at = find(keyBytes, hash)) {
        Member& member = m_members[static_cast<size_t>(*at)];
        if (textOf(member.value()) != valueBytes)
            member.setValue(ownText(valueBytes));
        return false;
    }
    growIndex(size() + 1);
    const Text keyText = ownText(keyBytes);
    const Text valueText = ownText(valueBytes);
    m_members.push_back({keyText.at, valueText.at, keyText.size, valueText.size});
    place(static_cast<quint32>(m_members.size() - 1), hash);
    return true;
}

std::optional<QString> OrderedStringMap::value(const QString& key) const {
    const QByteArray bytes = key.toUtf8();
    const auto at = find(bytes, hashOf(bytes));
    if (!at)
        return std::nullopt;
    return valueAt(*at);
}

std::optional<qsizetype> OrderedStringMap::indexOf(const QString& key) const {
    const QByteArray bytes = key.toUtf8();
    return find(bytes, hashOf(bytes));
}

QString OrderedStringMap::key(qsizetype index) const {
    return stringOf(keyUtf8(index));
}

QString OrderedStringMap::valueAt(qsizetype index) const {
    return stringOf(valueUtf8(index));
}

QList<OrderedStringMap::Entry> OrderedStringMap::entries() const {
    QList<Entry> list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(entry(i));
    return list;
}

bool OrderedStringMap::operator==(const OrderedStringMap& other) const {
    if (size() != other.size())
        return false;
    for (qsizetype i = 0; i < size(); ++i)
        if (keyUtf8(i) != other.keyUtf8(i) || valueUtf8(i) != other.valueUtf8(i))
            return false;
    return true;
}

OrderedStringMap::Reading::Reading(const QByteArray& source, qsizetype expected) {
    m_map.m_source = source;
    m_map.m_members.reserve(static_cast<size_t>(expected));
}

OrderedStringMap OrderedStringMap::Reading::finish(QStringList* doubled, bool* anyDoubled) {
    std::vector<Member>& members = m_map.m_members;
    std::vector<Slot>& index = m_map.m_index;
    const size_t count = members.size();
    index.assign(count * 8 / 5 + 16, Slot{});
    // The places of a large table are far apart in memory: each is asked for a few members ahead of its use, with
    // the hash of its key kept until then.
    constexpr size_t kAhead = 16;
    size_t ahead[kAhead];
    const auto lookAhead = [&](size_t i) {
        ahead[i % kAhead] = hashOf(m_map.textOf(members[i].key()));
        prefetch(&index[m_map.firstPlace(ahead[i % kAhead])]);
    };
    for (size_t i = 0; i < std::min(kAhead, count); ++i)
        lookAhead(i);
    std::vector<bool> told; // per kept member, once one is given again: already in `doubled`
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t hash = ahead[i % kAhead];
        // Members from i on are still where the text put them: those kept are moved to places before i.
        if (i + kAhead < count)
            lookAhead(i + kAhead);
        const quint32 tag = tagOf(hash);
        const QByteArrayView key = m_map.textOf(members[i].key());
        size_t at = m_map.firstPlace(hash);
        while (index[at].member != 0 &&
               (index[at].tag != tag || m_map.textOf(members[index[at].member - 1].key()) != key))
            at = m_map.nextPlace(at);
        if (index[at].member == 0) {
            // A new key: kept, at the next place of the table (the members given again before it are dropped).
            if (kept != i)
                members[kept] = members[i];
            index[at] = {tag, static_cast<quint32>(kept + 1)};
            ++kept;
            continue;
        }
        const size_t first = index[at].member - 1;
        members[first].setValue(members[i].value());
        if (told.empty())
            told.resize(count);
        if (!told[first]) {
            told[first] = true;
            if (doubled)
                doubled->append(stringOf(m_map.textOf(members[first].key())));
        }
    }
    members.resize(kept);
    if (anyDoubled)
        *anyDoubled = kept != count;
    return std::move(m_map);
}
