#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// Text keys to text values in insertion order. Setting a new key appends it; setting an existing key
// replaces its value in place.
class OrderedStringMap {
  public:
    using Entry = QPair<QString, QString>;

    // Gives true when the key was new.
    bool set(const QString& key, const QString& value);
    void reserve(qsizetype entries) {
        m_entries.reserve(entries);
        m_index.reserve(entries);
    }
    std::optional<QString> value(const QString& key) const;
    // The place of the key in insertion order.
    std::optional<qsizetype> indexOf(const QString& key) const {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? std::nullopt : std::optional<qsizetype>(*it);
    }
    const QList<Entry>& entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    bool operator==(const OrderedStringMap& other) const { return m_entries == other.m_entries; }

  private:
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};
