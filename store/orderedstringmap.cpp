#include "store/orderedstringmap.h"

bool OrderedStringMap::set(const QString& key, const QString& value) {
    const auto it = m_index.constFind(key);
    if (it != m_index.cend()) {
        m_entries[*it].second = value;
        return false;
    }
    m_index.insert(key, m_entries.size());
    m_entries.append({key, value});
    return true;
}

std::optional<QString> OrderedStringMap::value(const QString& key) const {
    const auto it = m_index.constFind(key);
    if (it == m_index.cend())
        return std::nullopt;
    return m_entries[*it].second;
}
