/*
 * Keeps, for each key, when it was first and last noted; a later note only moves the last time. A
 * key is ripe at the earlier of last plus the still time and first plus the ceiling. With still
 * 300 and ceiling 1000, notes at 0, 200 and 400 make the key ripe at 700.
 */
#include "slots/following/settlequeue.h"

#include <algorithm>

void SettleQueue::note(const QString& key, qint64 now) {
    auto it = m_waiting.find(key);
    if (it == m_waiting.end())
        m_waiting.insert(key, {now, now});
    else
        it->last = now;
}

std::optional<qint64> SettleQueue::nextRipe() const {
    std::optional<qint64> next;
    for (const Waiting& waiting : m_waiting)
        next = next ? std::min(*next, ripeAt(waiting)) : ripeAt(waiting);
    return next;
}

QStringList SettleQueue::takeRipe(qint64 now) {
    QStringList ripe;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (ripeAt(*it) <= now) {
            ripe.append(it.key());
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    ripe.sort();
    return ripe;
}
