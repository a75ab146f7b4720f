#pragma once

#include "slots/listing/slottable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Changes told by the watch, each waiting until its file has been still for a moment (the game writes a preset in
// more than one piece, and a burst of writes is followed once), but never longer than a ceiling, so that a file
// written without pause still shows. Times are in milliseconds of any steady clock.
class SettleQueue {
  public:
    static constexpr qint64 kCeilingMilliseconds = 1000;

    explicit SettleQueue(qint64 still = kStillMilliseconds, qint64 ceiling = kCeilingMilliseconds)
        : m_still(still), m_ceiling(ceiling) {}

    // `key` changed at `now`.
    void note(const QString& key, qint64 now);
    bool empty() const { return m_waiting.isEmpty(); }
    // When the next key is ripe; none when nothing waits.
    std::optional<qint64> nextRipe() const;
    // The keys ripe at `now`, taken out of the queue.
    QStringList takeRipe(qint64 now);

  private:
    struct Waiting {
        qint64 first = 0;
        qint64 last = 0;
    };
    qint64 ripeAt(const Waiting& waiting) const { return std::min(waiting.last + m_still, waiting.first + m_ceiling); }
    qint64 m_still;
    qint64 m_ceiling;
    QHash<QString, Waiting> m_waiting;
};
